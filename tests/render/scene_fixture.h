// A level drawn into a real canvas: the game state reset, an open display,
// the view placed so that world and screen positions agree, and pictures
// of plain colours made in memory.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/records.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "sim/sim_state.h"
#include "support/gfx_fixtures.h"

inline const Rgba kGrey = {100, 100, 100, 255};
inline const Rgba kBlack = {0, 0, 0, 255};
inline const Rgba kRed = {255, 0, 0, 255};
inline const Rgba kGreen = {0, 255, 0, 255};
inline const Rgba kBlue = {0, 0, 255, 255};
inline const Rgba kYellow = {255, 255, 0, 255};
inline const Rgba kWhite = {255, 255, 255, 255};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartupState();
    ResetGfxState();
    SetVirtualClock(false);
    SetVirtualClock(true);  // TimeMs 1,000,000 again
    EyesBlinkTimer = 0;
    EyesBlinkPeriod = 0;
    KeyIconBob = 0;
    KeyIconBobStep = 0.25f;
    HeroDir = 1;
    GetBag = -1;
    Water = 1500;
    ScreenScale = 1;
  }
  void TearDown() override {
    CloseDisplay();
    ResetStartupState();
    ResetGfxState();
    SetRandomSourceForTest(nullptr);
  }

  // Opens a w x h window, fills it grey and makes the current area exactly
  // the display with the camera resting at its centre, so that the view is
  // at the world origin.
  void Open(int w, int h) {
    ASSERT_TRUE(OpenDisplay(w, h, 0, 60, 0));
    LevelLeft = 0;
    LevelRight = w;
    LevelTop = 0;
    LevelBottom = h;
    CameraX = HeroX = w * 0.5f;
    CameraY = HeroY = h * 0.5f;
    Fill(kGrey);
  }
  // Leaves the blend mode as it was and the colour white.
  void Fill(const Rgba& c) {
    const int mode = GetBlendMode();
    SetBlendMode(BLEND_SOLID);
    SetColorRGB(c.r, c.g, c.b);
    FillRect(0, 0, DisplayWidth(), DisplayHeight());
    SetColorRGB(255, 255, 255);
    SetBlendMode(mode);
  }

  // A picture of cells x cells of w x h whose texel colour a function
  // gives; handles are centred.
  TImagePtr Picture(int w, int h, const std::function<Rgba(int x, int y)>& texel, int cells = 1) {
    static int serial = 0;
    std::vector<Rgba> px;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w * cells; ++x) px.push_back(texel(x % w, y));
    std::string path =
        WriteScratchFile("scene" + std::to_string(++serial) + ".png", RgbaPng(w * cells, h, px));
    SetAutoCentreHandles(true);
    TImagePtr image = cells == 1 ? LoadImageFile(path) : LoadImageCells(path, w, h, 0, cells);
    SetAutoCentreHandles(false);
    return image;
  }
  TImagePtr Solid(int w, int h, const Rgba& c) {
    return Picture(w, h, [c](int, int) { return c; });
  }
  // A bitmap font of 50 glyphs, each a solid glyph x glyph square of c.
  TImagePtr SolidFont(int glyph, const Rgba& c = kWhite) {
    return Picture(
        glyph, glyph, [c](int, int) { return c; }, 50);
  }
  // Left half a, right half b.
  TImagePtr Halves(int w, int h, const Rgba& a, const Rgba& b) {
    return Picture(w, h, [=](int x, int) { return x < w / 2 ? a : b; });
  }
  // Top half a, bottom half b.
  TImagePtr Tops(int w, int h, const Rgba& a, const Rgba& b) {
    return Picture(w, h, [=](int, int y) { return y < h / 2 ? a : b; });
  }

  Rgba Pixel(int x, int y) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadCanvas(&rgba, &w, &h) || x < 0 || y < 0 || x >= w || y >= h) return {-1, -1, -1, -1};
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};
