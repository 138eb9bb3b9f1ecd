// The hero in a room of test walls, driven through the game frame: walking,
// jumps, steps, falls, swimming, the ledge grab, the door passage, poses.
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/startup.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// Wall tiles of the test room (ImageLib[1][tip]).
enum {
  TILE_FLOOR = 1,  // 1024 x 64, solid
  TILE_BLOCK = 2,  // 64 x 64, solid
  TILE_PLANK = 3,  // 128 x 24, one-way platform
  TILE_STEP = 4,   // 200 x 32, solid
  TILE_LEDGE = 5,  // 64 x 64, one-way platform (the same box as the block)
};

constexpr float kFloorY = 968;     // the floor's centre: its box (inset 8) starts at y 940
constexpr float kRestY = 915.75f;  // where a hero standing on it settles

class HeroTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    ClearKeys();
    ClearMouse();
    FillHeroAnimTable();
    HeroBoxImage = BoxImage(26, 56);
    SensorImage = BoxImage(2, 2);
    RectImage = BoxImage(40, 40);
    SetAt(ImageLib, 1, TILE_FLOOR, BoxImage(1024, 64));
    SetAt(ImageLib, 1, TILE_BLOCK, BoxImage(64, 64));
    SetAt(ImageLib, 1, TILE_PLANK, BoxImage(128, 24));
    SetAt(ImageLib, 1, TILE_STEP, BoxImage(200, 32));
    SetAt(ImageLib, 1, TILE_LEDGE, BoxImage(64, 64));
    SetAt(WallKinds, TILE_PLANK, WALL_PLATFORM);
    SetAt(WallKinds, TILE_LEDGE, WALL_PLATFORM);
    // The skills and bindings as a level load leaves them.
    MichJump = 6.0f;
    MichSpeed = 1.64f;
    MaxOxid = 900;
    KeyLeft = VK_LEFT;
    KeyRight = VK_RIGHT;
    KeyJump = VK_UP;
    KeyUse = VK_DOWN;
    MouseJumpButton = 1;
    MouseUseButton = 2;
    InputMode = 3;
    Life = 3;
    HeroHp = 70;
    HeroDir = 1;
    FallStartY = 4000;
    GetBag = -1;
    LevelTop = 232;
    LevelBottom = 1000;
    LevelLeft = 0;
    LevelRight = 1024;
    Water = 1500;
    WaterLevel = 1500;
    GrabReleaseTime = 0;
    Add(WallList, {.tip = TILE_FLOOR, .x = 512, .y = kFloorY});
    PlaceHero(100, kRestY);
    ResetIdleClock();
  }
  void TearDown() override {
    ClearKeys();
    ClearMouse();
    SimTest::TearDown();
  }

  void PlaceHero(float x, float y) {
    HeroX = x;
    HeroY = y;
    HeroSx = HeroSy = 0;
    HeroJump = 0;
    SetHeroAct(0, 1);
  }
  // Game frames, each followed by the clock of one frame.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      RunGameFrame();
      AdvanceVirtualClock(17);
    }
  }
  void Hold(int vk) { InjectKey(vk, true); }
  void ReleaseAll() {
    for (int vk : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) InjectKey(vk, false);
    ClearKeys();
  }
  void Release(int vk) { InjectKey(vk, false); }
  void Tap(int vk) {
    InjectKey(vk, true);
    Frames(1);
    InjectKey(vk, false);
  }
  // Frames until the hero stands again (at most limit).
  void FramesUntilLanded(int limit = 300) {
    Frames(2);
    for (int i = 0; i < limit && (HeroJump != 0 || HeroSy != 0); ++i) Frames(1);
    Frames(10);  // settled, and the fall measured
  }
};

