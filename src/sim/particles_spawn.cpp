// Particles: the kinds and their start values. Everything short-lived in the
// area (effects, debris, shots, flying coins, floating texts, the cab...) is
// one PType whose kind decides how it starts; the per-frame behaviour lives
// with the particle updates.
#include <climits>
#include <memory>

#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "render/text.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

using ParticleStartFn = void (*)(PType& p, int x, int y, int vid, const std::string& text);

// One row of the spawn table: which start function fills the particle and which sound goes with
// it. KindOf picks the row and SpawnParticle carries it out.
struct ParticleSpawnRow {
  // Both ends are inclusive, so a row for a single kind names it twice, and a wider row relies on
  // the kinds between its ends having consecutive numbers.
  int first, last;        // kinds sharing the row
  ParticleStartFn start;  // start values beyond tip
  const char* sound;      // played on spawn, or null
  bool soundNeedsLife;    // the sound only while Life > 0 (the cab)
};

static float Rnd(double a, double b) { return static_cast<float>(RandomReal(a, b)); }

static void Place(PType& p, int x, int y) {
  p.x = static_cast<float>(x);
  p.y = static_cast<float>(y);
}

// Speed s along heading vid: 0 flies up, 90 left, 180 down, 270 right.
static void AngleSpeed(PType& p, int vid, double s) {
  // Screen y grows downward, so the half turn makes heading 0 fly up: with s = 4, sin 180 gives xx
  // = 0 and cos 180 gives yy = -4. Heading 270 gives xx = 4 and yy = 0.
  p.xx = static_cast<float>(SinDeg(vid + 180.0) * s);
  p.yy = static_cast<float>(CosDeg(vid + 180.0) * s);
}

static void Star(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  // For a star t is an animation counter that wraps to 0 after 27, not an age. The random start
  // keeps stars placed together out of step.
  p.t = Int(RandomReal(0, 9));
  p.ent = -2;
  // Every star a script places is one more to collect; the collection counts
  // it down and sounds "win 2" at the last one.
  if (StarsLeft < INT_MAX) ++StarsLeft;
}

static void Glitter(PType& p, int x, int y, int, const std::string&) {
  p.x = static_cast<float>(x + RandomReal(-10, 10));
  p.y = static_cast<float>(y + RandomReal(-10, 10));
  // The update takes 1 a frame and removes the particle below 0, so 25 lasts 26 frames.
  p.t = Int(RandomReal(25, 125));
  p.xx = Rnd(-2, 2);
  p.yy = Rnd(-2, 2);
  p.ent = 2;
}

static void Spark(PType& p, int x, int y, int, const std::string&) {
  p.x = static_cast<float>(x + RandomReal(-15, 15));
  p.y = static_cast<float>(y + RandomReal(-15, 15));
  // Sparks lose 2 a frame, not 1, so they last about 13 to 38 frames.
  p.t = Int(RandomReal(25, 75));
  p.xx = Rnd(-2, 2);
  p.yy = Rnd(-2, 2);
  p.ent = 2;
}

// Shared by puffs that age at different rates: 75 lasts 76 frames for those losing 1 a frame and
// 38 for those losing 2.
static void Effect75(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.t = 75;
}

static void Debris(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  // Debris inherits twice the hero's speed plus some scatter: with HeroSx = 4 it flies at 6.5 to
  // 9.5 sideways. The update never slows it.
  p.xx = static_cast<float>(RandomReal(-1.5, 1.5) + HeroSx * 2.0);
  p.yy = static_cast<float>(RandomReal(-1.5, 1.5) + HeroSy * 2.0);
  p.t = Int(RandomReal(20, 30));
  // The picture's frame, which the update advances by 0.25 and wraps after 7; pieces therefore
  // start on different frames.
  p.a = Rnd(0, 7);
}

static void KeepVid(PType& p, int x, int y, int vid, const std::string&) {
  Place(p, x, y);
  p.vid = vid;
}

static void KeyPiece(PType& p, int x, int y, int vid, const std::string&) {
  Place(p, x, y);
  p.n = vid;  // the piece's picture cell
  p.xx = Rnd(-3.5, 3.5);
  p.yy = Rnd(-5, -3);
  // The update reads just the sign, turning 7 degrees a frame either way, and 0 counts as
  // positive.
  p.vid = RandomInt(-5, 4);  // spin sense
  p.a = Rnd(360, 0);
  p.t = Int(RandomReal(50, 75));
}

