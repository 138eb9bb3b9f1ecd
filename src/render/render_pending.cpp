// Filled in as the scene and HUD drawing are built.
#include "render/render.h"

void DrawScene() {}
