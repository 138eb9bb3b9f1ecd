// The window, the canvas across frames and display reopening, and the
// canvas's PNG snapshot.
#include <gtest/gtest.h>

#include "platform/internal.h"
#include "platform/platform.h"
#include "support/gfx_fixtures.h"

namespace {

// Opens displays of several sizes and compares what was drawn with what comes back from the
// canvas, the window's surface and a saved PNG. A typical test opens a display, sets the blend
// mode and colour, draws, and reads pixels through CanvasPixel or WindowPixel. The display and the
// drawing state outlive a test, so the fixture resets the state before and after each one and
// closes the display in between. Some tests call OpenDisplay again without closing, because it
// replaces the display in use.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGfxState(); }
  void TearDown() override {
    CloseDisplay();
    ResetGfxState();
  }
  // Copies the whole canvas for each call, so loops over many pixels call ReadCanvas once
  // themselves. A failed read or a point outside gives -1 in every channel, which no real pixel
  // can equal.
  static Rgba CanvasPixel(int x, int y) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadCanvas(&rgba, &w, &h) || x < 0 || y < 0 || x >= w || y >= h) return {-1, -1, -1, -1};
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

TEST_F(DisplayTest, WindowedDisplayHasTheCanvasSizeAndTheTitle) {
  SetWindowTitle("Zalvora (test)");
  // A depth of 0 asks for a window; the full screen tests pass 32.
  ASSERT_TRUE(OpenDisplay(64, 48, 0, 60, 0));
  EXPECT_TRUE(DisplayIsOpen());
  EXPECT_FALSE(DisplayIsFullScreen());
  EXPECT_EQ(DisplayWidth(), 64);
  EXPECT_EQ(DisplayHeight(), 48);
  ASSERT_TRUE(PlatformWindow());
  EXPECT_STREQ(SDL_GetWindowTitle(PlatformWindow()), "Zalvora (test)");
  SetWindowTitle("Renamed");
  EXPECT_EQ(WindowTitle(), "Renamed");
  EXPECT_STREQ(SDL_GetWindowTitle(PlatformWindow()), "Renamed");
  SetWindowStyle();
  EXPECT_EQ(SDL_GetWindowFlags(PlatformWindow()) & SDL_WINDOW_RESIZABLE, 0u);

  // A fresh canvas is black, and window pixels are canvas pixels.
  EXPECT_TRUE(SameColor(CanvasPixel(63, 47), {0, 0, 0, 255}));
  int cx = -1, cy = -1, wx = -1, wy = -1;
  WindowToCanvas(17, 33, &cx, &cy);
  CanvasToWindow(17, 33, &wx, &wy);
  EXPECT_EQ(cx, 17);
  EXPECT_EQ(cy, 33);
  EXPECT_EQ(wx, 17);
  EXPECT_EQ(wy, 33);

  CloseDisplay();
  EXPECT_FALSE(DisplayIsOpen());
  EXPECT_FALSE(PlatformRenderer());
  EXPECT_EQ(DisplayWidth(), 0);
}

// Width and height decide the result in these cases: 1024 x 768 exists even with depth 0 or rate
// 0, while the same numbers swapped do not.
TEST_F(DisplayTest, OnlyTheThreeGameModesExist) {
  struct Case {
    int w, h, depth, hz;
    bool exists;
  } cases[] = {{640, 480, 32, 60, true}, {800, 600, 16, 75, true},    {1024, 768, 32, 0, true},
               {1024, 768, 0, 60, true}, {1280, 1024, 32, 60, false}, {640, 400, 32, 60, false},
               {0, 0, 32, 60, false},    {768, 1024, 32, 60, false}};
  for (const Case& c : cases)
    EXPECT_EQ(DisplayModeExists(c.w, c.h, c.depth, c.hz), c.exists) << c.w << "x" << c.h;
}

TEST_F(DisplayTest, ImpossibleSizesDoNotOpen) {
  // A working display comes first, so that the loop can show a failed open leaves none behind.
  ASSERT_TRUE(OpenDisplay(32, 32, 0, 60, 0));
  for (auto [w, h] : {std::pair{0, 480}, {640, -1}, {100000, 480}}) {
    EXPECT_FALSE(OpenDisplay(w, h, 0, 60, 0)) << w << "x" << h;
    EXPECT_FALSE(DisplayIsOpen());  // the old display was closed first
  }
}

TEST_F(DisplayTest, CanvasKeepsItsPictureAcrossFramesUntilCleared) {
  ASSERT_TRUE(OpenDisplay(32, 24, 0, 60, 0));
  SetColorRGB(20, 140, 60);
  SetBlendMode(BLEND_SOLID);
  FillRect(4, 4, 8, 8);
  // Presenting must not disturb the canvas, so the square is still there after two flips with
  // different arguments.
  FlipFrame(0);
  FlipFrame(-1);
  EXPECT_TRUE(SameColor(CanvasPixel(5, 5), {20, 140, 60, 255}));
  ClearScreen();
  EXPECT_TRUE(SameColor(CanvasPixel(5, 5), {0, 0, 0, 255}));
}

