// Trigger zones of the game frame: what each kind does to the hero and the
// challenge state when touched (or merely present in the current area), the
// challenge clocks, the rating and the mover starters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

// The one spot where nearly all zones and the hero are placed, so a zone is touched from the start
// unless a test moves the hero off it.
constexpr int kZoneX = 400;
constexpr int kZoneY = 600;

// Each test starts with the hero standing in the middle of where its zones go, in area 1, with the
// screen in "game". The sizes matter for touching: half the zone picture and half the hero box
// make 20 + 13 = 33 pixels across.
class ZonesTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    RectImage = BoxImage(40, 40);
    HeroBoxImage = BoxImage(26, 56);
    ScreenMode = "game";
    CurrentArea = 1;
    HeroX = kZoneX;
    HeroY = kZoneY;
    // The texts a rating is built from: 11, 12 and 13 are the result lines for a loss, a draw and
    // a win, and 14 is the word put before the change in rating, as in "rating -10".
    auto other = std::make_shared<TXType>();
    other->name = "other";
    other->mass[11] = "lost";
    other->mass[12] = "draw";
    other->mass[13] = "won";
    other->mass[14] = "rating";
    TextSections.Append(other);
  }

  // 300 pixels is far beyond the 33 at which the boxes meet. Only x changes, so setting HeroX back
  // to kZoneX is enough to touch the zone again.
  static void HeroAway() { HeroX = kZoneX + 300; }
};

// The flags and state a touched zone leaves, and that an untouched one
// leaves everything alone.
TEST_F(ZonesTest, TouchKindsSetScriptedInputAndState) {
  struct Case {
    int kind;
    bool touched;
    int hide, autoLeft, autoRight, autoUp, autoDown;
  };
  // A row that expects 7, 1, 0, 1, 1 repeats the values set before the update, which means nothing
  // was changed. Kinds 5 and 13 belong here even when touched.
  const Case cases[] = {
      {1, true, 5, 0, 0, 0, 0},  {2, true, 5, 0, 1, 0, 0},  {3, true, 5, 1, 0, 0, 0},
      {4, true, 0, 0, 0, 0, 0},  {6, true, 7, 0, 0, 1, 0},  {7, true, 7, 0, 0, 0, 1},
      {2, false, 7, 1, 0, 1, 1}, {4, false, 7, 1, 0, 1, 1}, {5, true, 7, 1, 0, 1, 1},
      {13, true, 7, 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    ZoneList.Clear();
    Add(ZoneList, {.tip = c.kind,
                   .x = kZoneX,
                   .y = kZoneY,
                   .Area = 2});  // another area: these kinds act anywhere
    HeroX = c.touched ? kZoneX : kZoneX + 300;
    // 7 is also the state kinds 6 and 7 leave, so for those two rows it is the flags that show the
    // zone has acted.
    HeroHide = HeroHideSaved = 7;
    AutoLeft = AutoUp = AutoDown = AutoHit = 1;
    AutoRight = 0;
    UpdateZones();
    SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.touched ? " touched" : " untouched"));
    EXPECT_EQ(HeroHide, c.hide);
    EXPECT_EQ(HeroHideSaved, c.hide);
    EXPECT_EQ(AutoLeft, c.autoLeft);
    EXPECT_EQ(AutoRight, c.autoRight);
    EXPECT_EQ(AutoUp, c.autoUp);
    EXPECT_EQ(AutoDown, c.autoDown);
    // Set to 1 before the update, the use flag is cleared by a touch of kinds 1 to 4, 6 and 7, and
    // stays in the remaining rows.
    EXPECT_EQ(AutoHit, c.touched && c.kind <= 7 && c.kind != 5 ? 0 : 1);
  }
}

TEST_F(ZonesTest, ClearAutoInputClearsEveryScriptedFlag) {
  AutoHit = AutoUp = AutoDown = AutoLeft = AutoRight = 1;
  ClearAutoInput();
  EXPECT_EQ(AutoHit + AutoUp + AutoDown + AutoLeft + AutoRight, 0);
}

TEST_F(ZonesTest, HelpZoneShowsTheHintOnlyWhileTouched) {
  // Area 3 while the hero is in area 1: the hint goes by the touch alone.
  Add(ZoneList, {.tip = 38, .x = kZoneX, .y = kZoneY, .Area = 3});
  HelpHintDir = -1;
  UpdateZones();
  EXPECT_EQ(HelpHintDir, 1);
  // Put back by hand, so that the second update would have to raise it again to fail the last
  // check.
  HelpHintDir = -1;
  HeroAway();
  UpdateZones();
  EXPECT_EQ(HelpHintDir, -1);
}

