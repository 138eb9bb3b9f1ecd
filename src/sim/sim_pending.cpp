// Filled in as the world simulation is built.
#include <cstdint>
#include <memory>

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

// Placeholder until the collision code lands: the box test as every caller
// relies on it (edges that only touch overlap; a missing picture touches
// nothing).
int BoxesOverlap(const TImagePtr& imageA, int xa, int ya, const TImagePtr& imageB, int xb, int yb,
                 int margin) {
  if (!imageA || !imageB) return 0;
  const int64_t wa = int64_t{ImageCellWidth(imageA)} - margin;
  const int64_t ha = int64_t{ImageCellHeight(imageA)} - margin;
  const int64_t wb = int64_t{ImageCellWidth(imageB)} - margin;
  const int64_t hb = int64_t{ImageCellHeight(imageB)} - margin;
  const int64_t la = Int(xa - static_cast<double>(wa) * 0.5);
  const int64_t ta = Int(ya - static_cast<double>(ha) * 0.5);
  const int64_t lb = Int(xb - static_cast<double>(wb) * 0.5);
  const int64_t tb = Int(yb - static_cast<double>(hb) * 0.5);
  return la <= lb + wb && lb <= la + wa && ta <= tb + hb && tb <= ta + ha;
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
