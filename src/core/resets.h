// Bulk resets of the game state (resets.cpp).
#pragma once

// Every global back to its program-start value, every list emptied, every
// picture, sound and the music channel dropped, HeroAnimTable zeroed as
// before start-up fills it (tests, the headless runner).
void ResetStartupState();
// SelectSlot, when a profile slot is made current: cups, cutscene flags,
// rating and statistics cleared, PersList emptied, health refilled. The
// caller then runs ResetPlayerCounters(0), ClearWorldStates and LoadGame.
void ResetSlotState();
// The run counters: level 0, resume level 1, 3 lives, no coins, no great
// treasures, no bag, health refilled; score, gold and tickets too when keep
// is 0. Called by SelectSlot (keep 0) and RestoreWorldProgress (keep 1).
void ResetPlayerCounters(int keep);
// LoadLevel, before the level file is read: hero, view and level values
// reset, LastLevel := Level, lives restored when none are left, keys
// dropped, Level := newLevel (the next level when 0), ResumeLevel := Level.
// The world-state steps of LoadLevel (EnsureWorldState, OpenSignsOfStage,
// AddVisitedStage) follow it; they read only Level.
void ResetLevelStateBeforeRead(int newLevel);
// EnterArea, first of all: the environment of the previous area (weather,
// water, background scroll, road, ball match, challenge flags, the hero's
// speeds and chi) and the fall start. Runs before the "know" script.
void ResetAreaEnvironment();
// EnterArea, after the "know" script (which still sees the previous area):
// no level exit in the area yet and no pending transition kind.
void ResetAreaExitState();
// Both of the above, in that order, for callers that run no script between.
void ResetAreaState();
