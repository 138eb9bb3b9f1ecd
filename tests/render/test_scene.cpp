// The scene: camera easing and clamping, the background modes, the order of
// the world layers, the tints and the state each picture moves on, checked
// on the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "render/scene_fixture.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

// ---------------------------------------------------------------------------
// Camera
// ---------------------------------------------------------------------------

TEST_F(SceneTest, CameraEasesTowardTheHeroAndStaysInsideTheArea) {
  struct Case {
    const char* what;
    int dw, dh;                    // display
    int left, right, top, bottom;  // area
    float camX, camY, heroX, heroY;
    float wantCamX, wantCamY, wantViewX, wantViewY;
  } cases[] = {
      {"eases 0.15 of the way", 1024, 768, -5000, 5000, -5000, 1000, 0, 0, 100, -200, 15, -30,
       15 - 512, -30 - 384},
      {"the real display size, not 1024x768", 640, 480, -5000, 5000, -5000, 1000, 0, 0, 0, 0, 0, 0,
       -320, -240},
      {"area as wide as the display: left edge", 1024, 768, 0, 1024, -5000, 1000, 900, 0, 900, 0,
       900, 0, 0, -384},
      {"area as wide as the display: hero far left", 1024, 768, 0, 1024, -5000, 1000, -300, 0, -300,
       0, -300, 0, 0, -384},
      {"narrower area: the right edge wins", 1024, 768, 0, 800, -5000, 1000, 400, 0, 400, 0, 400, 0,
       800 - 1024, -384},
      {"left clamp", 800, 600, -2174, -1174, -5000, 1000, -2174, 0, -2174, 0, -2174, 0, -2174,
       -300},
      {"top clamp", 1024, 768, -5000, 5000, 0, 1000, 0, 0, 0, 0, 0, 0, -512, 0},
      {"bottom clamp", 1024, 768, -5000, 5000, -5000, 1000, 0, 1000, 0, 1000, 0, 1000, -512,
       1000 - 768},
      {"area lower than the display: the bottom wins", 1024, 768, -5000, 5000, 500, 1000, 0, 700, 0,
       700, 0, 700, -512, 1000 - 768},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(OpenDisplay(c.dw, c.dh, 0, 60, 0));
    LevelLeft = c.left;
    LevelRight = c.right;
    LevelTop = c.top;
    LevelBottom = c.bottom;
    CameraX = c.camX;
    CameraY = c.camY;
    HeroX = c.heroX;
    HeroY = c.heroY;
    UpdateCamera();
    EXPECT_FLOAT_EQ(CameraX, c.wantCamX) << c.what;
    EXPECT_FLOAT_EQ(CameraY, c.wantCamY) << c.what;
    EXPECT_FLOAT_EQ(ViewX, c.wantViewX) << c.what;
    EXPECT_FLOAT_EQ(ViewY, c.wantViewY) << c.what;
  }
}

TEST_F(SceneTest, TheQuakeShakesTheViewAfterTheClamp) {
  ASSERT_TRUE(OpenDisplay(1024, 768, 0, 60, 0));
  LevelLeft = 0;
  LevelRight = 1024;
  LevelTop = 0;
  LevelBottom = 1000;
  CameraY = HeroY = 0;  // held at the top edge
  Quake = 10;
  QuakeSpeed = 10;
  double most = 0;
  bool above = false;
  for (int step = 0; step < 40; ++step) {
    UpdateCamera();
    const auto phase = static_cast<int32_t>(static_cast<uint32_t>(TimeMs()) * 10u);
    EXPECT_NEAR(ViewY, SinDeg(phase * 0.1) * 0.5, 1e-5) << TimeMs();
    most = std::max(most, std::fabs(static_cast<double>(ViewY)));
    above = above || ViewY < 0;  // beyond the clamp
    AdvanceVirtualClock(7);
  }
  EXPECT_LE(most, 0.5 + 1e-6);
  EXPECT_GT(most, 0.3);
  EXPECT_TRUE(above);
  Quake = 0;
  UpdateCamera();
  EXPECT_FLOAT_EQ(ViewY, 0);
}

// ---------------------------------------------------------------------------
// Background
// ---------------------------------------------------------------------------

TEST_F(SceneTest, NoBackgroundPictureClearsTheScreen) {
  Open(64, 48);
  for (int mode : {0, -3, 7, 21, 1000}) {  // 7 is a slot with nothing loaded
    Fill(kGrey);
    BackMode = mode;
    DrawScene();
    EXPECT_TRUE(SameColor(Pixel(5, 5), kBlack)) << mode;
  }
}