static void UpLaser(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.t = 100;
}

static void Bouncer(PType& p, int x, int y, int vid, const std::string&) {
  Place(p, x, y);
  // The update copies vid into xx whenever xx is 0, so a vid of 0 would leave the bouncer standing
  // still. The sign gives the first direction.
  p.vid = vid == 0 ? 3 : vid;
}

static void ImpactFlash(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  // Here xx is the step of a, not a speed: a grows by 4 a frame until it passes 14, is held to 14,
  // then shrinks by 0.5 until below 0.
  p.xx = 4;
}

static void Cab(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  // The stopping point depends on this speed. The update raises it to 16.5 and brakes by 0.5 a
  // frame from 300 before the hero, which covers 280.5, so the cab halts just short of a hero
  // standing still.
  p.xx = 16;
}

static void FadingBanner(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.a = 0;
  // The step of a: about 20 frames to fade in. After the wait the update sets it to -0.05 to fade
  // out.
  p.xx = 0.05f;
}

static void BannerFromLeft(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  // The update removes a banner left of -300 right after moving it, so one started left of -330
  // would vanish on its first frame.
  p.xx = 30;
}

static void BannerFromRight(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  // Mirror of the left banner: removal is beyond 1300, so the start must not lie beyond 1330.
  p.xx = -30;
}

static void QuestItem(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  // Not a variant but a countdown: in the drifting mode the item rises 1 a frame for 150 frames
  // before it starts to wander. The caller's vid is ignored.
  p.vid = 150;
  p.yy = -1;
}

static void ThrownUp(PType& p, int x, int y, int, const std::string&) {
  p.x = static_cast<float>(x);
  // The update ends the flight once y is below HeroY - 5, the very height used here when y is the
  // hero's. Gaining 0.5 a frame from -12, the item climbs 150 and lands on the 50th frame if he
  // stays at that height.
  p.y = static_cast<float>(static_cast<double>(y) - 5);
  p.yy = -12;
}

static void Plain(PType& p, int x, int y, int, const std::string&) { Place(p, x, y); }

static void BallToCome(PType& p, int x, int y, int vid, const std::string&) {
  Place(p, x, y);
  p.vid = vid;
  p.a = 9;
}

static void BlobDebris(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.xx = Rnd(-5, 5);
  p.yy = Rnd(-5, 5);
  // This is the lifetime: a drops 0.2 a frame and the piece goes below 0, after roughly 25 to 45
  // frames.
  p.a = Rnd(9, 5);
}

// Updated as a ring, with the same 125 to count down, but unlike Ring it keeps the position it is
// given.
static void Highlight(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.t = 125;
}

static void FlyingCoin(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.xx = Rnd(-5, 5);
  p.yy = Rnd(-5, -3);
  // The direction in which the spin frames run, flipped at both ends by the update. At 0 the coin
  // would never turn.
  p.t = 1;
}

// Shots: aimed (a text given) they fly at the angle vid; otherwise straight
// along one axis with vid as a signed speed factor. The variant is kept with
// them like with every kind whose variant means something.
static void Shot(PType& p, int x, int y, int vid, const std::string& text, double s,
                 bool vertical) {
  Place(p, x, y);
  p.vid = vid;  // the direction it was given
  // The text is just a flag here and its content is not used. Without it, vid = -1 and s = 3.75
  // give a speed of -3.75 along the chosen axis.
  if (!text.empty())
    AngleSpeed(p, vid, s);
  else if (vertical)
    p.yy = static_cast<float>(vid * s);
  else
    p.xx = static_cast<float>(vid * s);
}

static void Bomb(PType& p, int x, int y, int vid, const std::string& text) {
  Shot(p, x, y, vid, text, 3.75, false);
}

static void FreezingShot(PType& p, int x, int y, int vid, const std::string& text) {
  Shot(p, x, y, vid, text, 4, false);
}

static void FallingShot(PType& p, int x, int y, int vid, const std::string& text) {
  Shot(p, x, y, vid, text, 4, true);
}

static void LaserBall(PType& p, int x, int y, int vid, const std::string& text) {
  Shot(p, x, y, vid, text, 3.75, true);
  // Must follow Shot, which sets the speeds this angle is taken from. Negating yy turns the
  // downward screen axis up.
  p.t = Int(ATan2Deg(p.xx, -p.yy));  // the picture's rotation
}

