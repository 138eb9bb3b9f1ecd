// The script drawing words on the canvas: each picture word's table and
// the indices it accepts, its scale relative to the screen scale, the
// rotation that stays, the text in green with the colour left white, and
// the frames of the animated item picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_state.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "render/scene_fixture.h"
#include "script/script.h"
#include "script/script_state.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

class DrawWords : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Open(800, 600);
    SetDrawScale(1, 1);
    SetDrawRotation(0);
    SubjectKindCount = 1;
    SubjectImages.assign(3, nullptr);
  }
  void TearDown() override {
    SubjectImages.clear();
    SceneTest::TearDown();
  }
  static void Run(const std::string& line) { RunScriptLine(line + " "); }
  // Whether the square of side 2 half centred on (cx, cy) is red inside and
  // grey just outside, on both axes.
  void ExpectRedSquare(int cx, int cy, int half) {
    for (int d : {0, half - 2, -(half - 2)}) {
      EXPECT_TRUE(SameColor(Pixel(cx + d, cy), kRed)) << "x " << cx + d;
      EXPECT_TRUE(SameColor(Pixel(cx, cy + d), kRed)) << "y " << cy + d;
    }
    for (int d : {half + 2, -(half + 2)}) {
      EXPECT_TRUE(SameColor(Pixel(cx + d, cy), kGrey)) << "x " << cx + d;
      EXPECT_TRUE(SameColor(Pixel(cx, cy + d), kGrey)) << "y " << cy + d;
    }
  }
  int NonGreyPixels() {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0, n = 0;
    EXPECT_TRUE(ReadCanvas(&rgba, &w, &h));
    for (size_t i = 0; i < rgba.size(); i += 4)
      n += rgba[i] != 100 || rgba[i + 1] != 100 || rgba[i + 2] != 100;
    return n;
  }
  static void ExpectScale(double s) {
    double sx = 0, sy = 0;
    GetDrawScale(&sx, &sy);
    EXPECT_DOUBLE_EQ(sx, s);
    EXPECT_DOUBLE_EQ(sy, s);
  }
};

TEST_F(DrawWords, EachPictureWordDrawsFromItsTableAtItsScaleTimesTheScreenScale) {
  struct Case {
    const char* line;
    TImagePtr* slot;
    int size;  // of the square picture
    float screenScale;
    int cx, cy, half;  // the square drawn
  };
  const Case cases[] = {
      // At 800x600 the screen scale is 0.78125; the position is not scaled.
      {"draw-cup 3 512 384 1", &CupImages[3], 128, 0.78125f, 512, 384, 50},
      {"draw-cup 25 l-1 300 0.5", &CupImages[25], 128, 1, 200, 300, 32},
      {"draw-subj 1 100 100 2", &SubjectImages[1], 40, 0.625f, 100, 100, 25},
      {"draw-enem 5 400 200 1", &EnemyImages[5], 40, 1, 400, 200, 20},
      {"draw-lib3 200 400 200 1", &ImageLib[3][200], 40, 1, 400, 200, 20},
      {"draw-anim-lib3 26 400 200 1", &ImageLib[3][26], 40, 1, 400, 200, 20},
      {"draw-packitem 1 400 200 1", &PackItemImages[1], 40, 1, 400, 200, 20},
      {"draw-pfx 30 400 200 1", &PfxImages[30], 40, 1, 400, 200, 20},
      {"draw-lock 2 400 200 1", &LockImages[2], 40, 1, 400, 200, 20},
      {"draw-keyz 0 400 200 1.5", &KeyImages[0], 40, 1, 400, 200, 30},
      {"draw-superitem 20 400 200 1", &SuperItemImages[20], 40, 1, 400, 200, 20},
      {"draw-bagage 0 400 200 1", &BagImages[0], 40, 1, 400, 200, 20},
  };
  LocalVars[1] = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Fill(kGrey);
    *c.slot = Solid(c.size, c.size, kRed);
    ScreenScale = c.screenScale;
    SetDrawScale(3, 3);  // a word sets its own scale
    Run(c.line);
    ExpectRedSquare(c.cx, c.cy, c.half);
    ExpectScale(c.screenScale);
    *c.slot = nullptr;
  }
}

