// The enemy movement classes: the start speeds and the three phases of each
// frame (1 moves, 2 damps and keeps it in the area after the hero contact,
// 3 behaves after the animation).
#include <cmath>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "sim/enemies.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

using Phase = void (*)(EType&, EnemyTurn&, EnemyWalk&);

float F(double v) { return static_cast<float>(v); }

// Wall test of the enemy at its position with a box picture and an inset.
int HitsWall(const EType& e, const TImagePtr& box, int inset) {
  return CollideWalls(box, Int(e.x), Int(e.y), Int(e.sy), inset, 0);
}

void None(EType&, EnemyTurn&, EnemyWalk&) {}

// Steps sideways; a wall turns it back at a knock-back speed.
void StepX(EType& e, const EnemyTurn& turn, const TImagePtr& box, int inset) {
  e.x += e.sx;
  if (!HitsWall(e, box, inset)) return;
  e.x = turn.oldX;
  e.sx = F(Knock(e.x, LastWallX));
  e.dir = SignOf(e.sx);
}

// Steps up or down; a floor or ceiling sends it back at factor times a
// knock-back speed. Returns 1 on a hit.
int StepY(EType& e, EnemyTurn& turn, const TImagePtr& box, int inset, double factor) {
  e.y += e.sy;
  if (!HitsWall(e, box, inset)) return 0;
  e.y = turn.oldY;
  e.sy = F(Knock(e.y, LastWallY) * factor);
  turn.hitY = 1;
  return 1;
}

void StandardMove(EType& e, EnemyTurn& turn, EnemyWalk&) {
  const TImagePtr& box = EnemyPicture(e.tip);
  StepY(e, turn, box, 20, 2.5);
  StepX(e, turn, box, 20);
}

void StandardBounds(EType& e, EnemyTurn&, EnemyWalk&) {
  e.sx *= 0.9f;
  e.sy *= 0.9f;
  if (e.x < LevelLeft + 10) {
    e.x = F(LevelLeft + 10);
    e.dir = -e.dir;
    e.sx = -e.sx;
  }
  if (e.x > LevelRight - 10) {
    e.x = F(LevelRight - 10);
    e.dir = -e.dir;
    e.sx = -e.sx;
  }
  if (e.y < LevelTop) {
    e.y = F(LevelTop);
    e.sy = 10;
  }
  if (e.y > 1050) e.hp = 0;  // it dies and falls out
}

void SpeedUpWalker(EType& e) {
  if (std::fabs(e.sx) < 2.5f) e.sx += F(SignOf(e.dir) * 0.5);
}

// New random speeds each time its timer runs out.
void Wander(EType& e, double speed) {
  if (--e.aitime > 0) return;
  e.aitime = Int(RandomReal(95, 0));
  e.sx = F(RandomReal(-speed, speed));
  e.sy = F(RandomReal(-speed, speed));
}

// 1 walker, 3 careful walker
void WalkerMove(EType& e, EnemyTurn& turn, EnemyWalk&) { StepX(e, turn, RectImage, 8); }
void WalkerSpeedUp(EType& e, EnemyTurn&, EnemyWalk&) { SpeedUpWalker(e); }
void CarefulTurn(EType& e, EnemyTurn&, EnemyWalk&) {
  // No ground 75 pixels ahead and 50 below: it turns before the edge.
  if (!CollideWalls(HeroBoxImage, Int(e.x + SignOf(e.dir) * 75), Int(e.y + 50), Int(e.sy), 8, 0))
    e.dir = -e.dir;
  SpeedUpWalker(e);
}

// 2 climber
void ClimberMove(EType& e, EnemyTurn& turn, EnemyWalk&) {
  if (StepY(e, turn, EnemyPicture(e.tip), 8, 1)) e.diry = SignOf(e.sy);
}
void ClimberSpeedUp(EType& e, EnemyTurn&, EnemyWalk&) {
  if (std::fabs(e.sy) < 2.5f) e.sy += F(SignOf(e.diry) * 0.5);
}