TEST_F(DisplayTest, ImagesStayDrawableWhenTheDisplayIsReopened) {
  std::vector<Rgba> px(9, Rgba{200, 50, 25, 255});
  // Index 4 is row 1, column 1 of the 3 x 3 picture, so drawing at (10, 10) puts it at (11, 11).
  px[4] = {0, 0, 0, 255};  // the transparent colour in the middle
  std::string path = WriteScratchFile("reopen.png", RgbaPng(3, 3, px));
  TImagePtr img = LoadImageFile(path);  // loaded before any display exists
  ASSERT_TRUE(img);
  struct Step {
    // The third step keeps the size and changes only the mode, and the others change the size, so
    // textures are needed for new displays and for new modes.
    int w, h, mode;
  } steps[] = {
      {32, 24, BLEND_MASK}, {48, 40, BLEND_MASK}, {48, 40, BLEND_SOLID}, {20, 20, BLEND_ALPHA}};
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h << " mode " << s.mode);
    ASSERT_TRUE(OpenDisplay(s.w, s.h, 0, 60, 0));
    SetBlendMode(s.mode);
    DrawImageCell(img, 10, 10);
    EXPECT_TRUE(SameColor(CanvasPixel(10, 10), {200, 50, 25, 255}));
    EXPECT_TRUE(SameColor(CanvasPixel(11, 11), {0, 0, 0, 255}));  // masked, or copied black
    FlipFrame(0);
  }
  // An image released with no display open, and one released while one is.
  CloseDisplay();
  TImagePtr other = LoadImageFile(path);
  img.reset();
  ASSERT_TRUE(OpenDisplay(16, 16, 0, 60, 0));
  DrawImageCell(other, 2, 2);
  // The image goes away before the canvas is read, so its draw must still come out after the
  // release.
  other.reset();
  EXPECT_TRUE(SameColor(CanvasPixel(2, 2), {200, 50, 25, 255}));
}

// An image keeps no pixels: each texture, after a reopen too, and ImagePixel
// decode its picture again. That must give what was loaded, whatever became
// of the file and of the transparent colour since.
TEST_F(DisplayTest, ImagesDecodeAgainWhatWasReadAtLoadTime) {
  const Rgba red = {200, 50, 25, 255}, black = {0, 0, 0, 255}, green = {10, 200, 30, 200},
             blue = {40, 60, 220, 255}, grey = {100, 100, 100, 255};
  // 6 x 2 in cells of 2 x 2; cells 1 and 2 are loaded.
  std::vector<Rgba> px(12, Rgba{255, 255, 0, 255});
  // The index is y * 6 + x. Sheet cell 1 has columns 2 and 3, so indices 2, 3, 8 and 9; sheet cell
  // 2 has 4, 5, 10 and 11. Loading starts at sheet cell 1, which becomes cell 0 of the image. The
  // yellow of sheet cell 0 must never show.
  px[2] = red, px[3] = black, px[8] = green, px[9] = red;
  px[4] = px[5] = px[10] = px[11] = blue;
  std::string path = WriteScratchFile("decode_again.png", RgbaPng(6, 2, px));
  TImagePtr img = LoadImageCells(path, 2, 2, 1, 2);
  ASSERT_TRUE(img);
  // Registration takes a bare pointer and a size; static storage keeps the bytes valid after this
  // test returns.
  static const std::vector<uint8_t> builtIn = RgbaPng(1, 1, {blue});
  RegisterEmbeddedFile("draw\\decode_again.png", builtIn.data(), builtIn.size());
  TImagePtr embedded = LoadImageFile("incbin::draw\\decode_again.png");
  ASSERT_TRUE(embedded);
  // Both changes come after loading. Reading the file again would give (1, 2, 3), and applying the
  // new transparent colour would make the red texels vanish.
  WriteScratchFile("decode_again.png", RgbaPng(6, 2, std::vector<Rgba>(12, Rgba{1, 2, 3, 255})));
  SetTransparentColor(200, 50, 25);

  // Alpha mode at draw alpha 1: the texel's alpha of 200.
  auto mix = [](int s, int d) { return (s * 200 + d * 55 + 127) / 255; };
  const Rgba greenOverGrey = {mix(10, 100), mix(200, 100), mix(30, 100), 255};
  struct Case {
    int mode;
    Rgba masked, graded;
    int tolerance;
  } cases[] = {{BLEND_MASK, grey, {10, 200, 30, 255}, 0},
               {BLEND_SOLID, black, {10, 200, 30, 255}, 0},
               {BLEND_ALPHA, grey, greenOverGrey, 2}};
  for (int size : {24, 40}) {
    ASSERT_TRUE(OpenDisplay(size, size, 0, 60, 0));
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << size << " mode " << c.mode);
      SetBlendMode(BLEND_SOLID);
      SetColorRGB(grey.r, grey.g, grey.b);
      FillRect(0, 0, size, size);
      // The draw colour tints images too, so it must return to white after the grey fill.
      SetColorRGB(255, 255, 255);
      SetBlendMode(c.mode);
      DrawImageCell(img, 2, 2, 0);
      DrawImageCell(img, 6, 2, 1);
      DrawImageCell(embedded, 10, 2);
      EXPECT_TRUE(SameColor(CanvasPixel(2, 2), red));
      EXPECT_TRUE(SameColor(CanvasPixel(3, 2), c.masked));
      EXPECT_TRUE(SameColor(CanvasPixel(2, 3), c.graded, c.tolerance));
      EXPECT_TRUE(SameColor(CanvasPixel(3, 3), red));
      EXPECT_TRUE(SameColor(CanvasPixel(7, 3), blue));
      EXPECT_TRUE(SameColor(CanvasPixel(10, 2), blue));
    }
    EXPECT_EQ(ImagePixel(img, 0, 0, 0), Packed(red));
    // A texel of the transparent colour reads as all zeros, whereas green keeps its alpha of 200,
    // whatever mode was drawn last.
    EXPECT_EQ(ImagePixel(img, 0, 1, 0), Packed({0, 0, 0, 0}));
    EXPECT_EQ(ImagePixel(img, 0, 0, 1), Packed(green));
    EXPECT_EQ(ImagePixel(img, 1, 1, 1), Packed(blue));
    EXPECT_EQ(ImagePixel(embedded, 0, 0, 0), Packed(blue));
  }
}