TEST_F(ZonesTest, AutomaticUsePressesOnceEvery76Frames) {
  Add(ZoneList, {.tip = 9, .x = kZoneX, .y = kZoneY, .Area = 1});
  std::vector<int> pressFrames;
  for (int frame = 0; frame < 160; ++frame) {
    // Cleared before each update, so a press is noted only in the frame that makes it and not in
    // those after it.
    AutoHit = 0;
    UpdateZones();
    if (AutoHit) pressFrames.push_back(frame);
  }
  EXPECT_EQ(pressFrames, (std::vector<int>{0, 76, 152}));
}

TEST_F(ZonesTest, TvWatchingPosesThenReturnsTheHero) {
  Add(ZoneList, {.tip = 8, .x = kZoneX, .y = kZoneY, .Area = 1});
  TvSavedX = 10;
  TvSavedY = 20;
  TvMode = 1;
  HeroHide = HeroHideSaved = 1;
  UpdateZones();
  UpdateZones();
  EXPECT_EQ(HeroAct, 14);
  // With the two updates above this makes 150, the last count at which he still watches. The 151st
  // update resets the counter, ends the mode and puts him back at the saved place.
  for (int i = 0; i < 148; ++i) UpdateZones();
  EXPECT_EQ(ZoneCounter, 150);
  EXPECT_EQ(TvMode, 1);
  UpdateZones();
  EXPECT_EQ(ZoneCounter, 0);
  EXPECT_EQ(TvMode, 0);
  EXPECT_EQ(HeroX, 10);
  EXPECT_EQ(HeroY, 20);
  EXPECT_EQ(HeroHide, 0);
}

TEST_F(ZonesTest, ExitDoorNeedsTheUsePressInTheCurrentArea) {
  auto z = Add(ZoneList, {.tip = 29, .x = kZoneX, .y = kZoneY, .id = 7, .Area = 2});
  HitUse = 1;
  UpdateZones();
  EXPECT_EQ(HeroHide, 0) << "door of another area";
  // The list holds this same object, so the door moves into the hero's area without being added
  // again.
  z->Area = 1;
  HitUse = 0;
  HeroAct = 0;
  UpdateZones();
  EXPECT_EQ(HeroHide, 0) << "no press";
  HitUse = 1;
  // Speeds and a scripted direction are set beforehand to show that going through the door stops
  // the hero and drops the input that was steering him.
  HeroSx = HeroSy = HeroNsx = 3;
  AutoRight = 1;
  UpdateZones();
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(ExitId, 7);
  EXPECT_EQ(HeroHide, 8);
  EXPECT_EQ(HeroHideSaved, 8);
  EXPECT_EQ(HeroAct, 10);
  EXPECT_EQ(AutoRight, 0);
  EXPECT_EQ(HeroSx + HeroSy + HeroNsx, 0);
}

TEST_F(ZonesTest, TimeLimitTicksAudiblyThenFailsTheChallenge) {
  auto clock = Add(ZoneList, {.tip = 12, .x = kZoneX, .y = kZoneY, .id = 90, .Area = 1});
  auto other = Add(ZoneList, {.tip = 34, .x = kZoneX, .y = kZoneY, .id = 1, .Area = 2});
  Add(ZoneList, {.tip = 28, .x = kZoneX, .y = kZoneY, .id = 25, .Area = 1});
  clock->trig = 1;
  other->trig = 1;
  Add(ItemList, {.x = 100, .y = 100, .tip = 25});
  Add(ItemList, {.x = 100, .y = 100, .tip = 26});
  Rating = 10;
  SavedX = 50;
  SavedY = 60;
  CountdownMinutes = 1;
  CountdownSeconds = 30;
  // The clock counts from this moment, so each step of 1000 ms below takes off one second, and
  // 1:30 is used up in exactly 90 steps.
  CountdownTick = TimeMs();
  // Drops the sounds recorded so far, so that the count takes in the clock's own only.
  events_.TakeSounds();
  int drops = 0;
  for (int s = 0; s < 90; ++s) {
    AdvanceVirtualClock(1000);
    UpdateZones();
    for (const auto& n : events_.TakeSounds()) drops += n == "drop";
  }
  EXPECT_EQ(drops, 16);
  // The area was entered again on the way back (its zones and items anew).
  EXPECT_EQ(other->trig, 0);
  // The return and the rating come in the frame the clock reaches 0:00.
  EXPECT_EQ(ScreenMode, "rating");
  EXPECT_EQ(HeroX, 50);
  EXPECT_EQ(HeroY, 60);
  EXPECT_EQ(HeroAct, 12);
  // The zone is worth 25 but the rating was 10: 10 - 25 stops at 0, and the page shows the 10
  // really lost. ProfileStats[3] counts the loss.
  EXPECT_EQ(Rating, 0);
  EXPECT_EQ(RatingTexts[0], "lost");
  EXPECT_EQ(RatingTexts[1], "rating -10");
  EXPECT_EQ(ProfileStats[3], 1);
}