TEST_F(SceneTest, AStillBackgroundIsDrawnOnceAtTheScreenCentreAtTheHudScale) {
  Open(640, 480);
  ScreenScale = 0.625f;
  BackImages[1] = Solid(40, 40, kRed);
  BackMode = 1;
  BackSx = 0.00004f;  // together below 0.0001: still
  BackSy = 0.00004f;
  DrawScene();
  // 40 x 0.625 = 25 pixels wide, centred on (320, 240).
  EXPECT_TRUE(SameColor(Pixel(320, 240), kRed));
  EXPECT_TRUE(SameColor(Pixel(320 - 11, 240 + 11), kRed));
  EXPECT_TRUE(SameColor(Pixel(320 + 14, 240), kGrey));
  EXPECT_TRUE(SameColor(Pixel(320, 240 - 14), kGrey));
  EXPECT_FLOAT_EQ(BackScrollX, 0);
  EXPECT_FLOAT_EQ(BackScrollY, 0);
}

TEST_F(SceneTest, AScrollingBackgroundTilesTheScreenAtItsOwnSizeAndMovesOn) {
  Open(640, 480);
  ScreenScale = 0.625f;
  BackImages[2] = Halves(40, 40, kRed, kBlue);
  BackMode = 2;
  BackSx = 2;
  BackSy = -1;
  DrawScene();
  // The grid runs through (320, 240) less the handle (20, 20), tiles 40
  // wide whatever the scale: red from 300 to 320, blue from 320 to 340, and
  // so on every 40 pixels across the whole screen.
  EXPECT_TRUE(SameColor(Pixel(305, 240), kRed));
  EXPECT_TRUE(SameColor(Pixel(335, 240), kBlue));
  EXPECT_TRUE(SameColor(Pixel(305 - 280, 10), kRed));
  EXPECT_TRUE(SameColor(Pixel(335 + 280, 470), kBlue));
  EXPECT_TRUE(SameColor(Pixel(0, 0), kBlue));  // the tile from -20 to 20
  EXPECT_FLOAT_EQ(BackScrollX, 2);
  EXPECT_FLOAT_EQ(BackScrollY, -1);
  DrawScene();
  EXPECT_FLOAT_EQ(BackScrollX, 4);
  EXPECT_FLOAT_EQ(BackScrollY, -2);
}

TEST_F(SceneTest, TheWorldMapBackgroundMovesWithTheLevelUnscaled) {
  Open(640, 480);
  ScreenScale = 0.625f;
  WorldMapMode = 1;
  LevelLeft = 0;
  LevelRight = 1024;
  LevelTop = 0;
  LevelBottom = 1000;
  CameraX = HeroX = 512;
  CameraY = HeroY = 700;  // view at (192, 460)
  BackImages[3] = Solid(40, 40, kRed);
  BackMode = 3;
  DrawScene();
  ASSERT_FLOAT_EQ(ViewX, 192);
  ASSERT_FLOAT_EQ(ViewY, 460);
  // World (512, 500 + 232) is screen (320, 272); 40 pixels wide, not 25.
  EXPECT_TRUE(SameColor(Pixel(320, 272), kRed));
  EXPECT_TRUE(SameColor(Pixel(320 + 17, 272 - 17), kRed));
  EXPECT_TRUE(SameColor(Pixel(320 + 22, 272), kGrey));
  // After the map overlay the colour is white, not the world tint.
  int r, g, b;
  GetColorRGB(&r, &g, &b);
  EXPECT_EQ(r + g + b, 3 * 255);
}

// ---------------------------------------------------------------------------
// Order of the layers, tints and visibility
// ---------------------------------------------------------------------------