// 4 hopper: wraps through the top and the bottom of the area.
void HopperBounds(EType& e, EnemyTurn&, EnemyWalk&) {
  e.sx *= 0.9f;
  e.sy *= 0.9f;
  if (e.x < LevelLeft + 10 || e.x > LevelRight - 10) {
    e.x = F(e.x < LevelLeft + 10 ? LevelLeft + 10 : LevelRight - 10);
    e.dir = -e.dir;
    e.sx = -e.sx;
  }
  if (e.y < LevelTop - 100) {
    e.y = 1100;
    e.sy = -10;
  }
  if (e.y > 1100) e.y = F(LevelTop - 100);
}
void HopperFall(EType& e, EnemyTurn&, EnemyWalk&) {
  if (e.sy < 2.4f) e.sy += 0.2f;
  SpeedUpWalker(e);
}

// 5 watcher
void FaceHero(EType& e, EnemyTurn&, EnemyWalk&) { e.dir = SignOf(HeroX - e.x); }

// 6 wild flyer, 8 flyer
void WildFlyerBounds(EType& e, EnemyTurn&, EnemyWalk&) {
  e.sx *= 0.95f;
  e.sy *= 0.95f;
  if (e.x < LevelLeft) {
    e.x = F(LevelLeft);
    e.sx = -e.sx;
  }
  if (e.x > LevelRight) {
    e.x = F(LevelRight);
    e.sx = -e.sx;
  }
  if (e.y < LevelTop) {
    e.y = F(LevelTop);
    e.sy = 10;
  }
  if (e.y > LevelBottom) {
    e.y = F(LevelBottom);
    e.sy = -10;
  }
}
void WildFlyerWander(EType& e, EnemyTurn&, EnemyWalk&) { Wander(e, 7); }
void FlyerWander(EType& e, EnemyTurn&, EnemyWalk&) { Wander(e, 5); }

// 7 crusher: waits, falls when the hero passes below, crumbles on landing.
enum { CRUSHER_WAITING = 0, CRUSHER_FALLING = 1, CRUSHER_LANDED = 2 };
void CrusherFall(EType& e, EnemyTurn& turn, EnemyWalk&) {
  if (e.sy <= 0) return;
  e.y += e.sy;
  if (!CollideWalls(SensorImage, Int(e.x), Int(e.y + 20), Int(e.sy), 8, 0)) return;
  e.ai = CRUSHER_LANDED;
  e.y = turn.oldY;
  PlaySfx("crush", 0);
  turn.hitY = 1;
}
void CrusherWatch(EType& e, EnemyTurn&, EnemyWalk&) {
  if (e.ai == CRUSHER_WAITING) {
    if (HeroY > e.y && std::fabs(HeroX - e.x) < 75) {
      e.ai = CRUSHER_FALLING;
      PlaySfx("fall", 0);
    }
  } else if (e.ai == CRUSHER_FALLING) {
    if (e.sy < 6) e.sy += 0.5f;
  } else {
    e.sy = 0;
  }
}

// 9 shy flyer: the leader whose moves its followers copy.
void LeaderMove(EType& e, EnemyTurn& turn, EnemyWalk& walk) {
  const float px = e.x, py = e.y;
  StepY(e, turn, HeroBoxImage, 8, 1);
  StepX(e, turn, HeroBoxImage, 8);
  walk.leaderDx = px - e.x;
  walk.leaderDy = py - e.y;
}
void LeaderBounds(EType& e, EnemyTurn&, EnemyWalk&) {
  e.sx *= 0.95f;
  e.sy *= 0.95f;
  if (e.x < LevelLeft + 10 || e.x > LevelRight - 10) e.sx = -e.sx;
  if (e.y < LevelTop) e.sy = 10;
  if (e.y > LevelBottom) e.sy = -10;
}
void LeaderShy(EType& e, EnemyTurn&, EnemyWalk&) {
  if (e.aitime < 75 && ManhattanDistance(Int(e.x), Int(e.y), Int(HeroX), Int(HeroY)) < 400) {
    e.sx += F(SignOf(e.x - HeroX));  // it backs away from the hero
    e.sy += F(SignOf(e.y - HeroY));
  }
  if (--e.aitime > 0) return;
  e.aitime = Int(RandomReal(95, 0));
  if (RandomInt(100, 1) > 50) {
    e.sx = F(RandomReal(-5, 5));
    e.sy = F(RandomReal(-5, 5));
  } else {  // a dash at the hero
    e.sx = F(SignOf(HeroX - e.x) * 4);
    e.sy = F(SignOf(HeroY - e.y) * 4);
  }
}

