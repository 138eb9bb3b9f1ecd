// Prints how long LoadLevel takes for a level larger than any demo level
// (measured, never asserted). Run: zalvora_tests --gtest_filter='LevelLoadBenchmark*'
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "platform/platform.h"
#include "world/level_fixture.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// Adds nothing to WorldTest; the separate suite name is what the gtest filter selects.
class LevelLoadBenchmark : public WorldTest {};

TEST_F(LevelLoadBenchmark, PrintsTheTimeOfALargeLevel) {
  // The tile numbers used below run from 1 to 12 for walls and 1 to 6 for background pieces, so
  // each number has a picture to load.
  for (int k = 1; k <= 12; ++k) WorldFile("tile/" + IntToText(k) + ".png", MakePng(32, 32));
  for (int k = 1; k <= 6; ++k) WorldFile("btile/" + IntToText(k) + ".png", MakePng(64, 64));
  LevelWriter w;
  // From here the sections must follow the order of the level layout, and each count must match
  // the elements its loop writes.
  w.Int(12);
  for (int b = 0; b < 12; ++b) {
    w.Str("block" + IntToText(b));
    for (int i = 1; i <= 24; ++i) w.Str("if hero-x > " + IntToText(i * 10));
  }
  w.Int(0).Int(0).Int(0);
  for (int t = 1; t <= 5; ++t) w.Int(1).Str("").Int(0).Int(1).Int(3);
  w.Int(600);
  // i % 3 spreads the pieces over three areas whose left edges are 0, -1124 and -2248.
  for (int i = 0; i < 600; ++i) w.Int(1 + i % 6).Int(-(i % 3) * 1124 + i % 900).Int(300 + i % 400);
  w.Int(2400);
  for (int i = 0; i < 2400; ++i) {
    w.Int(1 + i % 12).Int(-(i % 3) * 1124 + (i * 32) % 1000).Int(600 + (i / 30) * 8);
    // Every 50th wall, 48 in all, has an extension, so both forms get read. The flag byte must
    // agree with what follows it.
    if (i % 50 == 0)
      w.Byte(1).Int(0).Byte(0).Str("w");
    else
      w.Byte(0);
  }
  w.Int(400);
  for (int i = 0; i < 400; ++i)
    w.Int(i % 5 == 0 ? 8 : 26).Int(-(i % 3) * 1124 + (i * 7) % 1000).Int(400 + i % 300).Byte(0);
  w.Int(120);
  for (int i = 0; i < 120; ++i) w.Int(i % 2 ? 31 : 16).Int(i * 8).Int(500).Int(i % 4);
  w.Int(60);
  for (int i = 0; i < 60; ++i) w.Int(1 + i % 5).Int(-(i % 3) * 1124 + i * 10).Int(700);
  w.Int(3).Int(232).Int(1024).Raw("one\n").Raw("two\n").Raw("three\n");
  WriteLevel(9, w);

  LoadLevel(9);  // warm: pictures cached by the file system
  // Starts far above any real time, so the first run replaces it; keeping the smallest of five
  // leaves out runs slowed by other work.
  double best = 1e9;
  for (int run = 0; run < 5; ++run) {
    auto t0 = std::chrono::steady_clock::now();
    LoadLevel(9);
    auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::printf("LoadLevel of a level with %d walls, %d items, %d pieces: %.2f ms (best of 5)\n",
              WallTemplates.Count(), ItemTemplates.Count(), BackTemplates.Count(), best);
}

}  // namespace
