// Drawing into the canvas, checked by reading its pixels back. Draws are at
// whole pixels and at scale 1 unless a case is about scaling, so filtering
// plays no part and the checks are exact.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/internal.h"
#include "platform/platform.h"
#include "support/gfx_fixtures.h"

namespace {

const Rgba kRed = {255, 0, 0, 255}, kBlue = {0, 0, 255, 255}, kWhite = {255, 255, 255, 255};

class DrawTest : public CanvasTest {
 protected:
  // Four texels in a row: opaque red, green of alpha 200, blue of alpha 100,
  // and black, the transparent colour.
  TImagePtr AlphaStrip() {
    return LoadRgba(4, 1, {{255, 0, 0, 255}, {0, 255, 0, 200}, {0, 0, 255, 100}, {0, 0, 0, 255}});
  }
  // 4 x 2: the left half red, the right half blue.
  TImagePtr Halves() {
    std::vector<Rgba> px;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) px.push_back(x < 2 ? kRed : kBlue);
    return LoadRgba(4, 2, px);
  }
  // Expects the given colour everywhere inside the rectangle.
  void ExpectRect(int x, int y, int w, int h, const Rgba& inside, int tolerance = 0) {
    std::vector<uint8_t> canvas = Canvas();
    for (int py = y; py < y + h; ++py) {
      for (int px = x; px < x + w; ++px) {
        const uint8_t* p = &canvas[(py * width_ + px) * 4];
        EXPECT_TRUE(SameColor({p[0], p[1], p[2], p[3]}, inside, tolerance))
            << "at " << px << ", " << py;
      }
    }
  }
  void ExpectRectNear(int x, int y, int w, int h, const Rgba& inside) {
    ExpectRect(x, y, w, h, inside, 2);
  }
  // Pixels that are no longer the background: with ExpectRect, shows that
  // nothing was drawn outside the rectangles expected.
  int ChangedPixels() {
    std::vector<uint8_t> canvas = Canvas();
    int n = 0;
    for (size_t i = 0; i < canvas.size(); i += 4)
      n += canvas[i] != kBackground.r || canvas[i + 1] != kBackground.g ||
           canvas[i + 2] != kBackground.b;
    return n;
  }
};

int Blend(int src, int dst, double a) {
  return static_cast<int>(std::lround(src * a + dst * (1 - a)));
}

TEST_F(DrawTest, EachBlendModeTreatsAlphaItsOwnWay) {
  const int bg = kBackground.r;
  struct Case {
    const char* name;
    int mode;
    double alpha;
    Rgba want[4];
    int tolerance;
  } cases[] = {
      {"mask: alpha 200 opaque, alpha 100 and masked not drawn, draw alpha ignored",
       BLEND_MASK,
       0.5,
       {kRed, {0, 255, 0, 255}, kBackground, kBackground},
       0},
      {"solid: every texel copied, masked ones too",
       BLEND_SOLID,
       0.5,
       {kRed, {0, 255, 0, 255}, kBlue, {0, 0, 0, 255}},
       0},
      {"alpha: texel alpha",
       BLEND_ALPHA,
       1.0,
       {kRed,
        {Blend(0, bg, 200 / 255.0), Blend(255, bg, 200 / 255.0), Blend(0, bg, 200 / 255.0), 255},
        {Blend(0, bg, 100 / 255.0), Blend(0, bg, 100 / 255.0), Blend(255, bg, 100 / 255.0), 255},
        kBackground},
       2},
      {"alpha: texel alpha times draw alpha",
       BLEND_ALPHA,
       0.5,
       {{Blend(255, bg, 0.5), Blend(0, bg, 0.5), Blend(0, bg, 0.5), 255},
        {Blend(0, bg, 100 / 255.0), Blend(255, bg, 100 / 255.0), Blend(0, bg, 100 / 255.0), 255},
        {Blend(0, bg, 50 / 255.0), Blend(0, bg, 50 / 255.0), Blend(255, bg, 50 / 255.0), 255},
        kBackground},
       2},
  };
  TImagePtr img = AlphaStrip();
  ASSERT_TRUE(img);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillCanvas(kBackground);
    SetBlendMode(c.mode);
    SetDrawAlpha(c.alpha);
    DrawImageCell(img, 3, 5);
    for (int x = 0; x < 4; ++x)
      EXPECT_TRUE(SameColor(Pixel(3 + x, 5), c.want[x], c.tolerance)) << x;
    EXPECT_TRUE(SameColor(Pixel(7, 5), kBackground));
  }
}

