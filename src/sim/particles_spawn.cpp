// Particles: the kinds and their start values. Everything short-lived in the
// area (effects, debris, shots, flying coins, floating texts, the cab...) is
// one PType whose kind decides how it starts; the per-frame behaviour lives
// with the particle updates.
#include <climits>
#include <memory>

#include "core/frameloop.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "render/text.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

using ParticleStartFn = void (*)(PType& p, int x, int y, int vid, const std::string& text);

struct ParticleSpawnRow {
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
  p.xx = static_cast<float>(SinDeg(vid + 180.0) * s);
  p.yy = static_cast<float>(CosDeg(vid + 180.0) * s);
}

static void Star(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.t = Int(RandomReal(0, 9));
  p.ent = -2;
  // Every star a script places is one more to collect; the collection counts
  // it down and sounds "win 2" at the last one.
  if (StarsLeft < INT_MAX) ++StarsLeft;
}

static void Glitter(PType& p, int x, int y, int, const std::string&) {
  p.x = static_cast<float>(x + RandomReal(-10, 10));
  p.y = static_cast<float>(y + RandomReal(-10, 10));
  p.t = Int(RandomReal(25, 125));
  p.xx = Rnd(-2, 2);
  p.yy = Rnd(-2, 2);
  p.ent = 2;
}

static void Spark(PType& p, int x, int y, int, const std::string&) {
  p.x = static_cast<float>(x + RandomReal(-15, 15));
  p.y = static_cast<float>(y + RandomReal(-15, 15));
  p.t = Int(RandomReal(25, 75));
  p.xx = Rnd(-2, 2);
  p.yy = Rnd(-2, 2);
  p.ent = 2;
}

static void Effect75(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.t = 75;
}

static void Debris(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.xx = static_cast<float>(RandomReal(-1.5, 1.5) + HeroSx * 2.0);
  p.yy = static_cast<float>(RandomReal(-1.5, 1.5) + HeroSy * 2.0);
  p.t = Int(RandomReal(20, 30));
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
  p.vid = vid == 0 ? 3 : vid;
}

static void ImpactFlash(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.xx = 4;
}

static void Cab(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.xx = 16;
}

static void FadingBanner(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.a = 0;
  p.xx = 0.05f;
}

static void BannerFromLeft(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.xx = 30;
}

static void BannerFromRight(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.xx = -30;
}

static void QuestItem(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.vid = 150;
  p.yy = -1;
}

static void ThrownUp(PType& p, int x, int y, int, const std::string&) {
  p.x = static_cast<float>(x);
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
  p.a = Rnd(9, 5);
}

static void Highlight(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.t = 125;
}

static void FlyingCoin(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.xx = Rnd(-5, 5);
  p.yy = Rnd(-5, -3);
  p.t = 1;
}

// Shots: aimed (a text given) they fly at the angle vid; otherwise straight
// along one axis with vid as a signed speed factor. The variant is kept with
// them like with every kind whose variant means something.
static void Shot(PType& p, int x, int y, int vid, const std::string& text, double s,
                 bool vertical) {
  Place(p, x, y);
  p.vid = vid;  // the direction it was given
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
  p.t = Int(ATan2Deg(p.xx, -p.yy));  // the picture's rotation
}

static void FloatingText(PType& p, int x, int y, int vid, const std::string& text) {
  Place(p, x, y);
  p.vid = vid;  // the line it was given
  p.text = GetText(vid, text);
  p.a = 2;
}

static void TalkLine(PType& p, int x, int y, int vid, const std::string& text) {
  ResetIdleClock();
  Place(p, x, y);
  p.vid = vid;  // the line it was given
  p.text = GetText(vid, text);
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
  p.vid = vid == 0 ? Int(RandomReal(1, 10)) : Int(RandomReal(7, 11));  // size class
}

static void RainDrop(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
  p.vid = Int(RandomReal(5, 10));
}

static void SnowFlake(PType& p, int x, int y, int, const std::string&) {
  Place(p, x, y);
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
    {-2, -2, Star, nullptr, false},
    {1, 1, Glitter, nullptr, false},
    {2, 2, Spark, nullptr, false},
    {3, 3, Effect75, nullptr, false},
    {48, 53, Effect75, nullptr, false},
    {4, 4, Debris, nullptr, false},
    {5, 5, KeepVid, nullptr, false},
    {7, 7, KeyPiece, nullptr, false},
    {8, 8, KeepVid, nullptr, false},
    {9, 9, UpLaser, "laser", false},
    {10, 10, Bouncer, nullptr, false},
    {11, 11, ImpactFlash, "unlaser", false},
    {12, 12, Cab, "car", true},
    {14, 14, FadingBanner, nullptr, false},
    {15, 15, BannerFromLeft, nullptr, false},
    {17, 17, BannerFromLeft, nullptr, false},
    {21, 21, BannerFromLeft, "time out", false},
    {16, 16, BannerFromRight, nullptr, false},
    {18, 18, QuestItem, nullptr, false},
    {19, 20, ThrownUp, nullptr, false},
    {22, 22, Plain, nullptr, false},
    {42, 42, Plain, nullptr, false},
    {46, 46, Plain, nullptr, false},
    {23, 23, BallToCome, nullptr, false},
    {24, 24, BlobDebris, nullptr, false},
    {25, 25, Highlight, nullptr, false},
    {26, 35, FlyingCoin, nullptr, false},
    {40, 40, Bomb, nullptr, false},
    {41, 41, FreezingShot, nullptr, false},
    {43, 43, FallingShot, nullptr, false},
    {44, 44, LaserBall, nullptr, false},
    {45, 45, FloatingText, nullptr, false},
    {47, 47, TalkLine, nullptr, false},
    {54, 54, Hurt, nullptr, false},
    {55, 55, Trail, nullptr, false},
    {56, 56, Bubble, nullptr, false},
    {57, 57, RainDrop, nullptr, false},
    {58, 58, SnowFlake, nullptr, false},
    {59, 59, Plain, "water", false},
    {60, 60, KeepVid, nullptr, false},
    {61, 61, HeroLaser, nullptr, false},
    {62, 62, Reflected, nullptr, false},
    {63, 63, ShieldFlash, nullptr, false},
};

static const ParticleSpawnRow kRingKind = {0, 0, Ring, nullptr, false};

static const ParticleSpawnRow& KindOf(int tip) {
  for (const auto& k : kKinds)
    if (tip >= k.first && tip <= k.last) return k;
  return kRingKind;
}

void SpawnParticle(int tip, int x, int y, int vid, const std::string& text) {
  auto p = std::make_shared<PType>();
  p->tip = tip;
  const ParticleSpawnRow& kind = KindOf(tip);
  kind.start(*p, x, y, vid, text);
  ParticleList.Append(p);
  if (kind.sound && (!kind.soundNeedsLife || Life > 0)) PlaySfx(kind.sound, 0);
}