// 10 follower
void FollowLeader(EType& e, EnemyTurn&, EnemyWalk& walk) {
  e.x -= walk.leaderDx;
  e.y -= walk.leaderDy;
}
void FlyApartWithLeader(EType& e, EnemyTurn&, EnemyWalk& walk) {
  if (walk.leaderDied != 1) return;
  e.hp = 0;
  e.sx = F(RandomInt(-10, 10));
  e.sy = F(RandomInt(-10, 0));
}

// 11..14 shots
void ShotFly(EType& e, EnemyTurn& turn, EnemyWalk&) {
  e.y += e.sy;
  e.x += e.sx;
  if (!HitsWall(e, SensorImage, 8)) return;
  SpawnParticle(PARTICLE_EXPLOSION, Int(e.x), Int(e.y), 0, "");
  PlaySfx("crush", 0);
  turn.destroyed = 1;
}
void ShotLeaves(EType& e, EnemyTurn& turn, EnemyWalk&) {
  if (e.x < LevelLeft - 50 || e.x > LevelRight + 50 || e.y < LevelTop - 50 ||
      e.y > LevelBottom + 50)
    turn.destroyed = 1;
}

// 15 hunter: flies across with a wave; at a side it runs up or down,
// wraps through the top or bottom and flies across again at the hero's
// height.
enum { HUNTER_ACROSS = 0, HUNTER_UP = 1, HUNTER_DOWN = 2 };
void HunterBounds(EType& e, EnemyTurn&, EnemyWalk&) {
  if (e.x < LevelLeft + 50) {
    e.aitime = RandomInt(HUNTER_UP, HUNTER_DOWN);
    e.x = F(LevelLeft + 50);
  }
  if (e.x > LevelRight - 50) {
    e.aitime = RandomInt(HUNTER_UP, HUNTER_DOWN);
    e.x = F(LevelRight - 50);
  }
  if (e.y < LevelTop - 50) {
    e.trig = 1;
    e.y = F(LevelBottom + 40);
  }
  if (e.y > LevelBottom + 50) {
    e.trig = 1;
    e.y = F(LevelTop - 40);
  }
}
void HunterRun(EType& e, EnemyTurn&, EnemyWalk&) {
  if (e.aitime == HUNTER_UP || e.aitime == HUNTER_DOWN) {
    e.y += e.aitime == HUNTER_DOWN ? 4.0f : -4.0f;
    e.dir = SignOf(HeroX - e.x);
    if (e.trig != 0 && std::fabs(HeroY - e.y) < 20) e.aitime = HUNTER_ACROSS;
    return;
  }
  e.trig = 0;
  e.x += F(e.dir * 5);
  e.y += F(SinDeg(TimeMs() * 0.5) * 4);
}

// 16 drifter: sinks slowly and slides out from under walls.
void DrifterBounds(EType& e, EnemyTurn&, EnemyWalk&) {
  if (e.x < LevelLeft + 50) e.x = F(LevelLeft + 50);
  if (e.x > LevelRight - 50) e.x = F(LevelRight - 50);
  if (e.x < LevelLeft + 350) e.sx += 0.1f;
  if (e.x > LevelRight - 350) e.sx -= 0.1f;
}
void DrifterSlide(EType& e, EnemyTurn&, EnemyWalk&) {
  e.sx *= 0.75f;
  e.sy *= 0.995f;
  if (e.sy < 0.2f) e.sy += F(RandomReal(0.1, 0));
  const double half = ImageCellWidth(EnemyPicture(e.tip)) * 0.5;
  for (const auto& w : WallList) {
    // A wall without a picture has no width to slide out from under.
    const TImagePtr& picture = At(ImageLib, 1, w->tip);
    if (!picture || w->y >= e.y || std::fabs(e.y - w->y) >= 300) continue;
    if (std::fabs(e.x - w->x) < ImageCellWidth(picture) * 0.5 + half)
      e.sx += F(SignOf(e.x - w->x) * 2);
  }
}

