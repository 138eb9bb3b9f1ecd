// Level 1 of the demo world as the game loads it, for the hero's tests and
// benchmark: the built installation, its world and the level, with the
// hero's area entered by the level load.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

// Start-up pictures, world 0 and level n from the built installation (the
// working folder becomes the build folder); false when the level is missing.
bool StartDemoLevel(int n);
// Back to the folder and the state of before.
void EndDemoLevel(const std::string& oldDir);

// A test on a demo level: Start(n) loads it; frames run the "game" frame on
// the virtual clock with keys injected.
class DemoLevelTest : public ::testing::Test {
 protected:
  bool Start(int n) {
    oldDir_ = CurrentDirectory();
    return StartDemoLevel(n);
  }
  void TearDown() override { EndDemoLevel(oldDir_); }
  static void Frames(int n);
  static void Tap(int vk);
  // The hero put at (x, y) of the level, in the area that holds x, with no
  // fall being measured; 30 frames to settle.
  static void PutHero(float x, float y);

 private:
  std::string oldDir_;
};
