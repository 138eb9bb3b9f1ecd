// Mover groups: segments along the path points with their hand-over, what a
// moving wall does to the hero, bags and balls, the group's other members,
// and the start of the exit ride.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// Wall tile 1 is a 64 x 16 plank. A hero standing on a plank at y has his
// centre at y - 36 (half the plank and half his 56-pixel box).
class MoversTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    SetAt(ImageLib, 1, 1, BoxImage(64, 16));
    HeroBoxImage = BoxImage(26, 56);
    RectImage = BoxImage(40, 40);
    SpeedOn.fill(60);
    CurrentArea = 1;
    HeroHp = 70;
    HeroX = 2000;  // out of the way unless a test puts him somewhere
    HeroY = 2000;
  }

  static std::shared_ptr<ZType> Point(int group, int x, int y) {
    return Add(ZoneList, {.tip = ZONE_PATH, .x = x, .y = y, .id = group, .Area = 1});
  }
  static std::shared_ptr<WType> Plank(int group, float x, float y) {
    return Add(WallList, {.tip = 1, .x = x, .y = y, .on_num = group});
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) UpdateMovers();
  }
};

// 300 pixels straight up in 60 frames, then the last point's 60 frames in
// place that still count as moving (the first of them is the 60th frame, in
// which the first segment hands over), then rest; every kind of member goes
// along, other groups stay.
TEST_F(MoversTest, TwoPointPathMovesItsGroupThenCountsAsMovingThenStops) {
  Point(1, 200, 800);
  Point(1, 200, 500);
  LinkMoverPaths();
  auto wall = Plank(1, 200, 800);
  auto still = Plank(0, 400, 800);
  auto back = Add(BackList, {.tip = 1, .x = 210, .y = 790, .on_num = 1});
  auto item = Add(ItemList, {.x = 220, .y = 780, .tip = ITEM_COIN_FIRST, .on_num = 1});
  auto enemy = Add(EnemyList, {.x = 230, .y = 770, .tip = 1, .on_num = 1});
  auto subject = Add(SubjectList, {.x = 240, .y = 760, .on_num = 1});
  StartMoverSegment(1, 0);

  for (int f = 1; f <= 60; ++f) {
    UpdateMovers();
    ASSERT_EQ(MoveOn[1], 1) << "frame " << f;
  }
  EXPECT_NEAR(wall->x, 200, 0.01);
  EXPECT_NEAR(wall->y, 500, 0.01);
  EXPECT_NEAR(back->y, 490, 0.01);
  EXPECT_NEAR(item->y, 480, 0.01);
  EXPECT_NEAR(enemy->y, 470, 0.01);
  EXPECT_NEAR(subject->y, 460, 0.01);
  EXPECT_EQ(still->y, 800);
  EXPECT_EQ(MoveOn[0], 0);

  for (int f = 61; f <= 119; ++f) {
    UpdateMovers();
    ASSERT_EQ(MoveOn[1], 1) << "frame " << f;
  }
  EXPECT_NEAR(wall->y, 500, 0.01) << "the last point's segment has no length";
  UpdateMovers();
  EXPECT_EQ(MoveOn[1], 0);
  for (const auto& z : ZoneList) EXPECT_EQ(z->on, 0);
}

// The frame that ends the first segment (1 px up a frame) also makes the
// first step of the second (2 px right a frame).
TEST_F(MoversTest, HandOverMovesTheNextSegmentInTheSameFrame) {
  auto a = Point(3, 200, 800);
  auto b = Point(3, 200, 740);
  Point(0, 0, 0);  // another group's point in between changes nothing
  auto c = Point(3, 320, 740);
  LinkMoverPaths();
  auto wall = Plank(3, 200, 800);
  StartMoverSegment(3, 0);
  Frames(59);
  EXPECT_NEAR(wall->x, 200, 0.01);
  EXPECT_NEAR(wall->y, 741, 0.01);
  Frames(1);
  EXPECT_NEAR(wall->x, 202, 0.01);
  EXPECT_NEAR(wall->y, 740, 0.01);
  EXPECT_EQ(a->on, 0);
  EXPECT_EQ(b->on, 59);
  EXPECT_EQ(c->on, 0);
  Frames(59);
  EXPECT_NEAR(wall->x, 320, 0.01);
  EXPECT_EQ(c->on, 59) << "the last segment began in the frame the second ended";
}

