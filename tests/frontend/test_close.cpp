// The window's close control through the runner: refused it keeps playing;
// confirmed, from the frame loop or from inside a dialog, it saves, writes
// the options and ends with exit code 0 before the frame limit.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <map>

#include "frontend/runner_fixture.h"

namespace {

constexpr int kFrameLimit = 300;

struct CloseCase {
  const char* what;
  int fullScreen;
  bool start;         // --start: straight into play
  const char* input;  // the input script
  bool quits;         // ended by the quit path before the frame limit
  const char* mode;   // ScreenMode at the end
  bool systemBox;     // "Exit from the Game?" was asked
  bool question;      // the game's own question opened ("win 2")
};

// Start-up shows the loading bar in frames 1 to 7; the title menu is up from
// frame 52 (pretitle fades in over 44 frames). With --start the level's own
// loading screen runs until about frame 80 (loading screens look for no close
// request), so the cases in play act from frame 120.
TEST(CloseRequest, RefusedKeepsPlayingConfirmedSavesAndExits) {
  const CloseCase cases[] = {
      {"full screen, answered no in play", 1, true, "120 close\n125 key-tap 78\n", false, "game",
       false, true},
      {"windowed, cancelled in play", 0, true, "10 answer cancel\n120 close\n", false, "game", true,
       false},
      {"full screen, yes in play", 1, true, "120 close\n125 key-tap 89\n", true, "game", false,
       true},
      {"windowed, OK in play", 0, true, "120 close\n", true, "game", true, false},
      // The title's own exit question is open when the close comes: a second
      // question opens inside it, and its yes ends the program from there.
      {"full screen, yes inside the exit question", 1, false,
       "60 key-tap 38\n62 key-tap 13\n70 close\n75 key-tap 89\n", true, "title", false, true},
      {"windowed, OK inside the exit question", 0, false,
       "60 key-tap 38\n62 key-tap 13\n70 close\n", true, "title", true, true},
      {"full screen, no inside the exit question", 1, false,
       "60 key-tap 38\n62 key-tap 13\n70 close\n75 key-tap 78\n80 key-tap 78\n", false, "title",
       false, true},
      // Once the window went inactive nobody is asked.
      {"inactive window", 1, true, "120 suspend\n130 close\n", true, "main", false, false},
      {"the title's exit row", 1, false, "60 key-tap 38\n62 key-tap 13\n70 key-tap 89\n", true,
       "title", false, true},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.what);
    RunnerUser run(c.fullScreen);
    std::string args = "--frames " + std::to_string(kFrameLimit) + (c.start ? " --start" : "");
    ASSERT_EQ(run.Run(c.input, args), 0);
    int frames = std::atoi(run.Dump("frames").c_str());
    EXPECT_EQ(frames < kFrameLimit, c.quits) << frames;
    EXPECT_EQ(run.Dump("ScreenMode"), "\"" + std::string(c.mode) + "\"");
    EXPECT_EQ(run.HasEvent("notice Exit from the Game?"), c.systemBox);
    EXPECT_EQ(run.HasEvent("sfx win 2"), c.question);
    EXPECT_EQ(run.OptionsRewritten(), c.quits);
    if (c.start) {
      // The level load saves once; a quit saves the profile again. (An inode
      // can be reused by the next atomic write, so count saves instead.)
      EXPECT_EQ(run.SaveCount(), c.quits ? 2 : 1);
    } else {
      EXPECT_EQ(run.HiScoresRewritten(), c.quits);
    }
  }
}

// Every file of the per-user folder with its bytes, by relative path.
std::map<std::string, std::string> UserFiles(const RunnerUser& run) {
  std::map<std::string, std::string> files;
  const std::filesystem::path root = run.user.Path();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::string rel = std::filesystem::relative(entry.path(), root).string();
    files[rel] = run.user.Read(rel);
  }
  return files;
}

// A logout, a shutdown, `kill` or Ctrl+C quits without a question: the
// profile and the options are written exactly as a confirmed close writes
// them, and the exit code is 0.
TEST(QuitSignal, SavesAsAConfirmedCloseWithoutAskingAndExitsZero) {
  const std::string args = "--frames " + std::to_string(kFrameLimit) + " --start";
  RunnerUser confirmed(0);
  ASSERT_EQ(confirmed.Run("120 close\n", args), 0);
  ASSERT_TRUE(confirmed.OptionsRewritten());
  const std::map<std::string, std::string> expected = UserFiles(confirmed);

  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    for (int fullScreen : {0, 1}) {
      SCOPED_TRACE("signal " + std::to_string(signal) + (fullScreen ? ", full screen" : ""));
      RunnerUser run(fullScreen);
      ASSERT_EQ(run.Run("120 signal " + std::to_string(signal) + "\n", args), 0);
      EXPECT_LT(std::atoi(run.Dump("frames").c_str()), kFrameLimit);
      EXPECT_FALSE(run.HasEvent("notice Exit from the Game?"));
      EXPECT_FALSE(run.HasEvent("sfx win 2"));
      EXPECT_TRUE(run.OptionsRewritten());
      EXPECT_EQ(run.SaveCount(), 2);
      if (fullScreen == 0) {
        EXPECT_EQ(UserFiles(run), expected);
      }
    }
  }
}

}  // namespace