TEST_F(DisplayTest, FullScreenLetterboxesTheCanvasOnTheDesktop) {
  ASSERT_TRUE(OpenDisplay(512, 256, 32, 60, 0));
  EXPECT_TRUE(DisplayIsFullScreen());
  EXPECT_EQ(DisplayWidth(), 512);
  EXPECT_EQ(DisplayHeight(), 256);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(PlatformWindow(), &ww, &wh);
  ASSERT_GT(ww, 0);
  ASSERT_GT(wh, 0);
  // The canvas is scaled by the smaller ratio and centred on the other axis.
  double scale = std::min(ww / 512.0, wh / 256.0);
  // One of the two bars is 0. On a 1920 x 1080 desktop the scale is min(3.75, 4.22) = 3.75, the
  // picture is 1920 x 960, and barY is (1080 - 960) / 2 = 60.
  int barX = static_cast<int>((ww - 512 * scale) / 2),
      barY = static_cast<int>((wh - 256 * scale) / 2);
  int cx = -1, cy = -1;
  WindowToCanvas(barX, barY, &cx, &cy);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
  WindowToCanvas(ww / 2, wh / 2, &cx, &cy);
  EXPECT_EQ(cx, 256);
  EXPECT_EQ(cy, 128);
  // The round trip starts from the canvas because, when enlarged, several window pixels fall on
  // one canvas pixel.
  for (auto [x, y] : {std::pair{0, 0}, {511, 255}, {100, 37}}) {
    int wx = 0, wy = 0;
    CanvasToWindow(x, y, &wx, &wy);
    WindowToCanvas(wx, wy, &cx, &cy);
    EXPECT_EQ(cx, x);
    EXPECT_EQ(cy, y);
  }
  FlipFrame(0);  // the letterboxed copy and present work
  // Back to a window.
  ASSERT_TRUE(OpenDisplay(40, 30, 0, 60, 0));
  EXPECT_FALSE(DisplayIsFullScreen());
}

// What the window shows once presented: the software renderer presents into
// the window's own surface.
static Rgba WindowPixel(int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(PlatformWindow());
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {-1, -1, -1, -1};
  SDL_LockSurface(surface);
  // Rows are stepped by pitch, since a surface may pad them beyond its width.
  const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
  // Starts at zero because a pixel may have fewer than four bytes, and the copy fills only those
  // it has.
  Uint32 value = 0;
  SDL_memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  SDL_UnlockSurface(surface);
  Uint8 r, g, b;
  SDL_GetRGB(value, surface->format, &r, &g, &b);
  return {r, g, b, 255};
}

