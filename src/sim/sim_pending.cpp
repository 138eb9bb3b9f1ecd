// Filled in as the world simulation is built.
#include "sim/sim.h"

// Placeholder until the collision code lands: the same box test, so the
// script conditions that ask it can be exercised meanwhile.
int BoxesOverlap(const TImagePtr& imageA, int xa, int ya, const TImagePtr& imageB, int xb, int yb,
                 int margin) {
  if (!imageA || !imageB) return 0;
  const long long wa = ImageCellWidth(imageA) - static_cast<long long>(margin);
  const long long wb = ImageCellWidth(imageB) - static_cast<long long>(margin);
  const long long ha = ImageCellHeight(imageA) - static_cast<long long>(margin);
  const long long hb = ImageCellHeight(imageB) - static_cast<long long>(margin);
  const long long la = Int(xa - wa * 0.5), lb = Int(xb - wb * 0.5);
  const long long ta = Int(ya - ha * 0.5), tb = Int(yb - hb * 0.5);
  return (la <= lb + wb && lb <= la + wa && ta <= tb + hb && tb <= ta + ha) ? 1 : 0;
}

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
