// A level of the built demo world in play: the fixture loads it, runs whole
// "game" frames on the virtual clock and taps keys, and gives the working
// folder and the game state back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/frameloop.h"
#include "platform/platform.h"
#include "sim/demo_level.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

class DemoLevelTest : public ::testing::Test {
 protected:
  // The level the fixture loads.
  virtual int DemoLevel() const { return 1; }
  void SetUp() override {
    oldDir_ = CurrentDirectory();
    ASSERT_TRUE(StartDemoLevel(DemoLevel()));
  }
  void TearDown() override { EndDemoLevel(oldDir_); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      RunGameFrame();
      AdvanceVirtualClock(17);
    }
  }
  // The key down for one frame.
  static void Tap(int vk) {
    InjectKey(vk, true);
    Frames(1);
    InjectKey(vk, false);
  }
  // The hero put at (x, y) of the level, in the area that holds x, with no
  // fall being measured, and left 30 frames to settle.
  static void PutHero(float x, float y) {
    HeroX = x;
    HeroY = y;
    HeroSx = HeroSy = 0;
    FallStartY = 4000;
    EnterArea();
    Frames(30);
  }
  std::string oldDir_;
};
