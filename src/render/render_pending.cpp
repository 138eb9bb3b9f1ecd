// Filled in as the panel and HUD drawing are built.
#include "render/render.h"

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
void DrawSceneText(const std::string&, int, int) {}
void DrawTalkBubble(const std::string&, int, int, float) {}
