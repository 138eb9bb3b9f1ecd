// The logo show at start-up and a cutscene page in play, through the
// headless runner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/runner_fixture.h"
#include "support/gfx_fixtures.h"

namespace {

// The colour of canvas pixel (x, y) of a shot; a = -1 when it cannot be read.
Rgba ShotPixel(const std::string& path, int x, int y) {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (!DecodeTestPngFile(path, &w, &h, &rgba) || x >= w || y >= h) return {0, 0, 0, -1};
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
  return {p[0], p[1], p[2], 255};
}

// The installation's list: two logos on their own colours, each held for
// 5000 ms from its load (26 + 18 + 283 + 18 frames), and 26 blank frames to
// end the show; only then the loading bar and the title.
TEST(LogoShowRun, StartUpShowsBothLogosThenTheTitle) {
  RunnerUser run(1);
  run.WithLogoShow();
  const std::string first = run.work / "first.png", second = run.work / "second.png";
  const std::string blank = run.work / "blank.png";
  ASSERT_EQ(run.Run("", "--frames 850 --shot 200=" + first + " --shot 545=" + second +
                            " --shot 700=" + blank),
            0);
  EXPECT_TRUE(SameColor(ShotPixel(first, 4, 4), {246, 246, 240, 255}, 2));
  EXPECT_TRUE(SameColor(ShotPixel(second, 4, 4), {120, 190, 240, 255}, 2));
  EXPECT_TRUE(SameColor(ShotPixel(blank, 4, 4), {0, 0, 0, 255}));
  const int pretitle = run.EventFrame("mode pretitle");
  EXPECT_GT(pretitle, 3 * 26 + 2 * (18 + 283 + 18));
  EXPECT_GT(run.EventFrame("mode title", pretitle), pretitle);
}

// A level whose first frame shows cutscene 1 of the demo world.
const char* kSceneLevel =
    "itemset 1\n"
    "script main\n"
    "if l-1 = 0\n"
    "l-1 = 1\n"
    "scene 1\n"
    "end if\n"
    "end\n"
    "area y=232 size=1024 name=\"Scene\"\n"
    "wall 5 128 968 count=4 dx=256\n"
    "item start 300 880\n";

TEST(CutsceneRun, ASceneLineShowsItsPageAndSpaceReturnsToPlay) {
  RunnerUser run(1);
  run.OwnLevel(1, kSceneLevel);
  const std::string page = run.work / "page.png";
  ASSERT_EQ(run.Run("200 key-tap 32\n", "--start --frames 260 --shot 190=" + page), 0);
  const int game = run.EventFrame("mode game");
  ASSERT_GT(game, 0);
  const int scene = run.EventFrame("mode cutscene", game);
  EXPECT_GE(scene, game);
  EXPECT_LT(scene, 200);
  EXPECT_EQ(run.EventFrame("mode game", scene + 1), 200);
  EXPECT_EQ(run.EventFrame("mode cutscene", scene + 1), -1) << "shown once";
  EXPECT_EQ(run.Dump("ScreenMode"), "\"game\"");
  // The page's picture (the dusk sky of the demo's cutscene 1) fills the
  // screen; play draws the level's sky there.
  const Rgba sky = ShotPixel(page, 512, 20);
  EXPECT_LT(sky.r, 90);
  EXPECT_LT(sky.g, 90);
}

// A window close asks "EXIT GAME?" (full screen) during the logo show and
// on a page as everywhere, and Y ends the program at once.
TEST(PagesRun, AWindowCloseIsAnsweredDuringTheLogoShowAndOnAPage) {
  {
    RunnerUser run(1);
    run.WithLogoShow();
    ASSERT_EQ(run.Run("100 close\n110 key-tap 89\n", "--frames 900"), 0);
    EXPECT_LT(std::atoi(run.Dump("frames").c_str()), 200);
    EXPECT_EQ(run.EventFrame("mode pretitle"), -1);
  }
  {
    RunnerUser run(1);
    run.OwnLevel(1, kSceneLevel);
    ASSERT_EQ(run.Run("200 close\n210 key-tap 89\n", "--start --frames 400"), 0);
    EXPECT_LT(std::atoi(run.Dump("frames").c_str()), 300);
    EXPECT_GT(run.EventFrame("mode cutscene"), 0);
    EXPECT_EQ(run.EventFrame("mode game", run.EventFrame("mode cutscene") + 1), -1);
    EXPECT_GT(run.SaveCount(), 1) << "the close saved the game";
  }
}

}  // namespace
