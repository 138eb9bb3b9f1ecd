// The three pages that interrupt play: the cutscene, the challenge result
// and the help page. Each draws its whole frame, no game cursor, and goes
// back to play on a confirming input (the input that opened it was flushed
// by the mode switch, so it cannot close the page at once).
#include <string>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "frontend/dialogs.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/text.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim_state.h"

namespace {

void ScaleBy(double k) { SetDrawScale(k * ScreenScale, k * ScreenScale); }

void DrawPicture(const TImagePtr& image) {
  const double s = ScreenScale;
  SetColorRGB(255, 255, 255);
  ScaleBy(1);
  DrawImageCell(image, 512 * s, 384 * s, 0);
}

// The small red line at the foot of the cutscene and help pages.
void DrawPageHint() {
  const double s = ScreenScale;
  ScaleBy(0.5);
  SetColorRGB(250, 0, 0);
  DrawBitmapText(8, "other", static_cast<float>(512 * s), static_cast<float>(750 * s),
                 MenuSpacing(12), 0);
}

void BackToPlayOnConfirm() {
  if (ConfirmKeyDown() != 0) SetScreenMode(MODE_GAME);
}

}  // namespace

void CutsceneScreen() {
  ClearScreen();
  DrawPicture(CutsceneImage);
  DrawPageHint();
  ScaleBy(1);
  SetColorRGB(255, 255, 255);
  BackToPlayOnConfirm();
}

void RatingScreen() {
  const double s = ScreenScale;
  ClearScreen();
  DrawPicture(MenuBackImage);
  SetColorRGB(255, 0, 0);
  ScaleBy(1.75);
  DrawBitmapText(0, RatingTexts[0], static_cast<float>(512 * s), static_cast<float>(250 * s),
                 MenuSpacing(50), 1);
  ScaleBy(1);
  SetColorRGB(0, 255, 0);
  DrawBitmapText(0, GetText(7, "other") + IntToText(Rating), static_cast<float>(512 * s),
                 static_cast<float>(350 * s), MenuSpacing(21), 0);
  SetColorRGB(255, 255, 255);
  for (int i = 1; i <= 10; ++i) {
    const std::string& line = RatingTexts[static_cast<size_t>(i)];
    if (line.empty()) break;
    DrawBitmapText(0, line, static_cast<float>(512 * s), static_cast<float>((350 + 40 * i) * s),
                   MenuSpacing(21), 0);
  }
  BackToPlayOnConfirm();
}

void HelpScreen() {
  ClearScreen();
  DrawPicture(HelpPageImage);
  // The block draws on the page with the drawing words and may act as well.
  RunNamedScript(HelpText);
  DrawPageHint();
  SetDrawScale(1, 1);
  SetColorRGB(255, 255, 255);
  BackToPlayOnConfirm();
}
