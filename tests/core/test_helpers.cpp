// The small shared operations: areas, the game clock, the hint fades, the
// counter limits, the countdown, highlight rings, templates, prices and the
// push-back speed.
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
#include "support/event_log.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

// The tests drive the helpers through the game's global state. Each one sets the globals a helper
// reads, calls it as the game would once a frame, then compares the globals, lists or logged
// events it leaves. Since that state outlives a test, it is reset both before and after.
class HelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartupState();
    // With sound off the extra life logs no event, so the tests that expect one need this set
    // after the reset.
    SoundOption = 1;
  }
  void TearDown() override {
    // The knockback test installs its own random source; clearing it here keeps fixed numbers out
    // of the tests that follow.
    SetRandomSourceForTest(nullptr);
    ResetStartupState();
  }

  // Whether SpawnParticle creates particles yet (it may still be a placeholder).
  static bool ParticlesAreSpawned() {
    // Compares counts before and after a trial spawn, then empties the whole list. Call it before
    // a test makes particles of its own, or they are lost.
    int before = ParticleList.Count();
    SpawnParticle(25, 0, 0, 0, "");
    bool spawned = ParticleList.Count() > before;
    ParticleList.Clear();
    return spawned;
  }
  // Gives whole-number positions in list order, so the comparisons check the order of spawning as
  // well as the places.
  static std::vector<std::pair<int, int>> ParticlesOfKind(int tip) {
    std::vector<std::pair<int, int>> at;
    for (const auto& p : ParticleList)
      if (p->tip == tip) at.emplace_back(Int(p->x), Int(p->y));
    return at;
  }

  EventLog events_;
};

// Area 1 reaches down to -50, and each further area is 1124 wide: -51 to -1174 is area 2, -1175 to
// -2298 is area 3. INT_MIN cannot be negated in an int, so its case also guards the arithmetic:
// (2147483648 - 51) / 1124 is 1910572, plus 2 gives 1910574.
TEST_F(HelpersTest, AreaAtBoundaries) {
  const std::pair<int, int> cases[] = {
      {0, 1},     {2000, 1},  {-50, 1},   {-51, 2},   {-1174, 2},   {-1175, 3},
      {-1124, 2}, {-2248, 3}, {-2298, 3}, {-2299, 4}, {INT_MAX, 1}, {INT_MIN, 1910574},
  };
  for (auto [x, area] : cases) EXPECT_EQ(AreaAt(x), area) << x;
}

// A game minute takes 500 ms. The first call comes 1 ms too early, the second exactly on time.
TEST_F(HelpersTest, GameClockAdvancesAtMostOneMinutePerCall) {
  GameClockTick = TimeMs();
  AdvanceVirtualClock(499);
  TickGameClock();
  EXPECT_EQ(GameMin, 0);
  AdvanceVirtualClock(1);
  TickGameClock();
  EXPECT_EQ(GameMin, 1);
  TickGameClock();
  EXPECT_EQ(GameMin, 1);
  // Four minutes' worth of time passes, but one is added and the rest is dropped. The call after
  // it must add nothing, so the helper has to restart its interval from now instead of moving it
  // on by 500.
  AdvanceVirtualClock(2000);  // a stalled frame
  TickGameClock();
  EXPECT_EQ(GameMin, 2);
  TickGameClock();
  EXPECT_EQ(GameMin, 2);
}

TEST_F(HelpersTest, GameClockWrapsAtTheHourAndTheDay) {
  GameHour = 23;
  GameMin = 59;
  GameClockTick = 0;
  TickGameClock();
  EXPECT_EQ(GameHour, 0);
  EXPECT_EQ(GameMin, 0);
  // Values from a save outside the clock wrap without waiting for a tick.
  GameHour = 30;
  // 30:75 becomes 0:00, not 7:15: values out of range are set to zero, with no remainder kept and
  // no carry into the hour.
  GameMin = 75;
  // Starting the interval now means no minute is due, so the change can only come from the range
  // check.
  GameClockTick = TimeMs();
  TickGameClock();
  EXPECT_EQ(GameMin, 0);
  EXPECT_EQ(GameHour, 0);
}

