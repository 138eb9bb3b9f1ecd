// Filled in as the item, particle, panel and HUD drawing are built.
#include "render/render.h"

void DrawItems() {}
void DrawGroundBags() {}
void DrawParticlesPass1() {}
void DrawParticlesPass2() {}
void DrawSidePanel() {}
void DrawOxygenMeter() {}
void DrawTvFrame() {}
void DrawHideIndicator() {}
void DrawCountdownBox() {}
void DrawKeyIcons() {}
void DrawCounterBar() {}
void DrawQuestPanel() {}
void DrawAreaTitle() {}
void DrawCustomCursor(double) {}
