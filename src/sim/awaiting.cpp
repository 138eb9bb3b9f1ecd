// What the simulation still waits for: each of these is called from its
// place in the frame and does nothing (or the least the callers need) until
// it is built.
//   Movers and the exit ride: UpdateMovers, StartMoverSegment, StartExitRide.
//   Vehicles: UpdateVehicleControl, MoveVehicle, AnimateVehicle,
//     SetVehicleMode.
//   Water: UpdateWater.
//   The bag and springs: PickUpBag, ThrowBag, UpdateSpringItem.
//   Enemies: UpdateEnemies, SpawnEnemy (the bare record).
//   Shots, explosions and the match ball: UpdateShotParticle.
//   Scripted characters: UpdateSubjects, SpawnSubject (the bare record).
//   Ambient particles: SpawnAmbientParticles.
#include <memory>

#include "sim/sim.h"

void UpdateMovers() {}
void StartMoverSegment(int, int) {}
void StartExitRide() {}
void UpdateVehicleControl() {}
void MoveVehicle() {}
void AnimateVehicle() {}
void SetVehicleMode(int, int, int, int) {}
void UpdateWater() {}
void PickUpBag() {}
void UpdateSpringItem(IType&, ItemWalk&) {}
void ThrowBag() {}
void UpdateEnemies() {}
int UpdateShotParticle(PType&, const TImagePtr&) { return 0; }
void UpdateSubjects() {}
void SpawnAmbientParticles() {}

// Only the record itself, until scripted characters are built.
void SpawnSubject(int, int x, int y, const std::string& name) {
  auto s = std::make_shared<SbType>();
  s->name = name;
  s->x = static_cast<float>(x);
  s->y = static_cast<float>(y);
  SubjectList.Append(s);
}

// The live record of a template, without the start speeds of its movement
// class, until the enemies are built.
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
