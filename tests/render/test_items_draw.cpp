// Drawing of the live items, the bags on the ground and the particles,
// checked on the canvas: every picture is a plain colour per cell, so the
// pixel at the expected spot tells which picture and which cell was drawn.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/records.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "support/gfx_fixtures.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

constexpr Rgba kGrey = {100, 100, 100, 255};
constexpr int kNothing = -1;  // a probe that must still show the grey canvas

// The colour of cell `cell` of the picture tagged `tag` (tags 0..239 give
// distinct reds, cells 0..15 distinct greens; never black, the mask colour).
Rgba ColorOf(int tag, int cell) {
  return {10 + (tag * 37) % 240, 20 + cell * 15, 60 + (tag * 11) % 190, 255};
}

// Picture tags. The item picture of kind k (0..60) has tag k.
enum Tag {
  kItem100 = 61,
  kItem200,
  kPack0 = 70,
  kPack1,
  kCup3,
  kBlob1,
  kLock0,
  kKey0 = kLock0 + 3,
  kSuper0 = kKey0 + 3,
  kBag1 = kSuper0 + 21,
  kZony2,
  kTvPolosa,
  kSign,
  kNeon,
  kVehicle2Body,
  kVehicle2Second,
  kFlash,
  kWeather0,
  kCmx0 = kWeather0 + 3,
  kFinish = kCmx0 + 9,
  kBomb,
  kBomb2,
  kBomb3,
  kSnowball,
  kLaserball,
  kTap,
  kPfx0,  // PfxImages[i] has tag kPfx0 + i
};
constexpr int Pfx(int i) { return kPfx0 + i; }

// Where the object under test appears on screen; the view is away from the
// world origin so that a missing view offset shows.
constexpr float kViewX = 300;
constexpr float kViewY = 200;
constexpr int kSx = 80;
constexpr int kSy = 60;

class ItemsDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartupState();
    ResetGfxState();
    SetVirtualClock(false);
    SetVirtualClock(true);  // TimeMs 1,000,000
    ASSERT_TRUE(OpenDisplay(160, 120, 0, 60, 0));
    ViewX = kViewX;
    ViewY = kViewY;
    DrawColorR = DrawColorG = DrawColorB = 255;
    HeroX = HeroY = -5000;
    LoadPictures();
    Clear();
  }
  void TearDown() override {
    CloseDisplay();
    ResetStartupState();
    ResetGfxState();
  }

  // A picture of `cells` cells of w x h, cell c filled with ColorOf(tag, c);
  // handles centred as for every picture of the game.
  static TImagePtr Picture(int tag, int cells = 4, int w = 6, int h = 6) {
    static int serial = 0;
    std::vector<Rgba> px;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w * cells; ++x) px.push_back(ColorOf(tag, x / w));
    std::string path =
        WriteScratchFile("items" + std::to_string(++serial) + ".png", RgbaPng(w * cells, h, px));
    SetAutoCentreHandles(true);
    TImagePtr image = LoadImageCells(path, w, h, 0, cells);
    SetAutoCentreHandles(false);
    return image;
  }

  static void LoadPictures() {
    for (int k = 0; k <= 60; ++k) ImageLib[3][k] = Picture(k);
    ImageLib[3][100] = Picture(kItem100);
    ImageLib[3][200] = Picture(kItem200);
    PackItemImages[0] = Picture(kPack0);
    PackItemImages[1] = Picture(kPack1);
    CupImages[3] = Picture(kCup3);
    BlobImages.assign(2, nullptr);
    BlobImages[1] = Picture(kBlob1);
    for (int i = 0; i <= 2; ++i) LockImages[i] = Picture(kLock0 + i);
    for (int i = 0; i <= 2; ++i) KeyImages[i] = Picture(kKey0 + i);
    for (int i = 0; i <= 20; ++i) SuperItemImages[i] = Picture(kSuper0 + i);
    BagImages[1] = Picture(kBag1, 1);
    Zony2Image = Picture(kZony2);
    TvPolosaImage = Picture(kTvPolosa, 4, 2, 2);
    SignImage = Picture(kSign);
    NeonImage = Picture(kNeon, 3, 2, 2);
    VehicleImages[2][0] = Picture(kVehicle2Body, 1);
    VehicleImages[2][1] = Picture(kVehicle2Second, 1);
    FlashImage = Picture(kFlash);
    for (int i = 0; i <= 2; ++i) WeatherImages[i] = Picture(kWeather0 + i, 1);
    for (int i = 1; i <= 8; ++i) CmxImages[i] = Picture(kCmx0 + i, 1);
    FinishImage = Picture(kFinish, 1);
    BombImage = Picture(kBomb);
    Bomb2Image = Picture(kBomb2);
    Bomb3Image = Picture(kBomb3);
    SnowballImage = Picture(kSnowball, 1);
    LaserballImage = Picture(kLaserball);
    TapImage = Picture(kTap, 1);
    for (int i = 0; i <= 30; ++i) PfxImages[i] = Picture(Pfx(i), i == 10 ? 15 : 4);
    // The shine is smaller than what lies on it. (Pictures under 4 pixels
    // vanish when the software renderer turns them.)
    PfxImages[30] = Picture(Pfx(30), 1, 4, 4);
  }

  // Grey canvas, no objects, the drawing state a scene step starts from.
  void Clear() {
    ItemList.Clear();
    ParticleList.Clear();
    SetBlendMode(BLEND_SOLID);
    SetColorRGB(kGrey.r, kGrey.g, kGrey.b);
    FillRect(0, 0, DisplayWidth(), DisplayHeight());
    SetBlendMode(BLEND_MASK);
    SetDrawAlpha(1);
    SetDrawRotation(0);
    SetDrawScale(1, 1);
    SetColorRGB(DrawColorR, DrawColorG, DrawColorB);
  }

  Rgba Pixel(int x, int y) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(ReadCanvas(&rgba, &w, &h));
    size_t i = (static_cast<size_t>(y) * w + x) * 4;
    if (x < 0 || y < 0 || x >= w || i + 3 >= rgba.size()) return {-1, -1, -1, -1};
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  // The pixel at (dx, dy) from the object's spot shows cell `cell` of the
  // picture tagged `tag`, or the grey canvas for kNothing.
  ::testing::AssertionResult Shows(int dx, int dy, int tag, int cell = 0) {
    return SameColor(Pixel(kSx + dx, kSy + dy), tag == kNothing ? kGrey : ColorOf(tag, cell), 1);
  }
};

struct Probe {
  int dx, dy, tag, cell;
};

// One drawing case: the object's fields and what must show where.
struct ItemCase {
  std::string what;
  int kind;
  float a = 0;
  int anim = 1, id = 0, trig = 0, trig2 = 0;
  std::vector<Probe> probes;
};

