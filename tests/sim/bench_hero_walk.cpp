// Prints the update time of a game frame, drawing aside, while the hero walks
// and jumps through level 1 of the demo world (measured, never asserted). The
// keys are those of tests/bench/hero_walk.input, the runner's script for the
// same run. Run: zalvora_tests --gtest_filter='HeroBenchmark*'
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/frameloop.h"
#include "platform/platform.h"
#include "sim/demo_level.h"
#include "sim/sim_state.h"

namespace {

using Clock = std::chrono::steady_clock;

// Script frames below this are left out when the keys are read, since StartDemoLevel has already
// brought the game into the level.
constexpr int kLevelStartFrame = 100;  // the script's frame of the level's first frame

struct KeyEvent {
  std::string verb;
  int vk = 0;
};

// A multimap lets one frame carry several events and keeps them in file order. Frames are rebased
// to the level's first one, so script frame 130 is stored as 30.
std::multimap<int, KeyEvent> ReadKeyScript(const std::string& path) {
  std::multimap<int, KeyEvent> events;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    int frame = 0;
    KeyEvent e;
    if (!(words >> frame >> e.verb >> e.vk)) continue;  // comments, "type"
    // rfind with position 0 matches at the start only, which makes this a prefix test.
    if (e.verb.rfind("key-", 0) != 0 || frame < kLevelStartFrame) continue;
    events.emplace(frame - kLevelStartFrame, e);
  }
  return events;
}

// Takes a copy, so the caller's samples keep their order. The rank is truncated, not interpolated:
// 101 samples with p 0.99 give index 99.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

TEST(HeroBenchmark, PrintsTheUpdateTimeOnTheDemoLevel) {
  const std::string oldDir = CurrentDirectory();
  ASSERT_TRUE(StartDemoLevel(1));

  const auto events =
      ReadKeyScript(std::string(ZALVORA_SOURCE_DIR) + "/tests/bench/hero_walk.input");
  ASSERT_FALSE(events.empty());
  // Sixty more frames after the last key let its effect play out within the measurement.
  const int frames = events.rbegin()->first + 60;

  Clock::time_point drawMark;
  bool marked = false;
  // The "draw" mark splits the frame: what comes before it counts as update time. The lambda holds
  // references to locals of this test.
  Hooks().onTiming = [&](const char* mark) {
    if (std::string(mark) == "draw") {
      drawMark = Clock::now();
      marked = true;
    }
  };
  std::vector<double> updateUs;
  float maxX = HeroX;
  for (int frame = 0; frame < frames; ++frame) {
    auto range = events.equal_range(frame);
    // Keys go in before the clock starts. A tap is released after the frame, so it is held for
    // exactly one.
    for (auto it = range.first; it != range.second; ++it) {
      const KeyEvent& e = it->second;
      if (e.verb == "key-down" || e.verb == "key-tap") InjectKey(e.vk, true);
      if (e.verb == "key-up") InjectKey(e.vk, false);
    }
    marked = false;
    const Clock::time_point start = Clock::now();
    RunGameFrame();
    // A frame that never reported "draw" is timed to its end.
    const Clock::time_point end = marked ? drawMark : Clock::now();
    updateUs.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    for (auto it = range.first; it != range.second; ++it)
      if (it->second.verb == "key-tap") InjectKey(it->second.vk, false);
    AdvanceVirtualClock(17);
    maxX = std::max(maxX, HeroX);
  }
  // Cleared before drawMark and marked go out of scope, or a later frame would write through
  // dangling references.
  Hooks().onTiming = nullptr;
  std::printf("hero walk on level 1: %d frames, update median %.2f us, p99 %.2f us\n", frames,
              Percentile(updateUs, 0.5), Percentile(updateUs, 0.99));
  std::printf("  the hero reached x %.1f, ended at (%.1f, %.1f) with %d hp; %d live walls\n", maxX,
              HeroX, HeroY, HeroHp, WallList.Count());
  EndDemoLevel(oldDir);
}

}  // namespace
