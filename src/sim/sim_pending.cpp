// Filled in as the world simulation is built.
#include <memory>

#include "sim/sim.h"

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