TEST_F(ItemsDrawTest, EachItemKindDrawsItsPictureAndCell) {
  std::vector<ItemCase> cases;
  // Kinds drawn as their own picture in the cell of their frame a, and the
  // kinds drawn in cell 0 whatever their frame.
  for (int k :
       {2, 3, 4, 5, 6, 8, 18, 19, 21, 23, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 37, 46, 47})
    cases.push_back({"animated", k, 2.7f, 1, 0, 0, 0, {{0, 0, k, 2}}});
  for (int k : {13, 14, 15, 16, 22, 42})
    cases.push_back({"still", k, 2.7f, 1, 0, 0, 0, {{0, 0, k, 0}}});
  // Kinds that show nothing in this step, with a picture in their slot.
  for (int k : {-1, 0, 1, 25, 40, 41, 48, 49, 50, 52, 55, 56, 60, 100, 200, INT_MIN, INT_MAX})
    cases.push_back({"nothing", k, 1, 1, 0, 0, 0, {{0, 0, kNothing, 0}}});
  const std::vector<ItemCase> more = {
      {"frame past the last cell", 26, 9.0f, 1, 0, 0, 0, {{0, 0, kNothing, 0}}},
      {"negative frame", 26, -1.5f, 1, 0, 0, 0, {{0, 0, kNothing, 0}}},
      {"quest item", 7, 1.2f, 1, 0, 0, 0, {{0, 0, kPack0, 1}}},
      {"exit gate: cell from anim", 9, 0.7f, 250, 0, 0, 0, {{0, 0, 9, 2}}},
      {"extra life", 11, 3.0f, 1, 0, 0, 0, {{0, 0, Pfx(16), 3}}},
      {"ticket", 12, 1.0f, 1, 0, 0, 0, {{0, 0, Pfx(19), 1}}},
      {"spring box raised by trig", 17, 1.0f, 1, 0, 10, 0, {{0, 10, 17, 1}, {0, 0, kNothing, 0}}},
      {"trick pad at rest", 20, 2.0f, 1, 0, 0, 0, {{0, 0, 20, 2}}},
      // trig2 10: scale 1.5 (9 pixels wide), alpha 1, 10 pixels up.
      {"trick pad rising",
       20,
       2.0f,
       1,
       0,
       100,
       10,
       {{0, -10, 20, 2}, {-4, -10, 20, 2}, {0, 0, kNothing, 0}}},
      {"bumper of the item picture", 24, 2.0f, 1, 0, 0, 0, {{0, 0, 24, 0}}},
      {"bumper of a blob", 24, 2.0f, 1, 1, 0, 0, {{0, 0, kBlob1, 0}}},
      {"bumper of a blob not loaded", 24, 2.0f, 1, 2, 0, 0, {{0, 0, kNothing, 0}}},
      {"bumper of a negative blob", 24, 2.0f, 1, -1, 0, 0, {{0, 0, kNothing, 0}}},
      {"great treasure over its shine", 36, 1.0f, 1, 0, 0, 0, {{0, 0, 36, 1}}},
      {"lock", 38, 3.0f, 1, 1, 0, 0, {{0, 0, kLock0 + 1, 3}}},
      {"lock beyond the table", 38, 3.0f, 1, 3, 0, 0, {{0, 0, kNothing, 0}}},
      {"key", 39, 1.0f, 1, 2, 0, 0, {{0, 0, kKey0 + 2, 1}}},
      {"key of a negative id", 39, 1.0f, 1, -1, 0, 0, {{0, 0, kNothing, 0}}},
      {"shop with nothing for sale",
       43,
       1.0f,
       1,
       0,
       0,
       0,
       {{0, 0, kZony2, 1}, {10, 10, kNothing, 0}}},
      // The goods sit a (unrounded) lower: 13.5 pixels, rows 11..16 of 6.
      {"shop selling a coin", 43, 3.5f, 1, 0, 0, 26, {{0, 0, 43, 3}, {10, 16, 26, 0}}},
      {"shop selling script item 7", 43, 0, 1, 0, 0, 60, {{0, 0, 43, 0}, {10, 10, kSuper0 + 7, 0}}},
      {"shop selling script item 0", 43, 0, 1, 0, 0, 53, {{10, 10, kSuper0, 0}}},
      {"shop selling script item 20", 43, 0, 1, 0, 0, 73, {{10, 10, kSuper0 + 20, 0}}},
      {"shop selling key 1", 43, 0, 1, 0, 0, 40, {{10, 10, kKey0 + 1, 0}}},
      {"shop selling a ticket", 43, 0, 1, 0, 0, 12, {{10, 10, Pfx(19), 0}}},
      {"shop selling a life", 43, 0, 1, 0, 0, 11, {{10, 10, Pfx(16), 0}}},
      {"shop selling a kind with no picture",
       43,
       0,
       1,
       0,
       0,
       500,
       {{0, 0, 43, 0}, {10, 10, kNothing, 0}}},
      {"shop selling a negative kind", 43, 0, 1, 0, 0, -5, {{0, 0, 43, 0}, {10, 10, kNothing, 0}}},
      // The stripes (2 x 2) lie on the TV, whose picture shows around them.
      {"TV teleport", 44, 1.0f, 1, 0, 0, 25, {{0, 0, kTvPolosa, 2}, {2, 2, 44, 1}}},
      // The neon (2 x 2) lies on the sign (6 x 6) 35 pixels above the item.
      {"challenge teleport",
       45,
       2.0f,
       1,
       0,
       0,
       0,
       {{0, 0, 45, 0}, {0, -35, kNeon, 1}, {2, -35, kSign, 0}}},
      {"board sign picture", 51, 1.0f, 1, 0, 0, 0, {{0, 0, 51, 1}}},
      {"script item", 53, 2.0f, 1, 4, 0, 0, {{0, 0, kSuper0 + 4, 2}}},
      {"script item beyond the table", 53, 2.0f, 1, 21, 0, 0, {{0, 0, kNothing, 0}}},
      {"map sign", 54, 1.0f, 1, 0, 0, 0, {{0, 0, 54, 1}}},
  };
  cases.insert(cases.end(), more.begin(), more.end());

  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.what + ", kind " + std::to_string(c.kind));
    Clear();
    auto it = Add(ItemList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = c.kind, .anim = 1});
    it->a = c.a;
    it->anim = c.anim;
    it->id = c.id;
    it->trig = c.trig;
    it->trig2 = c.trig2;
    DrawItems();
    for (const Probe& p : c.probes)
      EXPECT_TRUE(Shows(p.dx, p.dy, p.tag, p.cell)) << "at (" << p.dx << ", " << p.dy << ")";
  }
}

