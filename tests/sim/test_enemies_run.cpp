// Enemies in play through the headless runner: the demo installation with a
// first level of its own, where the hero drops onto a stompable enemy and a
// walker then walks into him.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "frontend/runner_fixture.h"
#include "platform/platform.h"
#include "support/logo_show.h"
#include "support/route.h"
#include "support/temp_folder.h"
#include "worldc.h"

namespace {

// The hero drops onto the still stomper at x 300; the walker between him and
// the left wall walks into him; then he walks right over a pad into the
// second area and over its pad back into the first, which is entered anew.
const char* kEnemyLevel =
    "type 1 ai=0 name=slime shot=0 coll=4 hp=1\n"
    "type 2 ai=1 name=slime shot=0 coll=2 hp=1\n"
    "area y=232 size=1024 name=\"Critters\"\n"
    "wall 5 128 968 count=4 dx=256\n"
    "wall 1 40 904\n"
    "item start 300 700\n"
    "enemy 1 300 916\n"
    "enemy 2 150 916\n"
    "item autotelepad 700 912 id=1\n"
    "item autotelepad 900 912 id=2\n"
    "area name=\"Beyond\"\n"
    "wall 5 128 968 count=4 dx=256\n"
    "item autotelepad 300 912 id=1\n"
    "item autotelepad 600 912 id=2\n";

struct EnemyInstall {
  TempFolder install;
  TempFolder user;
  EnemyInstall() {
    const std::string built = ZALVORA_BUILD_DIR;
    for (const char* folder : {"world", "lang", "cup"})
      EXPECT_TRUE(CopyDirectory(built + "/" + folder, install / folder));
    WcDiag d;
    Bytes level = WcCompileLevelText(kEnemyLevel, "levels/1.txt", d);
    EXPECT_TRUE(d.errors.empty());
    install.Write("world/meadow/level/1.lvl", std::string(level.begin(), level.end()));
  }
  // Frames count from the end of the logo show (support/logo_show.h).
  int Run(int frames) const {
    // The default name on the first run, then a walk to the right.
    user.Write("input.txt", ShiftInputFrames("9 key-tap 13\n450 key-down 39\n"));
    std::string cmd =
        std::string("'") + ZALVORA_HEADLESS_EXE + "' --install '" + install.Path() + "' --input '" +
        (user / "input.txt") + "' --user '" + (user / "run") + "' --seed 7 --start --frames " +
        std::to_string(frames + kEmptyLogoShowFrames) + " --dump '" + (user / "dump.json") +
        "' --events '" + (user / "events.txt") + "' >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Dump(const std::string& name) const {
    std::string json = user.Read("dump.json");
    size_t at = json.find("\"" + name + "\": ");
    if (at == std::string::npos) return -1;
    return std::atoi(json.c_str() + at + name.size() + 4);
  }
};

TEST(EnemiesRun, TheStompedStaysDeadAfterTheAreaIsEnteredAgainAndTheWalkerHurts) {
  EnemyInstall in;
  ASSERT_EQ(in.Run(900), 0);
  const std::string events = in.user.Read("events.txt");
  ASSERT_NE(events.find(" mode game"), std::string::npos) << events;
  EXPECT_NE(events.find(" sfx list"), std::string::npos) << "the stomp";
  EXPECT_NE(events.find(" sfx fall"), std::string::npos) << "it fell out of the level";
  EXPECT_LT(in.Dump("HeroHp"), 70) << "the walker reached him";
  EXPECT_NE(events.find(" sfx over"), std::string::npos);
  const size_t there = events.find(" area 2\n");
  ASSERT_NE(there, std::string::npos) << events;
  EXPECT_NE(events.find(" area 1\n", there), std::string::npos) << events;
  EXPECT_EQ(in.Dump("CurrentArea"), 1);
  // The new entry built the walker alone: the stomped one's template is gone.
  EXPECT_EQ(in.Dump("EnemyTemplates"), 1);
  EXPECT_EQ(in.Dump("EnemyList"), 1);
}

// The Lake's route as far as the door to the deep lake; then the hero waits
// on the dock while the pike leaps from the deep, far out beyond the area
// and back, again and again.
TEST(EnemiesRun, ThePikeStillLeapsInTheLakeAfterTenThousandFrames) {
  const Route r = ReadRoute(std::string(ZALVORA_SOURCE_DIR) + "/tests/routes/3.input");
  ASSERT_EQ(r.errors, "");
  std::istringstream lines(r.input);
  std::string input, line;
  while (std::getline(lines, line))
    if (line.empty() || line[0] == '#' || std::atoi(line.c_str()) <= 648) input += line + "\n";
  RunnerUser run(0);
  run.shift = 0;
  run.WriteProfile(RouteProfile(r));
  ASSERT_EQ(run.Run(input, "--start --seed 1 --frames 10700"), 0);
  const std::string events = "\n" + run.work.Read("events.txt");
  int leaps = 0;
  for (size_t at = 0; (at = events.find(" sfx bulp\n", at)) != std::string::npos; ++at) ++leaps;
  EXPECT_GT(leaps, 40) << "one leap every couple of hundred frames";
  EXPECT_EQ(run.Dump("Level"), "3");
  EXPECT_EQ(run.Dump("CurrentArea"), "2") << "on the dock of the deep lake";
  EXPECT_EQ(run.Dump("HeroHide"), "0");
  EXPECT_EQ(run.Dump("EnemyList"), "4") << "two crabs, the fish and the pike";
}

}  // namespace
