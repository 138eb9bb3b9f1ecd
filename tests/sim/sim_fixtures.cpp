/*
 * Puts the simulation's globals into a known state around each test and offers builders that fill
 * or read the live lists. Setting up begins with the reset, so the sound, clock and random choices
 * made after it stand. The enemy builders write a type's class and picture before spawning,
 * because the spawned enemy looks both up through its type number.
 */
#include "sim/sim_fixtures.h"

#include <map>
#include <utility>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "sim/sim_state.h"
#include "support/event_log.h"
#include "support/gfx_fixtures.h"
#include "world/world_state.h"

void SimTest::SetUp() {
  ResetStartupState();
  SoundOption = 1;
  PassCooldowns();
  SetRandomFraction(0.75);
}

void SimTest::TearDown() {
  SetRandomSourceForTest(nullptr);
  ResetStartupState();
}

void SimTest::SetRandomFraction(double u) {
  // The lambda keeps its own copy of u, so the source outlives this call and stays in force until
  // TearDown passes nullptr.
  SetRandomSourceForTest([u] { return u; });
}

void SimTest::UseTouchPictures() {
  HeroBoxImage = BoxImage(26, 56);
  RectImage = BoxImage(40, 40);
  BigBoxImage = BoxImage(100, 100);
  JumpBoxImage = BoxImage(40, 18);
  SensorImage = BoxImage(2, 2);
}

std::vector<std::shared_ptr<PType>> Particles() {
  std::vector<std::shared_ptr<PType>> out;
  for (const auto& p : ParticleList) out.push_back(p);
  return out;
}

std::vector<int> ParticleKinds() {
  std::vector<int> out;
  for (const auto& p : ParticleList) out.push_back(p->tip);
  return out;
}

void LeaveALeaderStep(int x, int y) {
  SetAt(EnemAi, 1, ENEMY_CLASS_LEADER);
  SetAt(EnemyImages, 1, BoxImage(40, 40));
  SpawnEnemy(x, y, 1, 3, 0);
  EnemyList.Last()->sx = 3;
  EnemyList.Last()->sy = 0;
  EnemyList.Last()->aitime = 100;  // no shy turn or dash in this walk
  UpdateEnemies();
  EnemyList.Clear();
}

std::shared_ptr<EType> LoneFollower(int x, int y) {
  SetAt(EnemAi, 2, ENEMY_CLASS_FOLLOWER);
  SetAt(EnemyImages, 2, BoxImage(40, 40));
  EnemyList.Clear();
  SpawnEnemy(x, y, 2, 3, 0);
  return EnemyList.Last();
}