TEST_F(DrawWords, AnIndexOutsideItsTableOrAnEmptySlotDrawsNothing) {
  // Pictures sit in the slots beyond what the words accept, where the
  // tables have room for them.
  const TImagePtr red = Solid(40, 40, kRed);
  CupImages[0] = CupImages[26] = red;
  EnemyImages[0] = red;
  SubjectImages[0] = SubjectImages[2] = red;
  ScreenScale = 0.625f;
  for (const char* line :
       {"draw-cup 26 400 300 1", "draw-cup 0 400 300 1", "draw-cup -1 400 300 1",
        "draw-cup 99 400 300 1", "draw-enem 0 400 300 1", "draw-enem 6 400 300 1",
        "draw-subj 2 400 300 1", "draw-subj 0 400 300 1", "draw-lib3 201 400 300 1",
        "draw-anim-lib3 -1 400 300 1", "draw-pfx 31 400 300 1", "draw-lock 3 400 300 1",
        "draw-keyz 3 400 300 1", "draw-packitem 2 400 300 1", "draw-superitem 21 400 300 1",
        "draw-bagage 21 400 300 1", "draw-bagage 4 400 300 1", "draw-pro 3 400 300 1",
        "draw-cup 2147483648 400 300 1"}) {
    SCOPED_TRACE(line);
    SetDrawScale(2, 2);
    Run(line);
    EXPECT_EQ(NonGreyPixels(), 0);
    if (std::string(line).rfind("draw-pro", 0) == 0)
      ExpectScale(2);  // "draw-pro" does nothing at all
    else
      ExpectScale(0.625);
  }
}

TEST_F(DrawWords, TheRotationStaysUntilSetAgain) {
  // Left half red, right half blue: turned a quarter clockwise, red is on top.
  const TImagePtr halves = Halves(40, 40, kRed, kBlue);
  EnemyImages[2] = LockImages[0] = KeyImages[0] = halves;
  Run("set-ang 90");
  Run("draw-enem 2 200 200 1");
  Run("draw-lock 0 400 200 1");
  Run("set-ang 0");
  Run("draw-keyz 0 600 200 1");
  for (int x : {200, 400}) {
    EXPECT_TRUE(SameColor(Pixel(x, 190), kRed)) << x;
    EXPECT_TRUE(SameColor(Pixel(x, 210), kBlue)) << x;
  }
  EXPECT_TRUE(SameColor(Pixel(590, 200), kRed));
  EXPECT_TRUE(SameColor(Pixel(610, 200), kBlue));

  // "set-scale" sets the scale of what is drawn next without a picture word.
  Run("set-scale 2 0.5");
  double sx = 0, sy = 0;
  GetDrawScale(&sx, &sy);
  EXPECT_DOUBLE_EQ(sx, 2);
  EXPECT_DOUBLE_EQ(sy, 0.5);
}

