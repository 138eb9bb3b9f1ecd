// Start-up: the per-user folder, the resource catalogue, the loading bar and
// the whole sequence from launch to the first screen through the runner.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/resets.h"
#include "core/runner.h"
#include "core/startup.h"
#include "platform/platform.h"
#include "support/logo_show.h"
#include "support/temp_folder.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// ---------------------------------------------------------------------------
// The per-user folder
// ---------------------------------------------------------------------------

// Sets or unsets the three variables for one test and puts them back after.
class Environment {
 public:
  Environment() {
    for (const char* name : kNames) {
      const char* v = getenv(name);
      saved_[name] = v ? std::optional<std::string>(v) : std::nullopt;
    }
  }
  ~Environment() {
    for (const auto& [name, v] : saved_) Set(name.c_str(), v);
    UserFolderOverride.clear();
  }
  static void Set(const char* name, const std::optional<std::string>& v) {
    if (v)
      setenv(name, v->c_str(), 1);
    else
      unsetenv(name);
  }
  static constexpr const char* kNames[] = {"APPDATA", "XDG_DATA_HOME", "HOME"};

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

struct DataPathCase {
  const char* what;
  std::optional<std::string> appData, xdg, home;
  std::string override;
  std::string expected;
};

TEST(DataPath, FollowsTheEnvironmentAndNeverTheRoot) {
  const std::nullopt_t none = std::nullopt;
  const DataPathCase cases[] = {
      {"APPDATA first", "/a", "/x", "/h", "", "/a/Orvelle/Zalvora/"},
      {"empty APPDATA", "", "/x", "/h", "", "/x/Orvelle/Zalvora/"},
      {"no APPDATA", none, "/x", "/h", "", "/x/Orvelle/Zalvora/"},
      {"relative XDG", none, "share", "/h", "", "/h/.local/share/Orvelle/Zalvora/"},
      {"empty XDG", none, "", "/h", "", "/h/.local/share/Orvelle/Zalvora/"},
      {"only HOME", none, none, "/h", "", "/h/.local/share/Orvelle/Zalvora/"},
      {"nothing", none, none, none, "", ""},
      {"relative XDG, no HOME", none, "share", none, "", ""},
      {"empty everything", "", "", "", "", ""},
      {"override wins", "/a", "/x", "/h", "/tmp/u", "/tmp/u/"},
      {"override keeps its slash", none, none, none, "/tmp/u/", "/tmp/u/"},
  };
  for (const DataPathCase& c : cases) {
    SCOPED_TRACE(c.what);
    Environment env;
    Environment::Set("APPDATA", c.appData);
    Environment::Set("XDG_DATA_HOME", c.xdg);
    Environment::Set("HOME", c.home);
    UserFolderOverride = c.override;
    EXPECT_EQ(ChooseDataPath(), c.expected);
  }
}

// ---------------------------------------------------------------------------
// The catalogue
// ---------------------------------------------------------------------------

std::set<std::string> ManifestNames() {
  std::ifstream in(std::string(ZALVORA_SOURCE_DIR) + "/assets/manifest.txt");
  std::set<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    names.insert(line.substr(0, line.find('\t')));
  }
  return names;
}

TEST(Catalogue, EveryPictureAndSoundIsABuiltinName) {
  const std::set<std::string> manifest = ManifestNames();
  ASSERT_FALSE(manifest.empty());
  for (const CataloguePicture& p : PictureCatalogue())
    EXPECT_TRUE(manifest.count(p.name)) << p.name;
  std::span<const char* const> sounds = BuiltinSoundNames();
  ASSERT_EQ(sounds.size(), 45u);
  for (size_t slot = 1; slot < sounds.size(); ++slot)
    EXPECT_TRUE(manifest.count(sounds[slot])) << slot;
  EXPECT_EQ(std::set<std::string>(sounds.begin() + 1, sounds.end()).size(), 44u);
}

