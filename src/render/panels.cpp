// The small drawings of the running level around the scene: the sliding side
// panel with the counters, the oxygen meter, texts written at a level place
// and the talk bubbles, one-line for talk particles and the modal one of a
// script's "talk-pause".
#include <algorithm>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "frontend/dialogs.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "render/text.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

double Hud(double v) { return v * ScreenScale; }

void SetTint() { SetColorRGB(DrawColorR, DrawColorG, DrawColorB); }

// The panel fades in with its slide; fully in it is past opaque, which
// draws as opaque.
double PanelAlpha() { return std::clamp(PanelSlide * 0.0175, 0.0, 1.0); }

void SlidePanel() {
  const bool heroLeft = HeroX - ViewX < DisplayWidth() * 0.5;
  // The panel gets out of the hero's way: the side he is on slides out,
  // the other side slides in.
  const int away = heroLeft ? 1 : -1;
  if (PanelSide == away)
    --PanelSlide;
  else if (PanelSlide < 64)
    ++PanelSlide;
  if (PanelSlide < 0) PanelSide = -PanelSide;
}

void DrawPanelRow(int row, const TImagePtr& icon, int cell, int value) {
  const double base = PanelSide == 1 ? -30 : 1054;
  const int x = Int((base + PanelSlide * PanelSide) * ScreenScale);
  const int y = Int((90 + 35 * row) * ScreenScale);
  const double d = PanelSide == 1 ? 12 : -5;
  DrawImageCell(Bar2Image, x, y, 0);
  DrawImageCell(icon, x + PanelSide * 25 * ScreenScale, y, cell);
  DrawBitmapText(0, IntToText(value), static_cast<float>(x - d * ScreenScale),
                 static_cast<float>(y), Int(12 * ScreenScale), 0);
}

// The pause menu's own lines under the panel, and the world's drawing of
// its progress.
void DrawPauseValues() {
  const std::string menu = "menu";
  const int spacing = Int(20 * ScreenScale);
  SetColorRGB(0, 255, 0);
  const float cx = static_cast<float>(Hud(512));
  DrawBitmapText(0, GetText(3, menu) + IntToText(Rating) + "%", cx, static_cast<float>(Hud(105)),
                 spacing, 0);
  DrawBitmapText(0, GetText(4, menu) + IntToText(Shield) + "%", cx, static_cast<float>(Hud(135)),
                 spacing, 0);
  DrawBitmapText(0, GetText(5, menu) + IntToText(KungFu), cx, static_cast<float>(Hud(165)), spacing,
                 0);
  SetColorRGB(255, 0, 0);
  RunBinScript("progress");
  SetTint();
}

// The bubble's frame around a body of w x h centred on (cx, cy) in the
// level, in the colour set, at scale 1 (the tail is the caller's).
void DrawBubbleFrame(double cx, double cy, double w, double h) {
  const double x = cx - ViewX, y = cy - ViewY;
  SetDrawScale(1, 1);
  SetDrawRotation(0);
  FillRect(x - w / 2, y - h / 2, w, h);
  SetDrawScale(1, h * 0.1);
  DrawImageCell(TalkCImage, x - w / 2, y, 0);
  SetDrawRotation(180);
  DrawImageCell(TalkCImage, x + w / 2, y, 0);
  SetDrawScale(1, w * 0.1);
  SetDrawRotation(90);
  DrawImageCell(TalkCImage, x, y - h / 2, 0);
  SetDrawRotation(-90);
  DrawImageCell(TalkCImage, x, y + h / 2, 0);
  SetDrawRotation(0);
  const struct {
    double sx, sy, dx, dy;
  } corners[] = {{1, 1, -1, -1}, {1, -1, -1, 1}, {-1, 1, 1, -1}, {-1, -1, 1, 1}};
  for (const auto& c : corners) {
    SetDrawScale(c.sx, c.sy);
    DrawImageCell(TalkBImage, x + c.dx * w / 2, y + c.dy * h / 2, 0);
  }
  SetDrawScale(1, 1);
}

}  // namespace

void DrawSidePanel() {
  SlidePanel();
  SetDrawAlpha(PanelAlpha());
  SetDrawScale(0.75 * ScreenScale, 0.75 * ScreenScale);
  DrawPanelRow(0, At(ImageLib, 3, ITEM_GOLD), 4, Gold);
  DrawPanelRow(1, At(PfxImages, 19), 0, Ticket);
  if (Great > 0) DrawPanelRow(2, At(ImageLib, 3, ITEM_GREAT), 0, Great);
  SetDrawScale(ScreenScale, ScreenScale);
  SetDrawAlpha(1);
  if (ScreenMode == MODE_MAIN) {
    PanelSide = 1;
    PanelSlide = 64;
    DrawPauseValues();
  }
}

int OxygenMeterLevel() {
  if (Oxid == 0) return 0;
  const int capacity = AbsInt(MaxOxid);
  const int step = capacity / 70;
  // A capacity below 70 frames has no whole step per pixel: share it out
  // over the 70 pixels instead (an empty capacity shows full at once).
  int level;
  if (step > 0)
    level = Oxid / step;
  else
    level = capacity > 0 ? Oxid * 70 / capacity : 70;
  return std::clamp(level, 0, 70);
}

