// Particles that fight: the enemies' shots and bombs, the homing rocket, the
// hero's laser shots, the shots the shield sends back and the explosion that
// does the damage of most of them. A shot that ends keeps running its tests
// for the rest of the frame (a bomb that meets a wall and the hero at once
// explodes twice) and is removed when its update returns.
#include <cmath>
#include <memory>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/enemies.h"
#include "sim/particle_rules.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

constexpr int kEnemyImmunityFrames = 135;
constexpr int kRocketLifeFrames = 300;
constexpr int kTimedBombCycles = 2;     // it goes off when its count passes this
constexpr float kExplosionHurts = 7;    // it hurts while its frame (a) is below this
constexpr float kExplosionLasts = 19;   // removed past this frame
constexpr int kReflectedBounces = 4;    // removed past this count
constexpr int kReflectedHitCounts = 3;  // an enemy hit counts as three bounces
constexpr double kRocketSpeed = 2.975;
constexpr double kRocketTurn = 1.25;  // degrees per frame at most

using ShotFn = int (*)(PType& p, const TImagePtr& heroPicture);

struct ShotRow {
  int first, last;
  ShotFn update;
};

float KnockF(float a, float b) { return static_cast<float>(Knock(a, b)); }

void Explode(const PType& p) {
  SpawnParticle(PARTICLE_EXPLOSION, Int(p.x), Int(p.y), 0, "");
  PlaySfx("explode", 0);
}

void ImpactFlash(const PType& p) { SpawnParticle(PARTICLE_IMPACT, Int(p.x), Int(p.y), 0, ""); }

const TImagePtr& ShotBall() { return At(PfxImages, 4); }

// The enemy types a laser or a reflected shot can hurt, and only once their
// immunity after the last hit has run out.
bool Hurtable(const EType& e) { return TouchClassOf(e) >= TOUCH_STOMP && e.dont <= 0; }

bool ShotTouchesEnemy(const PType& p, const EType& e) {
  return Touches(ShotBall(), p.x, p.y, EnemyPicture(e.tip), e.x, e.y, 8);
}

void HitEnemy(EType& e) {
  LoseEnemyHp(e, 1);
  NoteBossHit(e.tip, e.hp);
}

bool OutsideArea(const PType& p, int bottom) {
  return p.x < LevelLeft || p.x > LevelRight || p.y < LevelTop || p.y > bottom;
}

// --- enemy shots and the homing rocket ---------------------------------------

// The heading is a whole number and each step is truncated, so a clamped
// step turns a positive heading by +1 or -2 degrees and a negative one by +2
// or -1.
void SteerRocket(PType& p) {
  const int target = Int(180 - ATan2Deg(p.x - HeroX, p.y - HeroY));
  p.vid %= 360;
  if (p.vid != target) {
    double d = static_cast<double>(target) - p.vid;
    if (d >= 360)
      d -= 360;
    else if (d <= 0)
      d += 360;
    d = RealMod(d, 360);
    if (d > 180) d -= 360;
    if (std::fabs(d) > kRocketTurn) d = std::copysign(kRocketTurn, d);
    p.vid = Int(p.vid + d);
  }
  p.xx = static_cast<float>(-kRocketSpeed * SinDeg(p.vid));
  p.yy = static_cast<float>(kRocketSpeed * CosDeg(p.vid));
}

bool ExplodesOnWalls(int tip) {
  return tip == PARTICLE_BOMB_SHOT || tip == PARTICLE_DROP_SHOT || tip == PARTICLE_ROCKET;
}

bool ReachesHero(const PType& p) {
  if (HeroDoor != 0) return false;
  if (HeroHide == HERO_NORMAL) return true;
  // A freezing shot passes by a hero in his vehicle.
  return HeroHide == HERO_IN_VEHICLE && p.tip != PARTICLE_FREEZE_SHOT;
}

void HitHero(const PType& p) {
  switch (p.tip) {
    case PARTICLE_FREEZE_SHOT:
      HeroIce = 100;
      HeroHide = HERO_FROZEN;
      PlaySfx("over", 0);
      break;
    case PARTICLE_LASER_BALL:
      ChangeHeroHp(-10, 30);
      break;
    default:  // the explosion does the damage
      Explode(p);
      break;
  }
}