// Where the texels of the modes agree they share one texture, and each draw
// still takes its own mode: three draws queued back to back, solid first,
// come out as if each mode had a texture of its own.
TEST_F(DrawTest, BlendModesShareATextureOnlyWhereTheirTexelsAgree) {
  const int bg = kBackground.r;
  struct Case {
    const char* name;
    std::vector<Rgba> px;  // a row; black is the transparent colour
    bool maskIsAlpha, solidIsAlpha;
  } cases[] = {
      // Solid draws are copies in the canvas's own format, a texture apart.
      {"opaque: mask and alpha one texture", {kRed, kBlue, kWhite}, true, false},
      // The clear texel takes its neighbour's colour in the mask and alpha
      // textures; solid shows its own black.
      {"alpha 0 and 255: solid apart", {kRed, {0, 0, 0, 255}, kBlue}, true, false},
      {"graded alpha: three textures", {kRed, {0, 255, 0, 200}, {0, 0, 255, 0}}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillCanvas(kBackground);
    int n = static_cast<int>(c.px.size());
    TImagePtr img = LoadRgba(n, 1, c.px);
    ASSERT_TRUE(img);
    SetBlendMode(BLEND_SOLID);
    DrawImageCell(img, 2, 5);
    SetBlendMode(BLEND_MASK);
    DrawImageCell(img, 2, 7);
    SetBlendMode(BLEND_ALPHA);
    SetDrawAlpha(0.5);
    DrawImageCell(img, 2, 9);
    SetDrawAlpha(1);
    for (int x = 0; x < n; ++x) {
      SCOPED_TRACE(x);
      Rgba t = c.px[x];
      int a = t.r == 0 && t.g == 0 && t.b == 0 ? 0 : t.a;
      EXPECT_TRUE(SameColor(Pixel(2 + x, 5), {t.r, t.g, t.b, 255}));
      EXPECT_TRUE(SameColor(Pixel(2 + x, 7), a >= 128 ? Rgba{t.r, t.g, t.b, 255} : kBackground));
      double f = a / 255.0 * 0.5;
      EXPECT_TRUE(SameColor(Pixel(2 + x, 9),
                            {Blend(t.r, bg, f), Blend(t.g, bg, f), Blend(t.b, bg, f), 255}, 2));
    }
    SDL_Rect src;
    SDL_Texture* alpha = ImageCellTexture(img.get(), 0, IMAGE_TEX_BLEND, &src);
    ASSERT_TRUE(alpha);
    EXPECT_EQ(ImageCellTexture(img.get(), 0, IMAGE_TEX_MASK, &src) == alpha, c.maskIsAlpha);
    SDL_Texture* solid = ImageCellTexture(img.get(), 0, IMAGE_TEX_SOLID, &src);
    EXPECT_EQ(solid == alpha, c.solidIsAlpha);
    Uint32 format = 0;
    ASSERT_EQ(SDL_QueryTexture(solid, &format, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(format, CanvasPixelFormat());
  }
}

TEST_F(DrawTest, ColourModulatesInEveryModeAndIsClampedOnlyWhenDrawing) {
  TImagePtr white = LoadRgba(2, 2, std::vector<Rgba>(4, kWhite));
  ASSERT_TRUE(white);
  for (int mode : {BLEND_MASK, BLEND_SOLID, BLEND_ALPHA}) {
    SCOPED_TRACE(mode);
    FillCanvas(kBackground);
    SetBlendMode(mode);
    SetColorRGB(300, -5, 128);
    DrawImageCell(white, 1, 1);
    EXPECT_TRUE(SameColor(Pixel(2, 2), {255, 0, 128, 255}));
    int r, g, b;
    GetColorRGB(&r, &g, &b);
    EXPECT_EQ(r, 300);
    EXPECT_EQ(g, -5);
    EXPECT_EQ(b, 128);
  }
  // The draw alpha is kept as set and limited to 0..1 when drawing.
  SetColorRGB(255, 255, 255);
  SetBlendMode(BLEND_ALPHA);
  FillCanvas(kBackground);
  SetBlendMode(BLEND_ALPHA);
  SetDrawAlpha(1.7);
  EXPECT_EQ(GetDrawAlpha(), 1.7);
  DrawImageCell(white, 1, 1);
  EXPECT_TRUE(SameColor(Pixel(1, 1), kWhite));
  SetDrawAlpha(-0.5);
  EXPECT_EQ(GetDrawAlpha(), -0.5);
  DrawImageCell(white, 5, 5);
  EXPECT_TRUE(SameColor(Pixel(5, 5), kBackground));
}

TEST_F(DrawTest, RotationTurnsClockwiseAboutTheHandle) {
  TImagePtr img = Halves();
  ASSERT_TRUE(img);
  struct Case {
    double degrees;
    float hx, hy;
    int redX, redY, blueX, blueY;  // top left of each 2 x 2 half on the canvas
  } cases[] = {
      {0, 0, 0, 10, 10, 12, 10}, {90, 0, 0, 8, 10, 8, 12}, {180, 0, 0, 8, 8, 6, 8},
      {-90, 0, 0, 10, 8, 10, 6}, {90, 2, 1, 9, 8, 9, 10},  {270, 2, 1, 9, 10, 9, 8},
      {450, 2, 1, 9, 8, 9, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.degrees << " degrees about " << c.hx << ", " << c.hy);
    FillCanvas(kBackground);
    SetImageAnchor(img, c.hx, c.hy);
    SetDrawRotation(c.degrees);
    DrawImageCell(img, 10, 10);
    SetDrawRotation(0);
    for (int dy = 0; dy < 2; ++dy) {
      for (int dx = 0; dx < 2; ++dx) {
        EXPECT_TRUE(SameColor(Pixel(c.redX + dx, c.redY + dy), kRed));
        EXPECT_TRUE(SameColor(Pixel(c.blueX + dx, c.blueY + dy), kBlue));
      }
    }
    EXPECT_EQ(ChangedPixels(), 8);
  }
}

TEST_F(DrawTest, CentredOddSizedCellsLandOnWholePixels) {
  // A 3 x 3 cell's centred handle is (1.5, 1.5): drawn at its own size it is
  // put on whole pixels, sharp, and not smeared over four.
  SetAutoCentreHandles(true);
  TImagePtr img = LoadRgba(3, 3, std::vector<Rgba>(9, kRed));
  ASSERT_TRUE(img);
  ASSERT_EQ(ImageAnchorX(img), 1.5f);
  DrawImageCell(img, 10, 10);
  ExpectRect(9, 9, 3, 3, kRed);
  EXPECT_EQ(ChangedPixels(), 9);
}

TEST_F(DrawTest, NegativeScaleMirrorsAboutTheHandle) {
  TImagePtr img = Halves();
  ASSERT_TRUE(img);
  SetImageAnchor(img, 1, 0);
  // Mirrored left to right about x = 10: red now right of the handle.
  SetDrawScale(-1, 1);
  DrawImageCell(img, 10, 10);
  ExpectRect(9, 10, 2, 2, kRed);
  ExpectRect(7, 10, 2, 2, kBlue);
  EXPECT_EQ(ChangedPixels(), 8);
  double sx, sy;
  GetDrawScale(&sx, &sy);
  EXPECT_EQ(sx, -1);
  EXPECT_EQ(sy, 1);

  // Upside down about y = 10: the picture lies above the handle row.
  FillCanvas(kBackground);
  SetDrawScale(1, -1);
  DrawImageCell(img, 10, 10);
  ExpectRect(9, 8, 2, 2, kRed);
  ExpectRect(11, 8, 2, 2, kBlue);
  EXPECT_EQ(ChangedPixels(), 8);
}

TEST_F(DrawTest, ScaledCellsTakeNothingFromTheNextCell) {
  // Two cells side by side: filtering at the edge of cell 0 must not reach cell 1.
  std::vector<Rgba> px;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) px.push_back(x < 2 ? kRed : kBlue);
  std::string path = WriteScratchFile("two_cells.png", RgbaPng(4, 2, px));
  TImagePtr img = LoadImageCells(path, 2, 2, 0, 2);
  ASSERT_TRUE(img);
  SetBlendMode(BLEND_SOLID);
  SetDrawScale(3, 3);
  DrawImageCell(img, 4, 4, 0);
  ExpectRect(4, 4, 6, 6, kRed);
  SetDrawScale(2, 2);
  DrawImageCell(img, 14, 4, 1);
  ExpectRect(14, 4, 4, 4, kBlue);
  EXPECT_EQ(ChangedPixels(), 36 + 16);
}

TEST_F(DrawTest, StretchedCellsFillTheirRectangleFromTheHandle) {
  // Stretching filters where red meets blue; the checks stay clear of that.
  TImagePtr img = Halves();
  ASSERT_TRUE(img);
  SetImageAnchor(img, 2, 1);
  SetBlendMode(BLEND_SOLID);
  // Corner at (10, 10) less the handle; 8 x 6.
  DrawImageStretched(img, 10, 10, 8, 6);
  ExpectRect(8, 9, 3, 6, kRed);
  ExpectRect(13, 9, 3, 6, kBlue);
  EXPECT_EQ(ChangedPixels(), 48);

  // Under scale the rectangle grows about the handle's point.
  FillCanvas(kBackground);
  SetDrawScale(2, 1);
  DrawImageStretched(img, 10, 10, 4, 3);
  ExpectRect(6, 9, 3, 3, kRed);
  ExpectRect(11, 9, 3, 3, kBlue);
  EXPECT_EQ(ChangedPixels(), 24);

  // Under a quarter turn about (10, 10): the rectangle's left end, 2 pixels
  // from the handle, goes up.
  FillCanvas(kBackground);
  SetDrawScale(1, 1);
  SetDrawRotation(90);
  DrawImageStretched(img, 10, 10, 8, 2);
  ExpectRect(9, 8, 2, 3, kRed);
  ExpectRect(9, 13, 2, 3, kBlue);
  EXPECT_EQ(ChangedPixels(), 16);
}

TEST_F(DrawTest, TiledCellsCoverTheCanvasOnAGridThroughThePoint) {
  TImagePtr img = Halves();
  ASSERT_TRUE(img);
  SetImageAnchor(img, 1, 1);
  SetDrawRotation(45);  // both ignored
  SetDrawScale(3, 0.5);
  DrawImageTiled(img, 5, 5);
  // The grid runs through (4, 4): columns 4..5, 8..9, ... are red.
  std::vector<uint8_t> canvas = Canvas();
  int wrong = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const uint8_t* p = &canvas[(y * width_ + x) * 4];
      Rgba want = ((x + 4) % 4) < 2 ? kRed : kBlue;
      wrong += !SameColor({p[0], p[1], p[2], p[3]}, want);
    }
  }
  EXPECT_EQ(wrong, 0);

  // A point far to the left and above lands on the same grid, however far.
  for (double far : {400.0, 4e8}) {
    FillCanvas(kBackground);
    DrawImageTiled(img, 5 - far, 5 - far / 2);
    EXPECT_EQ(Canvas(), canvas) << far;
  }
}

