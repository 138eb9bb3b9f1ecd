// Level flow: the death and its reload on the virtual clock, the exit once the
// ride has stopped, the cab arrival, and a pending transition ended by the
// area entry of the load.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "sim/sim.h"
#include "world/world.h"

namespace {

// What the game looked like at the moment a level load began.
struct LoadSeen {
  std::string event;
  int level, life, pending;
};

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartupState();
    ScreenMode = "game";
    Level = 7;
    Life = 2;
    HeroX = 300.5f;
    HeroY = 700.25f;
    saved = Hooks();
    Hooks().onEvent = [this](const std::string& e) {
      if (e.rfind("level ", 0) == 0) loads.push_back({e, Level, Life, TransitionPending});
    };
  }
  void TearDown() override {
    Hooks() = saved;
    ResetStartupState();
  }

  PlatformHooks saved;
  std::vector<LoadSeen> loads;
};

TEST_F(FlowTest, DeathStopsTheHeroTakesALifeAndBurstsHimIntoDebris) {
  HeroSx = 3;
  HeroSy = -4;
  HeroNsx = 2;
  RoadSpeed = 1.5f;
  HeroZahvat = 1;
  GetBag = 4;
  HeroHp = 0;
  StartTransition(1, -1);
  EXPECT_EQ(TransitionPending, 1);
  EXPECT_EQ(TransitionKind, -1);
  EXPECT_EQ(TransitionTime, TimeMs());
  EXPECT_EQ(Life, 1);
  EXPECT_EQ(HeroHide, 3);
  EXPECT_EQ(HeroHp, 70);
  EXPECT_EQ(HeroInvulnerable, 150);  // 30 guard frames
  EXPECT_EQ(GetBag, -1);
  EXPECT_EQ(HeroZahvat, 0);
  EXPECT_EQ(HeroSx, 0.0f);
  EXPECT_EQ(HeroSy, 0.0f);
  EXPECT_EQ(HeroNsx, 0.0f);
  EXPECT_EQ(RoadSpeed, 0.0f);
  int debris = 0;
  for (const auto& p : ParticleList) {
    EXPECT_EQ(p->tip, 1);
    // Within the burst's own reach around the hero.
    EXPECT_LE(AbsReal(p->x - HeroX), 16.0);
    EXPECT_LE(AbsReal(p->y - HeroY), 16.0);
    ++debris;
  }
  EXPECT_EQ(debris, 55);
}

TEST_F(FlowTest, TheLifeCountNeverWrapsBelowTheSmallestInteger) {
  Life = INT_MIN;  // a script can put any value there
  StartTransition(1, -1);
  EXPECT_EQ(Life, INT_MIN);
}

TEST_F(FlowTest, DeathReloadsTheSameLevelOnlyAfterMoreThanThreeSeconds) {
  // Lives before the death, and at the reload: the last life lost restores
  // three with the level's load.
  const std::pair<int, int> cases[] = {{3, 2}, {2, 1}, {1, 3}};
  for (const auto& [before, atReload] : cases) {
    SCOPED_TRACE(before);
    loads.clear();
    Life = before;
    StartTransition(1, -1);
    AdvanceVirtualClock(2999);
    UpdateTransition();
    AdvanceVirtualClock(1);  // exactly 3000 ms: still waiting
    UpdateTransition();
    EXPECT_TRUE(loads.empty());
    AdvanceVirtualClock(1);
    UpdateTransition();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].event, "level 7");
    EXPECT_EQ(loads[0].level, 7);
    EXPECT_EQ(loads[0].life, atReload);
    EXPECT_EQ(Level, 7);
    EXPECT_EQ(HeroHide, 0);

    // The load's area entry ended the transition; the next frame clears it.
    EXPECT_EQ(TransitionKind, 0);
    EXPECT_EQ(TransitionPending, 1);
    UpdateTransition();
    EXPECT_EQ(TransitionPending, 0);
    AdvanceVirtualClock(5000);
    UpdateTransition();
    EXPECT_EQ(loads.size(), 1u);
  }
}

TEST_F(FlowTest, TheDeathPauseSurvivesTheClockWrappingAround) {
  StartTransition(1, -1);
  TransitionTime = INT_MAX - 1000;  // armed one second before the wrap
  SetVirtualClock(false);
  SetVirtualClock(true);
  // TimeMs() = 1,000,000 + the virtual time, in 32 bits: run it just past the wrap.
  AdvanceVirtualClock(INT_MAX - 1000000);
  AdvanceVirtualClock(1500);  // 2,500 ms after arming
  UpdateTransition();
  EXPECT_TRUE(loads.empty());
  AdvanceVirtualClock(501);
  UpdateTransition();
  EXPECT_EQ(loads.size(), 1u);
  SetVirtualClock(false);
  SetVirtualClock(true);
}