// UpdateHelpHintFade turns the direction back to -1 on every call, so the hint keeps growing only
// while the zone sets 1 again each frame.
TEST_F(HelpersTest, HelpHintFadesInWhileTouchedAndOutOtherwise) {
  for (int i = 0; i < 40; ++i) {
    HelpHintDir = 1;  // the zone update, every frame
    UpdateHelpHintFade();
    EXPECT_EQ(HelpHintDir, -1);
  }
  // The upper bound leaves room for one step of 0.025 past 0.75, and the small tolerance covers
  // rounding from the repeated float additions.
  EXPECT_GE(HelpHintAlpha, 0.75f - 1e-5f);
  EXPECT_LT(HelpHintAlpha, 0.775f + 1e-5f);
  // A hidden hero fades the hint out even on a help zone; it may end just below 0.
  HeroHide = 1;
  for (int i = 0; i < 40; ++i) {
    HelpHintDir = 1;
    UpdateHelpHintFade();
  }
  EXPECT_LE(HelpHintAlpha, 0.0f + 1e-6f);
  EXPECT_GT(HelpHintAlpha, -0.025f - 1e-6f);
}

TEST_F(HelpersTest, RatingIsKeptWithinAPercent) {
  for (auto [in, out] : {std::pair{150, 100}, {100, 100}, {42, 42}, {0, 0}, {-3, 0}}) {
    Rating = in;
    ClampRating();
    EXPECT_EQ(Rating, out) << in;
  }
}

struct CountdownCase {
  int minutes, seconds, n;
  int endMinutes, endSeconds;
};

TEST_F(HelpersTest, CountdownSecondsCarryAndStopAtZero) {
  // The sum is taken as a whole time: 1:50 plus 75 is 185 seconds, or 3:05, and 1:00 less 1
  // borrows a minute. 2:00 less 150 would be -30 and stops at 0:00.
  const CountdownCase cases[] = {
      {0, 5, -10, 0, 0},
      {1, 50, 75, 3, 5},
      {1, 0, -1, 0, 59},
      {0, 59, 1, 1, 0},
      {2, 0, -150, 0, 0},
      {0, 0, 5, 0, 5},
      {3, 7, 0, 3, 7},
      {0, 1, -1, 0, 0},
      // A countdown that has run out does not count on below 0:00.
      {0, 0, -30, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minutes << ":" << c.seconds << " " << c.n);
    CountdownMinutes = c.minutes;
    CountdownSeconds = c.seconds;
    AddCountdownSeconds(c.n);
    EXPECT_EQ(CountdownMinutes, c.endMinutes);
    EXPECT_EQ(CountdownSeconds, c.endSeconds);
  }
}

TEST_F(HelpersTest, QuakeCountsDownToZero) {
  // Only positive values count down; -4 stays as it is and is not raised to zero.
  for (auto [in, out] : {std::pair{3, 2}, {1, 0}, {0, 0}, {-4, -4}}) {
    Quake = in;
    TickQuake();
    EXPECT_EQ(Quake, out) << in;
  }
}