TEST_F(DrawTest, FilledRectanglesTakeColourScaleAndAlphaInAlphaModeOnly) {
  SetColorRGB(10, 200, 30);
  SetBlendMode(BLEND_SOLID);
  FillRect(2, 3, 5, 4);
  ExpectRect(2, 3, 5, 4, {10, 200, 30, 255});
  EXPECT_EQ(ChangedPixels(), 20);

  FillCanvas(kBackground);
  SetColorRGB(10, 200, 30);
  SetDrawScale(2, 0.5);
  SetBlendMode(BLEND_MASK);
  SetDrawAlpha(0.5);  // not applied outside alpha mode
  FillRect(2, 3, 5, 4);
  ExpectRect(2, 3, 10, 2, {10, 200, 30, 255});
  EXPECT_EQ(ChangedPixels(), 20);

  FillCanvas(kBackground);
  SetColorRGB(10, 200, 30);
  SetDrawScale(1, 1);
  SetBlendMode(BLEND_ALPHA);
  FillRect(4, 4, 3, 3);
  Rgba half = {Blend(10, 100, 0.5), Blend(200, 100, 0.5), Blend(30, 100, 0.5), 255};
  ExpectRectNear(4, 4, 3, 3, half);
  EXPECT_EQ(ChangedPixels(), 9);
}

