// Level flow: the one pending level transition (the death and its reload,
// the exit to another level, the cab bringing the hero in).
#include <algorithm>
#include <cstdint>

#include "core/core_state.h"
#include "core/kinds.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

// The death's pause before the level is loaded again.
constexpr int kDeathPauseMs = 3000;

// Milliseconds from then to now on the 32-bit clock, correct across its
// wrap-around (the clock runs for weeks without a restart).
static int32_t ElapsedMs(int32_t then, int32_t now) {
  return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(then));
}

static int LoseLife(int lives) {
  return static_cast<int>(std::max<int64_t>(static_cast<int64_t>(lives) - 1, INT32_MIN));
}

// The hero bursts into debris, loses a life and is hidden until the reload.
static void StartDeath() {
  HeroSx = 0.0f;
  HeroSy = 0.0f;
  HeroNsx = 0.0f;
  RoadSpeed = 0.0f;
  HeroZahvat = 0;
  GetBag = -1;
  Life = LoseLife(Life);
  HeroHide = HERO_IN_CAB;
  ChangeHeroHp(70, 30);
  for (int i = 0; i < 55; ++i) {
    const double dx = RandomReal(-5, 5);
    const double dy = RandomReal(-5, 5);
    SpawnParticle(PARTICLE_GLITTER, Int(HeroX + dx), Int(HeroY + dy), 0, "");
  }
}

// The exit ride is over: the hero stands again, in a puff, before the next
// level is loaded.
static void EndExit() {
  HeroHide = HERO_NORMAL;
  HeroHideSaved = HERO_NORMAL;
  HelpHintAlpha = 0.0f;
  HelpHintDir = -1;
  TransitionKind = 0;
  TransitionPending = 0;
  HeroSx = 0.0f;
  HeroSy = 0.0f;
  SpawnParticle(PARTICLE_RING, Int(HeroX), Int(HeroY), 45, "");
  SetHeroAct(ACT_IDLE, 1);
}

void StartTransition(int pending, int kind) {
  if (pending == 1) {
    TransitionTime = TimeMs();
    TransitionKind = kind;
  } else {
    TransitionKind = 0;
  }
  TransitionPending = pending;
  // The effects follow the kind asked for, also when nothing is left pending.
  if (kind == -1) StartDeath();
  if (kind == 3) EndExit();
}

void UpdateTransition() {
  if (TransitionPending != 1) return;
  switch (TransitionKind) {
    case 0:
      // The area entry of the load that carried the transition out.
      TransitionPending = 0;
      break;
    case -1:
      if (ElapsedMs(TransitionTime, TimeMs()) > kDeathPauseMs) LoadLevel(Level);
      break;
    case 2:
      if (ExitRideMoving == 0) {
        StartTransition(1, 3);
        LoadLevel(ExitId);
      }
      break;
    default:
      // -2: the cab particle ends the arrival when it drives off.
      break;
  }
}

void StartCabArrival() {
  HeroHide = HERO_IN_CAB;
  SpawnParticle(PARTICLE_CAB, Int(HeroX - 1024.0), Int(HeroY), 0, "");
  HeroSx = 0.0f;
  HeroSy = 0.0f;
  SetHeroAct(ACT_IDLE, 1);
  StartTransition(1, -2);
}