// A frozen hero landing bounces back up by his ice: a knock of 3 to 5 times
// HeroIce / 100 (the frame's own tick already taken off), whatever whole
// number a script gave the ice.
TEST_F(HeroTest, AFrozenHeroBouncesOffTheFloorByHisIce) {
  for (int ice : {100, 50, INT32_MAX - 1}) {
    SCOPED_TRACE(ice);
    PlaceHero(100, kRestY - 4);
    HeroHide = HERO_FROZEN;
    HeroIce = ice;
    HeroSy = 5;
    Frames(1);
    const double knock = HeroSy / ((ice - 1.0) * 0.01);
    EXPECT_TRUE(knock <= -2.99 && knock >= -5.01) << HeroSy;
  }
}

TEST_F(HeroTest, StandsOnTheFloorAndWalksAtTwiceHisSpeed) {
  Frames(30);
  EXPECT_FLOAT_EQ(HeroY, kRestY);
  EXPECT_EQ(HeroJump, 0);
  EXPECT_EQ(HeroAct, 0);

  Hold(VK_RIGHT);
  Frames(40);
  const float before = HeroX;
  Frames(1);
  EXPECT_NEAR(HeroX - before, 2 * 1.64f, 1e-3) << "the probe's step ahead doubles the speed";
  EXPECT_EQ(HeroDir, 1);
  EXPECT_EQ(HeroAct, 2);
  EXPECT_FLOAT_EQ(HeroY, kRestY);
  Release(VK_RIGHT);
  Frames(20);
  EXPECT_EQ(HeroAct, 0) << "he stops walking once the key is up";
}

TEST_F(HeroTest, WalkingRightStopsAtAWall) {
  Add(WallList, {.tip = TILE_BLOCK, .x = 400, .y = 908});  // two blocks high: no step to climb
  Add(WallList, {.tip = TILE_BLOCK, .x = 400, .y = 844});
  Hold(VK_RIGHT);
  Frames(150);
  // The hero's box (18 wide with the margin) ends left of the block's (from
  // x 372): his centre cannot pass 362.
  EXPECT_LT(HeroX, 363);
  EXPECT_GT(HeroX, 355) << "he walked up to the wall";
  const float atWall = HeroX;
  Frames(20);
  EXPECT_FLOAT_EQ(HeroX, atWall);
  EXPECT_FLOAT_EQ(HeroY, kRestY);

  Release(VK_RIGHT);
  Hold(VK_LEFT);
  Frames(10);
  EXPECT_LT(HeroX, atWall - 10) << "he walks away from it";
  EXPECT_EQ(HeroDir, -1);
}

// A step whose box the hero's clears within a lift of 9 pixels is climbed
// wherever his frames fall on the approach; a much higher one never is.
TEST_F(HeroTest, StepsUpToNinePixelsAreClimbed) {
  struct Case {
    int height;
    bool climbed;
  } cases[] = {{3, true}, {6, true}, {9, true}, {14, false}, {20, false}};
  for (const Case& c : cases) {
    for (int phase = 0; phase < 8; ++phase) {
      SCOPED_TRACE(testing::Message() << c.height << " px, approach " << phase);
      WallList.Clear();
      Add(WallList, {.tip = TILE_FLOOR, .x = 512, .y = kFloorY});
      // The step's top lies c.height pixels above the floor's top; its box
      // with the margin is 24 high and starts at x 404.
      Add(WallList, {.tip = TILE_STEP, .x = 500, .y = 940.0f - c.height + 12});
      PlaceHero(300 + phase * 0.41f, kRestY);
      ReleaseAll();
      Frames(10);
      Hold(VK_RIGHT);
      Frames(60);
      Release(VK_RIGHT);
      if (c.climbed) {
        EXPECT_GT(HeroX, 420) << "he is on the step";
        EXPECT_NEAR(HeroY, kRestY - c.height, 1.0);
      } else {
        EXPECT_LT(HeroX, 400) << "the step stops him";
        EXPECT_NEAR(HeroY, kRestY, 3.5);
      }
    }
  }
}