TEST_F(SceneTest, LayersComeInTheirOrder) {
  Open(200, 200);
  // One spot, four layers of shrinking size: piece, hero, wall, enemy.
  ImageLib[2][5] = Solid(70, 70, kGreen);
  Add(BackList, {.tip = 5, .x = 100, .y = 100});
  HeroImage = Solid(50, 50, kBlue);
  HeroX = 100;
  HeroY = 101;  // the hero is drawn one pixel above his position
  CameraX = 100;
  CameraY = 100;
  ImageLib[1][9] = Solid(30, 30, kRed);
  Add(WallList, {.tip = 9, .x = 100, .y = 100});
  EnemyImages[1] = Solid(10, 10, kYellow);
  EnemAi[1] = 1;
  Add(EnemyList, {.x = 100, .y = 100, .tip = 1, .dir = 1});
  DrawScene();
  EXPECT_TRUE(SameColor(Pixel(100, 100), kYellow));     // enemies over walls
  EXPECT_TRUE(SameColor(Pixel(100 + 10, 100), kRed));   // walls over the hero
  EXPECT_TRUE(SameColor(Pixel(100 + 20, 100), kBlue));  // the hero over the pieces
  EXPECT_TRUE(SameColor(Pixel(100 + 30, 100), kGreen));
  EXPECT_TRUE(SameColor(Pixel(100 + 40, 100), kBlack));  // no background: cleared
}

TEST_F(SceneTest, TheWorldTintColoursTheLevel) {
  Open(64, 48);
  ImageLib[1][1] = Solid(10, 10, kWhite);
  Add(WallList, {.tip = 1, .x = 32, .y = 24});
  struct Case {
    int r, g, b;
    int tv;
  } cases[] = {{255, 255, 255, 0}, {155, 200, 255, 1}, {125, 125, 125, 0}};
  for (const Case& c : cases) {
    SetDrawColor(c.r, c.g, c.b);
    TvMode = c.tv;
    DrawScene();
    EXPECT_TRUE(SameColor(Pixel(32, 24), {c.r, c.g, c.b, 255}, 1)) << c.r << " " << c.tv;
  }
}

TEST_F(SceneTest, HiddenWallsShowOnlyWithTheEyeSkill) {
  Open(64, 48);
  SetBlendMode(BLEND_ALPHA);  // the alpha blending option
  ImageLib[1][1] = Solid(8, 8, kRed);
  Add(WallList, {.tip = 1, .x = 10, .y = 24, .hide = 0});
  Add(WallList, {.tip = 1, .x = 30, .y = 24, .hide = 1});
  Add(WallList, {.tip = 1, .x = 50, .y = 24, .hide = 2});
  DrawScene();
  EXPECT_TRUE(SameColor(Pixel(10, 24), kRed));
  EXPECT_TRUE(SameColor(Pixel(30, 24), kBlack));
  EXPECT_TRUE(SameColor(Pixel(50, 24), kBlack));
  EyeSkill = 1;
  for (int step = 0; step < 6; ++step) {
    DrawScene();
    const double a = SinDeg(TimeMs() * 0.3) * 0.15 + 0.55;
    EXPECT_NEAR(SceneEyeAlpha, a, 1e-9);
    EXPECT_GE(SceneEyeAlpha, 0.4 - 1e-9);
    EXPECT_LE(SceneEyeAlpha, 0.7 + 1e-9);
    EXPECT_TRUE(SameColor(Pixel(30, 24), {static_cast<int>(std::lround(a * 255)), 0, 0, 255}, 2));
    EXPECT_TRUE(SameColor(Pixel(10, 24), kRed));  // alpha 1 again after a hidden wall
    EXPECT_TRUE(SameColor(Pixel(50, 24), kBlack));
    AdvanceVirtualClock(97);
  }
}

TEST_F(SceneTest, EnemiesTurnByTheirClass) {
  Open(200, 60);
  EnemyImages[1] = Tops(20, 20, kRed, kBlue);    // upside down: class 20
  EnemyImages[2] = Halves(20, 20, kRed, kBlue);  // turret: class 19
  EnemyImages[3] = Halves(20, 20, kRed, kBlue);  // a walker
  EnemAi = {0, 20, 19, 1, 0, 0};
  Add(EnemyList, {.x = 20, .y = 30, .tip = 1, .dir = 1});
  Add(EnemyList, {.x = 60, .y = 30, .tip = 2, .dir = -1})->CellEye = 180;
  Add(EnemyList, {.x = 100, .y = 30, .tip = 3, .dir = -1});
  Add(EnemyList, {.x = 140, .y = 30, .tip = 3, .dir = 1});
  Add(EnemyList, {.x = 180, .y = 30, .tip = 3, .dir = 1, .hide = 1});
  Add(EnemyList, {.x = 180, .y = 30, .tip = 4, .dir = 1});   // no picture
  Add(EnemyList, {.x = 180, .y = 30, .tip = 99, .dir = 1});  // outside the tables
  DrawScene();
  EXPECT_TRUE(SameColor(Pixel(20, 25), kBlue));  // upside down
  EXPECT_TRUE(SameColor(Pixel(20, 35), kRed));
  EXPECT_TRUE(SameColor(Pixel(55, 30), kBlue));  // turned by 180, not mirrored by dir
  EXPECT_TRUE(SameColor(Pixel(65, 30), kRed));
  EXPECT_TRUE(SameColor(Pixel(95, 30), kBlue));  // mirrored facing left
  EXPECT_TRUE(SameColor(Pixel(105, 30), kRed));
  EXPECT_TRUE(SameColor(Pixel(135, 30), kRed));
  EXPECT_TRUE(SameColor(Pixel(145, 30), kBlue));
  EXPECT_TRUE(SameColor(Pixel(180, 30), kBlack));
}