TEST_F(ZonesTest, MatchClockResultFollowsTheScore) {
  struct Case {
    int goalsFor, goalsAgainst, rating;
  };
  // Rating starts at 50, the rating zone is worth 25.
  const Case cases[] = {{2, 2, 50}, {1, 2, 25}, {3, 2, 75}, {-1, 0, 75}};
  for (const Case& c : cases) {
    ZoneList.Clear();
    Add(ZoneList, {.tip = 19, .x = kZoneX, .y = kZoneY, .id = 1, .Area = 1});
    Add(ZoneList, {.tip = 28, .x = kZoneX, .y = kZoneY, .id = 25, .Area = 1});
    // The case before left the screen on "rating", which would let the check below pass without a
    // new result.
    ScreenMode = "game";
    CurrentArea = 1;
    Rating = 50;
    GoalsFor = c.goalsFor;
    GoalsAgainst = c.goalsAgainst;
    CountdownMinutes = 0;
    CountdownSeconds = 1;
    CountdownTick = TimeMs();
    AdvanceVirtualClock(1000);
    UpdateZones();
    SCOPED_TRACE(std::to_string(c.goalsFor) + ":" + std::to_string(c.goalsAgainst));
    EXPECT_EQ(ScreenMode, "rating");
    EXPECT_EQ(Rating, c.rating);
  }
}

TEST_F(ZonesTest, AwardRatingClampsAndNeedsARatingZone) {
  AwardRating(1);
  EXPECT_EQ(ScreenMode, "game") << "no rating zone";
  Add(ZoneList, {.tip = 28, .x = kZoneX, .y = kZoneY, .id = 25, .Area = 2});
  AwardRating(1);
  EXPECT_EQ(ScreenMode, "game") << "rating zone of another area";
  Add(ZoneList, {.tip = 28, .x = kZoneX, .y = kZoneY, .id = 25, .Area = 1});
  // 95 + 25 stops at 100, so the page shows the +5 really gained. ProfileStats[2] counts the win.
  Rating = 95;
  AwardRating(1);
  EXPECT_EQ(ScreenMode, "rating");
  EXPECT_EQ(Rating, 100);
  EXPECT_EQ(RatingTexts[0], "won");
  EXPECT_EQ(RatingTexts[1], "rating +5");
  EXPECT_EQ(ProfileStats[2], 1);
  // A draw changes only the texts' result and shows a bare 0, without a sign.
  AwardRating(0);
  EXPECT_EQ(RatingTexts[0], "draw");
  EXPECT_EQ(RatingTexts[1], "rating 0");
}

TEST_F(ZonesTest, ClearedChallengesReturnTheHero) {
  // No enemy left: return at once, without a rating zone no screen.
  Add(ZoneList, {.tip = 11, .x = kZoneX, .y = kZoneY, .Area = 1});
  SavedX = 70;
  HeroHide = HeroHideSaved = 5;
  UpdateZones();
  EXPECT_EQ(HeroX, 70);
  EXPECT_EQ(HeroHide, 0);
  EXPECT_EQ(HeroAct, 12);
  EXPECT_EQ(ScreenMode, "game");

  // No bumper left: "well done", and the return in the same frame.
  ZoneList.Clear();
  auto bumpers = Add(ZoneList, {.tip = 10, .x = kZoneX, .y = kZoneY, .Area = 1});
  bumpers->trig = 1;
  Add(ItemList, {.x = 100, .y = 100, .tip = 24});
  HeroX = kZoneX;
  UpdateZones();
  // One item of kind 24 is still there, so the challenge stays open.
  EXPECT_EQ(bumpers->trig, 1);
  ItemList.Clear();
  events_.TakeSounds();
  UpdateZones();
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"well done"});
  EXPECT_EQ(HeroX, 70);
}

