// The logo show and the three pages that interrupt play, drawn into a real
// canvas on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "frontend/dialogs.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "render/scene_fixture.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "support/temp_folder.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

TEST(LogoLine, FieldsAtSingleBlanksWithMissingOnesReadingZero) {
  struct Case {
    const char* line;
    const char* name;
    int r, g, b;
  };
  const Case cases[] = {
      {"logo.png 246 246 240", "logo.png", 246, 246, 240},
      {"logo.png 1 2 3 4 five six", "logo.png", 1, 2, 3},
      {"logo.png 10 20", "logo.png", 10, 20, 0},
      {"logo.png", "logo.png", 0, 0, 0},
      {"logo.png abc 7x 9", "logo.png", 0, 7, 9},
      {"logo.png  5 6 7", "logo.png", 0, 5, 6},  // two blanks: an empty field
      {"", "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string line = c.line;
    int r = -1, g = -1, b = -1;
    ParseLogoLine(line, r, g, b);
    EXPECT_EQ(line, c.name);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
  }
}

class PagesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    oldDir = CurrentDirectory();
    ASSERT_TRUE(ChangeDirectory(dir.Path()));
  }
  void TearDown() override {
    Hooks().onFrame = nullptr;
    ClearKeys();
    ClearMouse();
    ChangeDirectory(oldDir);
    SceneTest::TearDown();
  }
  // A row of the canvas holds a pixel of colour c between x0 and x1.
  bool RowHas(int y, const Rgba& c) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadCanvas(&rgba, &w, &h) || y < 0 || y >= h) return false;
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      if (std::abs(p[0] - c.r) <= 8 && std::abs(p[1] - c.g) <= 8 && std::abs(p[2] - c.b) <= 8)
        return true;
    }
    return false;
  }
  // A 40x40 logo in the logo folder: its centre square of the colour key
  // (which the show makes transparent), red elsewhere.
  void WriteLogo(const std::string& name, const Rgba& key) {
    std::vector<Rgba> px;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        px.push_back(x >= 10 && x < 30 && y >= 10 && y < 30 ? key : kRed);
    std::vector<uint8_t> png = RgbaPng(40, 40, px);
    dir.Write("logo/" + name, std::string(png.begin(), png.end()));
  }

  TempFolder dir;
  std::string oldDir;
};

// What the show presented, frame by frame: the time, the load time of the
// logo and three pixels, two opposite corners (the fill) and the centre (the
// logo).
struct ShownFrame {
  int32_t ms;
  int32_t logoClock;
  Rgba corner, centre, farCorner;
};

// At 640x480 (scale 0.625), with a logo folder in the working folder.
class LogoShowTest : public PagesTest {
 protected:
  void SetUp() override {
    PagesTest::SetUp();
    Open(640, 480);
    ScreenScale = 0.625f;
  }
  // during(n) runs after the n-th presented frame (from 1).
  std::vector<ShownFrame> Play(const std::function<void(size_t)>& during = nullptr) {
    std::vector<ShownFrame> shown;
    // The hook runs right after the present, before the show clears.
    Hooks().onFrame = [&](int64_t) {
      shown.push_back({TimeMs(), LogoClock, Pixel(2, 2), Pixel(320, 240), Pixel(637, 477)});
      if (during) during(shown.size());
    };
    // As start-up leaves the screen and the image loading.
    ClearScreen();
    SetAutoCentreHandles(true);
    PlayLogos();
    SetAutoCentreHandles(false);
    Hooks().onFrame = nullptr;
    return shown;
  }
};

constexpr size_t kBlank = 26, kFade = 18;
// 5000 ms from the load at 50/3 ms a frame: 18 fade frames, 283 of hold.
constexpr size_t kHold = 283;
constexpr size_t kLogo = kFade + kHold + kFade;

