// The hero's input: keyboard and mouse through the bound keys and buttons,
// the walk of an automatic teleport pad, the scripted walk, and the pointer
// put back on the hero after a change of view.
#include <cmath>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

namespace {

constexpr int kNoFall = 4000;  // FallStartY while no fall is being measured

// A fall is measured from the top of the jump (or the edge walked off) to
// the ground; water, a ledge, a door passage, freezing and hiding cancel it.
void MeasureFall() {
  if (FallMaster != 0) return;
  if (HeroIce != 0) HitUse = 0;
  if (HeroZahvat != 0 || HeroInWater != 0 || HeroDoor != 0 || HeroIce != 0 ||
      HeroHide == HERO_HIDDEN)
    FallStartY = kNoFall;
  if (HeroJump != 0) {
    if (FallStartY == kNoFall) FallStartY = Int(HeroY);
  } else if (FallStartY != kNoFall) {
    if (static_cast<double>(HeroY) - FallStartY > 500) {
      HeroSy = 0;
      HeroStar = 60;
      ChangeHeroHp(-7, 30);
      SpawnParticle(PARTICLE_CRASH, Int(HeroX), Int(HeroY + 30.0), 0, "");
      PlaySfx("crush", 0);
      if (Quake == 0) {
        Quake = 30;
        QuakeSpeed = 15;
      }
    }
    FallStartY = kNoFall;
  }
  if (HeroSy < 0) FallStartY = kNoFall;
}

// Every press count is queried once per frame whatever the hero is doing, so
// a press made during a door passage is dropped rather than acted on later.
void ReadKeys() {
  const bool leftHit = KeyPressCount(KeyLeft) > 0;
  const bool rightHit = KeyPressCount(KeyRight) > 0;
  const bool useHit = KeyPressCount(KeyUse) > 0;
  const bool jumpHit = KeyPressCount(KeyJump) > 0;
  const bool inDoor = HeroDoor != 0;

  if ((leftHit || rightHit) && HeroHide == HERO_HIDDEN && !inDoor) HeroHide = HeroHideSaved;
  if (useHit && !inDoor && HeroHide == HERO_NORMAL) HitUse = 1;
  if (jumpHit && !inDoor) {
    JumpPressed = 1;
    ResetIdleClock();
  }
  if (inDoor) return;
  if (IsKeyDown(KeyUse)) {
    UseHeld = 1;
    ResetIdleClock();
  }
  if (IsKeyDown(KeyLeft)) {
    LeftHeld = 1;
    ResetIdleClock();
  }
  if (IsKeyDown(KeyRight)) {
    RightHeld = 1;
    ResetIdleClock();
  }
}

// In mouse mode the pointer steers: more than 16 pixels beside the hero on
// screen walks him that way.
void ReadPointerWalk() {
  if (InputMode != 1 || LaunchLock != 0 || HeroDoor != 0) return;
  const int64_t heroScreenX = Int(static_cast<double>(HeroX) - ViewX);
  const int64_t px = MousePosX();
  if (px > heroScreenX + 16) RightHeld = 1;
  if (px < heroScreenX - 16) LeftHeld = 1;
  ResetIdleClock();
}

void ReadMouseButtons() {
  const int jumpPresses = MousePressCount(MouseJumpButton);
  // One button bound to both acts on both with the same press.
  const int usePresses =
      MouseUseButton == MouseJumpButton ? jumpPresses : MousePressCount(MouseUseButton);
  if (HeroDoor != 0) return;
  if (jumpPresses > 0) {
    JumpPressed = 1;
    ResetIdleClock();
  }
  if (usePresses > 0) {
    if (HeroHide == HERO_HIDDEN) {
      HeroHide = HERO_NORMAL;
    } else {
      HitUse = 1;
      HeroZahvat = 0;
      GrabReleaseTime = TimeMs();
    }
  }
}

}  // namespace

void ReadHeroInput() {
  MeasureFall();
  ReadKeys();
  ReadPointerWalk();
  ReadMouseButtons();
}

// On an automatic teleport pad the hero walks to the middle of the area, or
// jumps out when he has sunk near the bottom.
void AutoWalkHero() {
  if (static_cast<double>(HeroY) > static_cast<double>(LevelBottom) - 50) {
    HeroSy = -7;
    HeroJump = 1;
    return;
  }
  const double left = LevelLeft;
  const double middle = left + std::fabs(left - static_cast<double>(LevelRight)) * 0.5;
  if (HeroX < middle) {
    RightHeld = 1;
    HeroDir = 1;
    HeroSx = 2;
  } else {
    LeftHeld = 1;
    HeroDir = -1;
    HeroSx = -2;
  }
}

void ClearHeroInput() {
  HitUse = 0;
  JumpPressed = 0;
  UseHeld = 0;
  LeftHeld = 0;
  RightHeld = 0;
}

void ApplyScriptedInput() {
  ClearHeroInput();
  if (AutoHit == 1) {
    HitUse = 1;
    AutoHit = 0;
  }
  if (AutoLeft == 1) LeftHeld = 1;
  if (AutoRight == 1) RightHeld = 1;
  if (ZoneCounter == 0) ResetIdleClock();
  // A scripted walk that ends on a ledge climbs on once the hanging pose is
  // complete.
  if (HeroZahvat != 0 && HeroFrame == static_cast<float>(HeroMaxFrame)) HitUse = 1;
}

void MovePointerToHero() {
  const int w = DisplayWidth();
  const int h = DisplayHeight();
  int64_t x = Int(static_cast<double>(HeroX) - ViewX + HeroDir * 20.0);
  int64_t y = Int(static_cast<double>(HeroY) - ViewY);
  // A hero off the screen gets the pointer in the middle instead.
  if (x < 5 || x > static_cast<int64_t>(w) - 5) x = w / 2;
  if (y < 5 || y > static_cast<int64_t>(h) - 5) y = h / 2;
  if (InputMode == 1) SetMousePos(static_cast<int>(x), static_cast<int>(y));
}
