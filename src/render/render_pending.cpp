// Filled in as the scene and HUD drawing are built.
#include "render/render.h"

void DrawScene() {}

double SceneEyeAlpha = 0.0;

bool ApplyHideRule(int hide) {
  if (hide == 0) return true;
  if (hide != 1 || EyeSkill == 0) return false;
  SetDrawAlpha(SceneEyeAlpha);
  return true;
}

void DrawSceneText(const std::string&, int, int) {}
void DrawTalkBubble(const std::string&, int, int, float) {}
