// World rendering, HUD and text: the scene, the HUD panels, talk bubbles,
// the world-map overlay, the text sets and the bitmap font.
#pragma once

#include "core/core.h"

// Text sets: reads the global sets of "lang" (start-up, before the logos).
void LoadGlobalTexts();

// Draws one whole picture of the running level with its HUD.
void DrawScene();
