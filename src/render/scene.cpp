// One whole picture of the running level: camera, background, the world
// layers in their fixed order, then the HUD at the HUD scale.
#include <cmath>
#include <string>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/options.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

double SceneEyeAlpha = 0.0;

namespace {

void SetWorldTint() { SetColorRGB(DrawColorR, DrawColorG, DrawColorB); }

// A world position drawn unscaled around the view.
void DrawInWorld(const TImagePtr& image, double x, double y, int cell) {
  DrawImageCell(image, x - ViewX, y - ViewY, cell);
}

// The remainder of a by b, never negative, so rows laid from it start at or
// left of the screen edge.
double PositiveMod(double a, double b) {
  double m = RealMod(a, b);
  return m < 0 ? m + b : m;
}

void DrawBackground() {
  const TImagePtr& image = At(BackImages, BackMode);
  if (BackMode <= 0 || !image) {
    ClearScreen();
    return;
  }
  SetBlendMode(BLEND_SOLID);
  if (WorldMapMode != 0) {
    // The map's picture moves with the level.
    DrawInWorld(image, (LevelRight - LevelLeft) * 0.5, (1000 - LevelTop) * 0.5 + 232, 0);
    ApplyBlendOption();
    return;
  }
  const double s = ScreenScale;
  SetDrawScale(s, s);
  if (std::fabs(BackSx) + std::fabs(BackSy) < 0.0001) {
    DrawImageCell(image, 512 * s, 384 * s, 0);
  } else {
    // Tiles at the picture's own size: the tiled draw ignores the scale.
    DrawImageTiled(image, (512 + BackScrollX) * s, (384 + BackScrollY) * s, 0);
    BackScrollX += BackSx;
    BackScrollY += BackSy;
  }
  ApplyBlendOption();
  SetDrawScale(1, 1);
}

// Pass 1 behind the scenery (with parallax where asked), 0 with the items,
// -1 in front of everything.
void DrawSubjects(int pass) {
  for (const auto& sb : SubjectList) {
    if (sb->Backdraw != pass || sb->Area != CurrentArea || sb->Hide != 0) continue;
    SetDrawRotation(sb->ANGLE);
    SetDrawScale(sb->SCALE_X, sb->SCALE_Y);
    const int cell = Int(sb->fr);
    if (pass == 1 && sb->PlaneTrig != 0)
      DrawImageCell(sb->image, sb->x - ViewX * sb->PlaneCf, sb->y - ViewY * sb->PlaneCf, cell);
    else
      DrawInWorld(sb->image, sb->x, sb->y, cell);
  }
  SetDrawRotation(0);
  SetDrawScale(1, 1);
}

// A piece that runs off one side of the area under Train (Lift) is also
// drawn a screen width (height) further on, and wraps round once it has
// left the area.
void DrawBackPieces() {
  for (const auto& piece : BackList) {
    const TImagePtr& image = At(ImageLib, 2, piece->tip);
    DrawInWorld(image, piece->x, piece->y, 0);
    if (Train != 0) {
      const int w = ImageCellWidth(image) / 2;
      if (piece->x - w <= LevelLeft) DrawInWorld(image, piece->x + 1024, piece->y, 0);
      if (piece->x + w >= LevelRight) DrawInWorld(image, piece->x - 1024, piece->y, 0);
      piece->x += static_cast<float>(Train);
      if (piece->x > LevelRight)
        piece->x -= 1024;
      else if (piece->x < LevelLeft)
        piece->x += 1024;
    }
    if (Lift != 0) {
      const int h = ImageCellHeight(image) / 2;
      if (piece->y - h <= LevelTop) DrawInWorld(image, piece->x, piece->y + 768, 0);
      if (piece->y + h >= LevelBottom) DrawInWorld(image, piece->x, piece->y - 768, 0);
      piece->y += static_cast<float>(Lift);
      if (piece->y > LevelBottom)
        piece->y -= 768;
      else if (piece->y < LevelTop)
        piece->y += 768;
    }
  }
}

// The eyes stay shut while the timer climbs from its random start to 12
// and are open from then until it passes the period.
void DrawHiddenHeroEyes() {
  if (HeroHide != HERO_HIDDEN) return;
  EyesBlinkTimer += 1;
  if (EyesBlinkTimer > EyesBlinkPeriod) {
    EyesBlinkTimer = Int(RandomReal(-15, 15));
    EyesBlinkPeriod = Int(RandomReal(20, 100));
  }
  if (EyesBlinkTimer > 11) DrawInWorld(EyesImage, HeroX, HeroY, 0);
}

void DrawWalls() {
  for (const auto& wall : WallList) {
    if (!ApplyHideRule(wall->hide)) continue;
    DrawInWorld(At(ImageLib, 1, wall->tip), wall->x, wall->y, 0);
    SetDrawAlpha(1);
  }
}

void DrawEnemies() {
  for (const auto& e : EnemyList) {
    const TImagePtr& image = EnemyPicture(e->tip);
    if (e->hide != 0 || !image) continue;
    const int ai = At(EnemAi, e->tip);
    if (ai == 20)
      SetDrawScale(1, -1);
    else if (ai == 19)
      SetDrawRotation(e->CellEye);
    else if (e->dir == -1)
      SetDrawScale(-1, 1);
    DrawInWorld(image, e->x, e->y, Int(e->frame));
    SetDrawRotation(0);
    SetDrawScale(1, 1);
    if (e->dont > 0) {
      SetDrawAlpha(e->dont * 0.075);
      DrawInWorld(StarsImage, e->x, e->y - ImageCellHeight(image) * 0.5,
                  Int(RealMod(TimeMs() * 0.025, 7)));
      SetDrawAlpha(1);
    }
  }
}

// Screen coordinates: the row drifts 50 pixels a second and follows the
// view within one 256-pixel period. The period's offset is taken as a
// non-negative remainder so that the row always starts at or left of the
// screen's edge, also far left of the origin.
void DrawWaterSurface() {
  const int o = Int(PositiveMod(TimeMs() * 0.05 + ViewX, 256));
  const long long span = std::llabs(static_cast<long long>(LevelLeft) - LevelRight);
  const long long n = span / 256;
  const double y = Water - ViewY + 45;
  for (long long i = 0; i <= n; ++i) DrawImageCell(WaveImage, i * 256.0 + 128 - o, y, 0);
}

void DrawHelpHint() {
  if (!(HelpHintAlpha > 0.1f)) return;
  const bool mouse = InputMode == 1;
  SetDrawAlpha(HelpHintAlpha);
  DrawImageCell(HelpHintImage, HeroX - ViewX, HeroY - ViewY - 125, mouse ? 0 : 1);
  SetColorRGB(255, 255, 255);
  SetDrawScale(1, 1);
  SetDrawAlpha(HelpHintAlpha * 1.2);
  DrawImageCell(KeyboardImage, HeroX - ViewX - 11, HeroY - ViewY - 93,
                GetKeyIconFrame(mouse ? MouseUseButton : KeyUse));
  // White, not the world tint, for what follows.
  SetColorRGB(255, 255, 255);
  SetDrawScale(1, 1);
  SetDrawAlpha(1);
}

const TImagePtr& NeedHintIcon(int kind) {
  static const TImagePtr none;
  switch (kind) {
    case 1:
      return NeedCoinImage;
    case 2:
      return NeedGrayImage;
    case 3:
      return NeedYellowImage;
    case 4:
      return NeedBlueImage;
    case 5:
      return NeedTicketImage;
    default:
      return none;
  }
}

void DrawNeedHint() {
  if (NeedHintKind <= 0 || !(NeedHintAlpha > 0)) return;
  const int bob = Int(CosDeg(180 + TimeMs() * 0.5) * 0.25 * 15);
  const double y = HeroY - ViewY - 50 + bob;
  SetDrawAlpha(NeedHintAlpha);
  DrawImageCell(NeedHintIcon(NeedHintKind), HeroX + 40 - ViewX, y, 0);
  if (NeedHintKind == 1) {
    SetDrawScale(0.8, 0.8);
    SetColorRGB(255, 0, 255);
    const bool twoDigits = NeedHintValue > 9;
    DrawBitmapText(0, IntToText(NeedHintValue),
                   static_cast<float>(HeroX + (twoDigits ? 25 : 18) - ViewX), static_cast<float>(y),
                   twoDigits ? 16 : 23, 0);
    SetDrawScale(1, 1);
    SetWorldTint();
  }
  SetDrawAlpha(1);
}

bool AnyKeyHeld() { return HeroKeys[0] == 1 || HeroKeys[1] == 1 || HeroKeys[2] == 1; }

void DrawHudLayer() {
  const double s = ScreenScale;
  SetDrawScale(s, s);
  if (WorldMapMode == 0) {
    DrawSidePanel();
    DrawOxygenMeter();
  }
  if (TvMode != 0) {
    DrawTvFrame();
  } else {
    DrawHideIndicator();
    AdvanceCountdownFade();
    DrawCountdownBox();
    AdvanceKeyIconBob();
    DrawKeyIcons();
    if (WorldMapMode == 0) {
      DrawCounterBar();
      DrawQuestPanel();
    }
  }
  DrawAreaTitle();
  SetDrawScale(1, 1);
}

}  // namespace

