// The built demo installation as the game sees it after start-up: the
// built-in pictures loaded, the working folder the build folder, world 0
// ("meadow") current and the mode "game". Back to a clean state after.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/core_state.h"
#include "core/resets.h"
#include "core/startup.h"
#include "platform/platform.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

class DemoWorldFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartupState();
    RegisterBuiltinFiles();
    PlatformInit();
    SetTransparentColor(0, 0, 0);
    SetAutoCentreHandles(true);
    for (int step : {10, 12, 14, 15, 16}) LoadCataloguePictures(step);
    oldDir = CurrentDirectory();
    ASSERT_TRUE(ChangeDirectory(ZALVORA_BUILD_DIR));
    Worlds[0][0] = "meadow";
    Worlds[0][1] = "Meadow Isle";
    CurrentWorld = 0;
    ScreenMode = "game";
    Life = 3;
    HeroHp = 70;
  }
  void TearDown() override {
    ChangeDirectory(oldDir);
    SetAutoCentreHandles(false);
    ResetStartupState();
  }

  std::string oldDir;
};
