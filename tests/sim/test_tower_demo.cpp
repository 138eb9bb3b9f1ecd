// The Tower in real play on the built level: the lift, the train and the exit
// platform take the hero from the floor up and out to the Summit; the nest
// hatches slimes under the snow; the Bell Room's clock ends in its rating;
// and the Belfry's keeper shows his bar on the quest panel.
#include <gtest/gtest.h>

#include <memory>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/text.h"
#include "sim/demo_level_fixture.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// Areas 2 and 3 lie 1124 and 2248 pixels left of their sources' x.
constexpr float kBellRoom = -1124, kBelfry = -2248;

class TowerDemoTest : public DemoLevelTest {
 protected:
  int DemoLevel() const override { return 5; }
  // Right held until the hero is past x (at most n frames).
  static void WalkRightTo(float x, int n) {
    InjectKey(VK_RIGHT, true);
    for (int i = 0; i < n && HeroX < x; ++i) Frames(1);
    InjectKey(VK_RIGHT, false);
  }
};

// Sent from the world map (its sign leaves the level's number in g-50), the
// hero comes in by cab, and nothing is left for a later level load.
TEST_F(TowerDemoTest, FromTheMapTheCabBringsTheHeroIn) {
  SetAt(CurrentWorldState()->GLOB, 50, 5);
  LoadLevel(5);
  Frames(1);
  int cabs = 0;
  for (const auto& p : ParticleList) cabs += p->tip == PARTICLE_CAB;
  EXPECT_EQ(cabs, 1);
  EXPECT_EQ(HeroHide, HERO_IN_CAB);
  EXPECT_EQ(At(CurrentWorldState()->GLOB, 50), 0);
}

// From the floor to the Summit on the three mover groups: up on the lift,
// along on the train, and out on the exit platform.
TEST_F(TowerDemoTest, TheLiftTrainAndExitPlatformTakeTheHeroOnToTheSummit) {
  ASSERT_EQ(Level, 5);
  ASSERT_EQ(CurrentArea, 1);
  PutHero(400, 830);  // dropped onto the lift, which sets off
  ASSERT_LT(HeroY, 820) << "already going up";
  Frames(150);
  EXPECT_NEAR(HeroY, 448, 3) << "on the lift at the top";
  EXPECT_NEAR(HeroX, 400, 1);

  WalkRightTo(800, 200);
  Frames(20);
  ASSERT_NEAR(HeroY, 448, 3) << "over the ledge onto the train";
  Frames(150);
  EXPECT_NEAR(HeroX, 1570, 40) << "the train carried him to its end";
  EXPECT_NEAR(HeroY, 448, 3);

  WalkRightTo(1695, 200);
  Frames(20);
  ASSERT_NEAR(HeroY, 448, 3) << "on the exit platform";
  Tap(VK_DOWN);
  EXPECT_EQ(HeroHide, HERO_EXIT_DOOR);
  for (int i = 0; i < 400 && Level == 5; ++i) Frames(1);
  EXPECT_EQ(Level, 6) << "the way on, to the Summit";
}

TEST_F(TowerDemoTest, SnowFallsAndTheNestHatchesSlimes) {
  EXPECT_EQ(Snow, 60);
  int flakes = 0;
  for (const auto& p : ParticleList) flakes += p->tip == PARTICLE_SNOW;
  EXPECT_GT(flakes, 0);
  const auto slimes = [] {
    int n = 0;
    for (const auto& e : EnemyList) n += e->tip == 1;
    return n;
  };
  const int before = slimes();
  Frames(260);  // one hatching at least, whatever the nest's first delay
  EXPECT_GT(slimes(), before);
}

// The clock of the Bell Room running out with bumpers left is a loss: the
// rating page, and the hero back at the gate.
TEST_F(TowerDemoTest, TheBellRoomsClockRunningOutIsRated) {
  PutHero(1000, 880);
  Tap(VK_DOWN);
  Frames(2);
  ASSERT_EQ(CurrentArea, 2) << "the gate leads into the Bell Room";
  EXPECT_NEAR(HeroX, kBellRoom + 600, 30);
  ASSERT_EQ(CountdownSeconds + 60 * CountdownMinutes, 45);
  CountdownMinutes = 0;
  CountdownSeconds = 1;
  for (int i = 0; i < 200 && ScreenMode == "game"; ++i) Frames(1);
  EXPECT_EQ(ScreenMode, "rating");
  EXPECT_EQ(RatingTexts[0], GetText(11, "other")) << "a loss";
  ScreenMode = "game";
  Frames(2);
  EXPECT_EQ(CurrentArea, 1);
  EXPECT_NEAR(HeroX, 1000, 30) << "back at the gate";
}

// The ball sent into every bumper before the clock runs out wins the room.
TEST_F(TowerDemoTest, BreakingEveryBumperWinsTheBellRoom) {
  PutHero(1000, 880);
  Tap(VK_DOWN);
  Frames(2);
  ASSERT_EQ(CurrentArea, 2);
  const int rating = Rating;
  for (int i = 0; i < 3 && ScreenMode == "game"; ++i) {
    std::shared_ptr<PType> ball;
    for (int f = 0; f < 120 && !ball; ++f) {
      Frames(1);
      for (const auto& p : ParticleList)
        if (p->tip == PARTICLE_MATCH_BALL) ball = p;
    }
    ASSERT_TRUE(ball) << "the dispenser drops a ball";
    std::shared_ptr<IType> bumper;
    for (const auto& it : ItemList)
      if (it->tip == ITEM_BUMPER) bumper = it;
    ASSERT_TRUE(bumper) << "a bumper left";
    ball->x = bumper->x;
    ball->y = bumper->y;
    Frames(2);
  }
  for (int i = 0; i < 50 && ScreenMode == "game"; ++i) Frames(1);
  EXPECT_EQ(ScreenMode, "rating");
  EXPECT_EQ(RatingTexts[0], GetText(13, "other")) << "a win";
  EXPECT_EQ(Rating, rating + 10);
}

// In the Belfry the quest panel is the boss bar: the keeper's name, and his
// hit points against the maximum taken at the entry.
TEST_F(TowerDemoTest, TheBelfryShowsTheKeepersBarWithItsMaximum) {
  PutHero(kBelfry + 200, 880);
  ASSERT_EQ(CurrentArea, 3);
  EXPECT_EQ(QuestMode, 3) << "the quest panel shows the boss bar";
  EXPECT_EQ(Fairy, 1) << "a boss left to beat: the panel draws his bar, not the open way";
  EXPECT_EQ(BossHitKind, 3);
  EXPECT_EQ(At(BossName, 3), "THE BELL KEEPER");
  EXPECT_EQ(At(BossMax, 3), 6);
  EXPECT_EQ(CurrHp, 6);
}

}  // namespace
