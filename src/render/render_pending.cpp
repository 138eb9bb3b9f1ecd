// Filled in as the panels, talk bubbles and scene texts are built.
#include "render/render.h"

void DrawSidePanel() {}
void DrawOxygenMeter() {}
void DrawSceneText(const std::string&, int, int) {}
void DrawTalkBubble(const std::string&, int, int, float) {}