int EnemyShot(PType& p, const TImagePtr& heroPicture) {
  bool ended = false;
  if (p.tip == PARTICLE_DROP_SHOT || p.tip == PARTICLE_LASER_BALL) {
    p.a += 0.2f;
    if (Int(p.a) > 3) p.a = 0;
  }
  if (p.tip == PARTICLE_ROCKET) SteerRocket(p);
  p.x += p.xx;
  p.y += p.yy;

  if (CollideWalls(SensorImage, Int(p.x), Int(p.y), Int(p.yy), 8, 0) != 0) {
    ended = true;
    if (ExplodesOnWalls(p.tip)) Explode(p);
  }

  const TImagePtr& own = p.tip == PARTICLE_DROP_SHOT ? RectImage : SensorImage;
  if (ReachesHero(p) && Touches(own, p.x, p.y, heroPicture, HeroX, HeroY, 0)) {
    ended = true;
    if (TryShieldDeflect(Int(p.x), Int(p.y), p.xx, p.yy) == 1) HitHero(p);
  }

  IType* bag = p.tip == PARTICLE_DROP_SHOT ? nullptr : ItemList.FindIf([&](const IType& item) {
    return item.tip == ITEM_BAG &&
           Touches(SensorImage, p.x, p.y, At(BagImages, item.id), item.x, item.y, 8);
  });
  if (bag) {
    bag->sx += p.xx * 0.25f;
    bag->sy += p.yy * 0.25f;
    ended = true;
    if (p.tip == PARTICLE_BOMB_SHOT || p.tip == PARTICLE_ROCKET) Explode(p);
  }

  if (p.tip == PARTICLE_ROCKET && ++p.t > kRocketLifeFrames) {
    Explode(p);
    ended = true;
  }
  return ended || OutsideArea(p, 1000);
}

// Three animation cycles of 41 frames, then it goes off where it lies.
int TimedBomb(PType& p, const TImagePtr&) {
  p.a += 0.2f;
  if (Int(p.a) > 7) {
    p.a = 0;
    p.xx += 1;
  }
  if (p.xx <= kTimedBombCycles) return 0;
  Explode(p);
  return 1;
}

// Hurts the hero at most once a stun or an invulnerability period, however
// many explosions overlap him.
int Explosion(PType& p, const TImagePtr& heroPicture) {
  p.a += 0.25f;
  if (p.a < kExplosionHurts) {
    if ((HeroHide == HERO_NORMAL || HeroHide == HERO_IN_VEHICLE) && TransitionPending == 0 &&
        Touches(BigBoxImage, p.x, p.y, heroPicture, HeroX, HeroY, 8) && HeroStar <= 0 &&
        HeroInvulnerable <= 0) {
      SpawnParticle(PARTICLE_CRASH, Int(HeroX), Int(HeroY), 0, "");
      ChangeHeroHp(-10, 30);
      HeroStar = 60;
      for (int i = 0; i < 4; ++i) SpawnParticle(PARTICLE_HURT, Int(HeroX), Int(HeroY), 0, "");
      HeroNsx = KnockF(HeroX, p.x) * 1.5f;
      HeroSy = KnockF(HeroY, p.y) * 1.5f;
    }
    for (const auto& bag : ItemList) {
      if (bag->tip != ITEM_BAG ||
          !Touches(BigBoxImage, p.x, p.y, At(BagImages, bag->id), bag->x, bag->y, 8))
        continue;
      bag->sx = 2 * KnockF(bag->x, p.x);
      bag->sy = 2 * KnockF(bag->y, p.y);
    }
  }
  return p.a > kExplosionLasts;
}

// --- the hero's shots ----------------------------------------------------------

// Stops at the first thing it meets: a moving bouncer, a bumper, an enemy.
bool UpLaserHits(PType& p) {
  if (ParticleList.FindIf([&](const PType& b) {
        return b.tip == PARTICLE_MOVING_BOUNCER &&
               Touches(ShotBall(), p.x, p.y, At(PfxImages, 12), b.x, b.y, 8);
      }))
    return true;
  if (ItemList.FindIf([&](const IType& item) {
        return item.tip == ITEM_BUMPER &&
               Touches(ShotBall(), p.x, p.y, ShotBall(), item.x, item.y, 8);
      }))
    return true;
  EType* e = EnemyList.FindIf([&](const EType& e) { return ShotTouchesEnemy(p, e); });
  if (e) HitEnemy(*e);
  return e != nullptr;
}

int UpLaser(PType& p, const TImagePtr&) {
  if (p.t > 25) p.t -= 4;  // the drawing stretches it by t
  const bool ended = UpLaserHits(p);
  if (ended) ImpactFlash(p);
  p.y -= 18;
  return ended || p.y < LevelTop - 50;
}

int HeroLaser(PType& p, const TImagePtr&) {
  if (p.a < 14) p.a += 0.5f;
  p.x += p.xx;
  p.y += p.yy;
  EType* e =
      EnemyList.FindIf([&](const EType& e) { return Hurtable(e) && ShotTouchesEnemy(p, e); });
  if (e) {
    HitEnemy(*e);
    e->dont = kEnemyImmunityFrames;
    PlaySfx("unlaser", 0);
    SpawnParticle(PARTICLE_EXPLOSION, Int(p.x), Int(p.y), 0, "");  // silent
  }
  return e != nullptr || OutsideArea(p, LevelBottom);
}

