// The HUD over the level: the TV frame, the hide indicator, the countdown
// box, the held keys, the counter bar with the health bar, the quest panel,
// the area title and the game's own pointer. Laid out on a 1024x768 canvas
// and drawn at ScreenScale, so every place here is in those units.
#include <string>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "render/text.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// The global text set of the HUD's captions.
const std::string kLevelSet = "level";

double Hud(double v) { return v * ScreenScale; }

// A glyph spacing given on the 1024x768 canvas, in whole screen pixels.
int HudSpacing(int n) { return Int(n * ScreenScale); }

void DrawHudImage(const TImagePtr& image, double x, double y, int cell = 0) {
  DrawImageCell(image, Hud(x), Hud(y), cell);
}

void DrawHudText(int index, const std::string& set, double x, double y, int spacing,
                 int style = 0) {
  DrawBitmapText(index, set, static_cast<float>(Hud(x)), static_cast<float>(Hud(y)),
                 HudSpacing(spacing), style);
}

void DrawHudNumber(int64_t v, double x, double y) { DrawHudText(0, IntToText(v), x, y, 18); }

// The text scale relative to the HUD's own.
void SetTextScale(double f) { SetDrawScale(f * ScreenScale, f * ScreenScale); }

// A bar that keeps its left end: the stretched rectangle's corner is the
// position minus the picture's handle, w and h in 1024x768 units (the scale
// applies). Nothing for an empty or negative length.
void DrawHudBar(const TImagePtr& image, double x, double y, double w, double h) {
  if (!(w > 0)) return;
  DrawImageStretched(image, Hud(x), Hud(y), w, h, 0);
}

void DrawQuestCaption(int line) {
  SetTextScale(0.5);
  DrawHudText(line, kLevelSet, line == 2 ? 940 : 950, 64, 9);
  SetTextScale(1);
}

void DrawBossBar() {
  const int max = At(BossMax, BossHitKind);
  // A boss type without a maximum has no percentage to show: no bar.
  if (CurrHp > 0 && max != 0) DrawHudBar(BossImage, 955, 39, CurrHp / (max * 0.01), 33);
  SetTextScale(0.5);
  DrawHudText(0, At(BossName, BossHitKind), 950, 64, 9);
  SetTextScale(1);
}

}  // namespace

void DrawTvFrame() {
  DrawHudImage(DemoImage, 980, 728);
  DrawHudImage(At(PfxImages, 20), 100, 100);
  DrawHudImage(At(PfxImages, 21), 512, 32);
  DrawHudImage(At(PfxImages, 22), 512, 736);
  DrawHudImage(At(PfxImages, 23), 32, 384);
  DrawHudImage(At(PfxImages, 24), 992, 384);
}

void DrawHideIndicator() {
  if (ScreenMode != MODE_GAME || HideIndicatorLevel <= 0) return;
  SetDrawAlpha(HideIndicatorLevel * 0.01);
  SetColorRGB(100 + 50 * HideBob, 200 + 20 * HideBob, 200);
  SetDrawScale(1, 1);
  // Over the hero's head in the level, so unscaled around the view.
  DrawImageCell(At(PfxImages, 1), HeroX - ViewX, HeroY - 55 + HideBob - ViewY, 0);
  SetDrawScale(ScreenScale, ScreenScale);
  SetDrawAlpha(1);
  SetColorRGB(DrawColorR, DrawColorG, DrawColorB);
}

void DrawCountdownBox() {
  if (!(CountdownAlpha > 0.01f)) return;
  SetDrawAlpha(CountdownAlpha);
  DrawHudImage(Bar3Image, 940, 733);
  DrawHudNumber(CountdownMinutes, 910, 739);
  const std::string seconds = (CountdownSeconds <= 9 ? "0" : "") + IntToText(CountdownSeconds);
  DrawHudText(0, seconds, 962, 739, 18);
  SetDrawAlpha(1);
}

void DrawKeyIcons() {
  if (HeroKeys[0] != 1 && HeroKeys[1] != 1 && HeroKeys[2] != 1) return;
  DrawHudImage(Bar2Image, 75, 733);
  for (int i = 0; i < 3; ++i)
    if (HeroKeys[i] != 0) DrawHudImage(KeyImages[i], 50 + 25 * i, 726, Int(KeyIconBob));
}

void DrawCounterBar() {
  DrawHudImage(BarImage, 100, 40);
  DrawHudImage(Bar4Image, 505, 35);
  DrawHudNumber(Life, 52, 35);
  DrawHudNumber(Treasure, 140, 44);
  DrawHudNumber(Score, 512, 42);
  DrawHudBar(HealthImage, 60, 58, HeroHp, 12);
  DrawHudImage(Bar2Image, 955, 38);
}

void DrawQuestPanel() {
  if (QuestMode >= 4) {
    // A quest the level's script names itself.
    SetTextScale(0.8);
    DrawHudText(0, QName1, 945, 38, 18);
    SetTextScale(0.5);
    DrawHudText(0, QName2, 950, 64, 9);
    SetTextScale(1);
    return;
  }
  if (Fairy <= 0) {
    SetTextScale(0.8);
    DrawHudText(5, kLevelSet, 950, 38, 18);
    SetTextScale(0.5);
    DrawHudText(6, kLevelSet, 950, 64, 9);
    SetTextScale(1);
    DrawHudImage(VImage, 900, 30);
    return;
  }
  switch (QuestMode) {
    case 0:
      DrawHudImage(At(PackItemImages, 0), 905, 33);
      DrawQuestCaption(2);
      DrawHudNumber(Fairy, 965, 38);
      break;
    case 1:
      DrawHudImage(TreasIconImage, 915, 38);
      DrawQuestCaption(3);
      DrawHudNumber(Fairy, 965, 38);
      break;
    case 2:
      DrawHudImage(EnemIconImage, 910, 34);
      DrawQuestCaption(4);
      DrawHudNumber(Fairy, 965, 38);
      break;
    case 3:
      DrawBossBar();
      break;
    default:
      break;
  }
}

void DrawAreaTitle() {
  SetTextScale(0.75);
  if (!AreaText.empty()) {
    SetColorRGB(Int(SinDeg(TimeMs() * 0.3) * 200 + 55), 255, 0);
    DrawHudText(0, AreaText, 512, 740, 14, 1);
    SetColorRGB(255, 255, 255);
  } else if (CurrentArea == 1) {
    DrawHudText(0, GetText(1, kLevelSet) + IntToText(Level), 512, 740, 14, 1);
  }
  SetDrawScale(1, 1);
}

void DrawCustomCursor(double pulse) {
  if (InputMode != 1 || CustomCursorOption == 0) return;
  SetDrawScale(pulse, pulse);
  // Window pixels: the pointer is where the mouse is, whatever the HUD scale.
  DrawImageCell(CursorImage, MousePosX(), MousePosY(), 0);
  SetDrawScale(ScreenScale, ScreenScale);
}
