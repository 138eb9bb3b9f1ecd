// Random play through the headless runner: a first start through the name
// dialog and the title into play, then every level of the demo world from a
// profile that resumes there, each under a few thousand frames of seeded
// random input. The game must neither crash nor stop, and every file it
// saved must read back. ZALVORA_SOAK_FRAMES sets the frames of each run and
// the test then prints frames, starts, saves, levels and peak memory
// (scripts/soak.sh); ZALVORA_SOAK_PLAY_ONLY=1 leaves out the pause key, so
// that one process plays all the frames (the measure of memory over time).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "frontend/runner_fixture.h"
#include "support/random_input.h"
#include "world/world.h"

namespace {

int SoakFrames() {
  const char* env = std::getenv("ZALVORA_SOAK_FRAMES");
  return env && std::atoi(env) > 0 ? std::atoi(env) : 2500;
}

struct SoakResult {
  int saves = 0;
  int starts = 0;  // the player may quit from the title: the game is started again
  std::set<int> levels;
  double peakMib = 0;
};

// Every profile copy and the high-score table of the per-user folder read
// back as the game would read them, and no temporary file is left over.
void ExpectSavesVerify(const RunnerUser& r) {
  namespace fs = std::filesystem;
  int copies = 0;
  for (const auto& e : fs::recursive_directory_iterator(r.user.Path())) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << e.path();
    if (!e.is_regular_file()) continue;
    if (name.rfind("save ", 0) == 0) {
      SaveCopy copy;
      EXPECT_TRUE(ReadSaveCopy(e.path().string(), &copy)) << e.path();
      ++copies;
    } else if (name == "HiScore.dat") {
      EXPECT_NE(VerifySignedFile(e.path().string()), 0) << e.path();
    }
  }
  EXPECT_GE(copies, 4);
}

// Runs the game for SoakFrames() frames of random input; when the input
// quits the game (the title's exit row), the next start goes on with the same
// per-user folder until the frames are run.
SoakResult Soak(RunnerUser& r, const std::string& head, unsigned seed, int from,
                const std::string& args) {
  SoakResult out;
  r.stdoutFile = r.work / "bench.txt";
  for (int left = SoakFrames(); left > 0; ++seed) {
    const bool first = out.starts++ == 0;
    const std::string input =
        (first ? head : "") + RandomInputScript(seed, first ? from : 120, left,
                                                std::getenv("ZALVORA_SOAK_PLAY_ONLY") == nullptr);
    EXPECT_EQ(r.Run(input, "--seed " + std::to_string(seed) + " --memory --frames " +
                               std::to_string(left) + " " + (first ? args : "--start")),
              0);
    const int ran = std::atoi(r.Dump("frames").c_str());
    // A run that ends early ended by the player's own quit, after play.
    if (ran < left) {
      EXPECT_GE(ran, 300) << "start " << out.starts;
      if (ran < 300) break;
    }
    left -= ran;
    ExpectSavesVerify(r);
    out.saves += r.SaveCount();
    std::istringstream events(r.work.Read("events.txt"));
    for (std::string line; std::getline(events, line);) {
      size_t at = line.find(" level ");
      if (at != std::string::npos) out.levels.insert(std::atoi(line.c_str() + at + 7));
    }
    std::string bench = r.work.Read("bench.txt");
    size_t at = bench.find("peak-rss-mib ");
    if (at != std::string::npos)
      out.peakMib = std::max(out.peakMib, std::atof(bench.c_str() + at + 13));
  }
  return out;
}

void Report(const char* run, const SoakResult& s) {
  if (!std::getenv("ZALVORA_SOAK_FRAMES")) return;
  std::string levels;
  for (int n : s.levels) levels += " " + std::to_string(n);
  std::printf("soak %s: frames %d starts %d saves %d levels%s peak-rss-mib %.1f\n", run,
              SoakFrames(), s.starts, s.saves, levels.c_str(), s.peakMib);
}

TEST(Soak, FirstStartThroughTheTitleIntoRandomPlay) {
  RunnerUser r(0);
  // No profile: the name dialog comes first, then the title's row 1 plays.
  for (const char* f : {"save 0", "save 1", "save 2", "save 3"})
    std::filesystem::remove(r.user / (std::string("save/save 1/") + f));
  SoakResult s = Soak(r, "10 type Soak\n70 key-tap 13\n", 11, 150, "");
  EXPECT_TRUE(s.levels.count(1));
  EXPECT_GE(s.saves, 1);
  Report("first-start", s);
}

TEST(Soak, EveryDemoLevelUnderRandomInput) {
  const std::string levelFolder = std::string(ZALVORA_BUILD_DIR) + "/world/meadow/level";
  std::set<int> levels;
  for (const auto& e : std::filesystem::directory_iterator(levelFolder))
    levels.insert(std::atoi(e.path().stem().c_str()));
  ASSERT_GE(levels.size(), 2u);
  for (int level : levels) {
    SCOPED_TRACE(level);
    RunnerUser r(0);
    r.WriteProfileAt("Soak", "Meadow Isle", level);
    SoakResult s = Soak(r, "", 100 + level, 120, "--start");
    EXPECT_TRUE(s.levels.count(level));
    Report(("level " + std::to_string(level)).c_str(), s);
  }
}

}  // namespace
