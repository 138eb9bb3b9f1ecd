// The Caves' lift room: the lift takes the hero from its starter up to the
// high ledge, and the exit platform at the ledge's end rides him out.
#include <gtest/gtest.h>

#include "core/kinds.h"
#include "platform/platform.h"
#include "sim/demo_level_fixture.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

class LiftRoomTest : public DemoLevelTest {
 protected:
  int DemoLevel() const override { return 2; }
  static constexpr float kLeft = -1124;  // the room is area 2
};

TEST_F(LiftRoomTest, TheLiftCarriesTheHeroUpAndTheExitPlatformRidesHimOut) {
  PutHero(kLeft + 400, 830);  // dropped onto the lift, which sets off
  ASSERT_EQ(CurrentArea, 2);
  ASSERT_LT(HeroY, 820) << "already going up";
  Frames(150);
  EXPECT_NEAR(HeroY, 448, 3) << "on the lift at the top";
  EXPECT_NEAR(HeroX, kLeft + 400, 1);

  InjectKey(VK_RIGHT, true);
  for (int i = 0; i < 200 && HeroX < kLeft + 795; ++i) Frames(1);
  InjectKey(VK_RIGHT, false);
  Frames(20);
  ASSERT_NEAR(HeroY, 448, 3) << "over the ledge onto the exit platform";
  Tap(VK_DOWN);
  EXPECT_EQ(HeroHide, HERO_EXIT_DOOR);
  int frames = 0;
  for (; frames < 400 && Level == 2; ++frames) {
    Frames(1);
    if (Level == 2 && HeroHide == HERO_EXIT_RIDE) {
      EXPECT_EQ(ExitRideMoving, 1);
    }
  }
  EXPECT_EQ(Level, 3) << "the way on, to the lake";
  EXPECT_GT(frames, 119) << "the door, then the platform's ride";
}

// The room entered again has its lift back at the bottom, and its starter
// sends it up from the first point once more.
TEST_F(LiftRoomTest, EnteringTheRoomAgainBringsTheLiftBackForAnotherRide) {
  PutHero(kLeft + 400, 830);
  Frames(150);
  ASSERT_NEAR(HeroY, 448, 3);
  PutHero(kLeft + 400, 830);
  // Neither on the floor (no lift below) nor waiting on it (no start): the
  // lift came back down and has been going up again for 30 frames.
  EXPECT_GT(HeroY, 700);
  EXPECT_LT(HeroY, 800);
  Frames(150);
  EXPECT_NEAR(HeroY, 448, 3) << "up again";
}

}  // namespace