TEST_F(HeroTest, AJumpRisesBySixAndLandsOnAPlatform) {
  // A one-way plank 60 pixels above the floor, right above the hero.
  Add(WallList, {.tip = TILE_PLANK, .x = 100, .y = 940.0f - 60 + 8});
  Frames(5);
  InjectKey(VK_UP, true);
  Frames(1);
  InjectKey(VK_UP, false);
  EXPECT_EQ(HeroJump, 1);
  EXPECT_FLOAT_EQ(HeroSy, -6.0f) << "gravity comes before the jump";
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"select"});
  FramesUntilLanded();
  // Through the plank from below, down onto it from above.
  // His box (48 high with the margin) ends a pixel above the plank's (from 880).
  EXPECT_NEAR(HeroY, 855.75f, 0.01f);
  EXPECT_EQ(HeroJump, 0);
  EXPECT_EQ(HeroAct, 0);
  const float onPlank = HeroY;
  Frames(30);
  EXPECT_FLOAT_EQ(HeroY, onPlank) << "the plank holds him";
}

TEST_F(HeroTest, AJumpWithAWalkLandsOnABlockAhead) {
  Add(WallList,
      {.tip = TILE_BLOCK, .x = 220, .y = 940.0f - 40 + 28});  // its top 40 above the floor
  Frames(5);
  Hold(VK_RIGHT);
  Frames(4);
  Tap(VK_UP);
  for (int i = 0; i < 60 && HeroX < 215; ++i) Frames(1);
  Release(VK_RIGHT);
  FramesUntilLanded();
  EXPECT_GT(HeroX, 190) << "he is over the block";
  EXPECT_NEAR(HeroY, kRestY - 40, 1.0);
}

// A block or a one-way plank of mover group 1 going up (5 px a frame), down
// (2.5) or right (5) carries the hero standing on it, never lifting him off,
// and a press on any frame of the ride is a jump from the ground.
TEST_F(HeroTest, AJumpFromAMovingPlatformIsTaken) {
  struct Case {
    const char* what;
    int tile;
    float above;   // where he stands: his centre this far above the tile's
    int toX, toY;  // the path's second point, from (300, 700)
  } cases[] = {
      {"rising block", TILE_BLOCK, 52.25f, 300, 400},
      {"sinking block", TILE_BLOCK, 52.25f, 300, 850},
      {"block going right", TILE_BLOCK, 52.25f, 600, 700},
      {"rising plank", TILE_PLANK, 32.25f, 300, 400},
      {"sinking plank", TILE_PLANK, 32.25f, 300, 850},
      {"plank going right", TILE_PLANK, 32.25f, 600, 700},
  };
  for (const Case& c : cases) {
    for (int carried = 12; carried < 20; ++carried) {
      SCOPED_TRACE(std::string(c.what) + ", jump after " + std::to_string(carried) + " frames");
      WallList.Clear();
      ZoneList.Clear();
      Add(WallList, {.tip = TILE_FLOOR, .x = 512, .y = kFloorY});
      SpeedOn.fill(60);
      Add(ZoneList, {.tip = ZONE_PATH, .x = 300, .y = 700, .id = 1});
      Add(ZoneList, {.tip = ZONE_PATH, .x = c.toX, .y = c.toY, .id = 1});
      LinkMoverPaths();
      auto platform = Add(WallList, {.tip = c.tile, .x = 300, .y = 700, .on_num = 1});
      PlaceHero(300, 700 - c.above);
      StartMoverSegment(1, 0);
      for (int f = 0; f < carried; ++f) {
        Frames(1);
        ASSERT_EQ(HeroJump, 0) << "frame " << f;
      }
      ASSERT_NE(platform->y - 700 + platform->x - 300, 0) << "the platform moves";
      EXPECT_FLOAT_EQ(HeroX, platform->x) << "carried along";
      EXPECT_NEAR(HeroY - platform->y, -c.above, 3) << "standing on it";
      events_.TakeSounds();
      Tap(VK_UP);
      EXPECT_EQ(HeroJump, 1);
      EXPECT_FLOAT_EQ(HeroSy, -6.0f);
      EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"select"});
      Frames(10);
      EXPECT_LT(HeroY - platform->y, -c.above - 10) << "off the platform";
    }
  }
}