TEST_F(DrawTest, NullImagesAndCellsOutOfRangeDrawNothing) {
  std::string path = WriteScratchFile("two.png", RgbaPng(4, 2, std::vector<Rgba>(8, kWhite)));
  TImagePtr img = LoadImageCells(path, 2, 2, 0, 2);
  ASSERT_TRUE(img);
  std::vector<uint8_t> before = Canvas();
  for (int mode : {BLEND_MASK, BLEND_SOLID, BLEND_ALPHA}) {
    SetBlendMode(mode);
    DrawImageCell(nullptr, 5, 5);
    DrawImageStretched(nullptr, 5, 5, 10, 10);
    DrawImageTiled(nullptr, 0, 0);
    for (int cell : {-1, 2, 1000}) {
      DrawImageCell(img, 5, 5, cell);
      DrawImageStretched(img, 5, 5, 10, 10, cell);
      DrawImageTiled(img, 0, 0, cell);
    }
    SetDrawScale(0, 1);  // no area
    DrawImageCell(img, 5, 5);
    FillRect(1, 1, 5, 5);
    SetDrawScale(1, 1);
    DrawImageCell(img, NAN, 5);
    DrawImageCell(img, 1e300, -1e300);
    FillRect(-1e300, 0, 1e300, 5);
  }
  EXPECT_EQ(Canvas(), before);
  DrawImageCell(img, 5, 5, 1);  // the same image does draw with a valid cell
  EXPECT_NE(Canvas(), before);

  // With no display at all, drawing is accepted and does nothing.
  CloseDisplay();
  DrawImageCell(img, 5, 5);
  DrawImageTiled(img, 0, 0);
  FillRect(0, 0, 4, 4);
  ClearScreen();
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  EXPECT_FALSE(ReadCanvas(&rgba, &w, &h));
}

}  // namespace