TEST_F(ItemsDrawTest, ExitGateIsMirroredDuringTheFirstHalfOfItsSwing) {
  // Three cells, each with its left half in one colour and its right half in
  // another, so a mirrored drawing shows the right half on the left.
  std::vector<Rgba> px;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 18; ++x) px.push_back(ColorOf((x % 6) < 3 ? 200 : 201, x / 6));
  SetAutoCentreHandles(true);
  ImageLib[3][9] = LoadImageCells(WriteScratchFile("gate.png", RgbaPng(18, 6, px)), 6, 6, 0, 3);
  SetAutoCentreHandles(false);
  struct {
    float a;
    int anim, leftTag, cell;
  } cases[] = {{0.3f, 250, 201, 2}, {0.5f, 250, 200, 2}, {0.0f, 100, 201, 1}, {0.9f, 99, 200, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "a " << c.a << ", anim " << c.anim);
    Clear();
    auto gate = Add(ItemList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = 9, .anim = 1});
    gate->a = c.a;
    gate->anim = c.anim;
    DrawItems();
    EXPECT_TRUE(Shows(-2, 0, c.leftTag, c.cell));
    EXPECT_TRUE(Shows(1, 0, c.leftTag == 200 ? 201 : 200, c.cell));
  }
}

TEST_F(ItemsDrawTest, CupBobsOverItsShineAndAMissingCupLeavesTheShine) {
  // At TimeMs 1,000,000 the bob is Int(Sin(90 - 500000) x 2) = Int(1.53) = 1:
  // the 6-pixel cup covers rows 58..63 rather than 57..62.
  auto cup = Add(ItemList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = 10, .anim = 1});
  cup->id = 3;
  DrawItems();
  EXPECT_TRUE(Shows(0, 3, kCup3, 0));
  EXPECT_TRUE(Shows(0, -3, kNothing));

  for (int id : {0, 26, 100, -1, INT_MIN}) {
    SCOPED_TRACE(id);
    Clear();
    Add(ItemList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = 10, .anim = 1})->id = id;
    DrawItems();
    EXPECT_TRUE(Shows(0, 1, Pfx(30), 0));
    EXPECT_TRUE(Shows(0, -3, kNothing));
  }
}

TEST_F(ItemsDrawTest, NeonOfTheChallengeSignFollowsTheClock) {
  // Cell = (TimeMs x 0.01) mod 3: 10000 mod 3 = 1, 10001 mod 3 = 2, 10002 mod 3 = 0.
  for (int cell : {1, 2, 0}) {
    Clear();
    Add(ItemList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = 45, .anim = 1});
    DrawItems();
    EXPECT_TRUE(Shows(0, -35, kNeon, cell)) << cell;
    AdvanceVirtualClock(100);
  }
}