static void FloatingText(PType& p, int x, int y, int vid, const std::string& text) {
  Place(p, x, y);
  p.vid = vid;  // the line it was given
  p.text = GetText(vid, text);
  // Opacity and lifetime in one: the update takes 0.025 a frame, so the text rises about 80 pixels
  // in some 80 frames.
  p.a = 2;
}

static void TalkLine(PType& p, int x, int y, int vid, const std::string& text) {
  ResetIdleClock();
  Place(p, x, y);
  p.vid = vid;  // the line it was given
  p.text = GetText(vid, text);
  // Twice the start value of a floating text, so a spoken line stays about 160 frames, without
  // moving.
  p.a = 4;
}

static void Hurt(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.xx = Rnd(-2, 2);
  p.yy = Rnd(-2, 2);
  p.t = 75;
}

static void Trail(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.xx = Rnd(-0.5, 0.5);
  p.yy = Rnd(-0.5, 0.5);
  p.vid = Int(RandomReal(360, 0));
  p.t = 75;
}

static void Bubble(PType& p, int x, int y, int vid, const std::string&) {
  Place(p, x, y);
  // The class also sets the rising speed, which grows to about 0.5 + vid * 0.1: class 5 settles at
  // 1 pixel a frame. A nonzero vid asks for the larger, faster bubbles.
  p.vid = vid == 0 ? Int(RandomReal(1, 10)) : Int(RandomReal(7, 11));  // size class
}

static void RainDrop(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  // Sets the falling speed too: the update accelerates a drop until it reaches vid * 0.1 + 7, so 5
  // gives 7.5.
  p.vid = Int(RandomReal(5, 10));
}

static void SnowFlake(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  // As with rain, the falling speed follows from it, up to about vid * 0.1 + 0.5; it also shifts
  // the phase of the sideways sway.
  p.vid = Int(RandomReal(4, 10));
}

static void HeroLaser(PType& p, int x, int y, int vid, const std::string&) {
  Place(p, x, y);
  p.vid = vid;
  AngleSpeed(p, vid, 5.75);
}

static void Reflected(PType& p, int x, int y, int vid, const std::string&) {
  Place(p, x, y);
  p.vid = vid;
  AngleSpeed(p, vid, 10);
}

static void ShieldFlash(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.a = 3;
}

// Rings and everything without a row of its own: they start at (0, 0)
// whatever position is given.
static void Ring(PType& p, int, int, int vid, const std::string&) {
  p.x = 0;
  p.y = 0;
  p.t = 125;
  p.vid = vid;
}