// A start beyond the group's points, a group outside 0..10, a group of one
// point or none, and travel times of 0 or less (a script can set them): no
// point runs, or the one point runs in place; nothing moves off.
TEST_F(MoversTest, StartsThatFindNoSegmentLeaveTheGroupAtRest) {
  struct Case {
    const char* what;
    int points;  // of group 2, 100 px apart
    int speed;   // SpeedOn[2]
    int group, n;
    int movingFrames;  // frames counted as moving
  };
  const Case cases[] = {
      {"fifth point of three", 3, 60, 2, 5, 0},
      {"negative point", 3, 60, 2, -1, 0},
      {"group 11", 3, 60, 11, 0, 0},
      {"group -1", 3, 60, -1, 0, 0},
      {"no point", 0, 60, 2, 0, 0},
      {"one point runs in place", 1, 60, 2, 0, 60},
      {"travel time 0", 3, 0, 2, 0, 0},
      {"negative travel time", 3, -5, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZoneList.Clear();
    WallList.Clear();
    SpeedOn[2] = c.speed;
    for (int i = 0; i < c.points; ++i) Point(2, 200 + 100 * i, 800);
    LinkMoverPaths();
    if (c.speed <= 0) {
      for (const auto& z : ZoneList) EXPECT_EQ(z->dist, 0.0f) << "no length, no division";
    }
    auto wall = Plank(2, 200, 800);
    if (c.group == 2) {
      StartMoverSegment(2, 0);  // running, so that a start that finds nothing stops it
      Frames(10);
      wall->x = 200;
    }
    StartMoverSegment(c.group, c.n);
    int moving = 0;
    for (int f = 0; f < 200; ++f) {
      UpdateMovers();
      moving += MoveOn[2];
    }
    EXPECT_EQ(moving, c.movingFrames);
    EXPECT_EQ(wall->x, 200);
    EXPECT_EQ(wall->y, 800);
  }
}

// Where the hero stands against a plank rising 5 px a frame (or sinking or
// going right as fast) decides what it does to him; two planks of the group
// under him carry him once.
TEST_F(MoversTest, MovingPlankCarriesTheHeroOnItAndKnocksHimFromTheSide) {
  struct Case {
    const char* what;
    int state;
    float x, y;
    bool carried;
    bool knocked;
    int toX = 200, toY = 500;  // the path's second point, from (200, 800)
  };
  // 771 is where gravity leaves a hero standing on the plank: his box's
  // bottom a quarter pixel above the plank's.
  const Case cases[] = {
      {"standing on it", HERO_NORMAL, 200, 764, true, false},
      {"standing across both planks", HERO_NORMAL, 232, 764, true, false},
      {"in a vehicle", HERO_IN_VEHICLE, 200, 764, true, false},
      {"beside it", HERO_NORMAL, 165, 800, true, true},
      {"hidden", HERO_HIDDEN, 200, 764, false, false},
      {"on the exit ride", HERO_EXIT_RIDE, 200, 764, false, false},
      {"above it", HERO_NORMAL, 200, 740, false, false},
      {"standing on it as it sinks", HERO_NORMAL, 200, 771, true, false, 200, 1100},
      {"above it as it sinks", HERO_NORMAL, 200, 764, false, false, 200, 1100},
      {"standing on it as it goes right", HERO_NORMAL, 200, 764, true, false, 500, 800},
      {"standing on it as it goes left", HERO_NORMAL, 232, 764, true, false, -100, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZoneList.Clear();
    WallList.Clear();
    Point(1, 200, 800);
    Point(1, c.toX, c.toY);
    LinkMoverPaths();
    Plank(1, 200, 800);
    Plank(1, 264, 800);
    HeroHide = c.state;
    HeroX = c.x;
    HeroY = c.y;
    HeroNsx = 0;
    StartMoverSegment(1, 0);
    UpdateMovers();
    const float dx = c.carried ? (c.toX - 200) / 60.0f : 0;
    const float dy = c.carried ? (c.toY - 800) / 60.0f : 0;
    EXPECT_NEAR(HeroX, c.x + dx, 0.01);
    EXPECT_NEAR(HeroY, c.y + dy, 0.01);
    if (c.knocked) {
      EXPECT_LE(HeroNsx, -3) << "pushed away to the left";
      EXPECT_GE(HeroNsx, -5);
    } else {
      EXPECT_EQ(HeroNsx, 0);
    }
  }
}

// Carried up into a ceiling, or right into a wall at his height: one of no
// group or another group kills him; one of his own group moves along and
// does not.
TEST_F(MoversTest, CarriedIntoAWallOfAnotherGroupTheHeroIsCrushed) {
  struct Case {
    const char* what;
    int wallGroup;
    bool sideways;
    bool crushed;
  };
  // Either way the hero's box meets the wall's in the 10th frame.
  const Case cases[] = {
      {"ceiling of no group", 0, false, true},   {"ceiling of group 4", 4, false, true},
      {"ceiling of his group", 1, false, false}, {"wall of no group ahead", 0, true, true},
      {"wall of group 4 ahead", 4, true, true},  {"wall of his group ahead", 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZoneList.Clear();
    WallList.Clear();
    HeroHp = 70;
    HeroInvulnerable = 0;
    HeroHide = HERO_NORMAL;
    TransitionPending = TransitionKind = 0;
    Point(1, 200, 800);
    if (c.sideways)
      Point(1, 500, 800);
    else
      Point(1, 200, 500);
    LinkMoverPaths();
    Plank(1, 200, 800);
    if (c.sideways)
      Plank(c.wallGroup, 287, 764);
    else
      Plank(c.wallGroup, 200, 680);
    HeroX = 200;
    HeroY = 764;
    StartMoverSegment(1, 0);
    Frames(9);
    EXPECT_EQ(TransitionKind, 0) << "not yet in touch";
    Frames(10);
    if (!c.crushed) {
      EXPECT_NEAR(HeroX, c.sideways ? 295 : 200, 0.01) << "carried all the way";
    }
    // The death refills the health at once; what stays is the death pending.
    EXPECT_EQ(TransitionKind, c.crushed ? -1 : 0);
    EXPECT_EQ(HeroInvulnerable, c.crushed ? 150 : 0);
  }
}

// Two groups started at once both run in each frame, each by its own
// segment, and the hero goes only with the one under him. The second group's
// points come first in the list.
TEST_F(MoversTest, TwoGroupsRunInTheSameFrame) {
  Point(2, 600, 800);
  Point(2, 900, 800);
  Point(1, 200, 800);
  Point(1, 200, 500);
  LinkMoverPaths();
  auto lift = Plank(1, 200, 800);
  auto slide = Plank(2, 600, 800);
  auto slideBack = Add(BackList, {.tip = 1, .x = 610, .y = 790, .on_num = 2});
  HeroX = 200;
  HeroY = 764;
  StartMoverSegment(1, 0);
  StartMoverSegment(2, 0);
  for (int f = 1; f <= 10; ++f) {
    UpdateMovers();
    ASSERT_EQ(MoveOn[1], 1) << "frame " << f;
    ASSERT_EQ(MoveOn[2], 1) << "frame " << f;
  }
  EXPECT_NEAR(lift->x, 200, 0.01);
  EXPECT_NEAR(lift->y, 750, 0.01);
  EXPECT_NEAR(slide->x, 650, 0.01);
  EXPECT_NEAR(slide->y, 800, 0.01);
  EXPECT_NEAR(slideBack->x, 660, 0.01);
  EXPECT_NEAR(HeroX, 200, 0.01);
  EXPECT_NEAR(HeroY, 714, 0.01);
}

// A plank pushes the bag and the match ball it touches 4 px away from its
// centre on each axis; the bag takes the push as its speed, the ball twice.
TEST_F(MoversTest, MovingPlankPushesBagsAndMatchBalls) {
  Point(1, 200, 800);
  Point(1, 200, 500);
  LinkMoverPaths();
  Plank(1, 200, 800);
  auto bag = Add(ItemList, {.x = 170, .y = 770, .tip = ITEM_BAG});
  auto coin = Add(ItemList, {.x = 230, .y = 770, .tip = ITEM_COIN_FIRST});
  auto far = Add(ItemList, {.x = 400, .y = 770, .tip = ITEM_BAG});
  auto ball = Add(ParticleList, {.x = 240, .y = 810, .tip = PARTICLE_MATCH_BALL});
  auto dust = Add(ParticleList, {.x = 240, .y = 810, .tip = PARTICLE_DUST});
  StartMoverSegment(1, 0);
  UpdateMovers();
  EXPECT_FLOAT_EQ(bag->x, 166);
  EXPECT_FLOAT_EQ(bag->y, 766);
  EXPECT_FLOAT_EQ(bag->sx, -4);
  EXPECT_FLOAT_EQ(bag->sy, -4);
  EXPECT_FLOAT_EQ(coin->x, 230) << "only bags";
  EXPECT_FLOAT_EQ(far->x, 400);
  EXPECT_FLOAT_EQ(ball->x, 244);
  EXPECT_FLOAT_EQ(ball->y, 814);
  EXPECT_FLOAT_EQ(ball->xx, 8);
  EXPECT_FLOAT_EQ(ball->yy, 8);
  EXPECT_FLOAT_EQ(dust->x, 240);
}

// The exit ride starts the group of every exit-ride zone of the current
// area; without one the hero keeps his state and nothing runs. The ride
// counts as moving while a segment runs with the hero on it.
TEST_F(MoversTest, ExitRideStartsTheAreasRideAndMovesUntilItStops) {
  Add(ZoneList, {.tip = ZONE_EXIT_RIDE, .x = 100, .y = 100, .id = 5, .Area = 2});
  Point(5, 200, 800);
  HeroHide = HERO_EXIT_DOOR;
  StartExitRide();
  EXPECT_EQ(HeroHide, HERO_EXIT_DOOR) << "the ride is in another area";
  EXPECT_EQ(ExitRideMoving, 0);

  Add(ZoneList, {.tip = ZONE_EXIT_RIDE, .x = 100, .y = 100, .id = 5, .Area = 1});
  Point(5, 200, 700);
  LinkMoverPaths();
  auto wall = Plank(5, 200, 800);
  StartExitRide();
  EXPECT_EQ(HeroHide, HERO_EXIT_RIDE);
  EXPECT_EQ(HeroHideSaved, HERO_EXIT_RIDE);
  EXPECT_EQ(ExitRideMoving, 1);
  int frames = 0;
  for (; frames < 300; ++frames) {
    UpdateMovers();
    if (ExitRideMoving == 0) break;
  }
  EXPECT_EQ(frames, 119) << "both segments' 60 frames, sharing the hand-over frame";
  EXPECT_NEAR(wall->y, 700, 0.01);
}

}  // namespace