TEST(Catalogue, FillsEverySlotOnceAndLeavesTheFourEffectGapsEmpty) {
  std::map<const TImagePtr*, int> fills;
  for (const CataloguePicture& p : PictureCatalogue()) ++fills[p.target];
  for (const auto& [target, n] : fills) EXPECT_EQ(n, 1);
  for (int slot = 0; slot <= 30; ++slot) {
    bool gap = slot == 9 || slot == 17 || slot == 18 || slot == 29;
    EXPECT_EQ(fills.count(&PfxImages[slot]), gap ? 0u : 1u) << slot;
  }
  // The mask turns black once, right after the key-cap strip.
  std::span<const CataloguePicture> rows = PictureCatalogue();
  int switches = 0;
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].mask == rows[i - 1].mask) continue;
    ++switches;
    EXPECT_STREQ(rows[i - 1].name, "draw\\keyboard.jpg");
    EXPECT_STREQ(rows[i].name, "draw\\bar.png");
  }
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(rows.back().mask, MASK_BLACK);
}

// Pictures not generated yet are not registered; the rest must land in
// their slots with their layout.
TEST(Catalogue, LoadsEachStepIntoItsSlotsWithTheirLayout) {
  ResetStartupState();
  RegisterBuiltinFiles();
  PlatformInit();
  SetAutoCentreHandles(true);
  for (int step : {10, 12, 14, 15, 16}) LoadCataloguePictures(step);
  int loaded = 0;
  for (const CataloguePicture& p : PictureCatalogue()) {
    SCOPED_TRACE(p.name);
    const uint8_t* data = nullptr;
    size_t size = 0;
    if (!FindEmbeddedFile(p.name, &data, &size)) {
      EXPECT_FALSE(*p.target);
      continue;
    }
    ++loaded;
    ASSERT_TRUE(*p.target);
    EXPECT_EQ(ImageCellCount(*p.target), p.cells);
    if (p.cells > 1) {
      EXPECT_EQ(ImageCellWidth(*p.target), p.w);
      EXPECT_EQ(ImageCellHeight(*p.target), p.h);
    }
    float hx = p.cornerHandle ? 1.0f : ImageCellWidth(*p.target) / 2;
    EXPECT_NEAR(ImageAnchorX(*p.target), hx, 0.5);
  }
  EXPECT_GT(loaded, 0);
  for (int gap : {9, 17, 18, 29}) EXPECT_FALSE(PfxImages[gap]);
  ResetStartupState();
}

TEST(Catalogue, SoundsFillSlotsOneToFortyFourAndTheTwoTunes) {
  ResetStartupState();
  RegisterBuiltinFiles();
  PlatformInit();
  LoadBuiltinSounds();
  EXPECT_FALSE(Sounds[0]);
  EXPECT_FALSE(Sounds[45]);
  for (int slot = 1; slot <= 44; ++slot) EXPECT_TRUE(Sounds[slot]) << slot;
  EXPECT_TRUE(Music[0]);
  EXPECT_TRUE(Music[1]);
  for (int slot = 2; slot <= 20; ++slot) EXPECT_FALSE(Music[slot]) << slot;
  ResetStartupState();
}

TEST(LoadingBar, AdvancesByItsStepsPresentsEachAndStopsAtOneHundred) {
  ResetStartupState();
  PlatformInit();
  std::vector<int> shown;
  for (int step : {0, 10, 20, 20, 20, 20, 10, 20, 75}) {
    int64_t frame = FrameCount();
    DrawLoadProgress(step);
    EXPECT_EQ(FrameCount(), frame + 1);
    shown.push_back(LoadProgress);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 10, 30, 50, 70, 90, 100, 100, 100}));
  ResetStartupState();
}

// ---------------------------------------------------------------------------
// The whole start-up
// ---------------------------------------------------------------------------

// A minimal installation: an empty "lang" folder, an empty "cup" folder and
// one base world with nothing but its "data.pak".
struct Install {
  TempFolder install;
  TempFolder user;
  Install() {
    mkdir((install / "lang").c_str(), 0777);
    mkdir((install / "cup").c_str(), 0777);
    install.Write("world/base/data.pak", "0\nTest World\n");
  }
};

