// The hero by his state, the carried bag, the direction arrow with its
// hysteresis and the world-map title, checked on the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/core_state.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "render/scene_fixture.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

class HeroDrawTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Open(200, 200);
    Fill(kBlack);
    // The view at the origin; the hero's spot is one pixel above (100, 101).
    HeroX = 100;
    HeroY = 101;
    HeroImage = Halves(40, 40, kRed, kBlue);
  }
  void Redraw() {
    Fill(kBlack);
    DrawHero();
  }
  bool HeroShown() { return !SameColor(Pixel(100, 100), kBlack); }
};

TEST_F(HeroDrawTest, EachStateDrawsTheHeroOrNot) {
  struct Case {
    int state;
    bool shown;
  } cases[] = {{0, true}, {1, false}, {3, false}, {4, true},  {5, true},
               {6, true}, {7, true},  {8, true},  {9, false}, {42, true}};
  for (const Case& c : cases) {
    HeroHide = c.state;
    Redraw();
    EXPECT_EQ(HeroShown(), c.shown) << "state " << c.state;
  }
}

TEST_F(HeroDrawTest, TheHeroFacesHisDirection) {
  for (int state : {0, 4, 7}) {
    HeroHide = state;
    HeroDir = 1;
    Redraw();
    EXPECT_TRUE(SameColor(Pixel(90, 100), kRed)) << state;
    EXPECT_TRUE(SameColor(Pixel(110, 100), kBlue)) << state;
    HeroDir = -1;
    Redraw();
    EXPECT_TRUE(SameColor(Pixel(90, 100), kBlue)) << state;
    EXPECT_TRUE(SameColor(Pixel(110, 100), kRed)) << state;
  }
  EXPECT_EQ(GetDrawAlpha(), 1);
  double sx, sy;
  GetDrawScale(&sx, &sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(GetDrawRotation(), 0);
}

TEST_F(HeroDrawTest, StarsCircleAStunnedHeroInEveryState) {
  StarsImage = Picture(
      8, 8, [](int, int) { return kYellow; }, 8);
  HeroStar = 20;  // alpha 1
  SetBlendMode(BLEND_ALPHA);
  for (int state : {0, 1, 3, 9}) {
    HeroHide = state;
    Redraw();
    // Above the hero by half his picture's height.
    EXPECT_TRUE(SameColor(Pixel(100, 101 - 20), kYellow)) << state;
  }
  HeroStar = 0;
  Redraw();
  EXPECT_FALSE(SameColor(Pixel(100, 81), kYellow));
}

TEST_F(HeroDrawTest, AStunnedHeroTurnsAndDrops) {
  HeroImage = Tops(40, 40, kRed, kBlue);
  HeroAct = 17;
  HeroDir = -1;
  HeroStar = 48;  // 8 x 12 = 96, held at 90: turned by -90 (top to the left)
  Redraw();
  const int cy = 100 + 20;  // lowered by 20
  EXPECT_TRUE(SameColor(Pixel(90, cy), kRed));
  EXPECT_TRUE(SameColor(Pixel(110, cy), kBlue));
  EXPECT_TRUE(SameColor(Pixel(100, 100 - 15), kBlack));
  // With the chi glow he is not lowered (and his tint glows).
  ChiGlow = 5;
  Redraw();
  EXPECT_FALSE(SameColor(Pixel(90, 100 - 15), kBlack));
  EXPECT_TRUE(SameColor(Pixel(100, 100 + 25), kBlack));
}

TEST_F(HeroDrawTest, TheChiGlowStopsTheBlinkOfAnInvulnerableHero) {
  HeroImage = Solid(40, 40, kWhite);
  SetBlendMode(BLEND_ALPHA);
  HeroInvulnerable = 30;
  Redraw();
  const double a = std::fabs(CosDeg(TimeMs() * 0.4)) * 0.3 + 0.45;
  EXPECT_TRUE(
      SameColor(Pixel(100, 100),
                {static_cast<int>(std::lround(a * 255)), static_cast<int>(std::lround(a * 255)),
                 static_cast<int>(std::lround(a * 255)), 255},
                2));
  ChiGlow = 5;
  Redraw();
  EXPECT_EQ(Pixel(100, 100).b, 255);  // full alpha, blue component of the glow colour 255
  int r, g, b;
  GetColorRGB(&r, &g, &b);  // the world tint again
  EXPECT_EQ(r + g + b, 3 * 255);
}

TEST_F(HeroDrawTest, TheCarriedBagSitsBehindOrInFrontByAct) {
  HeroImage = Solid(20, 20, kBlue);
  BagImages[3] = Solid(10, 10, kGreen);
  GetBag = 3;
  struct Case {
    int act, dir;
    int greenX;  // where the bag shows, -1 nowhere
  } cases[] = {
      {0, 1, 100 - 20 - 4},  // 20 pixels behind him, facing right: to the left
      {0, -1, 100 + 20 + 4},
      {12, 1, -1},   // on him, behind his picture
      {10, 1, 100},  // on him, in front of it
  };
  for (const Case& c : cases) {
    HeroAct = c.act;
    HeroDir = c.dir;
    Redraw();
    if (c.greenX < 0) {
      EXPECT_TRUE(SameColor(Pixel(100, 100), kBlue)) << c.act;
      EXPECT_TRUE(SameColor(Pixel(76, 100), kBlack)) << c.act;
      EXPECT_TRUE(SameColor(Pixel(124, 100), kBlack)) << c.act;
    } else {
      EXPECT_TRUE(SameColor(Pixel(c.greenX, 101), kGreen)) << c.act << " " << c.dir;
    }
  }
  // No bag, or one without a picture or outside the table: nothing.
  for (int bag : {-1, 7, 21, 100000}) {
    GetBag = bag;
    HeroAct = 10;
    Redraw();
    EXPECT_TRUE(SameColor(Pixel(100, 100), kBlue)) << bag;
  }
}

TEST_F(HeroDrawTest, TheVehicleCarriesTheHero) {
  HeroHide = 2;
  Vehicle = 4;
  VehicleImages[4][1] = Solid(60, 20, kGreen);   // second picture, under the hero
  VehicleImages[4][0] = Solid(20, 10, kYellow);  // the body, over him
  HeroImage = Solid(20, 20, kBlue);
  VDrawHero = 1;
  VHeroX = 0;
  VHeroY = -15;
  Redraw();
  EXPECT_TRUE(SameColor(Pixel(100, 101), kYellow));
  EXPECT_TRUE(SameColor(Pixel(125, 101), kGreen));
  EXPECT_TRUE(SameColor(Pixel(100, 101 - 20), kBlue));
  VDrawHero = 0;
  Redraw();
  EXPECT_TRUE(SameColor(Pixel(100, 101 - 20), kBlack));
  // A vehicle number outside the tables draws nothing.
  Vehicle = 500;
  Redraw();
  EXPECT_TRUE(SameColor(Pixel(100, 101), kBlack));
}

TEST_F(HeroDrawTest, APoseOutsideTheAnimationTableDoesNotCrash) {
  HeroImage = Picture(
      10, 10, [](int, int) { return kWhite; }, 4);
  for (int act : {-5, 0, 100, 101, 1 << 30}) {
    for (float frame : {-3.0f, 0.0f, 29.0f, 30.0f, 1e30f}) {
      HeroAct = act;
      HeroFrame = frame;
      Redraw();
    }
  }
  SUCCEED();
}

// ---------------------------------------------------------------------------
// The direction arrow
// ---------------------------------------------------------------------------

class ArrowTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Open(1024, 768);
    Fill(kBlack);
    ViewX = 0;
    ViewY = 0;
    HeroX = 300;
    HeroY = 300;
    DirectImage = Tops(20, 20, kWhite, kGreen);  // points up
  }
  bool ArrowAt(int x, int y) { return !SameColor(Pixel(x, y), kBlack); }
};