TEST_F(HeroTest, TheDoubleJumpWorksOncePerAirtime) {
  DJump = 1;
  Frames(5);
  Tap(VK_UP);
  Frames(5);
  Tap(VK_UP);
  EXPECT_EQ(HeroDJump, 1);
  EXPECT_EQ(JumpForm, 1);
  EXPECT_FLOAT_EQ(HeroSy, -6.0f);
  EXPECT_EQ(HeroAct, 16) << "the second jump spins";
  Frames(3);
  const float sy = HeroSy;
  Tap(VK_UP);
  EXPECT_FLOAT_EQ(HeroSy, sy + 0.25f) << "no third jump";
  FramesUntilLanded();
  EXPECT_EQ(HeroDJump, 0);
  EXPECT_EQ(JumpForm, 0);
}

// The fall rule as ReadHeroInput applies it to a hero who has just landed.
TEST_F(HeroTest, AFallOfMoreThanFiveHundredPixelsHurts) {
  struct Case {
    const char* what;
    int fallen;
    void (*set)();
    int wantHp;
  } cases[] = {
      {"exactly 500 pixels", 500, [] {}, 70},
      {"501 pixels", 501, [] {}, 63},
      {"a long fall", 700, [] {}, 63},
      {"with the fall-master skill", 700, [] { FallMaster = 1; }, 70},
      {"into water", 700, [] { HeroInWater = 1; }, 70},
      {"onto a ledge", 700, [] { HeroZahvat = 1; }, 70},
      {"through a door", 700, [] { HeroDoor = 1; }, 70},
      {"hidden", 700, [] { HeroHide = 1; }, 70},
      {"frozen", 700, [] { HeroIce = 5; }, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroHp = 70;
    HeroInvulnerable = 0;
    HeroStar = 0;
    FallMaster = HeroInWater = HeroZahvat = HeroDoor = HeroHide = HeroIce = 0;
    Quake = 0;
    HeroJump = 0;
    HeroSy = 0;
    HeroY = 900;
    FallStartY = 900 - c.fallen;
    c.set();
    ReadHeroInput();
    EXPECT_EQ(HeroHp, c.wantHp);
    EXPECT_EQ(HeroStar, c.wantHp < 70 ? 60 : 0);
    EXPECT_EQ(Quake, c.wantHp < 70 ? 30 : 0);
    if (FallMaster == 0) {
      EXPECT_EQ(FallStartY, 4000) << "the measurement ends";
    }
  }
}

TEST_F(HeroTest, WalkingOffAHighLedgeHurtsOnLanding) {
  Add(WallList, {.tip = TILE_BLOCK, .x = 100, .y = 360});  // the hero stands on it at about y 307
  PlaceHero(100, 300);
  Frames(10);
  ASSERT_LT(HeroY, 310);
  Hold(VK_RIGHT);
  Frames(40);
  Release(VK_RIGHT);
  FramesUntilLanded();
  EXPECT_FLOAT_EQ(HeroY, kRestY);
  EXPECT_EQ(HeroHp, 63);
  EXPECT_GT(HeroStar, 0) << "stunned";
  EXPECT_EQ(HeroAct, 17);
  auto sounds = events_.TakeSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "crush"), sounds.end());

  // The same drop from a jump that starts 100 pixels lower does not.
  WallList.Clear();
  Add(WallList, {.tip = TILE_FLOOR, .x = 512, .y = kFloorY});
  Add(WallList, {.tip = TILE_BLOCK, .x = 100, .y = 560});  // he drops about 480 pixels from it
  HeroHp = 70;
  HeroStar = 0;
  HeroInvulnerable = 0;
  PlaceHero(100, 500);
  Frames(10);
  Hold(VK_RIGHT);
  Frames(40);
  Release(VK_RIGHT);
  FramesUntilLanded();
  EXPECT_EQ(HeroHp, 70);
}

