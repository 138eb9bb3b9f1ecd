// The "game" frame: one step of the running level in its fixed order.
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// A hero hanging on a ledge holds on instead of moving.
void MoveOrHold() {
  if (HeroZahvat != 0)
    CheckGrabHold();
  else
    MoveHero();
}

// A stunned hero loses the presses made meanwhile.
void DropPendingPresses() {
  KeyPressCount(KeyLeft);
  KeyPressCount(KeyRight);
  KeyPressCount(KeyUse);
  KeyPressCount(KeyJump);
  for (int button = 1; button <= 3; ++button) MousePressCount(button);
}

void UpdateHeroByState() {
  switch (HeroHide) {
    case HERO_EXIT_RIDE:
      break;
    case HERO_EXIT_DOOR:
      HeroFrame += 0.164f;
      if (HeroFrame > HeroMaxFrame) {
        StartExitRide();
        LastWay = 2;
        StartTransition(1, 2);
      }
      break;
    case HERO_FROZEN:
      HeroIce -= 1;
      if (HeroIce < 0) {
        HeroIce = 0;
        HeroHide = HERO_NORMAL;
      }
      UpdateHeroPhysics();
      MoveOrHold();
      ClampHeroToArea();
      break;
    case HERO_WAITING_CAB:
      AnimateHero();
      break;
    case HERO_SCRIPTED_WALK:
      ApplyScriptedInput();
      UpdateHeroPhysics();
      MoveOrHold();
      ClampHeroToArea();
      AnimateHero();
      break;
    case HERO_WALKING_OUT:  // out of the level
      ApplyScriptedInput();
      UpdateHeroPhysics();
      if (HeroX + 20 < LevelLeft || HeroX - 20 > LevelRight) {
        StartExitRide();
        LastWay = 1;
        StartTransition(1, 2);
        HeroSx = 0;
        HeroSy = 0;
      } else {
        MoveHero();
        ClampHeroToArea();
      }
      AnimateHero();
      break;
    case HERO_IN_CAB:
      break;
    case HERO_IN_VEHICLE:
      HeroStar = HeroInvulnerable;
      UpdateVehicleControl();
      MoveVehicle();
      AnimateVehicle();
      break;
    default:  // normal or hidden
      if (OnAutoTeleport == 1)
        AutoWalkHero();
      else
        ClearHeroInput();
      if (HeroStar > 0) {
        HeroStar -= 1;
        DropPendingPresses();
      } else if (OnAutoTeleport != 1) {
        ReadHeroInput();
      }
      UpdateHeroPhysics();
      MoveOrHold();
      ClampHeroToArea();
      AnimateHero();
      break;
  }
}

// Esc or Enter: the pause menu, or, in the TV view, back to where the view
// was entered. Neither does anything on the world map.
void HandlePauseKey(int vk) {
  if (KeyPressCount(vk) == 0 || WorldMapMode != 0) return;
  if (TvMode == 0) {
    SetScreenMode(MODE_MAIN);
    PlaySfx("unselect", 0);
    return;
  }
  PlaySfx("unselect", 0);
  HeroHide = HERO_NORMAL;
  HeroHideSaved = HERO_NORMAL;
  HeroX = static_cast<float>(TvSavedX);
  HeroY = static_cast<float>(TvSavedY);
  TvMode = 0;
  ClearAutoInput();
  HeroDoor = 0;
  SetHeroAct(ACT_STAND, 1);
  EnterArea();
}

}  // namespace

// Airborne it dives, in water it sinks, on the ground it jumps; always it
// shoots the hero sideways. HitUse stays set for the rest of the frame.
void UseKeyDash() {
  if (LaunchLock > 0 || Ninja != 1 || HitUse != 1 || HeroHide != HERO_NORMAL || HeroDoor != 0 ||
      GetBag != -1)
    return;
  PlaySfx("up", 0);
  if (HeroJump != 0) HeroSy += 11.0f;
  if (HeroInWater != 0) HeroSy += 7.0f;
  if (HeroJump == 0 && HeroInWater == 0) HeroSy -= MichJump;
  HeroSx = 0.0f;
  HeroNsx = static_cast<float>(HeroDir * static_cast<double>(MichSpeed) * 2.5);
  LaunchLock = 20;
  JumpForm = 1;
  HeroJump = 1;
}

void RunGameFrame() {
  ClampRating();
  TickPlayTime();
  TickGameClock();
  ScreenFade = 0;
  // The frame still completes after the switch.
  if (Life < 1) SetScreenMode(MODE_GAMEOVER);
  UpdateHeroByState();
  UpdateMovers();
  HeroColl = 0;
  UpdateNeedHintFade();
  UpdateFallingWalls();
  // Items rest during the frames right after an area entry.
  if (AreaEnterDelay > 0) {
    AreaEnterDelay -= 1;
  } else {
    UpdateItems();
    DiscoverHidden();
  }
  if (HeroHide != HERO_IN_CAB) UpdateZones();
  UpdateHelpHintFade();
  UpdateParticles();
  ClampCounters();
  UpdateHideIndicator();
  UpdateEnemies();
  UpdateSubjects();
  ChangeHeroHp(0, 0);  // counts the invulnerability down
  TickQuake();
  UpdateWater();
  if (PointerResetFlag == 2) MovePointerToHero();
  RunLevelScripts();
  UseKeyDash();
  ThrowBag();
  MarkTiming("draw");
  DrawScene();
  UpdateTransition();
  HandlePauseKey(VK_ESCAPE);
  HandlePauseKey(VK_RETURN);
}