bool ApplyHideRule(int hide) {
  if (hide == 0) return true;
  if (hide != 1 || EyeSkill == 0) return false;
  SetDrawAlpha(SceneEyeAlpha);
  return true;
}

void AdvanceCountdownFade() {
  if (ScreenFade == 1) {
    if (CountdownAlpha < 1) CountdownAlpha += 0.05f;
  } else if (CountdownAlpha > 0) {
    CountdownAlpha -= 0.05f;
  }
}

void AdvanceKeyIconBob() {
  if (!AnyKeyHeld()) return;
  KeyIconBob += KeyIconBobStep;
  if (KeyIconBob > 7) {
    KeyIconBob = 7;
    KeyIconBobStep = -0.25f;
  } else if (KeyIconBob < 0) {
    KeyIconBob = 0;
    KeyIconBobStep = 0.25f;
  }
}

void DrawScene() {
  SceneEyeAlpha = EyeSkill != 0 ? SinDeg(TimeMs() * 0.3) * 0.15 + 0.55 : 0.0;
  SetWorldTint();
  UpdateCamera();
  DrawBackground();
  DrawSubjects(1);
  DrawBackPieces();
  DrawItems();
  if (WorldMapMode != 0) DrawWorldMapSigns();
  DrawSubjects(0);
  DrawHiddenHeroEyes();
  DrawGroundBags();
  DrawParticlesPass1();
  DrawHero();
  DrawWalls();
  DrawEnemies();
  DrawWaterSurface();
  DrawParticlesPass2();
  DrawHelpHint();
  DrawSubjects(-1);
  DrawNeedHint();
  DrawHudLayer();
  if (ScreenMode == MODE_GAME) {
    static const std::string kDrawScript = "draw";
    RunBinScript(kDrawScript);
    const double pulse = CosDeg(180 + TimeMs() * 0.5) * 0.125 + 1;
    DrawFairyArrow(pulse);
    DrawCustomCursor(pulse);
  }
  SetDrawScale(1, 1);
}
