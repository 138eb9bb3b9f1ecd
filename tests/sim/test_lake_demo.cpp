// Level 3 of the demo world, the Lake: the caves lead there, the deep lake
// waves, bubbles and rains from its first frame, the diving bell is boarded
// from its dock, steered and left by the world's keyboard script, and the far dock
// is climbed from the water to the exit door to the town.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "sim/demo_level_fixture.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

constexpr float kArea2 = -1124;  // x of the deep lake's left edge

class LakeDemoTest : public DemoLevelTest {
 protected:
  int DemoLevel() const override { return 3; }
  static int CountOf(int tip) {
    auto kinds = ParticleKinds();
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), tip));
  }
};

TEST_F(LakeDemoTest, TheCavesGateLeadsToTheShoreGate) {
  Level = 2;  // the level being left
  LastWay = 1;
  LoadLevel(3);
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_NEAR(HeroX, 40, 1) << "at the gate back to the caves";
  EXPECT_EQ(Rain, 30);
  EXPECT_GE(WaterLevel, kNoWaterLevel) << "the shore is dry";
}

TEST_F(LakeDemoTest, TheDeepLakeWavesBubblesAndRains) {
  HeroX = kArea2 + 300;
  HeroY = 700;
  EnterArea();
  ASSERT_EQ(CurrentArea, 2);
  EXPECT_EQ(CountOf(PARTICLE_BUBBLE), 36);
  EXPECT_EQ(CountOf(PARTICLE_RAIN), 20);
  int low = 10000, high = -10000;
  for (int i = 0; i < 220; ++i) {  // a whole wave
    Frames(1);
    low = std::min(low, Water);
    high = std::max(high, Water);
  }
  // Truncated toward zero: 502 only at the very crest, so a frame may miss it.
  EXPECT_EQ(low, 498);
  EXPECT_GE(high, 501);
  EXPECT_LE(high, 502);
  EXPECT_GT(CountOf(PARTICLE_RAIN), 15) << "the drops that reach the water are replaced";
}

TEST_F(LakeDemoTest, TheBellIsBoardedOnItsDockAndSteeredByTheKeys) {
  PutHero(kArea2 + 60, 415);  // out of the shore door
  EnemyList.Clear();          // the lake's creatures move at random: not on this ride
  Frames(30);
  ASSERT_EQ(CountOf(PARTICLE_PARKED_VEHICLE), 1);
  InjectKey(VK_RIGHT, true);
  for (int i = 0; i < 100 && HeroX < kArea2 + 175; ++i) Frames(1);
  InjectKey(VK_RIGHT, false);
  Frames(20);
  Tap(VK_DOWN);  // use
  ASSERT_EQ(HeroHide, HERO_IN_VEHICLE);
  EXPECT_EQ(Vehicle, 1);
  EXPECT_EQ(CountOf(PARTICLE_PARKED_VEHICLE), 0);
  const float startX = HeroX;

  InjectKey(VK_RIGHT, true);
  Frames(90);
  InjectKey(VK_RIGHT, false);
  EXPECT_GT(HeroX, startX + 100) << "right pushes it along";
  EXPECT_GT(HeroY, 500) << "off the dock it falls into the water";

  Frames(120);
  const float deep = HeroY;
  float frames = 0;
  InjectKey(VK_UP, true);
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    frames = std::max(frames, VehicleFrame);
  }
  InjectKey(VK_UP, false);
  EXPECT_LT(HeroY, deep - 40) << "jump lifts it";
  EXPECT_EQ(HeroHide, HERO_IN_VEHICLE);
  EXPECT_GT(frames, 3) << "the propeller turns through its cells";
  EXPECT_EQ(VDrawHero, 1) << "the rider shows through the window";

  const int x = Int(HeroX), y = Int(HeroY);
  Tap(VK_DOWN);  // use: out of the bell, which stays where it was
  EXPECT_EQ(HeroHide, HERO_NORMAL);
  ASSERT_EQ(CountOf(PARTICLE_PARKED_VEHICLE), 1);
  for (const auto& p : ParticleList) {
    if (p->tip != PARTICLE_PARKED_VEHICLE) continue;
    EXPECT_EQ(p->vid, 1);
    EXPECT_NEAR(p->x, x, 8);
    EXPECT_NEAR(p->y, y, 8);
  }
}

TEST_F(LakeDemoTest, TheFarDockIsClimbedFromTheWaterAndItsDoorLeadsOn) {
  PutHero(kArea2 + 900, 700);  // under water below the far dock
  EnemyList.Clear();
  ASSERT_EQ(HeroInWater, 1);
  bool onDock = false;
  for (int i = 0; i < 40 && !onDock; ++i) {
    Tap(VK_UP);
    Frames(7);
    onDock = HeroInWater == 0 && HeroJump == 0 && HeroY < 440;
  }
  ASSERT_TRUE(onDock) << "strokes up through the one-way ledge and onto it";
  InjectKey(VK_RIGHT, true);
  for (int i = 0; i < 60 && HeroX < kArea2 + 955; ++i) Frames(1);
  InjectKey(VK_RIGHT, false);
  Tap(VK_DOWN);  // use at the door
  EXPECT_EQ(HeroHide, HERO_EXIT_DOOR);
  EXPECT_EQ(ExitId, 4);
  for (int i = 0; i < 300 && Level == 3; ++i) Frames(1);
  EXPECT_EQ(Level, 4) << "the town";
}

}  // namespace
