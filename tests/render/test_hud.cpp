// The HUD on the canvas: the counter bar's places at two display sizes, the
// TV view and world-map mode choosing what shows, the countdown box, the
// keys, the quest panel, the area title and the game's own pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "render/scene_fixture.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

constexpr int kGlyph = 8;

// Every glyph a solid square of its own colour, so that a pixel tells which
// character is drawn there.
Rgba GlyphColor(int cell) { return {cell * 5, 250 - cell * 4, (cell * 47) % 256, 255}; }
Rgba Digit(int d) { return GlyphColor(27 + d); }

class HudTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    std::vector<Rgba> px;
    for (int y = 0; y < kGlyph; ++y)
      for (int x = 0; x < kGlyph * 50; ++x) px.push_back(GlyphColor(x / kGlyph));
    SetAutoCentreHandles(true);
    FontImage = LoadImageCells(WriteScratchFile("hudfont.png", RgbaPng(kGlyph * 50, kGlyph, px)),
                               kGlyph, kGlyph, 0, 50);
    SetAutoCentreHandles(false);
  }
  void Draw(double scale) {
    ScreenScale = static_cast<float>(scale);
    SetDrawScale(scale, scale);
  }
  // Where glyph k (from 0) of an n-character text centred on x lies.
  static double GlyphX(double x, int n, int k, int spacing) {
    return x - n * spacing * 0.5 + (k + 1) * spacing;
  }
  static void AddLevelSet(int line, const std::string& text) {
    auto set = std::make_shared<TXType>();
    set->name = "level";
    set->mass[line] = text;
    TextSections.Append(set);
  }
};

const Rgba kCyan = {0, 255, 255, 255};
const Rgba kMagenta = {255, 0, 255, 255};
const Rgba kOrange = {255, 128, 0, 255};

