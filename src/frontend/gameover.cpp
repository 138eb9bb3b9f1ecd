// Game over: the two words slide in from opposite sides over the reddened
// menu background. The frame loop counts the fade and, once it is over,
// continues on a confirming input.
#include "core/core_state.h"
#include "frontend/frontend.h"
#include "platform/platform.h"

void GameOverScreen() {
  const double s = ScreenScale;
  const int f = ScreenFade;
  const int grey = 255 - f;
  SetDrawScale(s, s);
  SetColorRGB(grey, Int(grey * 0.25), 0);
  DrawImageCell(MenuBackImage, 512 * s, 384 * s, 0);
  SetColorRGB(grey, grey, grey);
  DrawImageCell(GameImage, (500 + 5 * f) * s, 350 * s, 0);
  DrawImageCell(OverImage, (500 - 5 * f) * s, 450 * s, 0);
  SetColorRGB(255, 255, 255);
  DrawGameCursor();
}
