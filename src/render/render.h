// World rendering, HUD and text: the scene, the HUD panels, talk bubbles and
// the world-map overlay; the text sets and the bitmap font.
#pragma once

#include <string>

#include "core/core.h"

// Line n of the text set named set: the global set for n > 0, the current
// world's for n < 0 (line -n); n = 0 gives the name itself.
std::string GetText(int index, const std::string& set);
