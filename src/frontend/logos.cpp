// The logo show that start-up plays once, before the game's own pictures
// are loaded: each logo of "logo/logo.dat" fades in over its colour, holds
// and fades out, with blank frames before each and at the end.
#include <string>

#include "core/core_state.h"
#include "frontend/dialogs.h"
#include "frontend/frontend.h"
#include "platform/platform.h"

namespace {

constexpr int kBlankFrames = 26;
constexpr int kFadeSteps = 18;        // a = 255, 240, ..., 0
constexpr int kConfirmAfterMs = 100;  // the key that started the game is not taken for a skip
constexpr int kHoldMs = 5000;         // from the end of the load, the fade-in included

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Each frame of the show waits for the display's refresh, not for the
// frame loop's pace.
void PresentShowFrame() {
  FlipFrame(1);
  ClearScreen();
}

void PresentBlankFrames() {
  for (int i = 0; i < kBlankFrames; ++i) PresentShowFrame();
}

struct Logo {
  TImagePtr image;  // null when the picture could not be loaded
  int r = 0, g = 0, b = 0;
};

// The background and the logo at darkness a (0 is the full picture).
void DrawLogoFrame(const Logo& logo, int a) {
  const double s = ScreenScale;
  SetDrawScale(s, s);
  SetColorRGB(Clamp255(logo.r - a), Clamp255(logo.g - a), Clamp255(logo.b - a));
  // The fill's size is on the 1024x768 canvas: the scale makes it the screen's.
  FillRect(0, 0, 1024, 768);
  const int grey = Clamp255(255 - a);
  SetColorRGB(grey, grey, grey);
  // A picture that did not load leaves its colour alone on the screen, for
  // the same time.
  if (logo.image) DrawImageCell(logo.image, 512 * s, 384 * s, 0);
  SetColorRGB(255, 255, 255);
}

void ShowLogo(const Logo& logo) {
  for (int k = 0; k < kFadeSteps; ++k) {
    DrawLogoFrame(logo, 255 - 15 * k);
    PresentShowFrame();
  }
  for (;;) {
    const int64_t since = static_cast<int64_t>(TimeMs()) - LogoClock;
    if (since > kConfirmAfterMs && ConfirmKeyDown() != 0) break;
    if (since > kHoldMs) break;
    DrawLogoFrame(logo, 0);
    PresentShowFrame();
  }
  for (int k = 0; k < kFadeSteps; ++k) {
    DrawLogoFrame(logo, 15 * k);
    PresentShowFrame();
  }
}

}  // namespace

void ParseLogoLine(std::string& line, int& r, int& g, int& b) {
  if (line.empty() || line.back() != ' ') line += ' ';
  std::string field[5];
  size_t start = 0;
  for (int k = 0; k < 5 && start < line.size(); ++k) {
    const size_t blank = line.find(' ', start);
    field[k] = line.substr(start, blank - start);
    start = blank + 1;
  }
  line = field[0];
  r = TextToInt(field[1]);
  g = TextToInt(field[2]);
  b = TextToInt(field[3]);
}

void PlayLogos() {
  // A list that does not open is an empty list: the blank frames only.
  TStreamPtr list = OpenFileRead(CurrentDirectory() + "/logo/logo.dat");
  for (;;) {
    PresentBlankFrames();
    if (!list || StreamAtEnd(list)) break;
    std::string name = ReadTextLine(list);
    Logo logo;
    ParseLogoLine(name, logo.r, logo.g, logo.b);
    CollectGarbage();
    SetTransparentColor(logo.r, logo.g, logo.b);
    logo.image = LoadImageFile(CurrentDirectory() + "/logo/" + name, IMAGE_DEFAULT);
    LogoClock = TimeMs();
    ShowLogo(logo);
  }
  CollectGarbage();
  if (list) CloseFileStream(list);
}
