// The frame in which the hero touches a coin, through the headless runner:
// the demo installation with a first level whose hero starts on a coin.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/logo_show.h"
#include "support/temp_folder.h"
#include "worldc.h"

namespace {

const char* kCoinLevel =
    "area y=232 size=1024 name=\"Coins\"\n"
    "wall 5 128 968 count=4 dx=256\n"
    "item start 300 880\n"
    "item coin 300 907\n"  // where the start puts the hero
    "item coin 800 907\n";

struct CoinInstall {
  TempFolder install;
  TempFolder user;
  CoinInstall() {
    const std::string built = ZALVORA_BUILD_DIR;
    for (const char* folder : {"world", "lang", "cup"})
      EXPECT_TRUE(CopyDirectory(built + "/" + folder, install / folder));
    WcDiag d;
    Bytes level = WcCompileLevelText(kCoinLevel, "levels/1.txt", d);
    EXPECT_TRUE(d.errors.empty());
    install.Write("world/meadow/level/1.lvl", std::string(level.begin(), level.end()));
  }
  // Runs the game to the end of frame `frames` (counted from the end of the
  // logo show, support/logo_show.h); the dump and the events stay in the
  // user folder.
  int Run(int frames) const {
    // The first run asks for the player's name once the loading is done
    // (frame 8): Enter takes the default name.
    user.Write("input.txt", ShiftInputFrames("9 key-tap 13\n"));
    std::string cmd = std::string("'") + ZALVORA_HEADLESS_EXE + "' --install '" + install.Path() +
                      "' --input '" + (user / "input.txt") + "' --user '" +
                      (user / "run" + std::to_string(frames)) + "' --seed 7 --start --frames " +
                      std::to_string(frames + kEmptyLogoShowFrames) + " --dump '" +
                      (user / "dump.json") + "' --events '" + (user / "events.txt") +
                      "' >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

// A number of the dump as text ("" when absent).
std::string DumpValue(const std::string& json, const std::string& name) {
  size_t at = json.find("\"" + name + "\": ");
  if (at == std::string::npos) return "";
  at += name.size() + 4;
  return json.substr(at, json.find_first_of(",}", at) - at);
}

int DumpInt(const std::string& json, const std::string& name) {
  return std::atoi(DumpValue(json, name).c_str());
}

// Element i of an array of the dump.
int DumpArrayInt(const std::string& json, const std::string& name, int i) {
  size_t at = json.find("\"" + name + "\": [");
  if (at == std::string::npos) return -1;
  std::istringstream in(json.substr(at + name.size() + 5));
  int v = -1;
  char comma;
  for (int k = 0; k <= i; ++k) {
    in >> v;
    in >> comma;
  }
  return v;
}

// The frame number of the first event line equal to text (counted as Run
// counts them); -1 when none.
int EventFrame(const std::string& events, const std::string& text) {
  std::istringstream in(events);
  std::string line;
  while (std::getline(in, line)) {
    size_t blank = line.find(' ');
    if (blank != std::string::npos && line.substr(blank + 1) == text)
      return UnshiftedFrame(std::atoi(line.c_str()));
  }
  return -1;
}

bool HasEventStarting(const std::string& events, const std::string& prefix) {
  return events.find(" " + prefix) != std::string::npos;
}

TEST(ItemsRun, TheCoinFrameCountsScoresRemovesTheTemplateSparklesAndSounds) {
  CoinInstall in;
  ASSERT_EQ(in.Run(150), 0);
  std::string events = in.user.Read("events.txt");
  ASSERT_NE(EventFrame(events, "mode game"), -1) << events;
  ASSERT_TRUE(HasEventStarting(events, "area ")) << events;
  int coinFrame = EventFrame(events, "sfx coin");
  ASSERT_NE(coinFrame, -1) << events;
  EXPECT_FALSE(HasEventStarting(events, "sfx 1 up"));

  // The dumps around the coin: the last frame without it and the first with it.
  std::string before, after;
  for (int frames = coinFrame - 1; frames <= coinFrame + 2 && after.empty(); ++frames) {
    ASSERT_EQ(in.Run(frames), 0);
    std::string json = in.user.Read("dump.json");
    if (DumpInt(json, "Treasure") == 0)
      before = json;
    else
      after = json;
  }
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(DumpInt(after, "Treasure"), 1);
  EXPECT_EQ(DumpArrayInt(after, "ProfileStats", 6) - DumpArrayInt(before, "ProfileStats", 6), 1);
  int gained = DumpInt(after, "Score") - DumpInt(before, "Score");
  EXPECT_GE(gained, 500);
  EXPECT_LE(gained, 2500);
  EXPECT_EQ(gained % 100, 0);
  EXPECT_EQ(DumpInt(after, "ItemTemplates"), DumpInt(before, "ItemTemplates") - 1);
  EXPECT_EQ(DumpInt(after, "ItemList"), DumpInt(before, "ItemList") - 1);
  // Seven sparkles (particles stay until their own update removes them).
  EXPECT_EQ(DumpInt(after, "ParticleList"), DumpInt(before, "ParticleList") + 7);
  EXPECT_EQ(DumpInt(after, "Life"), DumpInt(before, "Life"));
}

}  // namespace