static const ParticleSpawnRow kKinds[] = {
    {PARTICLE_STAR, PARTICLE_STAR, Star, nullptr, false},
    {PARTICLE_GLITTER, PARTICLE_GLITTER, Glitter, nullptr, false},
    {PARTICLE_SPARK, PARTICLE_SPARK, Spark, nullptr, false},
    {PARTICLE_DUST, PARTICLE_DUST, Effect75, nullptr, false},
    {PARTICLE_LANDING, PARTICLE_STILL_PUFF, Effect75, nullptr, false},
    {PARTICLE_BRICK, PARTICLE_BRICK, Debris, nullptr, false},
    {PARTICLE_MATCH_BALL, PARTICLE_MATCH_BALL, KeepVid, nullptr, false},
    {PARTICLE_KEY_PIECE, PARTICLE_KEY_PIECE, KeyPiece, nullptr, false},
    {PARTICLE_PARKED_VEHICLE, PARTICLE_PARKED_VEHICLE, KeepVid, nullptr, false},
    {PARTICLE_LASER_UP, PARTICLE_LASER_UP, UpLaser, "laser", false},
    {PARTICLE_MOVING_BOUNCER, PARTICLE_MOVING_BOUNCER, Bouncer, nullptr, false},
    {PARTICLE_IMPACT, PARTICLE_IMPACT, ImpactFlash, "unlaser", false},
    {PARTICLE_CAB, PARTICLE_CAB, Cab, "car", true},
    {PARTICLE_BANNER_FADE, PARTICLE_BANNER_FADE, FadingBanner, nullptr, false},
    {PARTICLE_BANNER_LEFT, PARTICLE_BANNER_LEFT, BannerFromLeft, nullptr, false},
    {PARTICLE_BANNER_LEFT2, PARTICLE_BANNER_LEFT2, BannerFromLeft, nullptr, false},
    {PARTICLE_TIME_OUT, PARTICLE_TIME_OUT, BannerFromLeft, "time out", false},
    {PARTICLE_BANNER_RIGHT, PARTICLE_BANNER_RIGHT, BannerFromRight, nullptr, false},
    {PARTICLE_QUEST_PACK, PARTICLE_QUEST_PACK, QuestItem, nullptr, false},
    {PARTICLE_THROWN_TICKET, PARTICLE_THROWN_STATUE, ThrownUp, nullptr, false},
    {PARTICLE_EXPLOSION, PARTICLE_EXPLOSION, Plain, nullptr, false},
    {PARTICLE_TIMED_BOMB, PARTICLE_TIMED_BOMB, Plain, nullptr, false},
    {PARTICLE_FINISH_LINE, PARTICLE_FINISH_LINE, Plain, nullptr, false},
    {PARTICLE_BALL_APPEAR, PARTICLE_BALL_APPEAR, BallToCome, nullptr, false},
    {PARTICLE_BLOB_DEBRIS, PARTICLE_BLOB_DEBRIS, BlobDebris, nullptr, false},
    {PARTICLE_HIGHLIGHT, PARTICLE_HIGHLIGHT, Highlight, nullptr, false},
    {PARTICLE_FLYING_COIN_FIRST, PARTICLE_FLYING_COIN_LAST, FlyingCoin, nullptr, false},
    {PARTICLE_BOMB_SHOT, PARTICLE_BOMB_SHOT, Bomb, nullptr, false},
    {PARTICLE_FREEZE_SHOT, PARTICLE_FREEZE_SHOT, FreezingShot, nullptr, false},
    {PARTICLE_DROP_SHOT, PARTICLE_DROP_SHOT, FallingShot, nullptr, false},
    {PARTICLE_LASER_BALL, PARTICLE_LASER_BALL, LaserBall, nullptr, false},
    {PARTICLE_FLOAT_TEXT, PARTICLE_FLOAT_TEXT, FloatingText, nullptr, false},
    {PARTICLE_TALK, PARTICLE_TALK, TalkLine, nullptr, false},
    {PARTICLE_HURT, PARTICLE_HURT, Hurt, nullptr, false},
    {PARTICLE_TRAIL, PARTICLE_TRAIL, Trail, nullptr, false},
    {PARTICLE_BUBBLE, PARTICLE_BUBBLE, Bubble, nullptr, false},
    {PARTICLE_RAIN, PARTICLE_RAIN, RainDrop, nullptr, false},
    {PARTICLE_SNOW, PARTICLE_SNOW, SnowFlake, nullptr, false},
    {PARTICLE_SPLASH, PARTICLE_SPLASH, Plain, "water", false},
    {PARTICLE_ROCKET, PARTICLE_ROCKET, KeepVid, nullptr, false},
    {PARTICLE_HERO_LASER, PARTICLE_HERO_LASER, HeroLaser, nullptr, false},
    {PARTICLE_REFLECTED_SHOT, PARTICLE_REFLECTED_SHOT, Reflected, nullptr, false},
    {PARTICLE_SHIELD_FLASH, PARTICLE_SHIELD_FLASH, ShieldFlash, nullptr, false},
};

static const ParticleSpawnRow kRingKind = {PARTICLE_RING, PARTICLE_RING, Ring, nullptr, false};

// The first matching row wins, so overlapping ranges would be decided by table order. An unknown
// kind is no error: it becomes a ring.
static const ParticleSpawnRow& KindOf(int tip) {
  for (const auto& k : kKinds)
    if (tip >= k.first && tip <= k.last) return k;
  return kRingKind;
}

// Builds the particle completely before it enters ParticleList. Fields the start function leaves
// alone keep their initial PType values, and updates depend on that: the cab's t is its stage,
// with 0 for arriving.
void SpawnParticle(int tip, int x, int y, int vid, const std::string& text) {
  auto p = std::make_shared<PType>();
  p->tip = tip;
  const ParticleSpawnRow& kind = KindOf(tip);
  kind.start(*p, x, y, vid, text);
  ParticleList.Append(p);
  if (kind.sound && (!kind.soundNeedsLife || Life > 0)) PlaySfx(kind.sound, 0);
}
