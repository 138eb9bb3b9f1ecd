// Vehicle mode: getting in and out, the control scripts by input mode, the
// drift and the wall bounces, the road crash and the body's animation.
#include <algorithm>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "support/state_helpers.h"
#include "support/temp_folder.h"
#include "world/world_state.h"

namespace {

constexpr int kCar = 2;

class VehicleTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    HeroBoxImage = BoxImage(26, 56);
    RectImage = BoxImage(40, 40);
    SetAt(ImageLib, 1, 1, BoxImage(40, 40));
    SetAt(VehicleImages, kCar, 0, FakeImage());
    SetAt(VehicleImages, kCar, 2, BoxImage(60, 40));
    SetAt(HeroAnimTable, ACT_IDLE, 0, 20);
    LevelLeft = -5000;
    LevelRight = 5000;
    LevelTop = -5000;
    HeroHp = 70;
  }
  static void Board(float x, float y) {
    SetVehicleMode(1, kCar, Int(x), Int(y));
    ASSERT_EQ(HeroHide, HERO_IN_VEHICLE);
  }
  static int CountOf(int tip) {
    auto kinds = ParticleKinds();
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), tip));
  }
};

TEST_F(VehicleTest, BoardingAndLeavingParkTheVehicleWhereTheHeroIs) {
  HeroHideSaved = HERO_WALKING_OUT;
  HeroSx = 3;
  HeroAct = ACT_STAND;
  Board(400, 700);
  EXPECT_EQ(Vehicle, kCar);
  EXPECT_EQ(HeroHideSaved, HERO_WALKING_OUT);  // getting in does not store the state
  EXPECT_FLOAT_EQ(HeroX, 400);
  EXPECT_FLOAT_EQ(HeroY, 700);
  EXPECT_EQ(HeroSx, 0);
  EXPECT_EQ(HeroAct, ACT_IDLE);
  EXPECT_EQ(HeroMaxFrame, 20);
  EXPECT_EQ(ParticleList.Count(), 0);

  HeroX = 650.8f;
  HeroY = 610.2f;
  VehicleAngle = 45;
  VehicleThrust = 2;
  VehiclePushX = 1;
  VehicleFrame = 3;
  SetVehicleMode(0, 0, 0, 0);
  EXPECT_EQ(HeroHide, HERO_NORMAL);
  EXPECT_EQ(HeroHideSaved, HERO_NORMAL);
  for (float v : {VehicleAngle, VehicleThrust, VehiclePushX, VehicleFrame, HeroSx, HeroSy})
    EXPECT_EQ(v, 0);
  ASSERT_EQ(ParticleList.Count(), 1);
  const auto& parked = *ParticleList.First();
  EXPECT_EQ(parked.tip, PARTICLE_PARKED_VEHICLE);
  EXPECT_EQ(parked.vid, kCar);
  EXPECT_FLOAT_EQ(parked.x, 650);
  EXPECT_FLOAT_EQ(parked.y, 610);

  // The parked vehicle is boarded again with the use press.
  HitUse = 1;
  UpdateParticles();
  EXPECT_EQ(HeroHide, HERO_IN_VEHICLE);
  EXPECT_EQ(ParticleList.Count(), 0);
}

// A vehicle the world has no collision picture for would pass through every
// wall: the hero stays on foot and the parked vehicle stays where it is.
TEST_F(VehicleTest, AVehicleWithoutACollisionPictureIsNotBoarded) {
  SetAt(VehicleImages, 5, 0, FakeImage());  // a body and a second picture only
  SetAt(VehicleImages, 5, 1, FakeImage());
  for (int id : {0, -1, 21, 1000, 5}) {
    SCOPED_TRACE(id);
    HeroX = 100;
    HeroY = 100;
    SetVehicleMode(1, id, 300, 300);
    EXPECT_EQ(HeroHide, HERO_NORMAL);
    EXPECT_FLOAT_EQ(HeroX, 100);

    ParticleList.Clear();
    SpawnParticle(PARTICLE_PARKED_VEHICLE, 100, 100, id, "");
    HitUse = 1;
    UpdateParticles();
    EXPECT_EQ(ParticleList.Count(), 1);
    EXPECT_EQ(HeroHide, HERO_NORMAL);
  }
  // A collision picture alone is enough: the vehicle is ridden unseen.
  SetAt(VehicleImages, 6, 2, BoxImage(60, 40));
  SetVehicleMode(1, 6, 300, 300);
  EXPECT_EQ(HeroHide, HERO_IN_VEHICLE);
}