TEST_F(HeroTest, BelowTheAreaHeDiesOrWalksTheBottomWithTheAbyssSkill) {
  WallList.Clear();
  PlaceHero(100, 1019);
  Abbyss = 1;
  Frames(10);
  // Put back on 1020 every frame; his fall speed is kept, so he bobs below it.
  EXPECT_GE(HeroY, 1020);
  EXPECT_LE(HeroY, 1025.25f);
  EXPECT_EQ(HeroHp, 70);

  Abbyss = 0;
  PlaceHero(100, 1021);
  HeroInvulnerable = 50;  // falling out ignores invulnerability
  const int lives = Life;
  Frames(2);
  // The death has started: a life gone, the hero out of play until the reload
  // (the death itself refills the health for the next try).
  EXPECT_EQ(TransitionPending, 1);
  EXPECT_EQ(TransitionKind, -1);
  EXPECT_EQ(HeroHide, 3);
  EXPECT_EQ(Life, lives - 1);
}

TEST_F(HeroTest, TheHeroSwimsInWater) {
  // A deep pool: the water line at y 600 over the floor.
  Water = WaterLevel = 600;
  PlaceHero(100, 500);
  HeroJump = 1;
  Frames(40);
  EXPECT_EQ(HeroInWater, 1);
  EXPECT_EQ(HeroJump, 0);
  EXPECT_EQ(HeroAct, 18);
  EXPECT_LE(HeroSy, 2.0f) << "he sinks slowly";
  EXPECT_GT(Oxid, 0);
  EXPECT_GT(ParticleKinds().size(), 0u) << "the splash";

  // Every press is a stroke upwards.
  for (int stroke = 0; stroke < 3; ++stroke) {
    PassCooldowns();
    events_.TakeSounds();
    Tap(VK_UP);
    EXPECT_FLOAT_EQ(HeroSy, -3.5f);
    EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"bulp"});
    Frames(1);
  }
  FramesUntilLanded(2000);
  EXPECT_EQ(HeroInWater, 1);
  EXPECT_NEAR(HeroY, kRestY, 0.5) << "he sank to the bottom";
}

TEST_F(HeroTest, LeavingTheWaterThrowsHimUp) {
  struct Case {
    float sy, want;
  } cases[] = {{-2.0f, -5.0f}, {-2.5f, -6.25f}, {-3.5f, -7.0f}, {-0.5f, -1.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sy);
    Water = 600;
    HeroInWater = 1;
    HeroX = 100;
    HeroY = 600;  // at the line: out of the water
    HeroSy = c.sy;
    HeroSx = HeroNsx = 0;
    MoveHero();
    EXPECT_EQ(HeroInWater, 0);
    EXPECT_EQ(HeroJump, 1);
    EXPECT_FLOAT_EQ(HeroSy, c.want);
  }
}