TEST_F(LogoShowTest, EachLogoFadesHoldsFiveSecondsFromItsLoadAndFadesBetweenBlankFrames) {
  const Rgba colour = {200, 100, 50, 255};
  WriteLogo("one.png", colour);
  dir.Write("logo/logo.dat", "one.png 200 100 50 x\nmissing.png 0 0 200\n");
  const std::vector<ShownFrame> shown = Play();
  ASSERT_EQ(shown.size(), 3 * kBlank + 2 * kLogo);

  for (size_t i : {size_t{0}, kBlank - 1, kBlank + kLogo, 2 * kBlank + kLogo - 1, shown.size() - 1})
    EXPECT_TRUE(SameColor(shown[i].corner, kBlack)) << "blank frame " << i;
  // Fade-in from black: a = 255 first, 0 last. The logo's own colour is
  // transparent, so at a = 105 its centre shows the fill (95, 0, 0) where an
  // opaque pixel would show the colour tinted by 150 (118, 59, 29).
  const size_t in = kBlank;
  EXPECT_TRUE(SameColor(shown[in].corner, kBlack));
  EXPECT_TRUE(SameColor(shown[in + 10].corner, {95, 0, 0, 255}, 2));
  EXPECT_TRUE(SameColor(shown[in + 10].centre, {95, 0, 0, 255}, 2));
  EXPECT_TRUE(SameColor(shown[in + 10].farCorner, {95, 0, 0, 255}, 2));
  EXPECT_TRUE(SameColor(shown[in + kFade - 1].corner, colour, 2));
  EXPECT_TRUE(SameColor(shown[in + kFade - 1].farCorner, colour, 2));
  // The hold: the fill and the logo untinted, until 5000 ms after the load.
  const ShownFrame& lastHeld = shown[in + kFade + kHold - 1];
  EXPECT_TRUE(SameColor(lastHeld.corner, colour, 2));
  EXPECT_TRUE(SameColor(lastHeld.farCorner, colour, 2));
  EXPECT_LE(lastHeld.ms - lastHeld.logoClock, 5000 + 17);
  EXPECT_GT(shown[in + kFade + kHold].ms - lastHeld.logoClock, 5000);
  // A picture that does not load shows its colour alone, as long.
  const size_t second = 2 * kBlank + kLogo;
  EXPECT_TRUE(SameColor(shown[second + kFade + 100].corner, {0, 0, 200, 255}, 2));
  EXPECT_TRUE(SameColor(shown[second + kFade + 100].centre, {0, 0, 200, 255}, 2));
  EXPECT_TRUE(SameColor(shown[second + kFade + 100].farCorner, {0, 0, 200, 255}, 2));
}

TEST_F(LogoShowTest, AConfirmingInputEndsTheHoldAtOnce) {
  WriteLogo("one.png", kGreen);
  dir.Write("logo/logo.dat", "one.png 0 255 0\n");
  const size_t pressAt = kBlank + kFade + 10;
  const std::vector<ShownFrame> shown = Play([&](size_t n) {
    if (n == pressAt) InjectKey(VK_SPACE, true);
    if (n == pressAt + 1) InjectKey(VK_SPACE, false);
  });
  // The press made before frame pressAt + 1 ends the hold: the fade-out
  // follows at once, then the closing blank frames.
  EXPECT_EQ(shown.size(), kBlank + kFade + 10 + kFade + kBlank);
}

TEST_F(LogoShowTest, AListThatDoesNotOpenIsEmpty) { EXPECT_EQ(Play().size(), kBlank); }

// ---------------------------------------------------------------------------
// The pages, at 1024x768.
// ---------------------------------------------------------------------------
class TextPagesTest : public PagesTest {
 protected:
  void SetUp() override {
    PagesTest::SetUp();
    Open(1024, 768);
    FontImage = SolidFont(8);
    auto other = std::make_shared<TXType>();
    other->name = "other";
    other->mass[7] = "R";
    other->mass[8] = "PRESS";
    TextSections.Append(other);
    ScreenMode = MODE_RATING;
  }
};