// 17 water jumper: leaps from below the area toward the hero, falls back and
// leaps again from a random x.
void WaterJumperBounds(EType& e, EnemyTurn&, EnemyWalk&) {
  if (e.y <= LevelBottom + 200) return;
  e.y = F(LevelBottom + 200);
  e.ai = 1;
}
void WaterJumperLeap(EType& e, EnemyTurn&, EnemyWalk&) {
  if (e.ai == 1) {
    e.x = F(RandomReal(LevelLeft, LevelRight));
    e.y = F(LevelBottom + 100);
    e.ai = 0;
    e.dir = SignOf(HeroX - e.x);
    e.sx = F(5.5 * e.dir);
    e.sy = -10;
    if (Water > e.sy) PlaySfx("bulp", 0);
  } else if (e.ai == 0 || e.ai == 2) {
    e.sy += 0.1f;
    const int below = Water < e.y ? 1 : 0;
    if (below != e.CellWater) {
      e.CellWater = below;
      const int w = Int(ImageCellWidth(EnemyPicture(e.tip)) * 0.5);
      for (int i = 0; i < 3; ++i)
        SpawnParticle(PARTICLE_SPLASH, Int(e.x) + RandomInt(-w, w), Water - 16, 0, "");
    }
  }
  e.x += e.sx;
  e.y += e.sy;
}

// 18 heavy bouncer: every landing shakes the view.
void HeavyBounce(EType& e, EnemyTurn& turn, EnemyWalk&) {
  const TImagePtr& box = EnemyPicture(e.tip);
  if (StepY(e, turn, box, 20, 10) && Quake < 50) {
    Quake = 50;
    QuakeSpeed = 10;
  }
  StepX(e, turn, box, 20);
}
void HeavyFall(EType& e, EnemyTurn&, EnemyWalk&) {
  if (e.sy < 12) e.sy += 0.4f;
  if (std::fabs(e.sx) < 3) e.sx += F(SignOf(e.dir) * 0.5);
}

// 19 turret: turns toward the hero by at most one degree a frame, the
// shorter way round (0 is right, 90 down).
void TurretAim(EType& e, EnemyTurn&, EnemyWalk&) {
  const int target = Int(-ATan2Deg(e.x - HeroX, e.y - HeroY) - 90);
  e.CellEye %= 360;
  if (e.CellEye == target) return;
  int d = target - e.CellEye;
  if (d >= 360)
    d -= 360;
  else if (d <= 0)
    d += 360;
  d %= 360;
  if (d > 180) d -= 360;
  if (d > 1 || d < -1) d = SignOf(d);
  e.CellEye += d;
}

// 20 ram: set going by a knock, it batters the other enemies it meets.
void RamMove(EType& e, EnemyTurn&, EnemyWalk&) {
  e.x += e.sx;
  e.y += e.sy;
  const int touch = TouchClassOf(e);
  if (touch != TOUCH_BOUNCE && touch != TOUCH_STOMP && touch != TOUCH_STOMP_HARD) return;
  const TImagePtr& box = EnemyPicture(e.tip);
  for (const auto& o : EnemyList) {
    if (o.get() == &e || o->dont > 0) continue;
    if (!BoxesOverlap(box, Int(e.x), Int(e.y), EnemyPicture(o->tip), Int(o->x), Int(o->y), 20))
      continue;
    e.sx = F(2 * Knock(e.x, o->x));
    e.sy = F(2 * Knock(e.y, o->y));
    o->sx = F(2 * Knock(o->x, e.x));
    o->sy = F(2 * Knock(o->y, e.y));
    PlaySfx("crush", 0);
    LoseEnemyHp(e, 1);
    NoteBossHit(o->tip, o->hp);
    LoseEnemyHp(*o, 1);
    o->dont = 135;
  }
}
void RamBounds(EType& e, EnemyTurn&, EnemyWalk&) {
  if (TouchClassOf(e) == TOUCH_NONE) return;
  if (e.x < LevelLeft) {
    e.sx = std::fabs(e.sx);
    LoseEnemyHp(e, 1);
  }
  if (e.x > LevelRight) {
    e.sx = -std::fabs(e.sx);
    LoseEnemyHp(e, 1);
  }
  if (e.y < LevelTop) {
    e.sy = std::fabs(e.sy);
    LoseEnemyHp(e, 1);
  }
  if (e.y > LevelBottom) {
    e.sy = -std::fabs(e.sy);
    LoseEnemyHp(e, 1);
  }
}