TEST_F(FlowTest, ExitWaitsForTheRideThenStandsTheHeroUpAndLoadsTheTarget) {
  HeroHide = 9;
  ExitId = 12;
  ExitRideMoving = 1;
  StartTransition(1, 2);
  for (int i = 0; i < 5; ++i) {
    AdvanceVirtualClock(5000);
    UpdateTransition();
  }
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(TransitionKind, 2);

  ExitRideMoving = 0;
  UpdateTransition();
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].event, "level 12");
  EXPECT_EQ(loads[0].pending, 0);  // the exit was ended before the load
  EXPECT_EQ(Level, 12);
  EXPECT_EQ(HeroHide, 0);
  EXPECT_EQ(TransitionKind, 0);
  UpdateTransition();
  EXPECT_EQ(TransitionPending, 0);
  EXPECT_EQ(loads.size(), 1u);
}

TEST_F(FlowTest, TheEndOfAnExitStandsTheHeroUpInAPuff) {
  HeroHide = 9;
  HeroHideSaved = 1;
  HelpHintAlpha = 0.5f;
  HelpHintDir = 1;
  HeroSx = 2;
  HeroSy = 1;
  StartTransition(1, 3);
  EXPECT_EQ(HeroHide, 0);
  EXPECT_EQ(HeroHideSaved, 0);
  EXPECT_EQ(HelpHintAlpha, 0.0f);
  EXPECT_EQ(HelpHintDir, -1);
  EXPECT_EQ(HeroSx, 0.0f);
  EXPECT_EQ(HeroSy, 0.0f);
  EXPECT_EQ(TransitionPending, 0);
  EXPECT_EQ(TransitionKind, 0);
  ASSERT_EQ(ParticleList.Count(), 1);
  EXPECT_EQ(ParticleList.First()->tip, 0);
  EXPECT_EQ(ParticleList.First()->vid, 45);
}

TEST_F(FlowTest, CabArrivalHidesTheHeroAndWaitsForTheCab) {
  HeroSx = 3;
  HeroSy = 1;
  StartCabArrival();
  ASSERT_EQ(ParticleList.Count(), 1);
  EXPECT_EQ(ParticleList.First()->tip, 12);
  EXPECT_EQ(ParticleList.First()->x, -723.0f);  // Int(300.5 - 1024)
  EXPECT_EQ(ParticleList.First()->y, 700.0f);
  EXPECT_EQ(HeroHide, 3);
  EXPECT_EQ(HeroSx, 0.0f);
  EXPECT_EQ(HeroSy, 0.0f);
  EXPECT_EQ(TransitionPending, 1);
  EXPECT_EQ(TransitionKind, -2);
  for (int i = 0; i < 5; ++i) {
    AdvanceVirtualClock(5000);
    UpdateTransition();
  }
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(TransitionPending, 1);
  // The cab drives off.
  StartTransition(0, 0);
  EXPECT_EQ(TransitionPending, 0);
  EXPECT_EQ(TransitionKind, 0);
}

TEST_F(FlowTest, ANewTransitionReplacesThePendingOne) {
  StartTransition(1, -1);
  ExitId = 3;
  StartTransition(1, 2);
  AdvanceVirtualClock(4000);
  UpdateTransition();
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].event, "level 3");
}

TEST_F(FlowTest, ClearingKeepsTheKindsEffectsButLeavesNothingPending) {
  struct Case {
    int pending, kind;
    int wantPending, wantKind, wantLife;
  };
  const Case cases[] = {
      {1, 0, 1, 0, 2},                     // cleared by the next frame
      {0, -1, 0, 0, 1},                    // the death's effects still apply
      {0, 2, 0, 0, 2},   {1, 3, 0, 0, 2},  // the end of an exit is never left pending
      {1, -2, 1, -2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pending " << c.pending << " kind " << c.kind);
    Life = 2;
    TransitionPending = 0;
    TransitionKind = 5;
    StartTransition(c.pending, c.kind);
    EXPECT_EQ(TransitionPending, c.wantPending);
    EXPECT_EQ(TransitionKind, c.wantKind);
    EXPECT_EQ(Life, c.wantLife);
  }
  StartTransition(1, 0);
  UpdateTransition();
  EXPECT_EQ(TransitionPending, 0);
}

}  // namespace
