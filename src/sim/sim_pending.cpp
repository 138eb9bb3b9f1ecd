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
void ClearAutoInput() {}
void UpdateMovers() {}
void StartExitRide() {}
void UpdateFallingWalls() {}
void UpdateVehicleControl() {}
void MoveVehicle() {}
void AnimateVehicle() {}
void UpdateWater() {}
void UpdateItems() {}
void DiscoverHidden() {}
void ThrowBag() {}
void UpdateEnemies() {}
void SpawnParticle(int, int, int, int, const std::string&) {}
void UpdateParticles() {}
void UpdateSubjects() {}
// Until the collision code lands: the menus need the point test already.
int PointInRect(int px, int py, int x, int y, int w, int h) {
  return (px > x + w || px < x || py > y + h || py < y) ? 0 : 1;
}
