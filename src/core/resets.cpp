// The bulk resets of the game state. Each one is called by one operation;
// the header says which.
#include "core/resets.h"
#include "core/core_state.h"
#include "core/kinds.h"
#include "frontend/frontend_state.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

template <class T, size_t N>
static void ClearTable(std::array<T, N>& arr) {
  arr.fill(T{});
}

template <class T, size_t N, size_t M>
static void ClearTable(std::array<std::array<T, M>, N>& arr) {
  for (auto& row : arr) row.fill(T{});
}

void ResetStartupState() {
  // A music channel still playing would outlive its slot; stop it first.
  if (MusicChannel) ChannelStop(MusicChannel);

#define GS_ROWS "core/state_reset.inc"
#include "core/state_tables.inc"
#undef GS_ROWS
}

void ResetSlotState() {
  for (int n = 1; n <= 25; n++) Cup[n] = 0;
  ClearTable(Scene);
  Rating = 0;
  ClearTable(ProfileStats);
  PersList.Clear();
  ChangeHeroHp(70, 0);
}

void ResetPlayerCounters(int keep) {
  Level = 0;
  ResumeLevel = 1;
  Life = 3;
  Treasure = 0;
  Great = 0;
  GetBag = -1;
  ChangeHeroHp(70, 0);
  if (keep == 0) {
    Score = 0;
    Gold = 0;
    Ticket = 0;
  }
}

void ResetLevelStateBeforeRead(int newLevel) {
  HeroStar = 0;
  HeroChi = 0;
  Oxid = 0;
  Quake = 0;
  QuakeSpeed = 0;
  Lift = 0;
  Train = 0;
  VDrawHero = 0;
  HeroSx = 0.0f;
  HeroSy = 0.0f;
  HeroNsx = 0.0f;
  VehiclePushX = 0.0f;
  VehiclePushY = 0.0f;
  BackScrollX = 0.0f;
  BackScrollY = 0.0f;
  BackSx = 0.0f;
  BackSy = 0.0f;
  AreaText.clear();
  SpeedOn.fill(60);

  // Also when the same level is loaded again (a restart): the hero then
  // comes back in through the entry of the level he is in.
  LastLevel = Level;

  // After game over: a fresh run of lives, paid for with the score.
  if (Life < 1) {
    Life = 3;
    Score = 0;
    Treasure = 0;
    ChangeHeroHp(70, 0);
  }
  ClearTable(HeroKeys);

  // Level numbers are plain ints from a level file or a script; the next
  // level after INT_MAX stays INT_MAX rather than wrapping.
  if (newLevel == 0)
    Level = Level == INT_MAX ? INT_MAX : Level + 1;
  else
    Level = newLevel;
  ResumeLevel = Level;

  ClearTable(LocalVars);
  DrawColorR = 255;
  DrawColorG = 255;
  DrawColorB = 255;
  TvMode = 0;
  HeroHide = HERO_NORMAL;
  HeroHideSaved = HERO_NORMAL;
  HeroAct = ACT_STAND;
  HeroMaxFrame = HeroAnimTable[0][0];
  HeroFrame = 1.0f;
  HeroZahvat = 0;
  StarsLeft = 0;
  HeroDoor = 0;
  HelpHintAlpha = 0.0f;
  HelpHintDir = -1;
}

void ResetAreaEnvironment() {
  HeroChi = 0;
  Quake = 0;
  Lift = 0;
  Train = 0;
  KeepTemplates = 0;
  FallFailsChallenge = 0;
  Rain = 0;
  Snow = 0;
  WorldMapMode = 0;
  GoalsAgainst = 0;
  BackScrollX = 0.0f;
  BackScrollY = 0.0f;
  BackSx = 0.0f;
  BackSy = 0.0f;
  RoadDirection = 0.0f;
  RoadSpeed = 0.0f;
  RoadDistance = 0.0f;
  WavePower = 0.0f;
  HeroNsx = 0.0f;
  HeroSx = 0.0f;
  HeroSy = 0.0f;
  GoalsFor = -1;
  Water = 1500;
  WaterLevel = 1500;
  PointerResetFlag = 1;
  FallStartY = 4000;
}

void ResetAreaExitState() {
  ExitPointX = 0;
  ExitPointY = 1500;
  // The area entry that a new level's load makes ends any pending death,
  // exit or cab transition.
  TransitionKind = 0;
}

void ResetAreaState() {
  ResetAreaEnvironment();
  ResetAreaExitState();
}
