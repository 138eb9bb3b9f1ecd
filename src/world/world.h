// Worlds, levels and saves: world discovery and loading, the level file and
// level loading, level flow and transitions, map signs and per-world state,
// the profile saves and the high-score table.
#pragma once

#include "core/core.h"

// Level flow and transitions.
// Arms (pending 1) or clears (pending 0) the one pending level transition.
void StartTransition(int pending, int kind);
