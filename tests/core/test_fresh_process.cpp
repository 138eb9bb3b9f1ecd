// The reset every test starts with: whatever an earlier test of the same
// process left behind, the next one finds what a fresh process has.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/runner.h"
#include "platform/platform.h"
#include "render/render.h"
#include "sim/sim.h"
#include "support/fresh_process.h"
#include "support/gfx_fixtures.h"
#include "support/state_helpers.h"
#include "support/temp_folder.h"
#include "world/world.h"

namespace {

// The globals kept outside the state tables, by value.
auto OutsideTheTables() {
  return std::tuple(SceneEyeAlpha, UserFolderOverride, RandomSeedFixed, RandomSeedValue);
}

// Everything a test may change in the platform and the game, changed.
void LeaveEverythingChanged(const std::string& elsewhere) {
  DirtyEverything();
  SceneEyeAlpha = kDirtyFloat;
  UserFolderOverride = "dirty";
  RandomSeedFixed = true;
  RandomSeedValue = kDirtyInt;

  PlatformInit();
  ASSERT_TRUE(AudioDeviceOpen());
  ASSERT_TRUE(OpenDisplay(32, 24, 0, 60, 0));
  SetAutoCentreHandles(true);
  SetTransparentColor(200, 50, 25);
  SetColorRGB(1, 2, 3);
  SetDrawAlpha(0.25);
  SetBlendMode(BLEND_SOLID);
  SetDrawRotation(90);
  SetDrawScale(2, -1);
  InjectKey(VK_LEFT, true);
  InjectMouseButton(1, true);
  InjectMouseMove(7, 9);
  InjectTypedChar('a');
  InjectClose();
  InjectSuspend(true);
  HidePointer();
  Hooks().onFrame = [](int64_t) {};
  Hooks().onEvent = [](const std::string&) {};
  Hooks().onMessageBox = [](const std::string&, int) { return 1; };
  Hooks().onTiming = [](const char*) {};
  SetRandomSourceForTest([] { return 0.5; });
  AdvanceVirtualClock(5000);
  ASSERT_TRUE(ChangeDirectory(elsewhere));
  SetWindowTitle("left behind");
}

TEST(FreshProcess, WhatATestLeavesBehindIsPutBackForTheNext) {
  ResetToFreshProcess();
  const StateMap game = SnapshotState();
  const auto outside = OutsideTheTables();
  const std::string folder = CurrentDirectory(), title = WindowTitle();
  const int32_t startMs = TimeMs();
  TempFolder elsewhere;
  // A picture whose colour is the one left as transparent.
  const std::string picture =
      WriteScratchFile("fresh.png", RgbaPng(4, 2, std::vector<Rgba>(8, Rgba{200, 50, 25, 255})));

  LeaveEverythingChanged(elsewhere.Path());
  ResetToFreshProcess();

  EXPECT_EQ(ChangedNames(game, SnapshotState()), std::vector<std::string>{});
  EXPECT_TRUE(OutsideTheTables() == outside);
  EXPECT_FALSE(DisplayIsOpen());
  EXPECT_FALSE(AudioDeviceOpen());  // the mixer's thread is gone with it
  EXPECT_EQ(CurrentDirectory(), folder);
  EXPECT_EQ(WindowTitle(), title);
  EXPECT_EQ(TimeMs(), startMs);

  // Pictures load as in a fresh process: handles at the top left, nothing
  // made transparent.
  TImagePtr image = LoadImageFile(picture);
  ASSERT_TRUE(image);
  EXPECT_EQ(ImageAnchorX(image), 0.0f);
  EXPECT_EQ(ImageAnchorY(image), 0.0f);
  EXPECT_EQ(ImagePixel(image, 0, 1, 1), Packed({200, 50, 25, 255}));

  int r = 0, g = 0, b = 0;
  GetColorRGB(&r, &g, &b);
  double sx = 0, sy = 0;
  GetDrawScale(&sx, &sy);
  EXPECT_EQ(std::tuple(r, g, b), std::tuple(255, 255, 255));
  EXPECT_EQ(GetDrawAlpha(), 1.0);
  EXPECT_EQ(GetBlendMode(), BLEND_MASK);
  EXPECT_EQ(GetDrawRotation(), 0.0);
  EXPECT_EQ(std::tuple(sx, sy), std::tuple(1.0, 1.0));

  EXPECT_FALSE(IsKeyDown(VK_LEFT));
  EXPECT_EQ(KeyPressCount(VK_LEFT), 0);
  EXPECT_FALSE(IsMouseDown(1));
  EXPECT_EQ(MousePressCount(1), 0);
  EXPECT_EQ(std::tuple(MousePosX(), MousePosY()), std::tuple(0, 0));
  EXPECT_EQ(NextTypedChar(), 0);
  EXPECT_FALSE(CloseRequested());
  EXPECT_FALSE(IsAppSuspended());
  EXPECT_TRUE(PointerVisible());

  EXPECT_FALSE(Hooks().onFrame);
  EXPECT_FALSE(Hooks().onEvent);
  EXPECT_FALSE(Hooks().onMessageBox);
  EXPECT_FALSE(Hooks().onTiming);
  EXPECT_FALSE(RandomReal(0, 1) == 0.5 && RandomReal(0, 1) == 0.5);
}

}  // namespace
