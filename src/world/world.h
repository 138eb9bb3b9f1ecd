// Worlds, levels and saves: world discovery and loading, the level file,
// level flow, per-world state, the profile saves and the high-score table.
#pragma once

#include "core/core.h"

// Writes HighScoreNames and HighScoreValues to "save\HiScore.dat".
void SaveHiScores();

// Level flow and transitions.
// Arms (pending 1) or clears (pending 0) the one pending level transition.
void StartTransition(int pending, int kind);