// An item of kind 30 holds up the treasure challenge, and a character in the area holds up the
// other until his Hide is 2. The hero's x tells whether he was returned: kZoneX while waiting, 70
// after.
TEST_F(ZonesTest, TreasureAndCharacterChallengesWaitForTheLastOne) {
  Add(ZoneList, {.tip = 20, .x = kZoneX, .y = kZoneY, .Area = 1});
  Add(ItemList, {.x = 100, .y = 100, .tip = 30});
  SavedX = 70;
  UpdateZones();
  EXPECT_EQ(HeroX, kZoneX);
  ItemList.Clear();
  Add(ItemList, {.x = 100, .y = 100, .tip = 36});  // a great treasure does not count
  UpdateZones();
  EXPECT_EQ(HeroX, 70);

  ZoneList.Clear();
  HeroX = kZoneX;
  Add(ZoneList, {.tip = 17, .x = kZoneX, .y = kZoneY, .Area = 1});
  auto s = std::make_shared<SbType>();
  s->Area = 1;
  SubjectList.Append(s);
  UpdateZones();
  EXPECT_EQ(HeroX, kZoneX);
  s->Hide = 2;
  UpdateZones();
  EXPECT_EQ(HeroX, 70);
}

TEST_F(ZonesTest, PointGeneratorStopsAtFiveEnemies) {
  EnemAi[2] = 1;
  EnemyHp[2] = 3;
  auto z = Add(ZoneList, {.tip = 24, .x = kZoneX, .y = kZoneY, .id = 2, .Area = 1});
  // One enemy comes every 251 updates, so seven rounds would make 7 without the limit. The zone's
  // time is back at 0 after the last round too, so it goes on running while the limit holds.
  for (int i = 0; i < 251 * 7; ++i) UpdateZones();
  EXPECT_EQ(EnemyList.Count(), 5);
  EXPECT_EQ(EnemyList.First()->hp, 3);
  EXPECT_EQ(z->time, 0);
  z->id = 9;  // no such enemy type: nothing, no out-of-range read
  for (int i = 0; i < 251; ++i) UpdateZones();
  EXPECT_EQ(EnemyList.Count(), 5);
}

TEST_F(ZonesTest, EdgeGeneratorSpawnsFromTheEdgeOfItsClass) {
  LevelLeft = 0;
  LevelRight = 1000;
  LevelTop = 100;
  struct Case {
    int ai;
    int x, y;  // with every random draw at 0.75 of its range
  };
  // The drawn coordinate is 0.75 of the way along an edge: x = 0.75 * 1000 = 750, y = 100 + 0.75 *
  // 900 = 775. The other lies 40 pixels outside the area: class 11 comes from below (1040), 12
  // from above (60), 13 from the right (1040) and 14 from the left (-40).
  const Case cases[] = {{11, 750, 1040}, {12, 750, 60}, {13, 1040, 775}, {14, -40, 775}};
  for (const Case& c : cases) {
    ZoneList.Clear();
    EnemyList.Clear();
    EnemAi[3] = c.ai;
    Add(ZoneList, {.tip = 18, .x = kZoneX, .y = kZoneY, .id = 3, .Area = 1});
    for (int i = 0; i < 101; ++i) UpdateZones();
    ASSERT_EQ(EnemyList.Count(), 1) << "class " << c.ai;
    EXPECT_EQ(Int(EnemyList.First()->x), c.x) << "class " << c.ai;
    EXPECT_EQ(Int(EnemyList.First()->y), c.y) << "class " << c.ai;
  }
}

TEST_F(ZonesTest, GoalZonesCountTheBallOnce) {
  Add(ZoneList, {.tip = 26, .x = kZoneX, .y = kZoneY, .Area = 1});
  Add(ZoneList, {.tip = 27, .x = kZoneX + 500, .y = kZoneY, .Area = 1});
  GoalsFor = GoalsAgainst = 0;
  auto ball = std::make_shared<PType>();
  ball->tip = 5;
  // The ball lies in the zone of kind 27, while the hero himself stands in that of kind 26.
  // GoalsFor staying 0 shows that a goal needs the ball.
  ball->x = kZoneX + 500;
  ball->y = kZoneY;
  ParticleList.Append(ball);
  events_.TakeSounds();
  UpdateZones();
  EXPECT_EQ(GoalsAgainst, 1);
  EXPECT_EQ(GoalsFor, 0);
  // The ball is gone from the list, replaced by 25 particles of kind 1, so it cannot score again
  // in the next frame.
  for (const auto& p : ParticleList) EXPECT_EQ(p->tip, 1);
  EXPECT_EQ(ParticleList.Count(), 25);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"unball"});
}