TEST_F(ItemsDrawTest, HiddenItemsFollowTheEyeRule) {
  SetBlendMode(BLEND_ALPHA);
  const Rgba c = ColorOf(26, 0);
  const Rgba half = {(c.r + kGrey.r) / 2, (c.g + kGrey.g) / 2, (c.b + kGrey.b) / 2, 255};
  struct {
    int hide, eye;
    bool drawn, halfAlpha;
  } cases[] = {
      {0, 0, true, false}, {0, 1, true, false},  {1, 0, false, false},
      {1, 1, true, true},  {2, 1, false, false}, {-1, 1, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "hide " << k.hide << ", eye " << k.eye);
    Clear();
    SetBlendMode(BLEND_ALPHA);
    EyeSkill = k.eye;
    SceneEyeAlpha = k.eye ? 0.5 : 0.0;
    Add(ItemList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = 26, .anim = 1})->hide = k.hide;
    // A visible coin after it, 20 pixels right, at full alpha again.
    Add(ItemList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = 27, .anim = 1})->x += 20;
    DrawItems();
    if (!k.drawn)
      EXPECT_TRUE(Shows(0, 0, kNothing));
    else
      EXPECT_TRUE(SameColor(Pixel(kSx, kSy), k.halfAlpha ? half : c, 2));
    EXPECT_TRUE(Shows(20, 0, 27, 0));
    EXPECT_EQ(GetDrawAlpha(), 1.0);
  }
}

TEST_F(ItemsDrawTest, MapSignTurnsRedWhileTheHeroTouchesIt) {
  RectImage = Picture(230, 1, 40, 40);
  SensorImage = Picture(231, 1, 2, 2);
  const Rgba c = ColorOf(54, 1);
  for (float away : {0.0f, 30.0f, 60.0f, 200.0f}) {
    SCOPED_TRACE(away);
    Clear();
    auto sign = Add(ItemList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = 54, .anim = 1});
    sign->a = 1;
    HeroX = sign->x + away;
    HeroY = sign->y;
    // A second item after the sign shows the world tint came back.
    Add(ItemList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = 27, .anim = 1})->x += 20;
    DrawItems();
    // Boxes of 40 + 15 and 2 + 15 pixels touch up to 28 + 8 apart.
    const bool touching = away <= 36;
    EXPECT_TRUE(SameColor(Pixel(kSx, kSy), touching ? Rgba{c.r, 0, 0, 255} : c, 1));
    EXPECT_TRUE(Shows(20, 0, 27, 0));
  }
}

TEST_F(ItemsDrawTest, BoardSignShowsItsLineOfTheWorldSetAndItsIdInGreen) {
  SetAutoCentreHandles(true);
  FontImage = LoadImageCells(
      WriteScratchFile("font.png",
                       RgbaPng(4 * 50, 4, std::vector<Rgba>(800, {255, 255, 255, 255}))),
      4, 4, 0, 50);
  SetAutoCentreHandles(false);
  auto board = std::make_shared<PTType>();
  board->name = "board";
  board->mass[3] = "HI";
  WorldTextSections.Append(board);
  auto global = std::make_shared<TXType>();  // a global set of the same name is not asked
  global->name = "board";
  global->mass[4] = "NO";
  TextSections.Append(global);
  // Whether any pixel of the rows shows the sign's green.
  auto greenIn = [&](int top, int bottom) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(ReadCanvas(&rgba, &w, &h));
    for (int y = kSy + top; y <= kSy + bottom; ++y)
      for (int x = kSx - 40; x <= kSx + 40; ++x) {
        const uint8_t* px = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        if (px[0] <= 1 && px[1] >= 254 && px[2] <= 1) return true;
      }
    return false;
  };
  struct {
    const char* name;
    bool line;
  } cases[] = {
      {"", false},      {"3", true}, {"4", false},
      {"rating", true}, {"x", true},  // reads as line 0: the set's own name, "board"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    auto sign = Add(ItemList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = 51, .anim = 1});
    sign->name = c.name;
    sign->id = 7;
    DrawItems();
    EXPECT_EQ(greenIn(-20, -10), c.line);  // the line, 15 pixels above
    EXPECT_TRUE(greenIn(5, 15));           // the id, 10 pixels below
    EXPECT_TRUE(Shows(0, 0, 51, 0));       // the picture itself in the tint
  }
}