// --- the shield's reflected shots ----------------------------------------------

void Bounced(PType& p) {
  p.t += 1;
  PlaySfx("unlaser", 0);
}

// Off an edge of the area: the speed across it turns to point back in
// (inward +1 or -1), the speed along it is shaken a little.
void OffEdge(PType& p, float& across, float& along, float inward) {
  along += static_cast<float>(RandomReal(-2, 2));
  across = inward * std::fabs(across);
  Bounced(p);
}

bool HitsWall(const PType& p) {
  return CollideWalls(SensorImage, Int(p.x), Int(p.y), Int(p.yy), 0, 0) != 0;
}

// Back from walls and the area's edges; it ends after its fifth bounce, or
// sooner when it hits enemies on its way.
int ReflectedShot(PType& p, const TImagePtr&) {
  if (p.a < 14) p.a += 0.5f;
  for (const auto& e : EnemyList) {
    if (!Hurtable(*e) || !ShotTouchesEnemy(p, *e)) continue;
    HitEnemy(*e);
    e->dont = kEnemyImmunityFrames;
    p.t += kReflectedHitCounts;
    PlaySfx("crush", 0);
    SpawnParticle(PARTICLE_TRAIL, Int(p.x), Int(p.y), 0, "");
  }

  bool bounced = false;
  p.x += p.xx;
  if (HitsWall(p)) {
    p.x -= p.xx;
    p.xx = static_cast<float>(2 * RandomKnockback(Int(p.x), LastWallX, 0));
    bounced = true;
  }
  p.y += p.yy;
  if (HitsWall(p)) {
    p.y -= p.yy;
    p.yy = static_cast<float>(2 * RandomKnockback(Int(p.y), LastWallY, 0));
    bounced = true;
  }
  if (bounced) Bounced(p);

  if (p.x < LevelLeft) OffEdge(p, p.xx, p.yy, 1);
  if (p.x > LevelRight) OffEdge(p, p.xx, p.yy, -1);
  if (p.y < LevelTop) OffEdge(p, p.yy, p.xx, 1);
  if (p.y > LevelBottom) OffEdge(p, p.yy, p.xx, -1);

  if (p.t <= kReflectedBounces) return 0;
  ImpactFlash(p);
  return 1;
}

int MatchBall(PType& p, const TImagePtr& heroPicture) { return UpdateMatchBall(p, heroPicture); }
int BallAppear(PType& p, const TImagePtr&) { return UpdateBallAppear(p); }

const ShotRow kShots[] = {
    {PARTICLE_MATCH_BALL, PARTICLE_MATCH_BALL, MatchBall},
    {PARTICLE_LASER_UP, PARTICLE_LASER_UP, UpLaser},
    {PARTICLE_EXPLOSION, PARTICLE_EXPLOSION, Explosion},
    {PARTICLE_BALL_APPEAR, PARTICLE_BALL_APPEAR, BallAppear},
    {PARTICLE_BOMB_SHOT, PARTICLE_FREEZE_SHOT, EnemyShot},
    {PARTICLE_TIMED_BOMB, PARTICLE_TIMED_BOMB, TimedBomb},
    {PARTICLE_DROP_SHOT, PARTICLE_LASER_BALL, EnemyShot},
    {PARTICLE_ROCKET, PARTICLE_ROCKET, EnemyShot},
    {PARTICLE_HERO_LASER, PARTICLE_HERO_LASER, HeroLaser},
    {PARTICLE_REFLECTED_SHOT, PARTICLE_REFLECTED_SHOT, ReflectedShot},
};

}  // namespace

int TryShieldDeflect(int x, int y, float xx, float yy) {
  if (RandomInt(0, 99) >= Shield) return 1;
  SpawnParticle(PARTICLE_SHIELD_FLASH, x, y, 0, "");
  PlaySfx("discover", 0);
  auto back = std::make_shared<PType>();
  back->tip = PARTICLE_REFLECTED_SHOT;
  back->x = static_cast<float>(x);
  back->y = static_cast<float>(y);
  back->xx = -2 * xx;
  back->yy = -2 * yy;
  ParticleList.Append(back);
  return 0;
}

int UpdateShotParticle(PType& p, const TImagePtr& heroPicture) {
  for (const auto& row : kShots)
    if (p.tip >= row.first && p.tip <= row.last) return row.update(p, heroPicture);
  return 0;
}