TEST_F(HudTest, CounterBarPlacesItsPicturesAndDigitsAtTheHudScale) {
  struct Case {
    int w, h;
    double s;
    int spacing;  // 18 x scale, truncated
  } cases[] = {{1024, 768, 1.0, 18}, {640, 480, 0.625, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    Open(c.w, c.h);
    BarImage = Solid(6, 6, kRed);
    Bar4Image = Solid(6, 6, kBlue);
    Bar2Image = Solid(6, 6, kYellow);
    HealthImage = Solid(10, 12, kGreen);
    Life = 3;
    Treasure = 5;
    Score = 10;
    HeroHp = 40;
    Draw(c.s);
    DrawCounterBar();
    SetDrawScale(1, 1);
    auto at = [&](double x, double y) {
      return Pixel(static_cast<int>(x * c.s), static_cast<int>(y * c.s));
    };
    EXPECT_TRUE(SameColor(at(100, 40), kRed));
    EXPECT_TRUE(SameColor(at(505, 35), kBlue));
    EXPECT_TRUE(SameColor(at(955, 38), kYellow));
    // Each number centred on its place, glyphs spacing apart in screen pixels.
    auto glyph = [&](double x, double y, int n, int k) {
      return Pixel(static_cast<int>(GlyphX(x * c.s, n, k, c.spacing)), static_cast<int>(y * c.s));
    };
    EXPECT_TRUE(SameColor(glyph(52, 35, 1, 0), Digit(3)));
    EXPECT_TRUE(SameColor(glyph(140, 44, 1, 0), Digit(5)));
    EXPECT_TRUE(SameColor(glyph(512, 42, 2, 0), Digit(1)));
    EXPECT_TRUE(SameColor(glyph(512, 42, 2, 1), Digit(0)));
    // The health bar keeps its left end (60 less the half-width handle) and
    // is HeroHp long.
    EXPECT_TRUE(SameColor(at(56, 58), kGreen));
    EXPECT_TRUE(SameColor(at(94, 58), kGreen));
    EXPECT_TRUE(SameColor(at(97, 58), kGrey));
    EXPECT_TRUE(SameColor(at(53, 58), kGrey));
    CloseDisplay();
  }
}

TEST_F(HudTest, ScoreAt640x480IsCentredAt320WithGlyphsElevenApart) {
  Open(640, 480);
  Score = 7;
  Draw(0.625);
  DrawCounterBar();
  SetDrawScale(1, 1);
  // One glyph: centred on 320 - 5.5 + 11 = 325.5, y 26.25, 5 pixels square.
  EXPECT_TRUE(SameColor(Pixel(324, 26), Digit(7)));
  EXPECT_TRUE(SameColor(Pixel(327, 26), Digit(7)));
  EXPECT_TRUE(SameColor(Pixel(322, 26), kGrey));
  EXPECT_TRUE(SameColor(Pixel(329, 26), kGrey));
}

TEST_F(HudTest, TheTvViewShowsTheFrameInPlaceOfTheCountersAndKeepsTheTitle) {
  for (int tv : {0, 1}) {
    SCOPED_TRACE(tv);
    Open(1024, 768);
    BarImage = Solid(6, 6, kRed);
    Bar2Image = Solid(6, 6, kYellow);
    KeyImages[0] = Solid(6, 6, kOrange);
    DemoImage = Solid(6, 6, kCyan);
    SetAt(PfxImages, 20, Solid(6, 6, kMagenta));
    SetAt(PfxImages, 21, Solid(6, 6, kBlue));
    SetAt(PfxImages, 22, Solid(6, 6, kBlue));
    SetAt(PfxImages, 23, Solid(6, 6, kBlue));
    SetAt(PfxImages, 24, Solid(6, 6, kBlue));
    HeroKeys[0] = 1;
    TvMode = tv;
    AreaText = "1";
    DrawScene();
    const bool inTv = tv == 1;
    // The scene clears the screen without a background.
    const Rgba none = kBlack;
    EXPECT_TRUE(SameColor(Pixel(100, 40), inTv ? none : kRed));
    EXPECT_TRUE(SameColor(Pixel(50, 726), inTv ? none : kOrange));
    EXPECT_TRUE(SameColor(Pixel(980, 728), inTv ? kCyan : none));
    EXPECT_TRUE(SameColor(Pixel(100, 100), inTv ? kMagenta : none));
    for (auto [x, y] : {std::pair{512, 32}, {512, 736}, {32, 384}, {992, 384}})
      EXPECT_TRUE(SameColor(Pixel(x, y), inTv ? kBlue : none)) << x << "," << y;
    // The area title shows in both, in the blink colour, which has no blue:
    // one glyph centred on 512 lies at 512 - 7 + 14.
    const Rgba title = Pixel(519, 739);
    EXPECT_EQ(title.b, 0);
    EXPECT_EQ(title.g, Digit(1).g);
    CloseDisplay();
  }
}

TEST_F(HudTest, WorldMapModeHidesPanelsCountersAndQuestButKeepsKeysCountdownAndTitle) {
  for (int map : {0, 1}) {
    SCOPED_TRACE(map);
    Open(1024, 768);
    BarImage = Solid(6, 6, kRed);
    VImage = Solid(6, 6, kMagenta);
    Bar2Image = Solid(4, 4, kYellow);
    Bar3Image = Solid(6, 6, kCyan);
    KeyImages[1] = Solid(6, 6, kOrange);
    HeroKeys[1] = 1;
    ScreenFade = 1;
    CountdownAlpha = 1;
    Fairy = 0;  // quest done: the tick shows
    WorldMapMode = map;
    CurrentArea = 1;
    Level = 4;
    AddLevelSet(1, "L");
    DrawScene();
    const Rgba none = kBlack;
    EXPECT_TRUE(SameColor(Pixel(100, 40), map ? none : kRed));
    EXPECT_TRUE(SameColor(Pixel(900, 30), map ? none : kMagenta));
    EXPECT_TRUE(SameColor(Pixel(75, 726), kOrange));
    EXPECT_TRUE(SameColor(Pixel(940, 733), kCyan));
    // "L4" at scale 0.75, spacing 14, centred on 512: glyphs at 512 and 526.
    EXPECT_TRUE(SameColor(Pixel(512, 740), GlyphColor(GlyphCell('L'))));
    EXPECT_TRUE(SameColor(Pixel(526, 740), Digit(4)));
    CloseDisplay();
  }
}

TEST_F(HudTest, TheCountdownBoxShowsAboveAlphaOneHundredthWithTwoDigitSeconds) {
  struct Case {
    float alpha;
    int minutes, seconds;
    bool shown;
    int d0, d1;  // the digits of the seconds
  } cases[] = {
      {0.01f, 0, 9, false, 0, 9}, {0.0f, 0, 9, false, 0, 9}, {1.0f, 0, 9, true, 0, 9},
      {1.0f, 0, 10, true, 1, 0},  {1.0f, 2, 5, true, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.alpha << " " << c.minutes << ":" << c.seconds);
    Open(1024, 768);
    Bar3Image = Solid(6, 6, kCyan);
    CountdownAlpha = c.alpha;
    CountdownMinutes = c.minutes;
    CountdownSeconds = c.seconds;
    Draw(1);
    DrawCountdownBox();
    SetDrawScale(1, 1);
    EXPECT_DOUBLE_EQ(GetDrawAlpha(), 1);
    if (!c.shown) {
      EXPECT_TRUE(SameColor(Pixel(940, 733), kGrey));
      EXPECT_TRUE(SameColor(Pixel(static_cast<int>(GlyphX(910, 1, 0, 18)), 739), kGrey));
    } else {
      EXPECT_TRUE(SameColor(Pixel(940, 733), kCyan));
      EXPECT_TRUE(SameColor(Pixel(static_cast<int>(GlyphX(910, 1, 0, 18)), 739), Digit(c.minutes)));
      EXPECT_TRUE(SameColor(Pixel(962, 739), Digit(c.d0)));
      EXPECT_TRUE(SameColor(Pixel(980, 739), Digit(c.d1)));
    }
    CloseDisplay();
  }
}

TEST_F(HudTest, HeldKeysShowInTheirPlacesWithTheBobCell) {
  Open(1024, 768);
  Bar2Image = Solid(4, 4, kYellow);
  for (int i = 0; i < 3; ++i)
    KeyImages[i] = Picture(
        6, 6, [](int, int) { return kWhite; }, 8);
  // Cell 3 of key 2 in its own colour: the cell follows KeyIconBob.
  KeyImages[2] = Picture(
      6, 6, [](int, int) { return kOrange; }, 8);
  HeroKeys[0] = 1;
  HeroKeys[2] = 1;
  KeyIconBob = 3.5f;
  Draw(1);
  DrawKeyIcons();
  SetDrawScale(1, 1);
  EXPECT_TRUE(SameColor(Pixel(50, 726), kWhite));
  EXPECT_TRUE(SameColor(Pixel(100, 726), kOrange));
  EXPECT_TRUE(SameColor(Pixel(75, 726), kGrey));  // key 1's empty place
  EXPECT_TRUE(SameColor(Pixel(75, 733), kYellow));

  // No key held: no bar either.
  Fill(kGrey);
  HeroKeys[0] = HeroKeys[2] = 0;
  Draw(1);
  DrawKeyIcons();
  SetDrawScale(1, 1);
  EXPECT_TRUE(SameColor(Pixel(75, 733), kGrey));
  EXPECT_TRUE(SameColor(Pixel(50, 726), kGrey));
}

TEST_F(HudTest, QuestPanelByQuestKind) {
  struct Case {
    const char* what;
    int quest, fairy, hp, max;
    int x, y;  // a pixel to look at (1024x768)
    bool boss;
    Rgba want;
  } cases[] = {
      {"coins: the coin icon", 1, 3, 0, 0, 915, 38, false, kRed},
      {"coins: the targets left", 1, 3, 0, 0, 974, 38, false, Digit(3)},
      {"enemies: the enemy icon", 2, 3, 0, 0, 910, 34, false, kBlue},
      {"done: the tick", 1, 0, 0, 0, 900, 30, false, kMagenta},
      {"boss at half health: the bar's left end", 3, 1, 100, 200, 951, 39, true, kGreen},
      {"boss at half health: 50 long", 3, 1, 100, 200, 999, 39, true, kGreen},
      {"boss at half health: no further", 3, 1, 100, 200, 1001, 39, true, kGrey},
      {"boss type without a maximum: no bar", 3, 1, 100, 0, 960, 39, true, kGrey},
      {"another quest kind: nothing", 9, 1, 0, 0, 915, 38, false, kGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(1024, 768);
    TreasIconImage = Solid(6, 6, kRed);
    EnemIconImage = Solid(6, 6, kBlue);
    VImage = Solid(6, 6, kMagenta);
    BossImage = Solid(10, 33, kGreen);
    QuestMode = c.quest;
    Fairy = c.fairy;
    CurrHp = c.hp;
    BossHitKind = 0;
    BossMax[0] = c.max;
    Draw(1);
    DrawQuestPanel();
    SetDrawScale(1, 1);
    EXPECT_TRUE(SameColor(Pixel(c.x, c.y), c.want));
    CloseDisplay();
  }
}

TEST_F(HudTest, TheHideIndicatorShowsOverTheHeroOnlyInTheGame) {
  struct Case {
    const char* mode;
    int level, bob;
    bool shown;
  } cases[] = {{"game", 100, 0, true},
               {"game", 100, 2, true},
               {"main", 100, 0, false},
               {"game", 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.level << " " << c.bob);
    Open(640, 480);
    SetAt(PfxImages, 1, Solid(4, 4, kWhite));
    ScreenMode = c.mode;
    HideIndicatorLevel = c.level;
    HideBob = c.bob;
    DrawColorR = 10;
    DrawColorG = 20;
    DrawColorB = 30;
    UpdateCamera();  // the view at the world origin
    Draw(0.625);
    DrawHideIndicator();
    // Unscaled in the level, 55 above the hero and HideBob lower.
    const int x = static_cast<int>(HeroX), y = static_cast<int>(HeroY) - 55 + c.bob;
    const Rgba tinted = {100 + 50 * c.bob, 200 + 20 * c.bob, 200, 255};
    EXPECT_TRUE(SameColor(Pixel(x - 2, y - 2), c.shown ? tinted : kGrey));
    EXPECT_TRUE(SameColor(Pixel(x + 1, y + 1), c.shown ? tinted : kGrey));
    EXPECT_TRUE(SameColor(Pixel(x + 3, y + 3), kGrey));
    // Leaves the HUD scale, alpha 1 and the world tint.
    double sx = 0, sy = 0;
    GetDrawScale(&sx, &sy);
    EXPECT_DOUBLE_EQ(sx, 0.625);
    EXPECT_DOUBLE_EQ(GetDrawAlpha(), 1);
    if (c.shown) {
      int r = 0, g = 0, b = 0;
      GetColorRGB(&r, &g, &b);
      EXPECT_EQ(r * 10000 + g * 100 + b, 10 * 10000 + 20 * 100 + 30);
    }
    SetDrawScale(1, 1);
    CloseDisplay();
  }
}

TEST_F(HudTest, TheOwnPointerHasItsTipAtTheMouseAtAnyPulse) {
  for (double pulse : {0.875, 1.0, 1.125}) {
    SCOPED_TRACE(pulse);
    Open(640, 480);
    // Red from the tip at (1, 1) down and right, blue in the row and column
    // above and left of it.
    CursorImage = Picture(8, 8, [](int x, int y) { return x >= 1 && y >= 1 ? kRed : kBlue; });
    SetImageAnchor(CursorImage, 1, 1);
    SetMousePos(300, 200);
    InputMode = 1;
    CustomCursorOption = 1;
    Draw(0.625);
    DrawCustomCursor(pulse);
    double sx = 0, sy = 0;
    GetDrawScale(&sx, &sy);
    EXPECT_DOUBLE_EQ(sx, 0.625);
    SetDrawScale(1, 1);
    EXPECT_TRUE(SameColor(Pixel(300, 200), kRed, 60));
    EXPECT_TRUE(SameColor(Pixel(303, 203), kRed));
    EXPECT_TRUE(SameColor(Pixel(297, 197), kGrey));
    CloseDisplay();
  }
  // Keyboard mode or the option off: no pointer.
  for (auto [mode, option] : {std::pair{0, 1}, {1, 0}}) {
    Open(640, 480);
    CursorImage = Solid(8, 8, kBlue);
    SetMousePos(300, 200);
    InputMode = mode;
    CustomCursorOption = option;
    DrawCustomCursor(1);
    SetDrawScale(1, 1);
    EXPECT_TRUE(SameColor(Pixel(302, 202), kGrey)) << mode << option;
    CloseDisplay();
  }
}

}  // namespace