// Every item kind and particle kind, with fields that take every branch,
// leaves the drawing state as the step found it: scale 1, rotation 0, alpha
// 1 and the world tint.
TEST_F(ItemsDrawTest, EveryKindRestoresTheDrawingState) {
  DrawColorR = 155;
  DrawColorG = 200;
  DrawColorB = 255;
  EyeSkill = 1;
  SceneEyeAlpha = 0.5;
  PackItemMode = 1;
  RectImage = Picture(230, 1, 40, 40);
  SensorImage = Picture(231, 1, 2, 2);
  auto expectRestored = [](const std::string& what) {
    int r, g, b;
    double sx, sy;
    GetColorRGB(&r, &g, &b);
    GetDrawScale(&sx, &sy);
    EXPECT_EQ(GetDrawAlpha(), 1.0) << what;
    EXPECT_EQ(GetDrawRotation(), 0.0) << what;
    EXPECT_EQ(sx, 1.0) << what;
    EXPECT_EQ(sy, 1.0) << what;
    EXPECT_EQ(r, 155) << what;
    EXPECT_EQ(g, 200) << what;
    EXPECT_EQ(b, 255) << what;
  };
  for (int kind = -3; kind <= 65; ++kind) {
    for (int hide : {0, 1}) {
      Clear();
      auto it = Add(ItemList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = kind, .anim = 1});
      it->hide = hide;
      it->a = 0.3f;
      it->trig = 50;
      it->trig2 = 10;
      it->id = 1;
      it->name = "3";
      HeroX = it->x;
      HeroY = it->y;
      DrawItems();
      DrawGroundBags();
      expectRestored("item kind " + std::to_string(kind));
    }
    Clear();
    auto p = Add(ParticleList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = kind});
    p->t = 30;
    p->n = 45;
    p->vid = 2;
    p->a = 0.5f;
    p->xx = 3;
    p->yy = 5;
    p->text = "HI";
    DrawParticlesPass1();
    expectRestored("first pass, particle kind " + std::to_string(kind));
    DrawParticlesPass2();
    expectRestored("second pass, particle kind " + std::to_string(kind));
  }
}

TEST_F(ItemsDrawTest, BagsLieOnTheGroundInTheirOwnStep) {
  struct {
    std::string what;
    int kind, id, hide, drawnByItems, drawnByBags;
  } cases[] = {
      {"a bag", 50, 1, 0, kNothing, kBag1},
      {"a bag marked inactive", 50, 1, 2, kNothing, kBag1},
      {"a bag marked hidden", 50, 1, 1, kNothing, kBag1},
      {"a bag whose picture is not loaded", 50, 2, 0, kNothing, kNothing},
      {"a bag of slot 0 (empty)", 50, 0, 0, kNothing, kNothing},
      {"a bag beyond the table", 50, 21, 0, kNothing, kNothing},
      {"a bag of a negative id", 50, -1, 0, kNothing, kNothing},
      {"a coin is no bag", 26, 1, 0, 26, kNothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    auto it = Add(ItemList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = c.kind, .anim = 1});
    it->id = c.id;
    it->hide = c.hide;
    DrawItems();
    EXPECT_TRUE(Shows(0, 0, c.drawnByItems, 0));
    Clear();
    ItemList.Append(it);
    DrawGroundBags();
    EXPECT_TRUE(Shows(0, 0, c.drawnByBags, 0));
  }
}

struct ParticleCase {
  std::string what;
  int kind;
  float a = 0;
  int t = 0, n = 0, vid = 0;
  float xx = 0, yy = 0;
  std::vector<Probe> first, second;  // what each pass shows
};

