// The hero's physics: speeds, gravity and swimming, jumps, launches, the
// fall out of the area; the move through the walls with step climbing and
// the ledge grab; holding on to a ledge; the area's edges.
#include <cmath>
#include <cstdint>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

namespace {

bool Frozen() { return HeroHide == HERO_FROZEN; }

// Counters that scripts can set to any value move by whole steps without
// wrapping.
int Add(int v, double d) { return Int(v + d); }

void ClearJumps() {
  HeroJump = 0;
  HeroDJump = 0;
}

void DampSpeeds() {
  if (Frozen())
    HeroSx *= 0.985f;
  else if (LaunchLock != 0)
    HeroSx *= 0.95f;
  else if (LeftHeld == 0 && RightHeld == 0)
    HeroSx *= 0.5f;
  if (std::fabs(HeroNsx) > 0.15f)
    HeroNsx *= 0.925f;
  else
    HeroNsx = 0;
}

void ApplyGravityOrSwim() {
  if (HeroInWater == 0) {
    if (LaunchLock <= 0 && HeroSy > 5) HeroSy = 5;
    if (HeroAct != ACT_POSE) HeroSy += 0.25f;
    Oxid = 0;
    return;
  }
  Oxid = Add(Oxid, 1);
  if (Oxid > MaxOxid) {
    Oxid = Add(MaxOxid, -5);
    ChangeHeroHp(RandomInt(-1, 0), 0);
  }
  if (RandomInt(-116, 116) > 114) {
    PlaySfx("bulp", 0);
    const double bx = HeroX + HeroDir * 15.0 + RandomReal(-5, 5);
    const double by = HeroY + RandomReal(-3, 3);
    SpawnParticle(PARTICLE_BUBBLE, Int(bx), Int(by), 0, "");
  }
  HeroSy += 0.1f;
  if (LaunchLock <= 0 && HeroSy > 2) HeroSy = 2;
}

// Held walk keys speed the hero up. A hero whose state is not his own (riding,
// frozen) is lifted off the ground instead when he tries to turn.
void Walk() {
  if (LaunchLock != 0 || HeroDoor != 0 || HeroZahvat != 0 || HeroHide < HERO_NORMAL) return;
  if (LeftHeld == 1) {
    if (HeroHide == HeroHideSaved) {
      HeroSx -= 0.15f;
      HeroDir = -1;
      HeroWalking = 1;
    } else if (HeroDir == 1) {
      HeroJump = 1;
      HeroSy = 0;
    }
  }
  if (RightHeld == 1) {
    if (HeroHide == HeroHideSaved) {
      HeroSx += 0.15f;
      HeroDir = 1;
      HeroWalking = 1;
    } else if (HeroDir == -1) {
      HeroJump = 1;
      HeroSy = 0;
    }
  }
}

void Jump() {
  if (JumpPressed != 1) return;
  if (HeroInWater == 0 && HeroJump == 0) {
    PlaySfx("select", 0);
    HeroSy = -MichJump;
  } else if (HeroInWater == 0 && DJump != 0 && HeroDJump == 0) {
    HeroDJump = 1;
    JumpForm = 1;
    PlaySfx("up", 0);
    HeroSy = -MichJump;
  } else if (HeroInWater != 0) {
    // Under water every press is a stroke.
    JumpForm = 1;
    PlaySfx("bulp", 0);
    HeroSy = -3.5f;
    HeroZahvat = 0;
    HeroHide = HeroHideSaved;
    return;
  } else {
    return;
  }
  HeroJump = 1;
  HeroZahvat = 0;
  HeroHide = HeroHideSaved;
}

void Launch() {
  if (LaunchLock > 0) {
    if (TimeMs() % 3 == 1) SpawnParticle(PARTICLE_TRAIL, Int(HeroX), Int(HeroY), 0, "");
    LaunchLock -= 1;
    if (LauncherLaunch == 0) HeroSx = static_cast<float>(HeroDir);
    return;
  }
  LauncherLaunch = 0;
  if (HeroSx > MichSpeed) HeroSx = MichSpeed;
  if (HeroSx < -MichSpeed) HeroSx = -MichSpeed;
}

void UpdateChi() {
  if (HeroChi > 0) {
    HeroChi -= 1;
    if (ChiGlow < 10) ChiGlow += 1;
  }
  if (HeroChi < 10 && ChiGlow > 0) ChiGlow -= 1;
}

void FallOutOfArea() {
  if (HeroHide == HERO_HIDDEN || OnAutoTeleport == 1 || !(HeroY > 1020)) return;
  if (FallFailsChallenge != 0) {
    HeroZahvat = 0;
    HeroX = SavedX;
    HeroY = SavedY;
    HeroHide = HERO_NORMAL;
    HeroHideSaved = HERO_NORMAL;
    SetHeroAct(ACT_DOOR_OUT, 1);
    AwardRating(-1);
    EnterArea();
  } else if (Abbyss != 0) {
    HeroY = 1020;  // he walks on the bottom
    ClearJumps();
  } else {
    HeroInvulnerable = 0;
    ChangeHeroHp(-70, 30);
  }
}

int HitWalls(double x, double y, int canBreak) {
  return CollideWalls(HeroBoxImage, Int(x), Int(y), Int(HeroSy), 8, canBreak);
}

// One-way platforms hold only a hero who moves down. Gravity adds a quarter
// pixel a frame, so a hero standing on a plank starts every frame at a speed
// below one pixel: that counts as moving down too, or he would sink through.
int MoveHitWalls(double x, double y) {
  int vy = Int(HeroSy);
  if (vy == 0 && HeroSy > 0) vy = 1;
  return CollideWalls(HeroBoxImage, Int(x), Int(y), vy, 8, 1);
}

void Splash(int bubbles, double bubbleY, double spreadY) {
  SpawnParticle(PARTICLE_SPLASH, Int(HeroX), Int(Water - 16.0), 0, "");
  for (int i = 0; i < bubbles; ++i) {
    const double bx = HeroX + RandomReal(-20, 20);
    const double by = bubbleY + RandomReal(-spreadY, spreadY);
    SpawnParticle(PARTICLE_BUBBLE, Int(bx), Int(by), 0, "");
  }
}

void CrossWaterLine() {
  if (HeroY > Water) {
    if (HeroInWater == 0 && std::fabs(HeroSy) > 1) Splash(15, Water + 32.0, 30);
    HeroInWater = 1;
    ClearJumps();
    return;
  }
  if (HeroInWater == 0) return;
  if (std::fabs(HeroSy) > 1) Splash(10, Water + 16.0, 20);
  // Surfacing throws the hero out of the water.
  HeroJump = 1;
  HeroSy *= 2.5f;
  if (HeroSy < -7) HeroSy = -7;
  HeroInWater = 0;
}

void MoveVertically() {
  const float oldY = HeroY;
  HeroY += HeroSy;
  if (MoveHitWalls(HeroX, HeroY) == 0) return;
  if (HeroSy > 0) {
    HeroY = oldY;
    if (HeroSy > 3) {
      PlaySfx("jump", 0);
      SpawnParticle(PARTICLE_LANDING, Int(HeroX), Int(HeroY + 30.0), 0, "");
    }
    HeroSy = 0;
    HeroColl = 1;
    JumpForm = 0;
    if (Frozen())
      // In reals: a script may set the ice to any whole number.
      HeroSy = static_cast<float>(static_cast<double>(RandomKnockback(Int(HeroY), LastWallY, 0)) *
                                  HeroIce * 0.01);
    return;
  }
  if (LaunchLock == 0) {
    // Only a wall above the hero stops a rise: a head bump.
    if (HeroY > LastWallY) {
      HeroY = oldY;
      PlaySfx("ball", 0);
      HeroSy = 1;
      HeroJump = 1;
    }
    return;
  }
  HeroY = oldY;
  if (Frozen()) HeroSy = static_cast<float>(RandomKnockback(Int(HeroY), LastWallY, 0));
}

// Returns true when every step height was blocked.
bool MoveHorizontally() {
  static constexpr int kLifts[4] = {0, 3, 6, 9};
  const float startX = HeroX;
  HeroX += HeroSx + HeroNsx;
  // The probe looks one more step ahead, so a free walk advances twice the
  // speed; after a blocked first probe it starts again from the frame's x.
  double probeX = static_cast<double>(HeroX) + HeroSx + HeroNsx;
  for (int i = 0; i < 4; ++i) {
    const double probeY = static_cast<double>(HeroY) - kLifts[i];
    if (MoveHitWalls(probeX, probeY) == 0) {
      HeroX = static_cast<float>(probeX);
      if (HeroSy >= 0) HeroY = static_cast<float>(probeY + RoadSpeed);
      return false;
    }
    if (i == 0) {
      HeroX = startX;
      if (Frozen()) HeroSx = static_cast<float>(RandomKnockback(Int(HeroX), LastWallX, 0));
      probeX = static_cast<double>(startX) + HeroSx + HeroNsx;
    }
  }
  HeroSx = 0;
  HeroY += RoadSpeed;
  return true;
}

// A falling hero catches a solid wall whose top lies between 30 and 40 pixels
// above his centre, just ahead of him.
void TryLedgeGrab(bool stepsBlocked) {
  if (static_cast<int64_t>(TimeMs()) - GrabReleaseTime <= 512 || !(HeroSy > 0)) return;
  const double aheadX = HeroX + HeroDir * 4.0;
  bool below;
  if (UseHeld == 0)
    below = HitWalls(aheadX, HeroY - 30.0, 0) == 1;
  else
    below = stepsBlocked;
  if (!below) return;
  if (HitWalls(aheadX, HeroY - 40.0, 0) == 1) return;
  if (!Frozen()) HeroZahvat = 1;
}

}  // namespace