// ---------------------------------------------------------------------------
// What each picture moves on
// ---------------------------------------------------------------------------

TEST_F(SceneTest, TrainPiecesWrapRoundTheArea) {
  Open(1024, 100);
  ImageLib[2][1] = Solid(100, 20, kGreen);
  Train = 5;
  auto piece = Add(BackList, {.tip = 1, .x = 1000, .y = 50});
  DrawScene();
  // Drawn at 1000 and, as 1000 + 50 reaches 1024, at -24 as well.
  EXPECT_TRUE(SameColor(Pixel(1000, 50), kGreen));
  EXPECT_TRUE(SameColor(Pixel(20, 50), kGreen));
  EXPECT_TRUE(SameColor(Pixel(30, 50), kBlack));
  EXPECT_FLOAT_EQ(piece->x, 1005);
  piece->x = 1020;
  DrawScene();
  EXPECT_FLOAT_EQ(piece->x, 1);  // 1025 is beyond the area
  Train = -5;
  piece->x = 2;
  DrawScene();
  EXPECT_FLOAT_EQ(piece->x, 1021);  // -3 is left of it
  // A piece well inside is drawn once.
  Fill(kGrey);
  piece->x = 500;
  Train = 0;
  DrawScene();
  EXPECT_TRUE(SameColor(Pixel(500, 50), kGreen));
  EXPECT_TRUE(SameColor(Pixel(500 - 1024 + 1024, 50), kGreen));
  EXPECT_FLOAT_EQ(piece->x, 500);
}

TEST_F(SceneTest, LiftPiecesWrapVertically) {
  Open(100, 1000);  // the area from 0 to 1000, as high as the display
  ImageLib[2][1] = Solid(20, 100, kGreen);
  Lift = 4;
  auto piece = Add(BackList, {.tip = 1, .x = 50, .y = 30});
  DrawScene();
  EXPECT_TRUE(SameColor(Pixel(50, 30 + 768), kGreen));  // 30 - 50 is above the top
  EXPECT_FLOAT_EQ(piece->y, 34);
  piece->y = 998;
  DrawScene();
  EXPECT_FLOAT_EQ(piece->y, 1002 - 768);
}

TEST_F(SceneTest, TheHiddenHeroBlinks) {
  Open(64, 48);
  EyesImage = Solid(6, 4, kWhite);
  HeroHide = 1;
  HeroX = 32;
  HeroY = 24;
  CameraX = 32;
  CameraY = 24;
  EyesBlinkTimer = 4;
  EyesBlinkPeriod = 50;
  DrawScene();
  EXPECT_EQ(EyesBlinkTimer, 5);
  EXPECT_TRUE(SameColor(Pixel(32, 24), kBlack));  // still shut
  EyesBlinkTimer = 11;
  DrawScene();
  EXPECT_EQ(EyesBlinkTimer, 12);
  EXPECT_TRUE(SameColor(Pixel(32, 24), kWhite));  // open
  // Past the period: a new random start and period.
  SetRandomSourceForTest([] { return 0.75; });
  EyesBlinkTimer = 50;
  DrawScene();
  EXPECT_EQ(EyesBlinkTimer, 7);    // -15 + 30 x 0.75 = 7.5
  EXPECT_EQ(EyesBlinkPeriod, 80);  // 20 + 80 x 0.75
  EXPECT_TRUE(SameColor(Pixel(32, 24), kBlack));
  // Not hidden: nothing moves.
  HeroHide = 0;
  DrawScene();
  EXPECT_EQ(EyesBlinkTimer, 7);
}

