// Mover groups in play through the headless runner: a lift started by its
// starter zone takes the hero up, and an exit door on the exit platform ends
// the level only once the platform has ridden out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frontend/runner_fixture.h"

namespace {

// The hero starts on the lift (group 1), whose starter takes him 400 pixels
// up to a ledge; right of it the exit platform (group 2) with the exit door
// to level 2, and a block that stops the walk there.
const char* kLiftLevel =
    "area y=232 size=1024 name=\"Lift\"\n"
    "wall 6 128 968 count=4 dx=256\n"
    "item start 400 813\n"
    "wall 3 400 880\n"
    "zone group 400 880 id=1\n"
    "zone starter 400 840 id=1\n"
    "zone path 400 880 id=1\n"
    "zone path 400 480 id=1\n"
    "wall 5 600 500\n"
    "wall 7 800 480\n"
    "wall 1 860 440\n"
    "zone group 800 480 id=2\n"
    "zone exitdoor 805 440 id=2\n"
    "zone exitride 805 440 id=2\n"
    "zone path 800 480 id=2\n"
    "zone path 800 120 id=2\n";

// The lift has stopped at the top long before the walk to the exit door
// starts at frame 400; the use press there comes at frame 620. Three runs of
// the same input, stopped on the lift, during the ride and after it.
TEST(MoversRun, TheLiftTakesTheHeroUpAndTheExitRideEndsTheLevel) {
  const std::string input = "400 key-down 39\n600 key-up 39\n620 key-tap 40\n";
  const std::string args = "--start --seed 3 --frames ";

  RunnerUser lift(0);
  lift.OwnLevel(1, kLiftLevel);
  ASSERT_EQ(lift.Run(input, args + "400"), 0);
  EXPECT_NEAR(std::atof(lift.Dump("HeroX").c_str()), 400, 2) << "carried straight up";
  const double y = std::atof(lift.Dump("HeroY").c_str());
  EXPECT_GT(y, 430) << "standing on the lift's plank, now at y 480";
  EXPECT_LT(y, 460);

  RunnerUser riding(0);
  riding.OwnLevel(1, kLiftLevel);
  ASSERT_EQ(riding.Run(input, args + "760"), 0);
  EXPECT_EQ(riding.Dump("HeroHide"), "9");
  EXPECT_EQ(riding.Dump("ExitRideMoving"), "1");
  EXPECT_EQ(riding.Dump("Level"), "1");

  RunnerUser out(0);
  out.OwnLevel(1, kLiftLevel);
  ASSERT_EQ(out.Run(input, args + "900"), 0);
  const int loaded = out.EventFrame("level 2");
  ASSERT_GT(loaded, 0) << out.work.Read("events.txt");
  EXPECT_GE(loaded - 620, 119) << "the platform's two segments ran before the level ended";
  EXPECT_EQ(out.Dump("Level"), "2");
  EXPECT_EQ(out.Dump("HeroHide"), "0");
}

}  // namespace