void UpdateHeroPhysics() {
  HeroPrevX = Int(HeroX);
  if (HeroAct == ACT_DOOR_IN) {
    RoadSpeed = 0;
    HeroNsx = 0;
    HeroSx = 0;
    HeroSy = 0;
  }
  DampSpeeds();
  ApplyGravityOrSwim();
  if (HeroHide == HERO_HIDDEN) {
    HeroSx = 0;
    HeroSy = 0;
  }
  if (HeroDoor != 0 && HeroSy < 0) HeroSy = 0;
  Walk();
  Jump();
  if (UseHeld == 1 && HeroZahvat != 0) {  // letting go of the ledge
    HitUse = 0;
    HeroSy = 0;
    HeroZahvat = 0;
    HeroJump = 1;
    GrabReleaseTime = TimeMs();
    PlaySfx("up", 0);
  }
  Launch();
  UpdateChi();
  FallOutOfArea();
}

void MoveHero() {
  CrossWaterLine();
  MoveVertically();
  const bool blocked = MoveHorizontally();
  TryLedgeGrab(blocked);
}

void CheckGrabHold() {
  const int x = Int(HeroX + HeroDir * 20.0);
  if (CollideWalls(SensorImage, x, Int(HeroY), Int(HeroSy), 8, 0) == 0) HeroZahvat = 0;
}

void ClampHeroToArea() {
  if (OnAutoTeleport == 1 || HeroHide == HERO_WALKING_OUT) return;
  if (HeroHide != HERO_HIDDEN && static_cast<double>(HeroY) - 20 < LevelTop) {
    HeroY = static_cast<float>(LevelTop + 20.0);
    HeroSy = std::fabs(RoadSpeed * 2);
    HeroZahvat = 0;
    // A road moving up crushes him against the top.
    if (RoadSpeed < 0 && HitWalls(HeroX, HeroY, 0) == 1) ChangeHeroHp(-70, 30);
  }
  if (static_cast<double>(HeroX) - 20 < LevelLeft) {
    HeroX = static_cast<float>(LevelLeft + 20.0);
    HeroSx = 0;
  }
  if (static_cast<double>(HeroX) + 20 > LevelRight) {
    HeroX = static_cast<float>(LevelRight - 20.0);
    HeroSx = 0;
  }
}
