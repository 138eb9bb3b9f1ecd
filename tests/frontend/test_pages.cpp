// The logo show and the three pages that interrupt play, drawn into a real
// canvas on the virtual clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/kinds.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "render/scene_fixture.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "support/temp_folder.h"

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

  TempFolder dir;
  std::string oldDir;
};

// What the show presented, frame by frame: the time, the load time of the
// logo and two pixels, a corner (the fill) and the centre (the logo).
struct ShownFrame {
  int32_t ms;
  int32_t logoClock;
  Rgba corner, centre;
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
      shown.push_back({TimeMs(), LogoClock, Pixel(2, 2), Pixel(320, 240)});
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
  // A 40x40 logo: its centre square of the colour (r, g, b), red elsewhere.
  void WriteLogo(const std::string& name, const Rgba& key) {
    std::vector<Rgba> px;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        px.push_back(x >= 10 && x < 30 && y >= 10 && y < 30 ? key : kRed);
    std::vector<uint8_t> png = RgbaPng(40, 40, px);
    dir.Write("logo/" + name, std::string(png.begin(), png.end()));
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
  EXPECT_TRUE(SameColor(shown[in + kFade - 1].corner, colour, 2));
  // The hold: the fill and the logo untinted, until 5000 ms after the load.
  const ShownFrame& lastHeld = shown[in + kFade + kHold - 1];
  EXPECT_TRUE(SameColor(lastHeld.corner, colour, 2));
  EXPECT_LE(lastHeld.ms - lastHeld.logoClock, 5000 + 17);
  EXPECT_GT(shown[in + kFade + kHold].ms - lastHeld.logoClock, 5000);
  // A picture that does not load shows its colour alone, as long.
  const size_t second = 2 * kBlank + kLogo;
  EXPECT_TRUE(SameColor(shown[second + kFade + 100].corner, {0, 0, 200, 255}, 2));
  EXPECT_TRUE(SameColor(shown[second + kFade + 100].centre, {0, 0, 200, 255}, 2));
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

}  // namespace
