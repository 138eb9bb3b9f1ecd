// The panels and bubbles on the canvas: a text sign's text at its place, the
// talk particle's bubble and its fading text, the split of talk texts, the
// oxygen meter's level and slide, and the side panel's slide between sides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/records.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "render/scene_fixture.h"
#include "script/script_state.h"
#include "sim/sim_state.h"

namespace {

constexpr int kGlyph = 8;

Rgba GlyphColor(int cell) { return {cell * 5, 250 - cell * 4, (cell * 47) % 256, 255}; }

const Rgba kMagenta = {255, 0, 255, 255};
const Rgba kCyan = {0, 255, 255, 255};

class PanelsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    PanelSide = 1;
    PanelSlide = 0;
    OxidMeterSlide = -10;
  }
  // Every glyph a solid square of its own colour, so that a pixel tells
  // which character is drawn there.
  TImagePtr Font() {
    return Picture(
        kGlyph, kGlyph, [](int, int) { return kWhite; }, 50);
  }
  TImagePtr ColouredFont() {
    std::vector<Rgba> px;
    for (int y = 0; y < kGlyph; ++y)
      for (int x = 0; x < kGlyph * 50; ++x) px.push_back(GlyphColor(x / kGlyph));
    SetAutoCentreHandles(true);
    TImagePtr f = LoadImageCells(
        WriteScratchFile("panelfont.png", RgbaPng(kGlyph * 50, kGlyph, px)), kGlyph, kGlyph, 0, 50);
    SetAutoCentreHandles(false);
    return f;
  }
  // A solid picture whose handle is its top-left corner.
  TImagePtr CornerSolid(int w, int h, const Rgba& c) {
    std::vector<Rgba> px(static_cast<size_t>(w * h), c);
    return LoadImageFile(WriteScratchFile("corner.png", RgbaPng(w, h, px)));
  }
};

TEST_F(PanelsTest, SceneTextSitsLeftOfAndBelowItsLevelPlaceInTheSmallFont) {
  struct Case {
    float viewX, viewY;
    int x, y;
  } cases[] = {{0, 0, 300, 200}, {50, 20, 350, 220}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewX);
    Open(640, 480);
    SmallFontImage = ColouredFont();
    ViewX = c.viewX;
    ViewY = c.viewY;
    DrawSceneText("AB", c.x, c.y);
    // Centred on (200, 250) on screen, 12 px apart.
    EXPECT_TRUE(SameColor(Pixel(200, 250), GlyphColor(1)));
    EXPECT_TRUE(SameColor(Pixel(212, 250), GlyphColor(2)));
    EXPECT_TRUE(SameColor(Pixel(200, 240), kGrey));
    CloseDisplay();
  }
}

TEST_F(PanelsTest, TalkBubbleFramesItsLineAndFadesOnlyTheText) {
  for (float alpha : {1.0f, 0.0f}) {
    SCOPED_TRACE(alpha);
    Open(640, 480);
    FontImage = Font();
    TalkAImage = Solid(4, 4, kRed);
    TalkBImage = Solid(4, 4, kYellow);
    TalkCImage = Solid(4, 4, kGreen);
    SetBlendMode(BLEND_ALPHA);
    ViewX = 10;
    ViewY = 10;
    // Body 34 x 20 centred on (240, 240) in the level, (230, 230) on screen.
    DrawTalkBubble("AB", 200, 300, alpha);
    EXPECT_TRUE(SameColor(Pixel(230, 226), kWhite));   // body
    EXPECT_TRUE(SameColor(Pixel(213, 232), kGreen));   // left edge
    EXPECT_TRUE(SameColor(Pixel(247, 228), kGreen));   // right edge
    EXPECT_TRUE(SameColor(Pixel(233, 220), kGreen));   // top edge
    EXPECT_TRUE(SameColor(Pixel(213, 220), kYellow));  // corner
    EXPECT_TRUE(SameColor(Pixel(247, 240), kYellow));  // corner
    EXPECT_TRUE(SameColor(Pixel(230, 251), kRed));     // tail
    EXPECT_TRUE(SameColor(Pixel(230, 256), kGrey));
    // The glyphs at (224, 230) and (235, 230), black, unless faded out.
    const Rgba text = alpha > 0.5f ? kBlack : kWhite;
    EXPECT_TRUE(SameColor(Pixel(224, 230), text));
    EXPECT_TRUE(SameColor(Pixel(235, 230), text));
    double sx = 0, sy = 0;
    GetDrawScale(&sx, &sy);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(GetDrawAlpha(), 1);
    CloseDisplay();
  }
}

