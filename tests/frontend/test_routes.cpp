// The demo world played level by level through the headless runner: each
// route in tests/routes/ (see support/route.h) plays its level from the
// entry to the exit with a fixed seed, and must show its events by the frames
// it names and end with the counters it names. A broken route says which
// level, which event and frame, and where the hero was then.
#include <dirent.h>

#include <gtest/gtest.h>
#include <filesystem>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/runner_fixture.h"
#include "support/route.h"

namespace {

const std::string kRoutes = std::string(ZALVORA_SOURCE_DIR) + "/tests/routes";

std::vector<std::string> RouteNames() {
  std::vector<std::string> names;
  if (DIR* d = opendir(kRoutes.c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n.size() > 6 && n.substr(n.size() - 6) == ".input")
        names.push_back(n.substr(0, n.size() - 6));
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Trace lines of the runner by frame: "mode level area x y".
std::map<int, std::string> ReadTrace(const std::string& text) {
  std::map<int, std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const size_t blank = line.find(' ');
    if (blank != std::string::npos) out[std::atoi(line.c_str())] = line.substr(blank + 1);
  }
  return out;
}

std::string WhereAt(const std::map<int, std::string>& trace, int frame) {
  auto at = trace.upper_bound(frame);
  if (at == trace.begin()) return "the run had not reached it";
  --at;
  std::istringstream w(at->second);
  std::string mode, level, area, x, y;
  w >> mode >> level >> area >> x >> y;
  return "at frame " + std::to_string(at->first) + ": mode " + mode + ", level " + level +
         ", area " + area + ", hero at (" + x + ", " + y + ")";
}

// Runs the route in `run` and checks its events; returns false (after the
// failures) when a check did not hold. Each message names the route's level.
bool PlayRoute(RunnerUser& run, const Route& r, bool checkEnds) {
  const std::string what = "level " + std::to_string(r.level) + " (" + r.title + ")";
  auto at = [&](int line) { return r.file + ":" + std::to_string(line) + ": " + what; };
  const std::string trace = run.work / "trace.txt";
  std::string args =
      "--start --seed 1 --frames " + std::to_string(r.frames) + " --trace '" + trace + "'";
  // scripts/docs-pictures.sh takes the README's pictures from these runs.
  const char* pictures = std::getenv("ZALVORA_ROUTE_PICTURES");
  if (pictures && *pictures && r.shot >= 0)
    args += " --shot " + std::to_string(r.shot) + "='" + pictures + "/" +
            (r.level < 0 ? "map" : "level" + r.name) + ".png'";
  const int code = run.Run(r.input, args);
  EXPECT_EQ(code, 0) << what << ": the runner failed";
  if (code != 0) return false;
  const std::map<int, std::string> frames = ReadTrace(run.work.Read("trace.txt"));
  bool ok = true;
  for (const RouteCheck& c : r.checks) {
    const int seen = run.EventFrame(c.event);
    if (seen >= 0 && seen <= c.by) continue;
    ok = false;
    ADD_FAILURE() << at(c.line) << ": \"" << c.event << "\" expected by frame " << c.by
                  << (seen < 0 ? std::string(", never seen")
                               : ", seen only at frame " + std::to_string(seen))
                  << "; " << WhereAt(frames, c.by);
  }
  if (!checkEnds) return ok;
  for (const RouteValue& v : r.ends) {
    const std::string got = run.Dump(v.name);
    if (got == v.value) continue;
    ok = false;
    ADD_FAILURE() << at(v.line) << ": " << v.name << " is " << got << " at the end, not " << v.value
                  << "; " << WhereAt(frames, r.frames);
  }
  return ok;
}

class RouteTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RouteTest, PlaysItsLevelFromEntryToExit) {
  const Route r = ReadRoute(kRoutes + "/" + GetParam() + ".input");
  ASSERT_EQ(r.errors, "");
  RunnerUser run(0);
  run.shift = 0;  // a route's frames are the runner's own
  run.WriteProfile(RouteProfile(r));
  PlayRoute(run, r, true);
}

// A game saved on the map resumes there, and the cab that leaves it saves
// the profile at the level it goes to, with g-50 telling that level he comes
// by cab: the next start resumes in the Town.
TEST(MapRoute, ResumesOnTheMapAndItsCabSavesTheLevelItGoesTo) {
  const Route r = ReadRoute(kRoutes + "/-1.input");
  ASSERT_EQ(r.errors, "");
  RunnerUser run(0);
  run.shift = 0;
  run.WriteProfile(RouteProfile(r));
  ASSERT_TRUE(PlayRoute(run, r, false));

  SaveCopy saved;
  ASSERT_TRUE(ReadSaveCopy(run.user / "save/save 1/save 0", &saved));
  ASSERT_EQ(saved.Progress.size(), 1u);
  EXPECT_EQ(saved.Progress[0].LEVEL, 4);
  EXPECT_EQ(saved.Progress[0].LIFE, 3);
  ASSERT_EQ(saved.WorldStates.size(), 1u);
  EXPECT_EQ(saved.WorldStates[0].GLOB[50], 4);
  for (int stage : {1, 2, 3, 4})
    EXPECT_NE(std::count(saved.WorldStates[0].isle.begin(), saved.WorldStates[0].isle.end(), stage),
              0)
        << "stage " << stage << " stays visited";

  ASSERT_EQ(run.Run("", "--start --seed 1 --frames 160"), 0);
  EXPECT_EQ(run.Dump("Level"), "4") << "the next start resumes where the cab went";
}

std::string RouteTestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string n = "Level" + (info.param[0] == '-' ? "Minus" + info.param.substr(1) : info.param);
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(DemoWorld, RouteTest, ::testing::ValuesIn(RouteNames()), RouteTestName);

// A first start, then each route in its own run of the game on the same
// user folder: every run resumes the profile the run before saved as the
// next level loaded (a run ends as if the process were stopped, without a
// save of its own), so each level starts from what the levels before left.
TEST(DemoWorldWhole, FromAFirstStartToTheEnd) {
  RunnerUser run(0);
  run.shift = 0;
  std::filesystem::remove_all(run.user / "save/save 1");
  ASSERT_EQ(
      run.Run(kFirstStartInput, "--start --seed 1 --frames " + std::to_string(kFirstStartFrames)),
      0);
  ASSERT_GE(run.EventFrame("level 1"), 0) << "the first start asks the name and plays level 1";
  ASSERT_TRUE(run.HasEvent("save"));

  SaveCopy profile;
  for (const char* name : kWorldOrder) {
    const Route r = ReadRoute(kRoutes + "/" + name + ".input");
    ASSERT_EQ(r.errors, "");
    ASSERT_TRUE(ReadSaveCopy(run.user / "save/save 1/save 0", &profile)) << "before route " << name;
    ASSERT_EQ(profile.PlayerName, "Hero");
    ASSERT_EQ(profile.Progress.size(), 1u);
    ASSERT_EQ(profile.Progress[0].LEVEL, r.level)
        << "the profile resumes where route " << name << " begins";
    ASSERT_TRUE(PlayRoute(run, r, false)) << "the world stops at route " << name;
  }

  // The end: the last cup won and kept, the run's score in the high-score
  // table under the player's name.
  ASSERT_TRUE(ReadSaveCopy(run.user / "save/save 1/save 0", &profile));
  EXPECT_EQ(profile.Cup[25], 1) << "the Peak's cup";
  const std::string table = run.user.Read("save/HiScore.dat");
  HiScoreNameTable names;
  HiScoreValueTable values{};
  ASSERT_TRUE(
      ParseHiScores(reinterpret_cast<const uint8_t*>(table.data()), table.size(), &names, &values));
  int row = 1;
  while (row <= 10 && names[row] != "Hero") ++row;
  ASSERT_LE(row, 10) << "the run's row in the high scores";
  EXPECT_GT(values[row], 0);
}

}  // namespace