TEST_F(ArrowTest, ALaterTargetMustBeMoreThanFiftyNearer) {
  Fairy = 2;  // quest items
  struct Case {
    int secondDistance;
    bool pointsAtSecond;
  } cases[] = {{260, false}, {250, false}, {249, true}, {240, true}};
  for (const Case& c : cases) {
    ItemList.Clear();
    Fill(kBlack);
    Add(ItemList, {.x = 300 + 300, .y = 300, .tip = 7});               // distance 300
    Add(ItemList, {.x = 300, .y = 300.0f + c.secondDistance, .tip = 7});  // then nearer
    Add(ItemList, {.x = 310, .y = 300, .tip = 9});                     // an exit does not count yet
    DrawFairyArrow(1.0);
    EXPECT_EQ(ArrowAt(600, 300), !c.pointsAtSecond) << c.secondDistance;
    EXPECT_EQ(ArrowAt(300, 300 + c.secondDistance), c.pointsAtSecond) << c.secondDistance;
    EXPECT_FALSE(ArrowAt(310, 300));
  }
}

TEST_F(ArrowTest, AfterTheQuestANearExitHidesTheArrow) {
  Fairy = 0;
  struct Case {
    int distance;
    bool shown;
  } cases[] = {{100, false}, {124, false}, {125, true}, {130, true}};
  for (const Case& c : cases) {
    ItemList.Clear();
    Fill(kBlack);
    Add(ItemList, {.x = 300.0f + c.distance, .y = 300, .tip = 9});
    Add(ItemList, {.x = 500, .y = 500, .tip = 7});  // quest items no longer count
    DrawFairyArrow(1.0);
    EXPECT_EQ(ArrowAt(300 + c.distance, 300), c.shown) << c.distance;
    EXPECT_FALSE(ArrowAt(500, 500));
  }
  // No target at all: nothing.
  ItemList.Clear();
  Fill(kBlack);
  DrawFairyArrow(1.0);
  EXPECT_FALSE(ArrowAt(300, 300));
}