TEST_F(TextPagesTest, RatingPageListsItsResultLinesFortyApartUpToTheFirstEmptyOne) {
  MenuBackImage = Solid(64, 64, kBlue);
  RatingTexts[0] = "W";
  RatingTexts[1] = RatingTexts[2] = RatingTexts[3] = "A";
  RatingTexts[5] = "A";  // after the empty line 4: not shown
  Rating = 7;
  RatingScreen();
  EXPECT_TRUE(SameColor(Pixel(512, 384), kBlue));
  // One glyph "centred" on 512 at spacing 21 lies at 512 - 10.5 + 21.
  for (int y : {390, 430, 470}) EXPECT_TRUE(SameColor(Pixel(522, y), kWhite)) << y;
  EXPECT_FALSE(RowHas(550, kWhite)) << "line 5";
  EXPECT_FALSE(RowHas(510, kWhite)) << "line 4";
  // "R" and "7" in green at y 350, the title in red at 250.
  EXPECT_TRUE(RowHas(350, kGreen));
  EXPECT_TRUE(RowHas(250, kRed));
  EXPECT_EQ(ScreenMode, MODE_RATING);
  InjectKey(VK_RETURN, true);
  RatingScreen();
  InjectKey(VK_RETURN, false);
  EXPECT_EQ(ScreenMode, MODE_GAME);
}

TEST_F(TextPagesTest, HelpPageRunsItsBlockEachFrameAndWithoutOneShowsPictureAndHint) {
  HelpPageImage = Solid(900, 460, kBlue);
  ScreenMode = MODE_HELP;
  HelpText = "nosuchblock";
  HelpScreen();
  EXPECT_TRUE(SameColor(Pixel(512, 384), kBlue));
  EXPECT_TRUE(SameColor(Pixel(40, 384), kBlack));
  EXPECT_TRUE(RowHas(750, {250, 0, 0, 255}));
  EXPECT_FALSE(RowHas(700, {250, 0, 0, 255}));

  Add(ScriptList, Block("count", {"", "l-1 + 1"}));
  HelpText = "count";
  for (int i = 0; i < 3; ++i) HelpScreen();
  EXPECT_EQ(LocalVars[1], 3);
  EXPECT_EQ(ScreenMode, MODE_HELP);
  InjectKey(VK_SPACE, true);
  HelpScreen();
  InjectKey(VK_SPACE, false);
  EXPECT_EQ(ScreenMode, MODE_GAME);
}

TEST_F(TextPagesTest, ADamagedCutscenePictureShowsTheStandInAndThePageStillCloses) {
  Worlds[0][0] = "demo";
  CurrentWorld = 0;
  dir.Write("world/demo/cutscene/1.jpg", std::string("\xFF\xD8\xFF\xE0 not a picture"));
  HeroBoxImage = Solid(26, 56, kYellow);
  ShowCutscene(1);
  EXPECT_EQ(ScreenMode, MODE_CUTSCENE);
  CutsceneScreen();
  EXPECT_TRUE(SameColor(Pixel(512, 384), kYellow));
  EXPECT_TRUE(RowHas(750, {250, 0, 0, 255}));
  InjectMouseButton(1, true);
  CutsceneScreen();
  InjectMouseButton(1, false);
  EXPECT_EQ(ScreenMode, MODE_GAME);
}

// ---------------------------------------------------------------------------
// Every screen at the three resolutions: what a screen draws at 640x480 and
// 800x600 is its 1024x768 picture shrunk, and a screen with a full-screen
// background reaches every edge with it.
// ---------------------------------------------------------------------------