TEST_F(HeroTest, AFallingHeroGrabsASolidLedgeOnly) {
  struct Case {
    const char* what;
    int tile;
    int releasedMsAgo;
    bool grabs;
  } cases[] = {
      {"a solid block", TILE_BLOCK, 10000, true},
      {"a one-way ledge", TILE_LEDGE, 10000, false},
      {"just after letting go", TILE_BLOCK, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WallList.Clear();
    Add(WallList, {.tip = TILE_FLOOR, .x = 512, .y = kFloorY});
    // The block's box (inset 8) is x 472..528, y 572..628; a hero falling
    // at x 460 facing it can catch its top between his y 578 and 588.
    Add(WallList, {.tip = c.tile, .x = 500, .y = 600});
    PlaceHero(460, 560);
    HeroJump = 1;
    HeroSy = 1;
    HeroZahvat = 0;
    HeroDir = 1;
    GrabReleaseTime = TimeMs() - c.releasedMsAgo;
    bool grabbed = false;
    for (int i = 0; i < 60 && !grabbed; ++i) {
      Frames(1);
      grabbed = HeroZahvat == 1;
    }
    EXPECT_EQ(grabbed, c.grabs);
    if (!c.grabs) continue;
    EXPECT_GE(HeroY, 578);
    EXPECT_LT(HeroY, 594);
    const float hangY = HeroY;
    Frames(30);
    EXPECT_EQ(HeroZahvat, 1) << "he holds on";
    EXPECT_FLOAT_EQ(HeroY, hangY);
    EXPECT_EQ(HeroAct, 6);
    EXPECT_EQ(HeroJump, 0);

    Tap(VK_UP);  // a jump from the ledge
    EXPECT_EQ(HeroZahvat, 0);
    EXPECT_LT(HeroSy, 0);
  }
}

TEST_F(HeroTest, UseLetsGoOfTheLedgeAndBlocksTheNextGrab) {
  Add(WallList, {.tip = TILE_BLOCK, .x = 500, .y = 600});
  PlaceHero(460, 480);
  HeroJump = 1;
  for (int i = 0; i < 60 && HeroZahvat == 0; ++i) Frames(1);
  ASSERT_EQ(HeroZahvat, 1);
  Hold(VK_DOWN);
  Frames(1);
  Release(VK_DOWN);
  EXPECT_EQ(HeroZahvat, 0);
  EXPECT_EQ(GrabReleaseTime, TimeMs() - 17);
  Frames(20);
  EXPECT_EQ(HeroZahvat, 0) << "he drops past the ledge";
  EXPECT_GT(HeroY, 600);
}

TEST_F(HeroTest, SetHeroActPosesAndTheSpinAndStunOverride) {
  struct Case {
    int act;
    float frame;
    int jump, form, star;
    int wantAct;
    float wantFrame;
    int wantMax;
  } cases[] = {
      {2, 5, 0, 0, 0, 2, 5, 16},        {8, 3, 1, 0, 0, 8, 3, 9},   {8, 3, 1, 1, 0, 16, 1, 9},
      {0, 1, 0, 1, 0, 0, 1, 1},         {6, 4, 0, 0, 30, 17, 1, 8}, {14, 9, 1, 1, 1, 17, 1, 30},
      {18, 2.5f, 0, 0, 0, 18, 2.5f, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.act);
    HeroJump = c.jump;
    JumpForm = c.form;
    HeroStar = c.star;
    SetHeroAct(c.act, c.frame);
    EXPECT_EQ(HeroAct, c.wantAct);
    EXPECT_FLOAT_EQ(HeroFrame, c.wantFrame);
    EXPECT_EQ(HeroMaxFrame, c.wantMax) << "the frame count stays the requested act's";
  }
}

TEST_F(HeroTest, ActsAndFramesOutsideTheTableReadAsNothing) {
  for (int act : {-1, 19, 57, 100, 101, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(act);
    HeroJump = JumpForm = HeroStar = 0;
    SetHeroAct(act, 3);
    EXPECT_EQ(HeroAct, act);
    EXPECT_EQ(HeroMaxFrame, 0);
    Frames(1);
    EXPECT_EQ(HeroAct, 0) << "a standing hero is posed standing again";
    EXPECT_FLOAT_EQ(HeroFrame, 1);
  }
  const float frames[] = {1e30f, -1e30f, std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  for (float frame : frames) {
    SCOPED_TRACE(frame);
    SetHeroAct(2, frame);
    HeroWalking = 1;
    AnimateHero();  // the footstep reads Int(frame): no undefined conversion
    SetHeroAct(8, frame);
    AnimateHero();
  }
  // In water an unknown act becomes the swim.
  Water = 100;
  HeroInWater = 1;
  SetHeroAct(77, 2);
  AnimateHero();
  EXPECT_EQ(HeroAct, 18);
}

TEST_F(HeroTest, AnimationActsFollowWhatHeDoes) {
  Frames(5);
  EXPECT_EQ(HeroAct, 0);
  HeroIdle = 1;  // the idle clock ran out
  Frames(1);
  EXPECT_EQ(HeroAct, 14);
  HeroIdle = 0;
  Hold(VK_RIGHT);
  Frames(10);
  EXPECT_EQ(HeroAct, 2);
  // Footsteps on frames 1 and 9 of the walk.
  PassCooldowns();
  events_.TakeSounds();
  bool foot = false;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    PassCooldowns();
    for (const auto& s : events_.TakeSounds()) foot = foot || s == "foot";
  }
  EXPECT_TRUE(foot);
  Release(VK_RIGHT);
  Tap(VK_UP);
  Frames(2);
  EXPECT_EQ(HeroAct, 8);
  for (int i = 0; i < 200 && HeroJump != 0; ++i) Frames(1);
  EXPECT_EQ(HeroAct, 0) << "landed";
}

TEST_F(HeroTest, TheDoorPassageEndsAtTheTwinAndOpensItsLock) {
  CurrentArea = 1;
  DoorTargetArea = 1;
  DoorTargetX = 700;
  DoorTargetY = 888;
  auto twin = std::make_shared<IType>();
  twin->tip = 2;
  twin->kind = "door";
  twin->x = 700;
  twin->y = 888;
  ItemList.Append(twin);
  auto lock = std::make_shared<IType>();
  lock->tip = 38;
  lock->id = 1;
  lock->x = 710;
  lock->y = 880;
  ItemList.Append(lock);

  HeroDoor = 1;
  SetHeroAct(10, 1);
  int frames = 0;
  while (HeroDoor == 1 && frames < 100) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(HeroDoor, 2);
  EXPECT_FLOAT_EQ(HeroX, 700);
  EXPECT_FLOAT_EQ(HeroY, 888);
  EXPECT_EQ(twin->trig, 1);
  // The frame's item walk has already swung it one step open.
  EXPECT_FLOAT_EQ(twin->a, 0.5f) << "the same area: the door starts from frame 0";
  EXPECT_FALSE(ItemList.Contains(lock.get())) << "the lock he came out at opened";
  EXPECT_EQ(PointerResetFlag, 1);
  EXPECT_GE(frames, 20) << "eight frames at 0.3 a frame";
  EXPECT_LE(frames, 26);

  for (int i = 0; i < 100 && HeroDoor == 2; ++i) Frames(1);
  EXPECT_EQ(HeroDoor, 0);
}

TEST_F(HeroTest, InMouseModeThePointerWalksHimBeyondSixteenPixels) {
  struct Case {
    int dx;
    int wantLeft, wantRight;
  } cases[] = {{0, 0, 0}, {16, 0, 0}, {-16, 0, 0}, {17, 0, 1}, {-17, 1, 0}, {300, 0, 1}};
  ViewX = 40;
  HeroX = 300.5f;  // on screen at 260
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    InputMode = 1;
    InjectMouseMove(260 + c.dx, 300);
    LeftHeld = RightHeld = 0;
    ReadHeroInput();
    EXPECT_EQ(LeftHeld, c.wantLeft);
    EXPECT_EQ(RightHeld, c.wantRight);
  }
  // The keyboard mode ignores the pointer.
  InputMode = 3;
  InjectMouseMove(600, 300);
  LeftHeld = RightHeld = 0;
  ReadHeroInput();
  EXPECT_EQ(RightHeld, 0);
}

TEST_F(HeroTest, MouseButtonsJumpUseAndBringAHiddenHeroOut) {
  InjectMouseButton(1, true);
  InjectMouseButton(1, false);
  ReadHeroInput();
  EXPECT_EQ(JumpPressed, 1);

  HeroZahvat = 1;
  InjectMouseButton(2, true);
  InjectMouseButton(2, false);
  ReadHeroInput();
  EXPECT_EQ(HitUse, 1);
  EXPECT_EQ(HeroZahvat, 0) << "the use button lets go of a ledge";
  EXPECT_EQ(GrabReleaseTime, TimeMs());

  HitUse = 0;
  HeroHide = 1;
  InjectMouseButton(2, true);
  InjectMouseButton(2, false);
  ReadHeroInput();
  EXPECT_EQ(HeroHide, 0);
  EXPECT_EQ(HitUse, 0);
}

TEST_F(HeroTest, AStunnedHeroLosesThePressesMadeMeanwhile) {
  HeroStar = 3;
  Tap(VK_UP);
  Frames(3);
  EXPECT_EQ(HeroJump, 0) << "the press was dropped, not kept for later";
  EXPECT_EQ(HeroStar, 0);
}

TEST_F(HeroTest, TheAreaEdgesHoldHim) {
  PlaceHero(30, kRestY);
  Hold(VK_LEFT);
  Frames(20);
  EXPECT_FLOAT_EQ(HeroX, 20);
  Release(VK_LEFT);
  PlaceHero(1000, kRestY);
  Hold(VK_RIGHT);
  Frames(20);
  EXPECT_FLOAT_EQ(HeroX, 1004);
  Release(VK_RIGHT);
  // The top: he is pushed back down.
  PlaceHero(500, 240);
  ClampHeroToArea();
  EXPECT_FLOAT_EQ(HeroY, 252);
}

TEST_F(HeroTest, ScriptedAndPadWalks) {
  AutoRight = 1;
  AutoHit = 1;
  ApplyScriptedInput();
  EXPECT_EQ(RightHeld, 1);
  EXPECT_EQ(HitUse, 1);
  EXPECT_EQ(AutoHit, 0) << "the scripted press is used once";
  ApplyScriptedInput();
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(RightHeld, 1) << "the scripted walk stays";

  // The pad walks him to the middle of the area.
  LeftHeld = RightHeld = 0;
  HeroX = 700;
  HeroY = 900;
  AutoWalkHero();
  EXPECT_EQ(LeftHeld, 1);
  EXPECT_EQ(HeroDir, -1);
  EXPECT_FLOAT_EQ(HeroSx, -2);
  HeroY = 960;  // sunk near the bottom: he jumps out
  AutoWalkHero();
  EXPECT_FLOAT_EQ(HeroSy, -7);
  EXPECT_EQ(HeroJump, 1);
}

TEST_F(HeroTest, ThePointerGoesToTheHeroOrTheMiddle) {
  ASSERT_TRUE(OpenDisplay(640, 480, 0, 60, 0));
  struct Case {
    float x, y;
    int dir, mode;
    int wantX, wantY;
  } cases[] = {
      {300, 400, 1, 1, 320, 400},   // 20 pixels ahead of him
      {300, 400, -1, 1, 280, 400},  // facing left
      {-500, 400, 1, 1, 320, 400},  // off the screen: the middle
      {300, 478, 1, 1, 320, 240},   // too near the bottom edge
      {620, 4, 1, 1, 320, 240},     // right and top edges
  };
  ViewX = 0;
  ViewY = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    InjectMouseMove(1, 1);
    InputMode = c.mode;
    HeroX = c.x;
    HeroY = c.y;
    HeroDir = c.dir;
    MovePointerToHero();
    EXPECT_EQ(MousePosX(), c.wantX);
    EXPECT_EQ(MousePosY(), c.wantY);
  }
  InputMode = 3;  // the keyboard leaves the pointer where it is
  InjectMouseMove(1, 1);
  MovePointerToHero();
  EXPECT_EQ(MousePosX(), 1);
  CloseDisplay();
}

}  // namespace