TEST_F(DrawWords, TextIsGreenAndLeavesTheColourWhite) {
  FontImage = Picture(
      16, 16, [](int, int) { return kWhite; }, 50);
  Add(WorldTextSections, PTType{.name = "hud", .mass = {"", "", "AB"}});
  CupImages[1] = Solid(20, 20, kWhite);
  SetColorRGB(255, 0, 0);
  // Spacing 20 at scale 1: glyph i centred on 400 - 2 * 20 / 2 + 20 i.
  Run("draw-text 2 hud 400 300");
  int r = 0, g = 0, b = 0;
  GetColorRGB(&r, &g, &b);
  EXPECT_EQ(r * 1000000 + g * 1000 + b, 255255255);
  EXPECT_TRUE(SameColor(Pixel(385, 300), kGrey));
  EXPECT_TRUE(SameColor(Pixel(400, 300), kGreen));
  EXPECT_TRUE(SameColor(Pixel(420, 300), kGreen));
  EXPECT_TRUE(SameColor(Pixel(440, 300), kGrey));
  // The next picture is drawn in white.
  Run("draw-cup 1 100 100 1");
  EXPECT_TRUE(SameColor(Pixel(100, 100), kWhite));

  // A set that does not exist draws the empty text; the colour still ends white.
  Fill(kGrey);
  SetColorRGB(255, 0, 0);
  Run("draw-text 2 nothere 400 300");
  EXPECT_EQ(NonGreyPixels(), 0);
  GetColorRGB(&r, &g, &b);
  EXPECT_EQ(r * 1000000 + g * 1000 + b, 255255255);
  FontImage = nullptr;
}

// The glyphs are 20 times the screen scale apart, truncated: eight 16-pixel
// glyphs centred on 400 run from 400 - 3 steps to 400 + 4 steps.
TEST_F(DrawWords, TextSpacingFollowsTheScreenScale) {
  FontImage = Picture(
      16, 16, [](int, int) { return kWhite; }, 50);
  Add(WorldTextSections, PTType{.name = "hud", .mass = {"", "AAAAAAAA"}});
  struct Case {
    float screenScale;
    int step;
  };
  const Case cases[] = {{1, 20}, {0.5f, 10}, {0.59f, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenScale);
    Fill(kGrey);
    ScreenScale = c.screenScale;
    Run("draw-text 1 hud 400 300");
    const int first = 400 - 3 * c.step;
    const int last = 400 + 4 * c.step;
    EXPECT_TRUE(SameColor(Pixel(first - 5, 300), kGreen));
    EXPECT_TRUE(SameColor(Pixel(first - 10, 300), kGrey));
    EXPECT_TRUE(SameColor(Pixel(last + 5, 300), kGreen));
    EXPECT_TRUE(SameColor(Pixel(last + 10, 300), kGrey));
  }
  FontImage = nullptr;
}

TEST_F(DrawWords, TheAnimatedItemPictureStepsEveryTenthOfASecond) {
  // Four cells: red, green, blue, yellow.
  const Rgba colours[] = {kRed, kGreen, kBlue, kYellow};
  // Four cells of 20 x 20 side by side.
  std::vector<Rgba> px;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x) px.push_back(colours[x / 20]);
  SetAutoCentreHandles(true);
  ImageLib[3][60] =
      LoadImageCells(WriteScratchFile("anim4.png", RgbaPng(80, 20, px)), 20, 20, 0, 4);
  ImageLib[3][61] = ImageLib[3][60];
  SetAutoCentreHandles(false);
  ItemFrames[60] = 4;
  ItemFrames[61] = 0;

  // TimeMs starts at 1,000,000: 10,000 steps, a whole number of cycles.
  std::vector<Rgba> seen, still;
  for (int step = 0; step < 6; ++step) {
    Run("draw-anim-lib3 60 100 100 1");
    Run("draw-anim-lib3 61 200 100 1");
    seen.push_back(Pixel(100, 100));
    still.push_back(Pixel(200, 100));
    AdvanceVirtualClock(100);
  }
  const Rgba want[] = {kRed, kRed, kGreen, kBlue, kRed, kRed};
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(SameColor(seen[static_cast<size_t>(i)], want[i])) << "step " << i;
    EXPECT_TRUE(SameColor(still[static_cast<size_t>(i)], kRed)) << "step " << i;
  }
  // The plain item word always shows the first frame.
  AdvanceVirtualClock(200);
  Run("draw-lib3 60 300 100 1");
  EXPECT_TRUE(SameColor(Pixel(300, 100), kRed));
}

}  // namespace
