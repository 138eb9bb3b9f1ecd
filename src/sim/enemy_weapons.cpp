// Enemy weapons: every weapon counts its timer up each frame and, when its
// moment comes, plays its sound, fires its shot particle and draws a new
// timer. The shots then fly by their own particle kinds.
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

enum FireWhen {
  FIRE_LEVEL,   // the hero at its height
  FIRE_BELOW,   // the hero below it
  FIRE_ALWAYS,  // whenever the timer is up; aimed at the hero
};

enum ShotDirection {
  SHOT_FACING,  // along the enemy's facing
  SHOT_DOWN,    // straight down
  SHOT_AIMED,   // at the hero
};

struct WeaponRow {
  int weapon;
  FireWhen when;
  int readyAt;  // the timer value that fires
  const char* sound;
  int kind;
  ShotDirection direction;
  double nextLo, nextHi;  // the new timer, a random value in this range
};

constexpr WeaponRow kWeapons[] = {
    {WEAPON_BOMB_LEVEL, FIRE_LEVEL, 350, "laser", PARTICLE_BOMB_SHOT, SHOT_FACING, -250, 250},
    {WEAPON_FREEZE_LEVEL, FIRE_LEVEL, 350, "unlaser", PARTICLE_FREEZE_SHOT, SHOT_FACING, -250, 250},
    {WEAPON_DROP_BELOW, FIRE_BELOW, 350, "fall", PARTICLE_DROP_SHOT, SHOT_DOWN, -250, 0},
    {WEAPON_LASER_BALL_BELOW, FIRE_BELOW, 350, "unlaser", PARTICLE_LASER_BALL, SHOT_DOWN, -250, 0},
    {WEAPON_BOMB_AIMED, FIRE_ALWAYS, 350, "laser", PARTICLE_BOMB_SHOT, SHOT_AIMED, -250, 250},
    {WEAPON_FREEZE_AIMED, FIRE_ALWAYS, 350, "unlaser", PARTICLE_FREEZE_SHOT, SHOT_AIMED, -250, 250},
    {WEAPON_DROP_AIMED, FIRE_ALWAYS, 350, "laser", PARTICLE_DROP_SHOT, SHOT_AIMED, -250, 250},
    {WEAPON_LASER_BALL_AIMED, FIRE_ALWAYS, 350, "unlaser", PARTICLE_LASER_BALL, SHOT_AIMED, -250,
     250},
};

const WeaponRow* FindWeapon(int weapon) {
  for (const auto& row : kWeapons)
    if (row.weapon == weapon) return &row;
  return nullptr;
}

bool Ready(const EType& e, const WeaponRow& w) {
  if (e.act < w.readyAt) return false;
  switch (w.when) {
    case FIRE_LEVEL:
      return std::fabs(HeroY - e.y) < 75;
    case FIRE_BELOW:
      return HeroY > e.y && std::fabs(HeroX - e.x) < 75;
    case FIRE_ALWAYS:
      return true;
  }
  return false;
}

void Fire(EType& e, const WeaponRow& w) {
  PlaySfx(w.sound, 0);
  switch (w.direction) {
    case SHOT_FACING:
      SpawnParticle(w.kind, Int(e.x), Int(e.y + 5), e.dir, "");
      break;
    case SHOT_DOWN:
      // Fired at a hero below it, so it falls: a shot given no direction
      // would hang where it was fired.
      SpawnParticle(w.kind, Int(e.x), Int(e.y + 5), 1, "");
      break;
    case SHOT_AIMED:
      SpawnParticle(w.kind, Int(e.x), Int(e.y), Int(ATan2Deg(e.x - HeroX, e.y - HeroY)), "a");
      break;
  }
  e.act = Int(RandomReal(w.nextLo, w.nextHi));
}

// Dropped when the hero touches it, or when it hits a floor or a ceiling.
void DropTimedBomb(EType& e, const EnemyTurn& turn) {
  const int x = Int(e.x);
  const int y = Int(e.y + ImageCellHeight(EnemyPicture(e.tip)) * 0.5 - 30);
  if (turn.touched == 1 && e.act >= 42) {
    PlaySfx("drop", 0);
    SpawnParticle(PARTICLE_TIMED_BOMB, x, y, 0, "");
    e.act = 0;
  }
  if (turn.hitY == 1 && e.act >= 400) {
    PlaySfx("drop", 0);
    SpawnParticle(PARTICLE_TIMED_BOMB, x, y, 0, "");
    e.act = Int(RandomReal(-250, 250));
  }
}

// Along the turret's angle.
void FireRocket(EType& e) {
  if (e.act < 550) return;
  PlaySfx("enemy", 0);
  SpawnParticle(PARTICLE_ROCKET, Int(e.x), Int(e.y), e.CellEye - 90, "");
  e.act = Int(RandomReal(-50, 50));
}

}  // namespace

void FireEnemyWeapon(EType& e, const EnemyTurn& turn) {
  const int weapon = At(EnemShot, e.tip);
  if (weapon < WEAPON_BOMB_LEVEL || weapon > WEAPON_ROCKET) return;
  ++e.act;
  if (weapon == WEAPON_TIMED_BOMB) {
    DropTimedBomb(e, turn);
  } else if (weapon == WEAPON_ROCKET) {
    FireRocket(e);
  } else if (const WeaponRow* w = FindWeapon(weapon)) {
    if (Ready(e, *w)) Fire(e, *w);
  }
}
