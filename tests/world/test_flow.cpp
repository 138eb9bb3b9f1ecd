// Level flow: the death and its reload on the virtual clock, the exit once the
// ride has stopped, the cab arrival, and a pending transition ended by the
// area entry of the load.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "support/demo_world_fixture.h"
#include "support/event_log.h"
#include "world/world.h"
#include "world/world_state.h"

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
    events.OnEach([this](const std::string& e) {
      if (e.rfind("level ", 0) == 0) loads.push_back({e, Level, Life, TransitionPending});
    });
  }
  void TearDown() override {
    Hooks() = saved;
    ResetStartupState();
  }

  PlatformHooks saved;
  EventLog events;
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

// The demo world's first level, as built: its door pair leads into the second
// area and back, and its exit gate loads level 2 with the hero at that
// level's gate back.
class FlowDemoWorld : public DemoWorldFixture {
 protected:
  static std::shared_ptr<RIType> DoorTemplate(int area, int id) {
    for (const auto& t : ItemTemplates)
      if (t->tip >= 2 && t->tip <= 6 && t->id == id && t->Area == area) return t;
    return nullptr;
  }
  // The live objects are exactly the current area's templates.
  static void ExpectOnlyCurrentAreaLive() {
    int walls = 0, items = 0;
    for (const auto& t : WallTemplates) walls += t->Area == CurrentArea;
    for (const auto& t : ItemTemplates) items += t->Area == CurrentArea;
    EXPECT_EQ(WallList.Count(), walls);
    EXPECT_EQ(ItemList.Count(), items);
    for (const auto& w : WallList) {
      EXPECT_EQ(AreaAt(Int(w->x)), CurrentArea);
    }
  }
};

TEST_F(FlowDemoWorld, TheDoorPairLeadsIntoTheSecondAreaAndTheGateToLevelTwo) {
  LoadLevel(1);
  ASSERT_EQ(Level, 1);
  ASSERT_EQ(CurrentArea, 1);
  ASSERT_GT(WallList.Count(), 0);
  ExpectOnlyCurrentAreaLive();

  // Through the door: the hero comes out at its twin in area 2.
  auto inner = DoorTemplate(2, 1);
  auto outer = DoorTemplate(1, 1);
  ASSERT_TRUE(inner && outer);
  HeroX = static_cast<float>(inner->x);
  HeroY = static_cast<float>(inner->y);
  EnterArea();
  EXPECT_EQ(CurrentArea, 2);
  EXPECT_EQ(LevelLeft, -1124);
  EXPECT_EQ(LevelRight, -100);
  ExpectOnlyCurrentAreaLive();
  EXPECT_EQ(ExitPointY, 1500);  // no gate in the garden

  // And back: area 1 is whole again, its gate the area's exit.
  HeroX = static_cast<float>(outer->x);
  HeroY = static_cast<float>(outer->y);
  EnterArea();
  EXPECT_EQ(CurrentArea, 1);
  ExpectOnlyCurrentAreaLive();
  std::shared_ptr<IType> gate;
  for (const auto& i : ItemList)
    if (i->tip == 9) gate = i;
  ASSERT_TRUE(gate);
  EXPECT_EQ(ExitPointX, gate->idx);
  EXPECT_EQ(gate->a, 1.0f);  // at the right end: the hero leaves rightwards

  // Leaving through the gate, as the walk out does.
  ExitId = gate->id;
  LastWay = 1;
  HeroHide = 4;
  StartTransition(1, 2);
  UpdateTransition();
  EXPECT_EQ(Level, 2);
  EXPECT_EQ(LastLevel, 1);
  EXPECT_EQ(HeroHide, 0);
  ExpectOnlyCurrentAreaLive();
  // Level 2's gate back to level 1 is where he arrives.
  bool atGateBack = false;
  for (const auto& i : ItemList)
    if (i->tip == 9 && i->id == 1) atGateBack = HeroX == i->x && HeroY == i->y;
  EXPECT_TRUE(atGateBack);
  UpdateTransition();
  EXPECT_EQ(TransitionPending, 0);
}

}  // namespace