TEST_F(HelpersTest, HideIndicatorNeedsAnIdleHiddenHero) {
  IdleClockStart = TimeMs();
  AdvanceVirtualClock(750);
  UpdateHideIndicator();
  EXPECT_EQ(HeroIdle, 0);
  // Exactly 750 ms is not yet idle; the limit must be passed.
  AdvanceVirtualClock(1);
  UpdateHideIndicator();
  EXPECT_EQ(HeroIdle, 1);
  EXPECT_EQ(HideIndicatorLevel, 0);  // idle but not hidden

  HeroHide = 1;
  // The level rises by 5 a call, so 19 calls give 95. The next reaches 100 and the other four must
  // not go past it.
  for (int i = 0; i < 19; ++i) UpdateHideIndicator();
  EXPECT_EQ(HideIndicatorLevel, 95);
  for (int i = 0; i < 5; ++i) UpdateHideIndicator();
  EXPECT_EQ(HideIndicatorLevel, 100);
  // Both lines are needed: with the old start time, the next update would find more than 750 ms
  // gone and set HeroIdle again.
  HeroIdle = 0;  // input reset the idle clock
  IdleClockStart = TimeMs();
  UpdateHideIndicator();
  EXPECT_EQ(HideIndicatorLevel, 95);
  for (int i = 0; i < 30; ++i) UpdateHideIndicator();
  EXPECT_EQ(HideIndicatorLevel, 0);
}

TEST_F(HelpersTest, HideIndicatorBobsWithoutTheAngleGrowing) {
  // One bob period: 360 steps of 11 degrees are 11 whole turns.
  std::vector<int> period;
  for (int step = 1; step <= 360; ++step) {
    UpdateHideIndicator();
    period.push_back(HideBob);
  }
  EXPECT_EQ(period[0], -4);    // 5 cos 169 degrees = -4.9
  EXPECT_EQ(period[359], -5);  // back at 5 cos 180 degrees
  EXPECT_EQ(BobAngle, 0);
  // 100000 steps are 277 whole periods and 280 steps, so the last value must equal period[279]. A
  // multiple of 360 here would make the index -1.
  const int more = 100000;
  for (int i = 0; i < more; ++i) {
    UpdateHideIndicator();
    // 360 is not a multiple of 11, so the wrap has to keep the remainder: step 33 reaches -363 and
    // must go on from -3. Restarting at 0 would shorten the period.
    ASSERT_GT(BobAngle, -360);
    ASSERT_LE(BobAngle, 0);
  }
  EXPECT_EQ(HideBob, period[more % 360 - 1]);
}

TEST_F(HelpersTest, NeedHintKeepsItsValueWhenZeroIsPassed) {
  ShowNeedHint(1, 25);
  // Zero stands for "no new value", so a call can change the kind while the number stays, but
  // cannot set the number to 0.
  ShowNeedHint(2, 0);
  EXPECT_EQ(NeedHintKind, 2);
  EXPECT_EQ(NeedHintValue, 25);
  EXPECT_EQ(NeedHintShown, 1);
  ShowNeedHint(1, 95);
  EXPECT_EQ(NeedHintValue, 95);
  HideNeedHint();
  EXPECT_EQ(NeedHintShown, 0);
  EXPECT_EQ(NeedHintKind, 1);  // the icon stays for the fade-out
}

TEST_F(HelpersTest, NeedHintFadesToExactlyOneAndZero) {
  ShowNeedHint(5, 0);
  UpdateNeedHintFade();
  EXPECT_FLOAT_EQ(NeedHintAlpha, 0.05f);
  // Twenty float steps of 0.05 need not add up to exactly 1, so the fade must set the limit itself
  // for these exact comparisons to hold.
  for (int i = 0; i < 30; ++i) UpdateNeedHintFade();
  EXPECT_EQ(NeedHintAlpha, 1.0f);
  HideNeedHint();
  for (int i = 0; i < 30; ++i) UpdateNeedHintFade();
  EXPECT_EQ(NeedHintAlpha, 0.0f);
}

