// Vehicle mode: boarding and leaving, the world's control scripts, the move
// along the heading with its wall bounces and the road crash, and the
// animation of rider and body.
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/enemies.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

constexpr int kFirstVehicle = 1;
constexpr int kLastVehicle = 20;
// MoveVehicle stops the vehicle at this fixed height; its other three limits come from the area.
constexpr int kLowestVehicleY = 1000;

// Posed directly: a spin or a stun never overrides getting in or out.
void ResetVehicleMotion() {
  HeroAct = ACT_IDLE;
  HeroMaxFrame = At(HeroAnimTable, ACT_IDLE, 0);
  HeroFrame = 1;
  HeroSx = 0;
  HeroSy = 0;
  VehicleAngle = 0;
  VehiclePushX = 0;
  VehiclePushY = 0;
  VehicleThrust = 0;
  VehicleFrame = 0;
  ClearKeys();
  ClearMouse();
}

// The vehicle met a wall against the road's direction: the road turns back.
void CrashOnRoad() {
  // The drifters are pushed before the road flips, because the push needs the old sign: at
  // RoadSpeed 2 each loses 14 from sy, and the road then runs at -2.
  for (const auto& e : EnemyList)
    if (EnemyClassOf(*e) == ENEMY_CLASS_DRIFTER) e->sy -= RoadSpeed * 7;
  RoadSpeed = -RoadSpeed;
  ChangeHeroHp(-4, 0);
  const int x = Int(HeroX);
  const int y = Int(HeroY - 50);
  for (int i = 0; i < 7; ++i) SpawnParticle(PARTICLE_SINKING_PUFF2, x, y, 0, "");
  for (int i = 0; i < 7; ++i) SpawnParticle(PARTICLE_TRAIL, x, y, 0, "");
  SpawnParticle(PARTICLE_CRASH, x, y, 0, "");
}

// Ping-pong between frame 0 and the last frame.
void AnimateBackAndForth(int last) {
  // VehicleReverse carries the direction from call to call. With last at 3, the frame climbs to
  // about 4.0, is set back to 3 and starts to fall.
  if (VehicleReverse == 0) {
    VehicleFrame += 0.2f;
    if (Int(VehicleFrame) > last) {
      VehicleReverse = 1;
      VehicleFrame = static_cast<float>(last);
    }
  } else {
    VehicleFrame -= 0.2f;
    if (Int(VehicleFrame) < 0) {
      VehicleReverse = 0;
      VehicleFrame = 0;
    }
  }
}

}  // namespace

// The range check must come before the table lookup. Picture 2 is the mask MoveVehicle tests
// against walls, so a vehicle without one cannot be boarded.
bool VehicleUsable(int id) {
  if (id < kFirstVehicle || id > kLastVehicle) return false;
  return At(VehicleImages, id, 2) != nullptr;
}

// Any enter value other than 1 means leaving, and then id, x and y are ignored: the hero gets out
// where the vehicle stands. A refused boarding changes nothing.
void SetVehicleMode(int enter, int id, int x, int y) {
  if (enter == 1) {
    if (!VehicleUsable(id)) return;
    ResetVehicleMotion();
    Vehicle = id;
    HeroHide = HERO_IN_VEHICLE;
    HeroX = static_cast<float>(x);
    HeroY = static_cast<float>(y);
    return;
  }
  ResetVehicleMotion();
  HeroHide = HERO_NORMAL;
  HeroHideSaved = HERO_NORMAL;
  SpawnParticle(PARTICLE_PARKED_VEHICLE, Int(HeroX), Int(HeroY), Vehicle, "");
}

void UpdateVehicleControl() {
  // Dropping to 5 under the limit spaces out the damage: with MaxOxid 100, 101 becomes 95 and has
  // to climb past 100 again.
  if (Oxid > MaxOxid) {
    Oxid = MaxOxid - 5;
    ChangeHeroHp(RandomInt(-1, 0), 0);
  }
  // Decay comes before the scripts, so what they add is not weakened until the next call. A push
  // of 10 becomes 9, then 8.1.
  VehiclePushX *= 0.9f;
  VehiclePushY *= 0.9f;
  VehicleThrust *= 0.95f;
  ClearHeroInput();
  ResetIdleClock();
  HeroJump = 0;
  HeroDJump = 0;
  RunVehicleScript(Vehicle, InputMode == 1 ? 1 : 0);
  RunVehicleScript(Vehicle, 3);
  VehicleAngle = static_cast<float>(RealMod(VehicleAngle, 360));
  ResetIdleClock();
}

void MoveVehicle() {
  const float oldX = HeroX;
  const float oldY = HeroY;
  // Without thrust the vehicle drifts on at the speed it had.
  if (VehicleThrust != 0) {
    // Angle 0 points up the screen: thrust 4 gives a vertical speed of -4, and at 90 degrees a
    // horizontal speed of 4.
    HeroSx = static_cast<float>(SinDeg(VehicleAngle) * VehicleThrust);
    HeroSy = static_cast<float>(-CosDeg(VehicleAngle) * VehicleThrust);
  }
  const TImagePtr& mask = At(VehicleImages, Vehicle, 2);
  // Each axis is moved, tested and undone separately, so a wall on one side still lets the vehicle
  // slide along it.
  HeroX += HeroSx + VehiclePushX;
  if (CollideWalls(mask, Int(HeroX), Int(HeroY), Int(HeroSy), 8, 0) != 0) {
    HeroX = oldX;
    // The speed itself is kept and the push outweighs it: at speed 4 the push is -6, a net -2
    // before any decay.
    VehiclePushX = -HeroSx * 1.5f;
  }
  HeroY += HeroSy + VehiclePushY;
  if (CollideWalls(mask, Int(HeroX), Int(HeroY), Int(HeroSy), 8, 0) != 0) {
    HeroY = oldY;
    VehiclePushY = -HeroSy * 1.5f + RoadSpeed * 2;
    // Comparing in hundredths makes a tiny leftover speed count as a standing road. The push above
    // has to be set first, since the crash reverses RoadSpeed.
    if (Int(RoadSpeed * 100.0) != 0 && SgnReal(RoadSpeed) > SgnReal(HeroSy)) CrashOnRoad();
  }
  if (HeroX < LevelLeft) HeroX = static_cast<float>(LevelLeft);
  if (HeroX > LevelRight) HeroX = static_cast<float>(LevelRight);
  if (HeroY < LevelTop) HeroY = static_cast<float>(LevelTop);
  if (HeroY > kLowestVehicleY) HeroY = static_cast<float>(kLowestVehicleY);
}

void AnimateVehicle() {
  HeroFrame += 0.175f;
  // The opening frames play once; after that the rider resumes at a random frame between 15 and
  // 20.
  if (HeroFrame > HeroMaxFrame) HeroFrame = static_cast<float>(RandomReal(15, 20));
  const int kind = At(VehicleAnim, Vehicle);
  const int last = At(VehicleFrames, Vehicle);
  if (kind == 0) return;
  if (kind == 1) {
    VehicleFrame += 0.2f;
    if (Int(VehicleFrame) > last) VehicleFrame = 0;
    return;
  }
  AnimateBackAndForth(last);
}