void DrawOxygenMeter() {
  if (Oxid > 1) {
    if (OxidMeterSlide < 25) ++OxidMeterSlide;
  } else if (OxidMeterSlide > -10) {
    --OxidMeterSlide;
  }
  if (OxidMeterSlide <= -7) return;
  DrawImageCell(OxidImage, Hud(OxidMeterSlide), Hud(340), 0);
  const int level = OxygenMeterLevel();
  if (level > 0)
    DrawImageStretched(Oxid2Image, Hud(OxidMeterSlide), Hud(410 - level), 12, level, 0);
  SetDrawScale(0.5 * ScreenScale, 0.5 * ScreenScale);
  const bool white = level > 55 && Int(TimeMs() * 0.01) % 2 != 0;
  if (white)
    SetColorRGB(255, 255, 255);
  else
    SetColorRGB(255, 0, 0);
  DrawBitmapText(7, "level", static_cast<float>(Hud(OxidMeterSlide + 10)),
                 static_cast<float>(Hud(300)), Int(9 * ScreenScale), 1);
  SetColorRGB(255, 255, 255);
  SetDrawScale(ScreenScale, ScreenScale);
}

void DrawSceneText(const std::string& text, int x, int y) {
  // In reals: a script may place a text anywhere.
  DrawBitmapText(0, text, static_cast<float>(static_cast<double>(x) - ViewX - 100),
                 static_cast<float>(static_cast<double>(y) - ViewY + 50), 12, 2);
}

void DrawTalkBubble(const std::string& text, int x, int y, float alpha) {
  const int n = static_cast<int>(text.size());
  const double cx = static_cast<double>(x) + 40;  // a script may put the speaker anywhere
  const double cy = Int(static_cast<double>(y) - 60);
  const double w = n * 12 + 10;
  const double h = 20;
  SetTint();
  DrawBubbleFrame(cx, cy, w, h);
  DrawImageCell(TalkAImage, cx - ViewX, cy + h / 2 + 11 - ViewY, 0);
  SetColorRGB(0, 0, 0);
  SetDrawScale(0.45, 0.45);
  SetDrawAlpha(alpha);
  DrawBitmapText(0, text, static_cast<float>(cx - 6 - ViewX), static_cast<float>(cy - ViewY), 11,
                 0);
  SetDrawAlpha(1);
  SetDrawScale(1, 1);
  SetTint();
}

std::vector<std::string> SplitTalkLines(const std::string& text) {
  std::vector<std::string> lines;
  const size_t n = text.size();
  size_t slash = text.find('/');
  if (slash == std::string::npos) return {text};
  lines.push_back(text.substr(0, slash));
  size_t b = slash + 1;
  // A "/" right at the start of a line is part of it: the next separator is
  // looked for from the character after.
  while (lines.size() < kMaxTalkLines && b < n) {
    const size_t e = text.find('/', b + 1);
    if (e == std::string::npos) {
      lines.push_back(text.substr(b));
      break;
    }
    lines.push_back(text.substr(b, e - b));
    b = e + 1;
  }
  return lines;
}

void ShowTalkBubble(int index, const std::string& set, int x, int y) {
  const std::vector<std::string> lines = SplitTalkLines(GetText(index, set));
  ClearKeys();
  ClearMouse();
  const int start = TimeMs();
  PlaySfx("list", 0);
  const int count = static_cast<int>(lines.size());
  size_t maxLen = 0;
  for (const std::string& l : lines) maxLen = std::max(maxLen, l.size());
  const double w = static_cast<double>(maxLen) * 12 + 10;
  const double h = count * 20;
  double cx = static_cast<double>(x) + 40;  // a script may put the speaker anywhere
  double cy = Int(y - (count * 0.5 * 20 + 50));
  // The bubble stays on the screen, 10 px from its edges.
  if (cx - w / 2 < ViewX) cx = Int(ViewX + w / 2 + 10);
  if (cx + w / 2 > ViewX + DisplayWidth()) cx = Int(ViewX + DisplayWidth() - w / 2 - 10);
  if (cy - h / 2 < ViewY) cy = Int(ViewY + h / 2 + 10);
  if (cy + h / 2 > ViewY + DisplayHeight()) cy = Int(ViewY + DisplayHeight() - h / 2 - 10);
  // Pushed left of the speaker, the tail points back to him.
  const double tail = cx < static_cast<double>(x) + 40 ? -1 : 1;
  for (;;) {
    HitUse = 0;
    if (TimeMs() - start < 400) {
      // Input given before the bubble could be read is thrown away.
      ClearKeys();
      ClearMouse();
    } else if (AnyGameKeyDown() != 0) {
      break;
    }
    SetColorRGB(255, 255, 255);
    SetDrawScale(1, 1);
    SetDrawRotation(0);
    UpdateParticles();
    UpdateWater();
    DrawScene();
    DrawBubbleFrame(cx, cy, w, h);
    SetDrawScale(tail, 1);
    DrawImageCell(TalkAImage, cx - ViewX, cy + h / 2 + 11 - ViewY, 0);
    SetColorRGB(0, 0, 0);
    SetDrawScale(0.45, 0.45);
    SetDrawRotation(0);
    for (int i = 1; i <= count; ++i)
      DrawBitmapText(0, lines[static_cast<size_t>(i - 1)], static_cast<float>(cx - ViewX - 6),
                     static_cast<float>(cy - ViewY + i * 20 - (count + 1) * 10), 11, 0);
    FlipFrame(-1);
    SleepMs(1);
  }
  SetDrawScale(1, 1);
}
