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
// Only the record itself, until scripted characters are built.
void SpawnSubject(int, int x, int y, const std::string& name) {
  auto s = std::make_shared<SbType>();
  s->name = name;
  s->x = static_cast<float>(x);
  s->y = static_cast<float>(y);
  SubjectList.Append(s);
}
// The plain box test, until the collision code lands with its walls.
int BoxesOverlap(const TImagePtr& a, int xa, int ya, const TImagePtr& b, int xb, int yb,
                 int margin) {
  if (!a || !b) return 0;
  int wa = ImageCellWidth(a) - margin, ha = ImageCellHeight(a) - margin;
  int wb = ImageCellWidth(b) - margin, hb = ImageCellHeight(b) - margin;
  int ax = xa - wa / 2, ay = ya - ha / 2, bx = xb - wb / 2, by = yb - hb / 2;
  return ax <= bx + wb && bx <= ax + wa && ay <= by + hb && by <= ay + ha;
}
