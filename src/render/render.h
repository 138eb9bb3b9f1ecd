// World rendering, HUD and text: the text sets, the bitmap font and the
// small text services of the screens.
#pragma once

#include "core/core.h"

// Replaces WorldTextSections by the sets of the current world.
void LoadWorldTexts();
