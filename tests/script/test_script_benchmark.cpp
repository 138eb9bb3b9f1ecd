// Script time per frame of a busy level: 20 blocks of 24 lines that all run
// on every frame. Printed, never asserted (the figure depends on the
// machine and the build).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "script/script.h"
#include "script/script_fixture.h"
#include "script/script_state.h"

namespace {

class ScriptBenchmark : public ScriptFixture {};

TEST_F(ScriptBenchmark, TwentyBusyBlocksOfTwentyFourLines) {
  // A mix of what level blocks do each frame: tests with their bodies,
  // variable arithmetic, setters with one and two operators, comments.
  const std::vector<std::string> lines = {
      "if l-1 < 1000000",  "l-2 + 1",       "end if",           "l-3 = l-2 * 2",
      "score + 0",         "hero-sx * 1",   "/ a comment line", "if area = 1",
      "l-4 = 10 + 5",      "gold + 0",      "end if",           "l-5 - 1",
      "if l-5 > -1000000", "l-6 = l-5 / 2", "end if",           "hero-x + 0",
      "rain = 0",          "l-7 + 1",       "jump-form + 0",    "l-8 = l-7 - l-6",
      "if l-8 <> 3",       "l-9 = 1",       "end if",           "snow = 0",
  };
  ASSERT_EQ(lines.size(), 24u);
  for (int b = 0; b < 20; ++b) AddBlock("busy" + std::to_string(b), lines);

  for (int i = 0; i < 200; ++i) RunLevelScripts();  // warm the kept lines
  // Batches of frames; the machine may be shared, so the best batch and the
  // median are both given.
  const int batches = 40, frames = 250;
  std::vector<double> us;
  for (int b = 0; b < batches; ++b) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) RunLevelScripts();
    auto t1 = std::chrono::steady_clock::now();
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / frames);
  }
  std::sort(us.begin(), us.end());
  std::printf(
      "[ bench    ] level scripts, 20 busy blocks of 24 lines: best %.2f us, median %.2f us a "
      "frame\n",
      us.front(), us[us.size() / 2]);
  EXPECT_GT(LocalVars[7], 0);
}

}  // namespace