// Leaves out alpha, which WindowPixel always reports as 255 for a pixel it could read.
static bool SameColour(const Rgba& a, const Rgba& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST_F(DisplayTest, TheWindowShowsTheCanvasAsItIsAndBlackBarsAroundIt) {
  // Windowed: the canvas one to one, every pixel as drawn.
  ASSERT_TRUE(OpenDisplay(40, 30, 0, 60, 0));
  SetBlendMode(BLEND_SOLID);
  for (int y = 0; y < 30; y += 3) {
    for (int x = 0; x < 40; x += 4) {
      // The largest values are 216, 216 and 255, so nothing is clamped, and each 4 x 3 block has
      // its own colour. A shifted or mirrored copy would show.
      SetColorRGB(x * 6, y * 8, 255 - x * 3);
      FillRect(x, y, 4, 3);
    }
  }
  FlipFrame(0);
  std::vector<uint8_t> canvas;
  int w = 0, h = 0;
  ASSERT_TRUE(ReadCanvas(&canvas, &w, &h));
  int different = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &canvas[(static_cast<size_t>(y) * w + x) * 4];
      // Mismatches are counted, so a wrong picture gives one failure instead of up to 1200.
      different += SameColour(WindowPixel(x, y), {p[0], p[1], p[2], 255}) ? 0 : 1;
    }
  }
  EXPECT_EQ(different, 0);

  // Full screen on a desktop of another shape: the canvas is scaled into the
  // middle and the bars stay black, frame after frame.
  ASSERT_TRUE(OpenDisplay(512, 128, 32, 60, 0));
  int ww = 0, wh = 0;
  SDL_GetWindowSize(PlatformWindow(), &ww, &wh);
  // With more than 4 spare rows barH is at least 2, which keeps the row barH - 2 used below inside
  // the window.
  ASSERT_GT(wh, 128 * ww / 512 + 4) << "the desktop has no room for bars";
  // On a 1920 x 1080 desktop the picture is 480 rows high and each bar is (1080 - 480) / 2 = 300.
  const int barH = (wh - 128 * ww / 512) / 2;
  const Rgba white = {255, 255, 255, 255}, black = {0, 0, 0, 255};
  SetBlendMode(BLEND_SOLID);
  SetColorRGB(255, 255, 255);
  for (int frame = 0; frame < 3; ++frame) {
    FillRect(0, 0, 512, 128);
    // What a back buffer holds after a present is undefined: anything left
    // there must not show in the bars.
    SDL_Surface* surface = SDL_GetWindowSurface(PlatformWindow());
    ASSERT_TRUE(surface);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 30, 30));
    FlipFrame(0);
    for (int x : {0, ww / 3, ww - 1}) {
      EXPECT_TRUE(SameColour(WindowPixel(x, 0), black)) << x;
      // The rows next to the picture are checked slightly away from its edge, to allow for
      // rounding. With bars of 300 on 1080 rows these are 298 and 781.
      EXPECT_TRUE(SameColour(WindowPixel(x, barH - 2), black)) << x;
      EXPECT_TRUE(SameColour(WindowPixel(x, wh / 2), white)) << x;
      EXPECT_TRUE(SameColour(WindowPixel(x, wh - barH + 1), black)) << x;
      EXPECT_TRUE(SameColour(WindowPixel(x, wh - 1), black)) << x;
    }
  }
}

TEST_F(DisplayTest, SavedCanvasReadsBackAsTheSamePixels) {
  ASSERT_TRUE(OpenDisplay(20, 12, 0, 60, 0));
  SetBlendMode(BLEND_SOLID);
  for (int i = 0; i < 5; ++i) {
    SetColorRGB(i * 50, 255 - i * 40, 17 * i + 3);
    FillRect(i * 4, i * 2, 4, 4);
  }
  std::string path = ScratchPath("canvas.png");
  ASSERT_TRUE(SaveCanvasPng(path));
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(ReadCanvas(&rgba, &w, &h));
  // Turns the transparent colour off. Otherwise the canvas's black background would load as
  // transparent and differ from the opaque black read from the canvas.
  SetTransparentColor(-1, -1, -1);
  TImagePtr shot = LoadImageFile(path);
  ASSERT_TRUE(shot);
  ASSERT_EQ(ImageCellWidth(shot), 20);
  ASSERT_EQ(ImageCellHeight(shot), 12);
  int wrong = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &rgba[(y * w + x) * 4];
      wrong += ImagePixel(shot, 0, x, y) != Packed({p[0], p[1], p[2], p[3]});
    }
  EXPECT_EQ(wrong, 0);
  // The point (9, 5) lies in square i = 2, which starts at (8, 4): 2 * 50 = 100, 255 - 80 = 175,
  // 34 + 3 = 37.
  EXPECT_EQ(ImagePixel(shot, 0, 9, 5), Packed({100, 175, 37, 255}));

  EXPECT_FALSE(SaveCanvasPng(ScratchPath("no_such_folder/canvas.png")));
  CloseDisplay();
  // Without a display there is no canvas to save, even though the folder exists.
  EXPECT_FALSE(SaveCanvasPng(path + "2"));
}

}  // namespace