TEST(TalkLines, SplitAtSlashes) {
  using V = std::vector<std::string>;
  struct Case {
    std::string text;
    V lines;
  } cases[] = {
      {"HELLO/THERE", {"HELLO", "THERE"}},
      {"HELLO/THERE/", {"HELLO", "THERE"}},
      {"/HELLO", {"", "HELLO"}},
      {"HELLO//THERE", {"HELLO", "/THERE"}},
      {"HELLO THERE", {"HELLO THERE"}},
      {"", {""}},
      {"/", {""}},
      {"A/B/C/D/E/F/G/H/I/J/K/L", {"A", "B", "C", "D", "E", "F", "G", "H", "I"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitTalkLines(c.text), c.lines);
  }
}

TEST(OxygenMeter, LevelAgainstCapacity) {
  struct Case {
    int oxid, maxOxid, level;
  } cases[] = {
      {0, 900, 0},     {840, 900, 70}, {672, 900, 56}, {671, 900, 55}, {2000, 900, 70},
      {450, -900, 37}, {10, 35, 20},   {100, 35, 70},  {5, 0, 70},     {0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oxid);
    Oxid = c.oxid;
    MaxOxid = c.maxOxid;
    EXPECT_EQ(OxygenMeterLevel(), c.level);
  }
  ResetStartupState();
}

TEST_F(PanelsTest, OxygenMeterSlidesInUnderWaterAndFillsFromTheBottom) {
  Open(640, 480);
  OxidImage = Solid(20, 20, kMagenta);
  Oxid2Image = CornerSolid(12, 1, kCyan);
  Oxid = 450;  // level 37 of 70
  MaxOxid = 900;
  // From -10 it first shows on the fourth frame.
  for (int i = 0; i < 3; ++i) DrawOxygenMeter();
  EXPECT_EQ(OxidMeterSlide, -7);
  EXPECT_TRUE(SameColor(Pixel(1, 340), kGrey));
  DrawOxygenMeter();
  EXPECT_TRUE(SameColor(Pixel(1, 340), kMagenta));
  for (int i = 0; i < 40; ++i) DrawOxygenMeter();
  EXPECT_EQ(OxidMeterSlide, 25);
  Fill(kGrey);
  DrawOxygenMeter();
  // The bar stands from 410 - 37 down to 410.
  EXPECT_TRUE(SameColor(Pixel(30, 374), kCyan));
  EXPECT_TRUE(SameColor(Pixel(30, 409), kCyan));
  EXPECT_TRUE(SameColor(Pixel(30, 371), kGrey));
  EXPECT_TRUE(SameColor(Pixel(30, 411), kGrey));
  // Out of the water it slides out and is gone on the 32nd frame.
  Oxid = 0;
  for (int i = 0; i < 31; ++i) DrawOxygenMeter();
  EXPECT_EQ(OxidMeterSlide, -6);
  Fill(kGrey);
  DrawOxygenMeter();
  EXPECT_EQ(OxidMeterSlide, -7);
  EXPECT_TRUE(SameColor(Pixel(30, 380), kGrey));
}

TEST_F(PanelsTest, SidePanelSlidesOutOfTheHerosWayAndInOnTheOtherSide) {
  Open(1024, 768);
  Bar2Image = Solid(40, 20, kYellow);
  ScreenMode = "game";
  PanelSide = 1;
  PanelSlide = 64;
  HeroX = 100;  // in the left half: the left panel makes way
  ViewX = 0;
  for (int i = 0; i < 64; ++i) DrawSidePanel();
  EXPECT_EQ(PanelSide, 1);
  EXPECT_EQ(PanelSlide, 0);
  DrawSidePanel();
  EXPECT_EQ(PanelSide, -1);
  EXPECT_EQ(PanelSlide, -1);
  for (int i = 0; i < 64; ++i) DrawSidePanel();
  EXPECT_EQ(PanelSlide, 63);
  for (int great : {0, 1}) {
    SCOPED_TRACE(great);
    Great = great;
    Fill(kGrey);
    DrawSidePanel();
    EXPECT_EQ(PanelSlide, 64);
    // Fully in on the right: at 1054 - 64, rows from y 90, 35 apart.
    EXPECT_TRUE(SameColor(Pixel(985, 90), kYellow));
    EXPECT_TRUE(SameColor(Pixel(985, 125), kYellow));
    EXPECT_TRUE(SameColor(Pixel(985, 160), great > 0 ? kYellow : kGrey));
    EXPECT_TRUE(SameColor(Pixel(970, 90), kGrey));
  }
  // The pause menu stands the panel fully in on the left.
  ScreenMode = "main";
  DrawSidePanel();
  EXPECT_EQ(PanelSide, 1);
  EXPECT_EQ(PanelSlide, 64);
}

TEST_F(PanelsTest, ModalBubbleSplitsItsLinesAndWaitsForAKeyAfterItsFirstMoments) {
  struct Case {
    int x;
    const char* text;
    int tailX;      // screen x just left of the tail's centre
    Rgba tailLeft;  // red unless mirrored
    int glyphX;     // first glyph of each line
    int line1Y, line2Y;
  } cases[] = {
      // Two lines at (240, 230): the lines at y 220 and 240.
      {200, "AB/CD", 238, kRed, 234, 220, 240},
      // Pushed left by the right edge to 997 and so mirrored.
      {1000, "AB/CD", 995, kBlue, 991, 220, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Open(1024, 768);
    FontImage = Font();
    TalkAImage = Halves(8, 4, kRed, kBlue);
    auto talk = std::make_shared<TXType>();
    talk->name = "talk";
    talk->mass[2] = c.text;
    TextSections.Append(talk);
    const int64_t first = FrameCount();
    int64_t closedAfter = -1;
    Rgba tail{}, line1{}, line2{}, between{};
    Hooks().onFrame = [&](int64_t frame) {
      const int64_t n = frame - first;
      closedAfter = n;
      if (n == 1) InjectKey(VK_RETURN, true);  // too early: thrown away
      if (n == 5) {
        tail = Pixel(c.tailX, 261);
        line1 = Pixel(c.glyphX, c.line1Y);
        line2 = Pixel(c.glyphX, c.line2Y);
        between = Pixel(c.glyphX, 230);
      }
      if (n == 30) InjectKey(VK_RETURN, true);  // past 400 ms
    };
    ShowTalkBubble(2, "talk", c.x, 300);
    Hooks().onFrame = nullptr;
    InjectKey(VK_RETURN, false);
    ClearKeys();
    EXPECT_EQ(closedAfter, 30);
    EXPECT_TRUE(SameColor(tail, c.tailLeft));
    EXPECT_TRUE(SameColor(line1, kBlack));
    EXPECT_TRUE(SameColor(line2, kBlack));
    EXPECT_TRUE(SameColor(between, kWhite));
    TextSections.Clear();
    CloseDisplay();
  }
}

}  // namespace