int RunRunner(const Install& in, const std::string& args) {
  std::string cmd = std::string("'") + ZALVORA_HEADLESS_EXE + "' --install '" + in.install.Path() +
                    "' --user '" + in.user.Path() + "' " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A number or string value of the dump, as text ("" when absent).
std::string DumpValue(const std::string& json, const std::string& name) {
  size_t at = json.find("\"" + name + "\": ");
  if (at == std::string::npos) return "";
  at += name.size() + 4;
  size_t end = json.find_first_of(",}", at);
  return json.substr(at, end - at);
}

TEST(StartupRun, LoadingBarThenPretitleThenAQuitWithExitCodeZero) {
  Install in;
  // Frames 1 to 26 are the logo show of an installation without a logo
  // list (blank frames), frames 1 to 7 after it the loading screen; frame 8
  // after it is the name entry of the free profile slot, which Enter ends.
  in.install.Write("enter.txt", ShiftInputFrames("9 key-tap 13\n"));
  std::vector<std::string> bar, mode;
  for (int frames = 1; frames <= 9; ++frames) {
    ASSERT_EQ(RunRunner(in, "--frames " + std::to_string(frames + kEmptyLogoShowFrames) +
                                " --input '" + (in.install / "enter.txt") + "' --dump '" +
                                (in.user / "dump.json") + "'"),
              0);
    std::string json = in.user.Read("dump.json");
    bar.push_back(DumpValue(json, "LoadProgress"));
    mode.push_back(DumpValue(json, "ScreenMode"));
  }
  EXPECT_EQ(bar,
            (std::vector<std::string>{"0", "10", "30", "50", "70", "90", "100", "100", "100"}));
  EXPECT_EQ(mode.front(), "\"\"");
  EXPECT_EQ(mode[7], "\"\"");
  EXPECT_EQ(mode.back(), "\"pretitle\"");

  // A first run, then the window's close control at frame 20, confirmed
  // with Y (full screen asks in the game's own dialog). A name is typed for
  // the empty profile slot, whose entry opens after the loading bar.
  Install run;
  run.install.Write("input.txt", ShiftInputFrames("9 type Hero\n20 close\n22 key-tap 89\n"));
  ASSERT_EQ(RunRunner(run, "--input '" + (run.install / "input.txt") + "' --events '" +
                               (run.install / "events.txt") + "'"),
            0);
  std::istringstream events(run.install.Read("events.txt"));
  std::string line, firstMode;
  while (std::getline(events, line)) {
    size_t at = line.find(" mode ");
    if (at != std::string::npos) {
      firstMode = line.substr(at + 1);
      break;
    }
  }
  EXPECT_EQ(firstMode, "mode pretitle");

  // The options file of a first run holds the fourteen defaults.
  const int32_t defaults[14] = {50, 1, 1, 1, 37, 39, 38, 40, 1, 1, 2, 1, 2, 1};
  EXPECT_EQ(run.user.Read("options.dat"),
            std::string(reinterpret_cast<const char*>(defaults), sizeof defaults));
}

// Inside a running game a second MainInit or GameMain returns at once.
std::string gChildInstall, gChildUser;

void RunStartupAndCallAgain(const std::string& install, const std::string& user) {
  // The game ends the process itself: remove the child's folders then.
  gChildInstall = install;
  gChildUser = user;
  std::atexit([] {
    DeleteDirectory(gChildInstall);
    DeleteDirectory(gChildUser);
  });
  ChangeDirectory(install);
  UserFolderOverride = user;
  Hooks().onFrame = [](int64_t frame) {
    // Enter ends the name entry of the free slot (its first frame is 8
    // after the logo show); Y confirms the close below in the game's own
    // question.
    const int64_t shown = frame - kEmptyLogoShowFrames;
    if (shown == 8) {
      InjectKey(VK_RETURN, true);
      InjectKey(VK_RETURN, false);
    }
    if (shown > 10) {
      InjectKey('Y', true);
      InjectKey('Y', false);
    }
    if (shown != 10) return;
    std::string mode = ScreenMode;
    MainInit();
    GameMain();
    std::fprintf(stderr, "again: frames %lld mode %s\n",
                 static_cast<long long>(FrameCount() - frame), mode.c_str());
    // What start-up left behind, for the parent to check.
    std::fprintf(stderr, "title %s; saving %d; remembered %d,%d; pointer %d,%d; cursor %g,%g\n",
                 WindowTitle().c_str(), Loaded, LastMouseX, LastMouseY, MousePosX(), MousePosY(),
                 ImageAnchorX(CursorImage), ImageAnchorY(CursorImage));
    InjectClose();
  };
  MainInit();
}

TEST(StartupDeathTest, SecondMainInitOrGameMainDoesNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Install in;
  EXPECT_EXIT(RunStartupAndCallAgain(in.install.Path(), in.user.Path()),
              ::testing::ExitedWithCode(0),
              "again: frames 0 mode pretitle\ntitle Zalvora \\(English\\); saving 1; "
              "remembered 512,420; pointer 512,420; cursor 1,1");
}

}  // namespace