// Start speeds.
void StartNone(EType&) {}
void StartWalking(EType& e) { e.sx = 2.5f; }
void StartClimbing(EType& e) { e.sy = 2.5f; }
void StartCrusher(EType& e) { e.ai = CRUSHER_WAITING; }
// A shot flies straight at 4 with a random drift of up to 2 across.
float Drift() { return F(RandomReal(-2, 2)); }
void StartShotUp(EType& e) { e.sy = -4, e.sx = Drift(); }
void StartShotDown(EType& e) { e.sy = 4, e.sx = Drift(); }
void StartShotLeft(EType& e) { e.sx = -4, e.sy = Drift(); }
void StartShotRight(EType& e) { e.sx = 4, e.sy = Drift(); }

struct EnemyClassRow {
  int cls;
  void (*start)(EType&);
  Phase move, bounds, behave;
};

constexpr EnemyClassRow kClasses[] = {
    {ENEMY_CLASS_STILL, StartNone, None, None, None},
    {ENEMY_CLASS_WALKER, StartWalking, WalkerMove, StandardBounds, WalkerSpeedUp},
    {ENEMY_CLASS_CLIMBER, StartClimbing, ClimberMove, StandardBounds, ClimberSpeedUp},
    {ENEMY_CLASS_CAREFUL_WALKER, StartWalking, WalkerMove, StandardBounds, CarefulTurn},
    {ENEMY_CLASS_HOPPER, StartWalking, StandardMove, HopperBounds, HopperFall},
    {ENEMY_CLASS_WATCHER, StartNone, None, StandardBounds, FaceHero},
    {ENEMY_CLASS_WILD_FLYER, StartNone, StandardMove, WildFlyerBounds, WildFlyerWander},
    {ENEMY_CLASS_CRUSHER, StartCrusher, CrusherFall, StandardBounds, CrusherWatch},
    {ENEMY_CLASS_FLYER, StartNone, StandardMove, StandardBounds, FlyerWander},
    {ENEMY_CLASS_LEADER, StartNone, LeaderMove, LeaderBounds, LeaderShy},
    {ENEMY_CLASS_FOLLOWER, StartNone, FollowLeader, None, FlyApartWithLeader},
    {ENEMY_CLASS_SHOT_UP, StartShotUp, ShotFly, ShotLeaves, None},
    {ENEMY_CLASS_SHOT_DOWN, StartShotDown, ShotFly, ShotLeaves, None},
    {ENEMY_CLASS_SHOT_LEFT, StartShotLeft, ShotFly, ShotLeaves, None},
    {ENEMY_CLASS_SHOT_RIGHT, StartShotRight, ShotFly, ShotLeaves, None},
    {ENEMY_CLASS_HUNTER, StartNone, None, HunterBounds, HunterRun},
    {ENEMY_CLASS_DRIFTER, StartNone, StandardMove, DrifterBounds, DrifterSlide},
    {ENEMY_CLASS_WATER_JUMPER, StartNone, None, WaterJumperBounds, WaterJumperLeap},
    {ENEMY_CLASS_HEAVY_BOUNCER, StartNone, HeavyBounce, StandardBounds, HeavyFall},
    {ENEMY_CLASS_TURRET, StartNone, TurretAim, StandardBounds, None},
    {ENEMY_CLASS_RAM, StartNone, RamMove, RamBounds, None},
};
// A class number outside the table.
constexpr EnemyClassRow kOtherClass = {-1, StartNone, StandardMove, StandardBounds, None};

constexpr bool RowsInClassOrder() {
  int n = 0;
  for (const auto& row : kClasses)
    if (row.cls != n++) return false;
  return true;
}
static_assert(RowsInClassOrder(), "one row per movement class, in number order");

const EnemyClassRow& ClassRow(const EType& e) {
  const int cls = EnemyClassOf(e);
  constexpr int count = static_cast<int>(sizeof(kClasses) / sizeof(kClasses[0]));
  return cls >= 0 && cls < count ? kClasses[cls] : kOtherClass;
}

}  // namespace

void StartEnemyClass(EType& e) { ClassRow(e).start(e); }
void MoveEnemyPhase1(EType& e, EnemyTurn& turn, EnemyWalk& walk) {
  ClassRow(e).move(e, turn, walk);
}
void MoveEnemyPhase2(EType& e, EnemyTurn& turn, EnemyWalk& walk) {
  ClassRow(e).bounds(e, turn, walk);
}
void MoveEnemyPhase3(EType& e, EnemyTurn& turn, EnemyWalk& walk) {
  ClassRow(e).behave(e, turn, walk);
}