TEST_F(SceneTest, TheCountdownFadesAndTheKeyIconsRun) {
  Open(64, 48);
  ScreenFade = 1;
  for (int i = 0; i < 25; ++i) DrawScene();
  EXPECT_NEAR(CountdownAlpha, 1, 0.051);
  EXPECT_GE(CountdownAlpha, 1);
  ScreenFade = 0;
  for (int i = 0; i < 25; ++i) DrawScene();
  EXPECT_NEAR(CountdownAlpha, 0, 0.051);
  EXPECT_LE(CountdownAlpha, 0.01);

  // No key held: the icons keep their cell.
  DrawScene();
  EXPECT_FLOAT_EQ(KeyIconBob, 0);
  HeroKeys[2] = 1;
  for (int i = 0; i < 28; ++i) DrawScene();
  EXPECT_FLOAT_EQ(KeyIconBob, 7);
  DrawScene();  // above 7: held at 7 and turned round
  EXPECT_FLOAT_EQ(KeyIconBob, 7);
  EXPECT_FLOAT_EQ(KeyIconBobStep, -0.25f);
  DrawScene();
  EXPECT_FLOAT_EQ(KeyIconBob, 6.75f);
  // The TV view shows neither: nothing moves.
  TvMode = 1;
  ScreenFade = 1;
  DrawScene();
  EXPECT_FLOAT_EQ(KeyIconBob, 6.75f);
  EXPECT_LE(CountdownAlpha, 0.01);
}

// ---------------------------------------------------------------------------
// Water and hints
// ---------------------------------------------------------------------------

TEST_F(SceneTest, TheWaterRowCoversTheScreenEvenFarLeftOfTheOrigin) {
  Open(300, 200);
  WaveImage = Halves(256, 10, kBlue, kGreen);
  struct Case {
    int left;
  } cases[] = {{0}, {-1124}, {-80000}};  // the last one: view far below the clock's term
  for (const Case& c : cases) {
    Fill(kGrey);
    LevelLeft = c.left;
    LevelRight = c.left + 1024;
    CameraX = HeroX = c.left + 150.0f;
    Water = 100;
    DrawScene();
    ASSERT_FLOAT_EQ(ViewX, c.left) << c.left;
    const double raw = TimeMs() * 0.05 + ViewX;
    int o = static_cast<int>(std::fmod(raw, 256.0));
    if (o < 0) o += 256;
    // The first tile is centred at 128 - o; its halves alternate.
    const int y = 100 - static_cast<int>(ViewY) + 45;
    for (int x : {0, 1, 150, 299}) {
      const int local = ((x - (128 - o) + 128) % 256 + 256) % 256;
      EXPECT_TRUE(SameColor(Pixel(x, y), local < 128 ? kBlue : kGreen))
          << "left " << c.left << " x " << x;
    }
  }
}

TEST_F(SceneTest, TheNeedHintNumberMovesWithItsDigits) {
  Open(200, 120);
  // A font whose every glyph is a white 10 x 10 square.
  FontImage = Picture(
      10, 10, [](int, int) { return kWhite; }, 50);
  NeedCoinImage = nullptr;
  NeedHintKind = 1;
  NeedHintAlpha = 1;
  HeroX = 100;
  HeroY = 60;
  CameraX = 100;
  CameraY = 60;
  const int bob = static_cast<int>(CosDeg(180 + TimeMs() * 0.5) * 0.25 * 15);
  const int y = 60 - 50 + bob;
  // One digit at x + 18 with spacing 23: the glyph at 118 - 11.5 + 23.
  NeedHintValue = 7;
  DrawScene();
  EXPECT_TRUE(SameColor(Pixel(130, y), {255, 0, 255, 255}));
  EXPECT_TRUE(SameColor(Pixel(120, y), kBlack));
  // Two digits at x + 25 with spacing 16: glyphs at 125 and 141.
  Fill(kGrey);
  NeedHintValue = 12;
  DrawScene();
  EXPECT_TRUE(SameColor(Pixel(125, y), {255, 0, 255, 255}));
  EXPECT_TRUE(SameColor(Pixel(141, y), {255, 0, 255, 255}));
  EXPECT_TRUE(SameColor(Pixel(133, y), kBlack));
  // The colour is the world tint again and the alpha 1.
  int r, g, b;
  GetColorRGB(&r, &g, &b);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(GetDrawAlpha(), 1);
}

}  // namespace