TEST_F(ItemsDrawTest, EachParticleKindDrawsInItsPass) {
  const std::vector<Probe> none = {{0, 0, kNothing, 0}};
  std::vector<ParticleCase> cases = {
      // First pass only.
      {"flash at full size", 63, 1.0f, 0, 0, 0, 0, 0, {{0, 0, Pfx(6), 0}}, none},
      {"ball rolling slowly", 5, 1.7f, 0, 0, 0, 0.5f, 0, {{0, 0, Pfx(4), 1}}, none},
      {"ball rolling fast", 5, 2.0f, 0, 0, 0, -1.0f, 0, {{0, 0, Pfx(5), 2}}, none},
      // The parked vehicle: its second picture first, the body later.
      {"parked vehicle",
       8,
       0,
       0,
       0,
       2,
       0,
       0,
       {{0, 0, kVehicle2Second, 0}},
       {{0, 0, kVehicle2Body, 0}}},
      {"parked vehicle without pictures", 8, 0, 0, 0, 3, 0, 0, none, none},
      {"parked vehicle beyond the table", 8, 0, 0, 0, 21, 0, 0, none, none},
      {"parked vehicle of a negative id", 8, 0, 0, 0, -1, 0, 0, none, none},
      // Second pass only.
      {"laser", 62, 1.0f, 0, 0, 0, 0, 0, none, {{0, 0, Pfx(10), 1}}},
      {"hero laser at scale 2", 61, 3.0f, 0, 0, 0, 0, 0, none, {{-5, 0, Pfx(10), 3}}},
      {"rocket", 60, 0, 0, 0, 90, 0, 0, none, {{0, 0, Pfx(8), 0}}},
      {"impact flash", 59, 2.0f, 0, 0, 0, 0, 0, none, {{0, 0, kFlash, 2}}},
      {"snow flake", 58, 0, 0, 0, 10, 0, 0, none, {{0, 0, kWeather0 + 2, 0}}},
      {"rain drop", 57, 0, 0, 0, 10, 0, 0, none, {{0, 0, kWeather0 + 1, 0}}},
      {"bubble", 56, 0, 0, 0, 10, 0, 0, none, {{0, 0, kWeather0, 0}}},
      {"burst 7", 54, 0, 10, 0, 0, 0, 8, none, {{0, 8, kCmx0 + 7, 0}}},
      {"burst 5", 52, 0, 20, 0, 0, 0, 0, none, {{0, 0, kCmx0 + 5, 0}}},
      {"burst 1", 48, 0, 10, 0, 0, 0, 0, none, {{0, 0, kCmx0 + 1, 0}}},
      {"burst 4", 51, 0, 10, 0, 0, 0, 0, none, {{0, 0, kCmx0 + 4, 0}}},
      {"burst 6", 53, 0, 10, 0, 0, 0, 10, none, {{0, 10, kCmx0 + 6, 0}, {0, 0, kNothing, 0}}},
      {"laser ball", 44, 1.0f, 90, 0, 0, 0, 0, none, {{0, 0, kLaserball, 1}}},
      {"bomb 2", 43, 3.0f, 0, 0, 0, 0, 0, none, {{0, 0, kBomb2, 3}}},
      {"bomb", 42, 1.0f, 0, 0, 0, 0, 0, none, {{0, 0, kBomb, 1}}},
      {"snowball", 41, 0, 0, 0, 0, 0, 0, none, {{0, 0, kSnowball, 0}}},
      {"bomb 3", 40, 2.0f, 0, 0, 0, 0, 0, none, {{0, 0, kBomb3, 0}}},
      {"star of the aura", 25, 1.0f, 25, 30, 0, 0, 0, none, {{0, 0, Pfx(0), 0}}},
      {"blob", 24, 1.0f, 0, 0, 0, 0, 0, none, {{0, 0, Pfx(27), 1}}},
      {"pre-ball", 23, 2.0f, 0, 0, 0, 0, 0, none, {{0, 0, Pfx(26), 2}}},
      {"explosion", 22, 3.0f, 0, 0, 0, 0, 0, none, {{0, 0, Pfx(25), 3}}},
      {"flying life", 20, 1.0f, 0, 0, 0, 0, 0, none, {{0, 0, Pfx(16), 1}}},
      {"flying ticket", 19, 2.0f, 0, 0, 0, 0, 0, none, {{0, 0, Pfx(19), 2}}},
      {"flying quest item", 18, 1.0f, 0, 0, 0, 0, 0, none, {{0, 0, kPack1, 1}}},
      {"the cab", 12, 0, 0, 0, 0, 0, 20, none, {{0, 20, Pfx(14), 0}, {0, 0, kNothing, 0}}},
      {"impact", 11, 2.0f, 0, 0, 0, 0, 0, none, {{0, 0, Pfx(10), 2}}},
      {"moving bouncer", 10, 2.0f, 0, 0, 0, 0, 0, none, {{0, 0, Pfx(12), 0}}},
      {"upward laser", 9, 0, 75, 0, 0, 0, 0, none, {{0, 0, Pfx(10), 14}}},
      {"lock piece", 7, 0, 20, 2, 0, 0, 0, none, {{0, 0, Pfx(7), 2}}},
      {"brick", 4, 1.0f, 7, 0, 0, 0, 0, none, {{0, 0, Pfx(3), 1}}},
      {"tap", 3, 0, 10, 0, 0, 0, 12, none, {{0, 12, kTap, 0}}},
      {"sparkle", 1, 0, 15, 0, 0, 0, 0, none, {{0, 0, Pfx(2), 0}}},
  };
  for (int k = 26; k <= 35; ++k)
    cases.push_back({"flying collectable", k, 1.0f, 0, 0, 0, 0, 0, none, {{0, 0, k, 1}}});
  for (int k : {-2, -1, 6, 13, 14, 15, 16, 17, 21, 36, 37, 38, 39, 64, 1000, INT_MIN})
    cases.push_back({"nothing", k, 1.0f, 10, 0, 2, 0, 0, none, none});

  for (const ParticleCase& c : cases) {
    SCOPED_TRACE(c.what + ", kind " + std::to_string(c.kind));
    auto run = [&](void (*pass)(), const std::vector<Probe>& probes, const char* name) {
      Clear();
      auto p = Add(ParticleList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = c.kind});
      p->a = c.a;
      p->t = c.t;
      p->n = c.n;
      p->vid = c.vid;
      p->xx = c.xx;
      p->yy = c.yy;
      pass();
      for (const Probe& q : probes)
        EXPECT_TRUE(Shows(q.dx, q.dy, q.tag, q.cell))
            << name << " at (" << q.dx << ", " << q.dy << ")";
    };
    run(DrawParticlesPass1, c.first, "first pass");
    run(DrawParticlesPass2, c.second, "second pass");
  }
}

