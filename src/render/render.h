// World rendering, HUD and text: the running level, the HUD panels, talk
// bubbles, the world-map overlay, the text sets and the bitmap font.
#pragma once

#include "core/core.h"

// Fills the empty rows of the high-score table with the default names (the
// global text set "score", lines 2..11) and values, then writes the table.
void FillDefaultHiScores();
