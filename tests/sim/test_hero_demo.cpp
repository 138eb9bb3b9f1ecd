// Level 1 of the demo world shows what the hero can do: the pillar is climbed
// by its ledge, the Clover Garden's cliff is a drop that hurts, its pool is
// swum in.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/platform.h"
#include "sim/demo_level_fixture.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

namespace {

using HeroDemoTest = DemoLevelTest;

// A newcomer holding right from the start walks up the first stair and over
// the grass blocks without a jump and without hanging on a ledge.
TEST_F(HeroDemoTest, HoldingRightFromTheStartWalksOverTheFirstSteps) {
  ASSERT_LT(HeroX, 200) << "at the start";
  InjectKey(VK_RIGHT, true);
  bool grabbed = false;
  float onFloor = 0, highest = HeroY;
  for (int i = 0; i < 400 && HeroX < 640; ++i) {
    Frames(1);
    grabbed = grabbed || HeroZahvat != 0;
    highest = std::min(highest, HeroY);
    if (HeroX < 300) onFloor = HeroY;
  }
  InjectKey(VK_RIGHT, false);
  EXPECT_FALSE(grabbed) << "no step caught him by the ledge grab";
  EXPECT_GT(HeroX, 640) << "past the steps, stuck at x " << HeroX;
  EXPECT_NEAR(onFloor - highest, 64, 1.5)
      << "he walked up onto the grass blocks, 64 above the floor";
}

TEST_F(HeroDemoTest, ThePillarIsClimbedByItsLedge) {
  PutHero(1545, 800);  // on the plank beside the pillar
  ASSERT_NEAR(HeroY, 817, 2) << "standing on the plank";
  InjectKey(VK_RIGHT, true);
  Tap(VK_UP);
  for (int i = 0; i < 80 && HeroZahvat == 0; ++i) Frames(1);
  ASSERT_EQ(HeroZahvat, 1) << "the jump at the pillar catches its ledge";
  Frames(10);
  Tap(VK_UP);
  for (int i = 0; i < 80 && HeroX < 1595; ++i) Frames(1);
  InjectKey(VK_RIGHT, false);
  Frames(40);
  EXPECT_GT(HeroX, 1572);
  EXPECT_NEAR(HeroY, 748 - 25, 2) << "on top of the pillar";
}

TEST_F(HeroDemoTest, TheGardenCliffHurtsAndThePoolIsSwumIn) {
  PutHero(300 - 1124, 280);  // where the door from the meadow lets him out
  ASSERT_EQ(CurrentArea, 2);
  ASSERT_NEAR(HeroY, 307, 2) << "on the cliff";
  InjectKey(VK_RIGHT, true);
  Frames(200);  // down the cliff, short of the health item further right
  InjectKey(VK_RIGHT, false);
  Frames(30);
  EXPECT_NEAR(HeroY, 867, 2) << "on the ground below";
  EXPECT_EQ(HeroHp, 63) << "the drop hurt";

  InjectKey(VK_LEFT, true);
  bool swam = false;
  for (int i = 0; i < 400 && !swam; ++i) {
    Frames(1);
    swam = HeroInWater == 1 && HeroAct == 18;
  }
  InjectKey(VK_LEFT, false);
  EXPECT_TRUE(swam);
  EXPECT_LT(HeroX, 192 - 1124);

  // Strokes up, out of the water and onto the first plank over the pool.
  HeroX = 96 - 1124;
  bool onPlank = false;
  for (int i = 0; i < 40 && !onPlank; ++i) {
    Tap(VK_UP);
    Frames(7);
    onPlank = HeroInWater == 0 && HeroJump == 0 && HeroY < 805;
  }
  EXPECT_TRUE(onPlank) << "he climbs out by the planks";
}

}  // namespace
