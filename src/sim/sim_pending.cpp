// Filled in as the world simulation is built.
#include <memory>

#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

#include <climits>
#include <cstdlib>

void UpdateMovers() {}
void StartMoverSegment(int, int) {}
void StartExitRide() {}
void UpdateVehicleControl() {}
void MoveVehicle() {}
void AnimateVehicle() {}
void UpdateWater() {}
void PickUpBag() {}
void UpdateSpringItem(IType&, ItemWalk&) {}
void ThrowBag() {}
void UpdateEnemies() {}
int UpdateShotParticle(PType&, const TImagePtr&) { return 0; }
void UpdateSubjects() {}
// Only the record itself, until scripted characters are built.
void SpawnSubject(int, int x, int y, const std::string& name) {
  auto s = std::make_shared<SbType>();
  s->name = name;
  s->x = static_cast<float>(x);
  s->y = static_cast<float>(y);
  SubjectList.Append(s);
}

void SetVehicleMode(int, int, int, int) {}
void SpawnAmbientParticles() {}

// Placeholder until the enemies land: the live record of a template, without
// the start speeds of its movement class.
void SpawnEnemy(int x, int y, int tip, int hp, int hide) {
  auto e = std::make_shared<EType>();
  e->speedfr = 0.25f;
  e->tip = tip;
  e->hp = hp;
  e->hide = hide;
  e->act = Int(RandomReal(-50, 25));
  e->dir = RandomReal(100, 0) >= 50 ? 1 : -1;
  e->diry = 1;
  e->x = static_cast<float>(x);
  e->y = static_cast<float>(y);
  e->idx = x;
  e->idy = y;
  EnemyList.Append(e);
}

// Saturates rather than overflow for far-off positions.
int ManhattanDistance(int x1, int y1, int x2, int y2) {
  long long d =
      std::llabs(static_cast<long long>(x1) - x2) + std::llabs(static_cast<long long>(y1) - y2);
  return d > INT_MAX ? INT_MAX : static_cast<int>(d);
}