TEST_F(HelpersTest, HighlightRingsOnItemsAndTheShopsThatSellThem) {
  ASSERT_TRUE(ParticlesAreSpawned());
  // A shop names what it sells in trig2. For keys that is kKey plus the key's id, so 39 sells key
  // 0 and 40 sells key 1.
  const int kTicket = 12, kKey = 39, kShop = 43;
  Add(ItemList, {.x = 10.9f, .y = 20.2f, .tip = kTicket});
  Add(ItemList, {.x = -30.7f, .y = 40, .tip = kShop, .trig2 = kTicket});  // sells a ticket
  Add(ItemList, {.x = 50, .y = 60, .tip = kKey, .id = 1});
  Add(ItemList, {.x = 70, .y = 80, .tip = kKey});
  Add(ItemList, {.x = 90, .y = 100, .tip = kShop, .trig2 = kKey + 1});  // sells key 1
  Add(ItemList, {.x = 110, .y = 120, .tip = kShop, .trig2 = kKey});     // sells key 0
  Add(ItemList, {.x = 130, .y = 140, .tip = 7});
  Add(ItemList, {.x = 150, .y = 160, .tip = kShop, .trig2 = 7});
  using At = std::vector<std::pair<int, int>>;

  // The second argument matters for keys only: 5 matches no id here, yet both the ticket and its
  // shop get a ring.
  HighlightItemsOfKind(kTicket, 5);
  EXPECT_EQ(ParticlesOfKind(25), (At{{10, 20}, {-30, 40}}));
  ParticleList.Clear();
  HighlightItemsOfKind(kKey, 1);
  EXPECT_EQ(ParticlesOfKind(25), (At{{50, 60}, {90, 100}}));
  ParticleList.Clear();
  HighlightItemsOfKind(kKey, 0);
  EXPECT_EQ(ParticlesOfKind(25), (At{{70, 80}, {110, 120}}));
  ParticleList.Clear();
  HighlightItemsOfKind(kKey, 2);
  EXPECT_TRUE(ParticlesOfKind(25).empty());
  // Other kinds: the items only, not the shops that sell them.
  HighlightItemsOfKind(7, 0);
  EXPECT_EQ(ParticlesOfKind(25), (At{{130, 140}}));
}