TEST_F(ZonesTest, MoverStarterFiresOncePerEntry) {
  auto touch = Add(ZoneList, {.tip = 34, .x = kZoneX, .y = kZoneY, .id = 1, .Area = 1});
  auto use = Add(ZoneList, {.tip = 35, .x = kZoneX, .y = kZoneY, .id = 2, .Area = 1});
  // A starter that has fired shows 0 here. Both zones lie under the hero, so the first update
  // tells the one that needs only a touch from the one that waits for the use press.
  touch->trig = use->trig = 1;
  UpdateZones();
  EXPECT_EQ(touch->trig, 0);
  EXPECT_EQ(use->trig, 1) << "no use press";
  HitUse = 1;
  UpdateZones();
  EXPECT_EQ(use->trig, 0);
  EXPECT_EQ(HitUse, 0);
}

TEST_F(ZonesTest, RoadWrapsWithinItsSpan) {
  // The id is the length of the span: walls run between y 1000 and 1200.
  Add(ZoneList, {.tip = 21, .x = kZoneX, .y = kZoneY, .id = 200, .Area = 1});
  RoadSpeed = 5;
  auto low = Add(WallList, {.tip = 1, .x = 0, .y = 1198});
  auto high = Add(WallList, {.tip = 1, .x = 0, .y = 1001});
  auto mid = Add(WallList, {.tip = 1, .x = 0, .y = 1100});
  UpdateZones();
  // 1198 + 5 = 1203 is past the end, and the wall is set to the start itself, without the 3 left
  // over.
  EXPECT_EQ(low->y, 1000);
  EXPECT_EQ(high->y, 1006);
  EXPECT_EQ(mid->y, 1105);
  RoadSpeed = -20;
  UpdateZones();
  // Backwards it works the same way: 1006 - 20 = 986 is before the start, so the wall goes to
  // 1200.
  EXPECT_EQ(high->y, 1200);
}

TEST_F(ZonesTest, RoadGoalSpawnsTheFinishFlagOnce) {
  Add(ZoneList, {.tip = 25, .x = kZoneX, .y = kZoneY, .Area = 1});
  LevelLeft = 0;
  LevelRight = 1000;
  LevelTop = 100;
  RoadSpeed = -4;
  RoadDirection = 1;
  RoadDistance = 10;
  for (int i = 0; i < 10; ++i) UpdateZones();
  auto kinds = ParticleKinds();
  // Comparing the whole list after ten updates also rules out a second flag or a particle of
  // another kind.
  EXPECT_EQ(kinds, std::vector<int>{46});
  EXPECT_LE(RoadDistance, 0);
}

}  // namespace

namespace {

TEST_F(ZonesTest, PusherDrivesNearbyEnemiesAway) {
  EnemyImages[1] = BoxImage(40, 40);
  EnemAi[1] = 1;
  EnemAi[2] = 15;
  EnemyImages[2] = BoxImage(40, 40);
  Add(ZoneList, {.tip = 15,
                 .x = kZoneX,
                 .y = kZoneY,
                 .Area = 2});  // acts in any area, whatever the hero touches
  HeroAway();
  SpawnEnemy(kZoneX + 10, kZoneY - 10, 1, 3, 0);  // pushed right and up
  SpawnEnemy(kZoneX, kZoneY, 2, 3, 0);            // a class the pusher leaves alone
  SpawnEnemy(kZoneX + 400, kZoneY, 1, 3, 0);      // out of reach
  SpawnEnemy(kZoneX - 10, kZoneY + 10, 1, 0, 0);  // dead
  std::vector<std::shared_ptr<EType>> e;
  for (const auto& x : EnemyList) {
    // Speeds from the spawning are wiped, so whatever is found after the update came from the
    // pusher. The checks below use the order of spawning as the index.
    x->sx = x->sy = 0;
    e.push_back(x);
  }
  UpdateZones();
  // The push points away from the zone's centre on both axes: this enemy stands 10 to the right
  // and 10 above, so x speed and dir turn positive, y speed and diry negative.
  EXPECT_GE(e[0]->sx, 3);
  EXPECT_LE(e[0]->sy, -3);
  EXPECT_EQ(e[0]->dir, 1);
  EXPECT_EQ(e[0]->diry, -1);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(e[i]->sx, 0) << "enemy " << i;
  // Taken out again so that no later test finds these pictures in the table.
  EnemyImages[1] = EnemyImages[2] = nullptr;
}

}  // namespace