struct Shot {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  Rgba At(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

bool Near(const Rgba& a, const Rgba& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// The smallest box holding every pixel not of the colour bg (edges
// inclusive); all -1 for none.
struct Box {
  int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
};
Box ContentBox(const Shot& s, const Rgba& bg) {
  Box b;
  for (int y = 0; y < s.h; ++y) {
    for (int x = 0; x < s.w; ++x) {
      if (Near(s.At(x, y), bg, 8)) continue;
      if (b.x0 < 0 || x < b.x0) b.x0 = x;
      if (x > b.x1) b.x1 = x;
      if (b.y0 < 0) b.y0 = y;
      b.y1 = y;
    }
  }
  return b;
}

// How many pixels of the canvas's four edges are not of the colour c.
int EdgePixelsNotOf(const Shot& s, const Rgba& c) {
  int wrong = 0;
  for (int x = 0; x < s.w; ++x) wrong += !Near(s.At(x, 0), c, 8) + !Near(s.At(x, s.h - 1), c, 8);
  for (int y = 1; y + 1 < s.h; ++y)
    wrong += !Near(s.At(0, y), c, 8) + !Near(s.At(s.w - 1, y), c, 8);
  return wrong;
}

// The share of the small shot's pixels whose colour is not that of the big
// shot at the same place of the canvas.
double ShareUnlike(const Shot& small, const Shot& big) {
  const double k = static_cast<double>(big.w) / small.w;
  size_t unlike = 0;
  for (int y = 0; y < small.h; ++y) {
    for (int x = 0; x < small.w; ++x) {
      const int bx = std::min(big.w - 1, static_cast<int>((x + 0.5) * k));
      const int by = std::min(big.h - 1, static_cast<int>((y + 0.5) * k));
      if (!Near(small.At(x, y), big.At(bx, by), 40)) ++unlike;
    }
  }
  return static_cast<double>(unlike) / (static_cast<double>(small.w) * small.h);
}

// Where a colour lies on a shot: how many pixels and their box.
struct Area {
  Rgba colour;
  int pixels = 0;
  Box box;
};

// The colours that cover at least minPixels of the shot, each with its area.
std::vector<Area> ColourAreas(const Shot& s, int minPixels) {
  std::vector<Area> all;
  for (int y = 0; y < s.h; ++y) {
    for (int x = 0; x < s.w; ++x) {
      const Rgba c = s.At(x, y);
      auto it = std::find_if(all.begin(), all.end(), [&](const Area& a) {
        return a.colour.r == c.r && a.colour.g == c.g && a.colour.b == c.b;
      });
      if (it == all.end()) it = all.insert(all.end(), Area{c, 0, {}});
      ++it->pixels;
    }
  }
  std::vector<Area> big;
  for (const Area& a : all)
    if (a.pixels >= minPixels) big.push_back(a);
  return big;
}

// The area of each of the colours on the shot (within a small tolerance).
std::vector<Area> AreasOf(const Shot& s, const std::vector<Area>& colours) {
  std::vector<Area> areas;
  for (const Area& a : colours) areas.push_back({a.colour, 0, {}});
  for (int y = 0; y < s.h; ++y) {
    for (int x = 0; x < s.w; ++x) {
      const Rgba c = s.At(x, y);
      for (Area& a : areas) {
        if (!Near(c, a.colour, 3)) continue;
        ++a.pixels;
        Box& b = a.box;
        if (b.x0 < 0 || x < b.x0) b.x0 = x;
        if (x > b.x1) b.x1 = x;
        if (b.y0 < 0) b.y0 = y;
        b.y1 = y;
        break;
      }
    }
  }
  return areas;
}

class ScreenSizesTest : public PagesTest {
 protected:
  void SetUp() override {
    PagesTest::SetUp();
    PlatformInit();
  }

  // Plain pictures at the sizes of the game's own art, each of its own
  // colour, and a line of text in every set the screens read.
  void MakeArt() {
    MenuBackImage = Solid(1024, 768, {230, 230, 230, 255});
    MagicImage = Solid(1024, 768, {0, 128, 128, 255});
    BackImages[1] = Solid(1024, 768, {90, 60, 200, 255});
    LogoImage = Solid(400, 320, {40, 160, 40, 255});
    TalkImage = Solid(380, 112, {250, 250, 0, 255});
    SlotImage = Solid(340, 220, {160, 40, 160, 255});
    NewSlotImage = Solid(200, 28, {250, 120, 0, 255});
    GameImage = Solid(400, 124, {0, 0, 250, 255});
    OverImage = Solid(400, 124, {0, 250, 0, 255});
    ColonImage = Solid(64, 64, {120, 0, 0, 255});
    PhotoImage = Solid(80, 80, {0, 0, 120, 255});
    CupImages[2] = Solid(64, 64, {250, 0, 250, 255});
    Cup[2] = 1;
    Bar2Image = Solid(140, 48, {250, 250, 250, 255});
    BarImage = Solid(200, 70, {200, 0, 100, 255});
    Bar4Image = Solid(230, 56, {100, 200, 0, 255});
    ButtImage = Solid(32, 32, {0, 0, 0, 255});
    VImage = Solid(42, 42, {250, 0, 0, 255});
    HelpPageImage = Solid(900, 460, {0, 90, 250, 255});
    CutsceneImage = Solid(800, 600, {250, 180, 90, 255});
    HeroImage = Solid(40, 60, {250, 200, 200, 255});
    KeyboardImage = Picture(
        20, 16,
        [](int, int) {
          return Rgba{180, 180, 0, 255};
        },
        110);
    LoadBarImage = Picture(
        20, 20,
        [](int, int) {
          return Rgba{0, 0, 250, 255};
        },
        10);
    SensorImage = BoxImage(2, 2);
    BigBoxImage = BoxImage(100, 100);
    FontImage = SolidFont(24);
    for (const char* name :
         {"title", "menu", "player", "options", "magic", "score", "pro", "rare", "other"}) {
      auto set = std::make_shared<TXType>();
      set->name = name;
      for (std::string& line : set->mass) line = "AB CD";
      TextSections.Append(set);
    }
    PlayerName = ProfileNames[1] = "ANN";
    ProfileNames[4] = "BOB";
    for (int row = 1; row <= 10; ++row) {
      HighScoreNames[row] = "ROW";
      HighScoreValues[row] = 1000 * (11 - row);
    }
    RatingTexts[0] = "WELL";
    RatingTexts[1] = RatingTexts[2] = "LINE";
  }

  // The screen at w x h as presented in frame shotAt of those frame()
  // presents (or as left, when it presents fewer). Esc is pressed right after
  // the shot: it ends the dialogs and the logo show's hold.
  Shot Show(const std::function<void()>& frame, int w, int h, int shotAt) {
    Open(w, h);
    ScreenScale = static_cast<float>(w / 1024.0);
    ScreenWidth = 1024;  // the options screen names the resolution
    ScreenHeight = 768;
    InputMode = 3;  // keyboard: no hovering, no game cursor
    LastMouseX = LastMouseY = 5;
    InjectMouseMove(5, 5);
    ClearScreen();
    Shot shot{w, h, {}};
    int presented = 0;
    Hooks().onFrame = [&](int64_t) {
      ++presented;
      if (presented == shotAt) {
        int cw = 0, ch = 0;
        EXPECT_TRUE(ReadCanvas(&shot.rgba, &cw, &ch));
        InjectKey(VK_ESCAPE, true);
      } else if (presented == shotAt + 1) {
        InjectKey(VK_ESCAPE, false);
      }
    };
    frame();
    Hooks().onFrame = nullptr;
    ClearKeys();
    ClearMouse();
    if (shot.rgba.empty()) {
      int cw = 0, ch = 0;
      EXPECT_TRUE(ReadCanvas(&shot.rgba, &cw, &ch));
    }
    EXPECT_EQ(shot.rgba.size(), static_cast<size_t>(w) * h * 4);
    return shot;
  }
};

struct ScreenCase {
  const char* name;
  bool fullBackground;  // its background covers the whole screen
  int shotAt;           // the presented frame to look at
  std::function<void()> frame;
};

// One pass of the frame loop in the mode: the handler, then the present.
std::function<void()> Pass(const char* mode, const std::function<void()>& before = nullptr) {
  return [mode, before] {
    ScreenMode = mode;
    if (before) before();
    RunFramePass();
  };
}

TEST_F(ScreenSizesTest, EveryScreenAtTheSmallerResolutionsIsItsFullSizePictureShrunk) {
  const ScreenCase cases[] = {
      {"logo show", true, 26 + 18 + 10,
       [this] {
         WriteLogo("one.png", {200, 100, 50, 255});
         dir.Write("logo/logo.dat", "one.png 200 100 50\n");
         SetAutoCentreHandles(true);
         PlayLogos();
         SetAutoCentreHandles(false);
       }},
      {"title fading in", true, 1, Pass(MODE_PRETITLE, [] { ScreenFade = 60; })},
      {"title", true, 1, Pass(MODE_TITLE, [] { MenuCursor = 2; })},
      {"profiles", true, 1, Pass(MODE_PLAYERS, [] { MenuCursor = 3; })},
      {"options", true, 1, Pass(MODE_OPTIONS, [] { MenuCursor = 2; })},
      {"cups", true, 1, Pass(MODE_CUPS, [] { ScreenFade = 0; })},
      {"cups, a won cup chosen", true, 1, Pass(MODE_CUPS, [] { ScreenFade = 2; })},
      {"magic room", true, 1, Pass(MODE_MROOM)},
      {"pause menu over the level", false, 1,  // the HUD's bars reach the edges
       Pass(MODE_MAIN,
            [] {
              BackMode = 1;
              // The side panel stands fully in, as the pause leaves it.
              PanelSide = 1;
              PanelSlide = 64;
            })},
      {"game over", true, 1, Pass(MODE_GAMEOVER, [] { ScreenFade = 0; })},
      {"rating page", true, 1, Pass(MODE_RATING)},
      {"help page", false, 1, Pass(MODE_HELP, [] { HelpText = "none"; })},
      {"cutscene page", false, 1, Pass(MODE_CUTSCENE)},
      {"loading screen", true, 1, [] { DrawLoadProgress(50); }},
      {"yes/no question", false, 1, [] { AskYesNo("EXIT GAME?"); }},
      {"name entry", false, 1, [] { AskPlayerName(3); }},
      {"key capture over the options", true, 1,
       [] {
         ScreenMode = MODE_OPTIONS;
         OptionsScreen();
         CaptureKey(Int(280 * ScreenScale), Int(225 * ScreenScale), VK_LEFT);
       }},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Shot> shots;
    for (int w : {1024, 800, 640}) {
      TearDown();
      SetUp();
      MakeArt();
      shots.push_back(Show(c.frame, w, w * 3 / 4, c.shotAt));
    }
    const Shot& full = shots[0];
    // A full-screen background: the colour of the corner on every edge.
    const Rgba bg = c.fullBackground ? full.At(0, 0) : kBlack;
    if (c.fullBackground) {
      EXPECT_FALSE(Near(bg, kBlack, 8)) << "no background at 1024x768";
    }
    const Box big = ContentBox(full, bg);
    ASSERT_GE(big.x0, 0) << "nothing drawn at 1024x768";
    const std::vector<Area> colours = ColourAreas(full, 300);
    for (const Shot& s : shots) {
      SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
      if (c.fullBackground) {
        EXPECT_EQ(EdgePixelsNotOf(s, bg), 0) << "edge pixels off the background";
      }
      // What is drawn over the background scales with the screen. Text
      // spacings are truncated once scaled, so a long line ends a few pixels
      // short.
      const double k = s.w / 1024.0;
      const double slack = 4 + 0.02 * s.w;
      const Box box = ContentBox(s, bg);
      EXPECT_NEAR(box.x0, big.x0 * k, slack);
      EXPECT_NEAR(box.y0, big.y0 * k, slack);
      EXPECT_NEAR(box.x1, big.x1 * k, slack);
      EXPECT_NEAR(box.y1, big.y1 * k, slack);
      EXPECT_LE(ShareUnlike(s, full), 0.03);
      // And so does each piece of art, by its colour: none left behind at
      // its full-size place or size, none missing.
      const std::vector<Area> want = AreasOf(full, colours);
      const std::vector<Area> got = AreasOf(s, colours);
      for (size_t i = 0; i < want.size(); ++i) {
        const Area& w = want[i];
        const Area& g = got[i];
        SCOPED_TRACE(::testing::Message() << "colour (" << w.colour.r << ", " << w.colour.g << ", "
                                          << w.colour.b << ")");
        EXPECT_NEAR(g.pixels, w.pixels * k * k, 0.4 * w.pixels * k * k);
        EXPECT_NEAR(g.box.x0, w.box.x0 * k, slack);
        EXPECT_NEAR(g.box.y0, w.box.y0 * k, slack);
        EXPECT_NEAR(g.box.x1, w.box.x1 * k, slack);
        EXPECT_NEAR(g.box.y1, w.box.y1 * k, slack);
      }
    }
  }
}

}  // namespace