TEST_F(HelpersTest, HundredthCoinGivesALife) {
  // Asked first, because the probe clears the particle list.
  bool particles = ParticlesAreSpawned();
  Life = 3;
  Treasure = 100;
  HeroX = 250.8f;
  HeroY = -12.5f;
  ClampCounters();
  EXPECT_EQ(Life, 4);
  EXPECT_EQ(Treasure, 0);
  EXPECT_EQ(events_, std::vector<std::string>{"sfx 1 up"});
  if (particles) {
    ASSERT_EQ(ParticlesOfKind(45), (std::vector<std::pair<int, int>>{{250, -12}}));
    EXPECT_EQ(ParticleList.Last()->vid, 5);
  }
  // The coins are back at 0, so a second call must give no further life or sound.
  ClampCounters();
  EXPECT_EQ(Life, 4);
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(HelpersTest, CountersAreCappedAndTheExtraLifeShowsForOneFrame) {
  Life = 99;
  Treasure = 100;
  Great = 150;
  Gold = 100;
  // Life is capped before the coins are exchanged, so 99 becomes 100 in this call and the next one
  // brings it back to 99.
  ClampCounters();
  EXPECT_EQ(Life, 100);  // until the next frame's clamp
  EXPECT_EQ(Treasure, 0);
  EXPECT_EQ(Great, 99);
  EXPECT_EQ(Gold, 99);
  ClampCounters();
  EXPECT_EQ(Life, 99);
  Treasure = 99;
  ClampCounters();
  EXPECT_EQ(Treasure, 99);
  EXPECT_EQ(Life, 99);
}

TEST_F(HelpersTest, ExtraLifeComesWithTheSoundOff) {
  SoundOption = 0;
  Life = 1;
  // The 20 coins above the hundred are not carried over, and they give one life, not more.
  Treasure = 120;
  ClampCounters();
  EXPECT_EQ(Life, 2);
  EXPECT_EQ(Treasure, 0);
  EXPECT_TRUE(events_.empty());
}

TEST_F(HelpersTest, SetItemTemplateChangesTheFirstMatchOnly) {
  // A template matches by x, y and tip together. This one shares the place but not the kind and
  // comes first in the list, so a search by place alone would change it.
  auto other = Add(ItemTemplates, {.x = 10, .y = 20, .tip = 6, .trig2 = -1, .hide = 0});
  auto first = Add(ItemTemplates, {.x = 10, .y = 20, .tip = 5, .trig2 = -1, .hide = 1});
  auto second = Add(ItemTemplates, {.x = 10, .y = 20, .tip = 5, .trig2 = -1, .hide = 1});
  auto elsewhere = Add(ItemTemplates, {.x = 11, .y = 20, .tip = 5, .trig2 = -1, .hide = 1});

  SetItemTemplate(10, 20, 5, 77, -1);
  EXPECT_EQ(first->trig2, 77);
  EXPECT_EQ(first->hide, 1);  // -1 leaves hide alone
  EXPECT_EQ(second->trig2, -1);
  EXPECT_EQ(other->trig2, -1);
  EXPECT_EQ(elsewhere->trig2, -1);

  SetItemTemplate(10, 20, 5, 88, 0);
  EXPECT_EQ(first->trig2, 88);
  EXPECT_EQ(first->hide, 0);
  EXPECT_EQ(second->hide, 1);

  SetItemTemplate(10, 21, 5, 99, 2);  // no match
  for (const auto& t : ItemTemplates) EXPECT_NE(t->trig2, 99);
}

TEST_F(HelpersTest, ShopPrices) {
  // 53 and 73 are the ends of a range that costs 25; 52 and 74 lie just outside it and cost 1.
  const std::pair<int, int> cases[] = {{52, 1},  {53, 25}, {60, 25}, {73, 25}, {74, 1},
                                       {26, 95}, {11, 5},  {12, 1},  {39, 1},  {0, 1}};
  for (auto [kind, price] : cases) EXPECT_EQ(GetShopPrice(kind), price) << kind;
}

struct KnockbackCase {
  double u;  // the random source
  int a, b, c;
  int result;
};

TEST_F(HelpersTest, KnockbackAtTheBoundsOfItsRandomRange) {
  // The source stays below 1, so 3 + 2u stays below 5 and truncates to 4. A float would round this
  // value to 1 and give 5, so the sum has to be done in double; the 1e-9 case checks the same near
  // -5.
  const double justBelowOne = 0.99999999;
  // c is subtracted after the truncation. At u = 0.5001, -5 + 1.0002 is -3.9998, which truncates
  // to -3. With c at INT_MIN the result would be 2147483651, four above INT_MAX, so it is held at
  // INT_MAX.
  const KnockbackCase cases[] = {
      // a > b: 3 + 2u, truncated
      {0.0, 10, 5, 0, 3},
      {0.4999, 10, 5, 0, 3},
      {0.5, 10, 5, 0, 4},
      {justBelowOne, 10, 5, 0, 4},
      // a <= b: -5 + 2u, truncated toward zero; -5 only at u = 0
      {0.0, 5, 10, 0, -5},
      {1e-9, 5, 10, 0, -4},
      {0.5, 5, 10, 0, -4},
      {0.5001, 5, 10, 0, -3},
      {justBelowOne, 5, 10, 0, -3},
      {0.0, 5, 5, 0, -5},  // equal positions push towards negative
      {0.7, 5, 5, 0, -3},
      // less c
      {0.0, 10, 5, 10, -7},
      {0.5, 10, 5, 1, 3},
      {0.0, 5, 10, -10, 5},
      {0.0, 10, 5, INT_MIN, INT_MAX},  // saturates
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "u " << c.u << " a " << c.a << " b " << c.b << " c " << c.c);
    double u = c.u;
    SetRandomSourceForTest([u] { return u; });
    EXPECT_EQ(RandomKnockback(c.a, c.b, c.c), c.result);
  }
}

}  // namespace