TEST_F(ArrowTest, ATargetOffScreenHoldsTheArrowInsideTheEdgePointingAtIt) {
  Fairy = 1;
  Add(ItemList, {.x = 5000, .y = 300, .tip = 7});
  DrawFairyArrow(1.0);
  // 40 pixels inside the right edge at the target's height, turned by 90:
  // its tip (the white half, tinted with blue 255) points right.
  const Rgba tip = Pixel(984 + 4, 300), tail = Pixel(984 - 4, 300);
  EXPECT_EQ(tip.b, 255);
  EXPECT_EQ(tail.b, 0);  // the green half
  EXPECT_GT(tail.g, 0);
  // At 640x480 the margin is 40 x 0.625 = 25.
  CloseDisplay();
  Open(640, 480);
  Fill(kBlack);
  ViewX = 0;
  ViewY = 0;
  HeroX = 300;
  HeroY = 300;
  ScreenScale = 0.625f;
  DrawFairyArrow(1.0);
  EXPECT_TRUE(ArrowAt(640 - 25, 300));
  EXPECT_FALSE(ArrowAt(640 - 25 - 12, 300));
  EXPECT_EQ(GetDrawRotation(), 0);
}

TEST_F(ArrowTest, OnScreenTheArrowLiesOnTheTargetAlongTheLineFromTheHero) {
  Fairy = 1;
  Add(ItemList, {.x = 300, .y = 600, .tip = 7});  // straight below: turned by 180, the tip down
  DrawFairyArrow(1.0);
  EXPECT_EQ(Pixel(300, 600 + 4).b, 255);
  EXPECT_EQ(Pixel(300, 600 - 4).b, 0);
  EXPECT_GT(Pixel(300, 600 - 4).g, 0);
  // The colour pulses around (125, 145, 255) and is the world tint after.
  const int q = static_cast<int>(CosDeg(180 + TimeMs() * 0.5) * 5);
  EXPECT_TRUE(
      SameColor(Pixel(300, 600 + 4),
                {std::clamp(125 + 45 * q, 0, 255), std::clamp(145 + 30 * q, 0, 255), 255, 255}, 1));
  int r, g, b;
  GetColorRGB(&r, &g, &b);
  EXPECT_EQ(r + g + b, 3 * 255);
}

// ---------------------------------------------------------------------------
// The world-map title
// ---------------------------------------------------------------------------

TEST_F(HeroDrawTest, TheWorldMapTitleIsPlacedAtTheHudScale) {
  CloseDisplay();
  Open(640, 480);
  Fill(kBlack);
  ScreenScale = 0.625f;
  FontImage = Picture(
      10, 10, [](int, int) { return kWhite; }, 50);
  auto set = std::make_shared<PTType>();
  set->name = "worldmap";
  set->mass[1] = "A";
  WorldTextSections.Append(set);
  auto open = std::make_shared<Sign>();
  open->open = 1;
  IsleSigns.Append(open);
  MenuCursor = 1;
  DrawWorldMapSigns();
  // One glyph: spacing Int(24 x 0.625) = 15, centred on (512 + 5 sin, 50 -
  // 5 cos) x 0.625 and drawn at 0.625 (about 6 pixels), plus the wave.
  const double t = TimeMs();
  const int x = static_cast<int>((512 + SinDeg(t * 0.25) * 5) * 0.625 + 15 * 0.5);
  const int y = static_cast<int>((50 - CosDeg(t * 0.25) * 5) * 0.625);
  bool lit = false;
  for (int dy = -4; dy <= 4; ++dy) lit = lit || Pixel(x, y + dy).r == 255;
  EXPECT_TRUE(lit);
  EXPECT_EQ(Pixel(x, y + 30).r, 0);
  int r, g, b;
  GetColorRGB(&r, &g, &b);
  EXPECT_EQ(r + g + b, 3 * 255);  // white afterwards
  double sx, sy;
  GetDrawScale(&sx, &sy);
  EXPECT_EQ(sx, 1);
}

}  // namespace
