// Filled in as the world simulation is built.
#include "sim/sim.h"

#include <climits>
#include <cstdlib>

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
void UpdateItems() {}
void DiscoverHidden() {}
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

// Saturates rather than overflow for far-off positions.
int ManhattanDistance(int x1, int y1, int x2, int y2) {
  long long d =
      std::llabs(static_cast<long long>(x1) - x2) + std::llabs(static_cast<long long>(y1) - y2);
  return d > INT_MAX ? INT_MAX : static_cast<int>(d);
}