// The thrust drives the vehicle along its heading: 0 is up, 90 right, and a
// heading past a turn or below 0 points the same way as its remainder.
TEST_F(VehicleTest, ThrustDrivesAlongTheHeading) {
  struct Case {
    float heading;
    float sx, sy;
  };
  const Case cases[] = {{0, 0, -3},   {90, 3, 0},  {180, 0, 3},         {270, -3, 0},
                        {-90, -3, 0}, {450, 3, 0}, {30, 1.5f, -2.598f}, {225, -2.121f, 2.121f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    Board(0, 500);
    VehicleAngle = c.heading;
    VehicleThrust = 3;
    MoveVehicle();
    EXPECT_NEAR(HeroSx, c.sx, 0.001);
    EXPECT_NEAR(HeroSy, c.sy, 0.001);
    EXPECT_NEAR(HeroX, c.sx, 0.001);
    EXPECT_NEAR(HeroY, 500 + c.sy, 0.001);
  }
}

// Thrust set to exactly 0 leaves the speed as it was: the vehicle drifts on
// until the wall stops it and pushes it back.
TEST_F(VehicleTest, WithoutThrustTheVehicleDriftsUntilAWall) {
  Board(0, 500);
  // Vehicle box 52 wide (60 less the margin), the wall's 32: they meet once
  // the vehicle's centre is at 158.
  Add(WallList, {.tip = 1, .x = 200, .y = 500});
  VehicleAngle = 90;
  VehicleThrust = 3;
  MoveVehicle();
  EXPECT_FLOAT_EQ(HeroX, 3);
  VehicleThrust = 0;
  for (int i = 0; i < 51; ++i) {
    UpdateVehicleControl();
    MoveVehicle();
  }
  EXPECT_FLOAT_EQ(HeroX, 156);
  EXPECT_FLOAT_EQ(VehiclePushX, 0);
  UpdateVehicleControl();
  MoveVehicle();
  EXPECT_FLOAT_EQ(HeroX, 156);  // back where it was
  EXPECT_FLOAT_EQ(VehiclePushX, -4.5f);
  // The push dies down and the drift brings it back: never into the wall.
  float most = 0;
  for (int i = 0; i < 200; ++i) {
    UpdateVehicleControl();
    MoveVehicle();
    most = std::max(most, HeroX);
  }
  EXPECT_LT(most, 158);
  EXPECT_GT(HeroX, 140);
  EXPECT_FLOAT_EQ(HeroSx, 3);  // the speed itself is kept
  EXPECT_FLOAT_EQ(HeroY, 500);
}

TEST_F(VehicleTest, TheVehicleStaysInsideTheArea) {
  Board(0, 990);
  LevelLeft = -20;
  LevelRight = 40;
  LevelTop = 300;
  struct Case {
    float sx, sy, x, y;
  };
  const Case cases[] = {{-30, 0, -20, 990}, {70, 0, 40, 990}, {0, 30, 0, 1000}, {0, -900, 0, 300}};
  for (const Case& c : cases) {
    HeroX = 0;
    HeroY = 990;
    VehiclePushX = VehiclePushY = 0;
    HeroSx = c.sx;
    HeroSy = c.sy;
    MoveVehicle();
    EXPECT_FLOAT_EQ(HeroX, c.x) << c.sx << " " << c.sy;
    EXPECT_FLOAT_EQ(HeroY, c.y) << c.sx << " " << c.sy;
  }
}

// The road moving down (RoadSpeed > 0) and the vehicle driving up into a wall
// crashes: the road turns back, the drifters are thrown, the hero is hurt.
// Every hit bounces the vehicle back against its speed, with the road's.
TEST_F(VehicleTest, MeetingAWallAgainstTheRoadTurnsTheRoadBack) {
  struct Case {
    const char* what;
    float roadSpeed, sy;
    bool crash;
  };
  const Case cases[] = {
      {"up against a road going down", 2, -3, true},
      // Only a vehicle heading up, against a road running down, crashes: a
      // road that runs up, turned back once, is not turned again.
      {"down against a road going up", -2, 3, false},
      {"up with a road going up", -2, -3, false},
      {"down with the road", 2, 3, false},
      {"a road too slow to count", 0.009f, -3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleList.Clear();
    EnemyList.Clear();
    WallList.Clear();
    SetAt(EnemAi, 1, ENEMY_CLASS_DRIFTER);
    SetAt(EnemAi, 2, ENEMY_CLASS_FOLLOWER);
    auto drifter = Add(EnemyList, {.tip = 1, .sy = 1});
    auto other = Add(EnemyList, {.tip = 2, .sy = 1});
    HeroHp = 70;
    HeroInvulnerable = 0;
    Board(0, 500);
    // Walls just above and just below: a move of 3 either way hits one.
    Add(WallList, {.tip = 1, .x = 0, .y = 465});
    Add(WallList, {.tip = 1, .x = 0, .y = 535});
    RoadSpeed = c.roadSpeed;
    HeroSy = c.sy;
    MoveVehicle();
    EXPECT_FLOAT_EQ(HeroY, 500);
    EXPECT_FLOAT_EQ(VehiclePushY, -c.sy * 1.5f + c.roadSpeed * 2);
    EXPECT_FLOAT_EQ(RoadSpeed, c.crash ? -c.roadSpeed : c.roadSpeed);
    EXPECT_EQ(HeroHp, c.crash ? 66 : 70);
    EXPECT_FLOAT_EQ(drifter->sy, c.crash ? 1 - c.roadSpeed * 7 : 1);
    EXPECT_FLOAT_EQ(other->sy, 1);
    EXPECT_EQ(CountOf(PARTICLE_SINKING_PUFF2), c.crash ? 7 : 0);
    EXPECT_EQ(CountOf(PARTICLE_TRAIL), c.crash ? 7 : 0);
    EXPECT_EQ(CountOf(PARTICLE_CRASH), c.crash ? 1 : 0);
  }
}

TEST_F(VehicleTest, TheHeadingKeepsTheSignOfItsRemainder) {
  const float cases[][2] = {{-30, -30}, {390, 30}, {720, 0}, {-400, -40}, {359.5f, 359.5f}};
  Board(0, 0);
  for (const auto& c : cases) {
    VehicleAngle = c[0];
    UpdateVehicleControl();
    EXPECT_FLOAT_EQ(VehicleAngle, c[1]) << c[0];
  }
}

TEST_F(VehicleTest, TheBodyAnimatesByItsKind) {
  constexpr int kLast = 2;
  SetAt(VehicleFrames, kCar, kLast);
  struct Case {
    int kind;
    std::vector<int> frames;  // Int(VehicleFrame) every 5 frames
  };
  const Case cases[] = {
      {0, {0, 0, 0, 0, 0, 0, 0, 0}},
      // 0.2 a frame: a cell lasts 5 frames; past the last it restarts.
      {1, {1, 2, 0, 1, 2, 0, 1, 2}},
      // Back and forth: held at the last, then down; going down it turns
      // only once the frame truncates below 0, at -1.
      {2, {1, 2, 2, 1, 0, 0, 1, 2}},
      {7, {1, 2, 2, 1, 0, 0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SetAt(VehicleAnim, kCar, c.kind);
    Board(0, 0);
    VehicleReverse = 0;
    std::vector<int> got;
    for (int i = 1; i <= 40; ++i) {
      AnimateVehicle();
      if (i % 5 == 0) got.push_back(Int(VehicleFrame + 0.001f));
    }
    EXPECT_EQ(got, c.frames);
  }
}

TEST_F(VehicleTest, TheRiderLoopsTheLastStretchOfHisPose) {
  Board(0, 0);
  SetRandomFraction(0.5);
  HeroFrame = 19.8f;
  AnimateVehicle();
  EXPECT_FLOAT_EQ(HeroFrame, 19.975f);
  AnimateVehicle();
  EXPECT_FLOAT_EQ(HeroFrame, 17.5f);
}

// The world's control scripts of the ridden vehicle: the keyboard or the
// mouse script by the input mode, then the one for both.
class VehicleScriptTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    ClearScriptCaches();
    oldDir = CurrentDirectory();
    ASSERT_TRUE(ChangeDirectory(dir.Path()));
    Worlds[0][0] = "demo";
    CurrentWorld = 0;
    ScreenMode = "game";
    const std::string car = "world/demo/veh/" + std::to_string(kCar);
    dir.Write(car + "_k.sss", "score + 1\n");
    dir.Write(car + "_m.sss", "score + 10\n");
    dir.Write(car + "_a.sss", "score * 1000\nhero-sx = 2\n");
  }
  void TearDown() override {
    ChangeDirectory(oldDir);
    ClearScriptCaches();
    VehicleTest::TearDown();
  }
  TempFolder dir;
  std::string oldDir;
};

TEST_F(VehicleScriptTest, TheControlScriptsRunByInputMode) {
  const int cases[][2] = {{1, 10000}, {3, 1000}, {0, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    Board(0, 0);
    InputMode = c[0];
    Score = 0;
    HitUse = 1;
    HeroJump = 1;
    UpdateVehicleControl();
    EXPECT_EQ(Score, c[1]);
    EXPECT_EQ(HitUse, 0);
    EXPECT_EQ(HeroJump, 0);
    EXPECT_FLOAT_EQ(HeroSx, 2);
  }
}

TEST_F(VehicleScriptTest, PushesAndThrustDieDownAndTooMuchOxygenHurts) {
  Board(0, 0);
  VehiclePushX = 10;
  VehiclePushY = -10;
  VehicleThrust = 4;
  MaxOxid = 900;
  Oxid = 901;
  SetRandomFraction(0.0);  // RandomInt(-1, 0) gives -1
  UpdateVehicleControl();
  EXPECT_FLOAT_EQ(VehiclePushX, 9);
  EXPECT_FLOAT_EQ(VehiclePushY, -9);
  EXPECT_FLOAT_EQ(VehicleThrust, 3.8f);
  EXPECT_EQ(Oxid, 895);
  EXPECT_EQ(HeroHp, 69);
  Oxid = 900;
  UpdateVehicleControl();
  EXPECT_EQ(Oxid, 900);
  EXPECT_EQ(HeroHp, 69);
}

}  // namespace