TEST_F(ItemsDrawTest, HeroAuraIsDrawnOnTheHeroAndTheFinishLineAcrossTheArea) {
  HeroX = kViewX + 30;
  HeroY = kViewY + 30;
  auto aura = Add(ParticleList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = 0});
  aura->t = 25;  // scale 1
  aura->a = 1;
  DrawParticlesPass2();
  EXPECT_TRUE(Shows(30 - kSx, 30 - kSy, Pfx(0), 0));
  EXPECT_TRUE(Shows(0, 0, kNothing));

  // 22 posts 48 pixels apart from the area's left edge, at the particle's y.
  Clear();
  LevelLeft = static_cast<int>(kViewX) + 10;
  Add(ParticleList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = 46})->x = kViewX + 5000;
  DrawParticlesPass2();
  for (int sx : {10, 58, 106, 154}) EXPECT_TRUE(Shows(sx - kSx, 0, kFinish, 0)) << sx;
  for (int sx : {34, 82, 130}) EXPECT_TRUE(Shows(sx - kSx, 0, kNothing)) << sx;
}

TEST_F(ItemsDrawTest, SparkCoolsFromRedToYellow) {
  // A white spark: its colour is then the colour set, (255, t x 12, 0), at
  // alpha t x 0.5 over the grey canvas.
  SetAutoCentreHandles(true);
  PfxImages[2] = LoadImageFile(
      WriteScratchFile("spark.png", RgbaPng(6, 6, std::vector<Rgba>(36, {255, 255, 255, 255}))));
  SetAutoCentreHandles(false);
  struct {
    int t;
    Rgba want;
  } cases[] = {
      {30, {255, 255, 0, 255}},  // 360 limited to 255: yellow
      {10, {255, 120, 0, 255}},
      {1, {178, 56, 50, 255}},  // alpha 0.5 over grey: (255 + 100) / 2, (12 + 100) / 2, 100 / 2
      {INT_MAX, {255, 255, 0, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    Clear();
    SetBlendMode(BLEND_ALPHA);
    Add(ParticleList, {.x = kViewX + kSx, .y = kViewY + kSy, .tip = 2})->t = c.t;
    DrawParticlesPass2();
    EXPECT_TRUE(SameColor(Pixel(kSx, kSy), c.want, 2));
  }
}

}  // namespace
