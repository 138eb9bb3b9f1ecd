// Filled in as the world simulation is built.
#include "sim/sim.h"

void ReadHeroInput() {}
void AutoWalkHero() {}
void ApplyScriptedInput() {}
void UpdateHeroPhysics() {}
void MoveHero() {}
void CheckGrabHold() {}
void ClampHeroToArea() {}
void AnimateHero() {}
void MovePointerToHero() {}
void SetHeroAct(int, float) {}
void EnterArea() {}
void UpdateZones() {}
void AwardRating(int) {}
void ClearAutoInput() {}
void UpdateMovers() {}
void StartExitRide() {}
void UpdateVehicleControl() {}
void MoveVehicle() {}
void AnimateVehicle() {}
void UpdateWater() {}
int UpdateTicketGates() { return 0; }
void UpdateGateItem(IType&, ItemWalk&) {}
void PickUpBag() {}
void UpdateSpringItem(IType&, ItemWalk&) {}
void ThrowBag() {}
void UpdateEnemies() {}
void UpdateParticles() {}
void UpdateSubjects() {}
// Only the record itself, until scripted characters are built.
void SpawnSubject(int, int x, int y, const std::string& name) {
  auto s = std::make_shared<SbType>();
  s->name = name;
  s->x = static_cast<float>(x);
  s->y = static_cast<float>(y);
  SubjectList.Append(s);
}
