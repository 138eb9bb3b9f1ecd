// Scripted characters: creation and bad kinds, animation, movement with walls
// and shoving, the behaviours and every contact with the hero.
#include <memory>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/gfx_fixtures.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

// The usual starting point of a character, well inside the area set up by the fixture.
constexpr int kX = 500;
constexpr int kY = 600;
// An AI number with no behaviour: the speeds a test gives stay (damped).
constexpr int kNoBehaviour = 99;

class SubjectsTest : public SimTest {
 protected:
  // The base SetUp goes first, as the values here replace some of its state. The area's rectangle,
  // x 0 to 1024 and y 232 to 1000, is what characters that are kept in are tested against.
  void SetUp() override {
    SimTest::SetUp();
    HeroBoxImage = BoxImage(26, 56);
    RectImage = BoxImage(40, 40);
    JumpBoxImage = BoxImage(40, 18);
    SetAt(ImageLib, 1, 1, BoxImage(64, 64));
    // Kind 1 a 40 x 40 picture with frames 0..3; kind 2 has no picture.
    LoadTestSubjectPictures(2, 40, 40, 3, {2});
    LevelLeft = 0;
    LevelRight = 1024;
    LevelTop = 232;
    LevelBottom = 1000;
    CurrentArea = 1;
    HeroHp = 70;
    HeroX = 100;  // far from every character unless a test moves him
    HeroY = 900;
  }
  // Spawns kind 1, the one with a picture. SpawnSubject appends, so the new character is the last
  // in the list.
  static std::shared_ptr<SbType> Subject(int x = kX, int y = kY, const std::string& name = "npc") {
    SpawnSubject(1, x, y, name);
    return SubjectList.Last();
  }
  // Each step updates all characters in the list, not just the one a test looks at.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) UpdateSubjects();
  }
  static void ExpectMotion(const SbType& s, float x, float y, float sx, float sy, int dir) {
    EXPECT_FLOAT_EQ(s.x, x);
    EXPECT_FLOAT_EQ(s.y, y);
    EXPECT_FLOAT_EQ(s.sx, sx);
    EXPECT_FLOAT_EQ(s.sy, sy);
    EXPECT_EQ(s.Dir, dir);
  }
  static void HeroOn(const SbType& s) {
    HeroX = s.x;
    HeroY = s.y;
  }
};

TEST_F(SubjectsTest, ANewCharacterStandsStillUntilGivenABehaviour) {
  auto s = Subject();
  EXPECT_EQ(s->Area, 1);
  EXPECT_EQ(s->MaxFr, 3);
  EXPECT_EQ(s->AREAIGNORE, 1);
  EXPECT_FLOAT_EQ(s->Maxs, 2);
  EXPECT_EQ(s->Hide, 0) << "active at once";
  HeroX = kX + 300;  // near enough to follow, were it told to
  Frames(30);
  EXPECT_FLOAT_EQ(s->x, kX);
  EXPECT_FLOAT_EQ(s->y, kY);
  // Follow is all that changes: the behaviour a new character starts with already reacts to it.
  s->Follow = SUBJ_FOLLOW_TOWARD;
  Frames(30);
  EXPECT_GT(s->x, kX) << "following once told to";
}

TEST_F(SubjectsTest, AKindWithoutAPictureIsParkedAndNeverMoves) {
  // Covers numbers below the first kind, a kind loaded without a picture, the first number past
  // the loaded kinds and one far beyond them.
  for (int kind : {0, -1, 2, 3, 1000000}) {
    SCOPED_TRACE(kind);
    events_.clear();
    SpawnSubject(kind, kX, kY, "ghost");
    auto s = SubjectList.Last();
    // An area number of its own keeps such a character out of the updates of the current area.
    // That is why the speed and the patrol set further down have no effect.
    EXPECT_EQ(s->Area, kNoSubjectArea);
    EXPECT_FALSE(s->image);
    EXPECT_EQ(s->MaxFr, 0);
    // Comparing the whole list also proves that the message is printed exactly once per spawn.
    EXPECT_EQ(events_.Of("print"),
              std::vector<std::string>{"ERRRRRRRORRRRR!!!!!!! SUBJECTO NOT FOUND"});
    s->sx = 3;
    s->AI = SUBJ_AI_PATROL_X;
    Frames(5);
    EXPECT_FLOAT_EQ(s->x, kX) << "never updated";
  }
}

TEST_F(SubjectsTest, AnimationModes) {
  struct Case {
    int tip, begin, max;
    float sp, fr;
    int frames;
    float wantFr, wantSp;
  };
  // Traces: 10 steps of 0.5 from 0 would give 5 and are held at 3; 2.9 + 1.5 = 4.4 is held at 3 as
  // well. In a loop over 1 to 3, 3 + 1 passes the end and gives 1, while 1 - 1 falls below the
  // start and gives 3. Back and forth keeps the end frame and flips the sign of the speed.
  const Case cases[] = {
      {SUBJ_ANIM_ONCE, 0, 3, 0.5f, 0, 10, 3, 0.5f},      // stops on the last frame
      {SUBJ_ANIM_ONCE, 0, 3, 1.5f, 2.9f, 1, 3, 1.5f},    // never beyond it
      {SUBJ_ANIM_LOOP, 1, 3, 1, 3, 1, 1, 1},             // past the last back to the first
      {SUBJ_ANIM_LOOP, 1, 3, -1, 1, 1, 3, -1},           // backwards: below the first to the last
      {SUBJ_ANIM_BACK_AND_FORTH, 0, 3, 1, 3, 1, 3, -1},  // turns at the last
      {SUBJ_ANIM_BACK_AND_FORTH, 1, 3, -1, 1, 1, 1, 1},  // and at the first
      {0, 0, 3, 1, 2, 5, 2, 1},                          // no mode: the frame stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.tip << " sp " << c.sp << " fr " << c.fr);
    SubjectList.Clear();
    auto s = Subject();
    s->AnimTip = c.tip;
    // The frame range from the picture is replaced by the row's own, so the limits tested are the
    // character's fields.
    s->BeginFr = c.begin;
    s->MaxFr = c.max;
    s->AnimSp = c.sp;
    s->fr = c.fr;
    Frames(c.frames);
    EXPECT_FLOAT_EQ(s->fr, c.wantFr);
    EXPECT_FLOAT_EQ(s->AnimSp, c.wantSp);
  }
}

TEST_F(SubjectsTest, Coll2HoldsItsPlaceButShovesCharactersAndBalls) {
  auto pusher = Subject();
  // This mode ignores the character's own speeds for its position, yet still runs the contact with
  // whatever overlaps it.
  pusher->Coll = SUBJ_COLL_STILL_SHOVE;
  pusher->sx = 3;
  pusher->sy = 2;
  pusher->AI = kNoBehaviour;
  // 20 pixels to the right, inside the 40 pixel box, with the ball as far to the left, so one
  // update has to push the two in opposite directions.
  auto other = Subject(kX + 20, kY);
  auto ball = Add(ParticleList, {.x = kX - 20, .y = kY, .tip = PARTICLE_MATCH_BALL});
  UpdateSubjects();
  EXPECT_FLOAT_EQ(pusher->x, kX);
  EXPECT_FLOAT_EQ(pusher->y, kY);
  // Every random draw at 0.75: away toward larger x is 4, toward smaller -3.
  EXPECT_FLOAT_EQ(ball->xx, -3);
  EXPECT_FLOAT_EQ(other->sx, 4) << "pushed right, away from the pusher";
  // The shove writes -3 into the pusher, and damping makes that -3 * 0.95 = -2.85.
  EXPECT_FLOAT_EQ(pusher->sx, -3 * 0.95f) << "its own speed set (and damped), yet it holds still";
  Frames(10);
  EXPECT_FLOAT_EQ(pusher->x, kX);
  EXPECT_FLOAT_EQ(pusher->y, kY);
  EXPECT_GT(other->x, kX + 20);
}

TEST_F(SubjectsTest, HopperHopsOnEveryVerticalStopOnlyWhileFollowing) {
  struct Case {
    int follow;
    int wallY;  // a floor below or a ceiling above
    float mass;
    bool hops;
  };
  // Both following modes hop, toward and away. The ceiling row shows that the hop is also set when
  // the stop comes from above, with the same speed of -7.
  const Case cases[] = {
      {SUBJ_FOLLOW_TOWARD, kY + 52, 1, true},   // floor
      {SUBJ_FOLLOW_TOWARD, kY - 52, -1, true},  // ceiling
      {SUBJ_FOLLOW_AWAY, kY + 52, 1, true},    {SUBJ_FOLLOW_NONE, kY + 52, 1, false},
      {SUBJ_FOLLOW_NONE, kY - 52, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "follow " << c.follow << " wall y " << c.wallY);
    SubjectList.Clear();
    WallList.Clear();
    // The wall's box reaches 28 pixels from its centre, so its near face is 24 from the
    // character's centre. With the character's own half size taken off, a step of 10 is enough to
    // hit it.
    Add(WallList, {.tip = 1, .x = kX, .y = static_cast<float>(c.wallY)});
    auto s = Subject();
    s->Coll = SUBJ_COLL_WALLS;
    s->AI = SUBJ_AI_HOPPER;
    s->Follow = c.follow;
    s->Mass = c.mass;
    // The mass gives the sign: 10 down onto the floor for 1, and -10 up to the ceiling for -1.
    s->sy = 10 * c.mass;  // straight into the wall this frame
    UpdateSubjects();
    EXPECT_FLOAT_EQ(s->y, kY) << "stopped by the wall";
    // The hop assigns -7 outright, so an exact comparison works; a row without a hop may have any
    // other speed.
    EXPECT_EQ(s->sy == -7, c.hops);
  }
}

TEST_F(SubjectsTest, PatrollerPicksARandomDirectionAndKeepsToMaxs) {
  // A draw of 0.75 gives the direction right, 0.25 left.
  for (double u : {0.75, 0.25}) {
    SCOPED_TRACE(u);
    SetRandomFraction(u);
    SubjectList.Clear();
    auto s = Subject();
    s->AI = SUBJ_AI_PATROL_X;
    s->Maxs = 3;
    // This update moves nothing yet: the character still has speed 0, and the behaviour sets the
    // speed for the next frame.
    UpdateSubjects();
    const int dir = u > 0.5 ? 1 : -1;
    EXPECT_EQ(s->Dir, dir);
    EXPECT_FLOAT_EQ(s->sx, 3.0f * static_cast<float>(dir));
    Frames(5);
    // For the draw 0.75 this is 500 + 5 * 3 = 515. Damping does not show, because the behaviour
    // sets the speed back to Maxs in each frame.
    EXPECT_FLOAT_EQ(s->x, static_cast<float>(kX + 5 * 3 * dir)) << "at Maxs every frame";
    EXPECT_FLOAT_EQ(s->sy, 0);
  }
}

// One frame moves by the old speeds, damps them (not for a chaser that
// follows no one), caps them at 5 and lets the behaviour set the next ones.
// The hero is to the right and below; every random draw at 0.75.
TEST_F(SubjectsTest, EachBehavioursStep) {
  // The first group of fields is the state before, the want fields the state after the given
  // number of frames. Rows with 2 frames need the second one to show the speed that the behaviour
  // set in the first.
  struct Case {
    const char* name;
    int ai, follow;
    float maxs, sx, sy;
    int dir, aiTime, frames;
    float wantX, wantY, wantSx, wantSy;
    int wantDir, wantAiTime;
  };
  // The chaser at Maxs moves by 2.2, is damped to 2.09, and being still above 2 gets no step of
  // 0.25. The wanderer with Maxs 2 draws from -4 to 4, so 0.75 gives -4 + 0.75 * 8 = 2. Without a
  // behaviour, 8 is damped to 7.6 and -9 to -8.55 before the cap makes them 5 and -5.
  const Case cases[] = {
      {"chaser toward", SUBJ_AI_CHASE, SUBJ_FOLLOW_TOWARD, 2, 0, 0, 1, 0, 1,  //
       kX, kY, 0.25f, 0.25f, 1, 0},
      {"chaser away", SUBJ_AI_CHASE, SUBJ_FOLLOW_AWAY, 2, 0, 0, 1, 0, 1,  //
       kX, kY, -0.25f, -0.25f, 1, 0},
      {"chaser at Maxs steps no more", SUBJ_AI_CHASE, SUBJ_FOLLOW_TOWARD, 2, 2.2f, 0, 1, 0, 1,
       kX + 2.2f, kY, 2.2f * 0.95f, 0.25f, 1, 0},
      {"chaser following no one keeps its speed", SUBJ_AI_CHASE, SUBJ_FOLLOW_NONE, 2, 1, 0, 1, 0, 2,
       kX + 2, kY, 1, 0, 1, 0},
      {"patroller toward", SUBJ_AI_PATROL_X, SUBJ_FOLLOW_TOWARD, 2, 0, 1, -1, 0, 1,  //
       kX, kY + 1, 0.25f, 0, 1, 0},
      {"patroller away steps 1", SUBJ_AI_PATROL_X, SUBJ_FOLLOW_AWAY, 2, 0, 0, 1, 0, 1,  //
       kX, kY, -1, 0, -1, 0},
      {"patroller at Maxs in Dir", SUBJ_AI_PATROL_X, SUBJ_FOLLOW_NONE, 3, 0, 0, -1, 0, 2,  //
       kX - 3, kY, -3, 0, -1, 0},
      {"vertical toward, Dir kept", SUBJ_AI_PATROL_Y, SUBJ_FOLLOW_TOWARD, 2, 1, 0, -1, 0, 1, kX + 1,
       kY, 0, 0.25f, -1, 0},
      {"vertical away steps 1", SUBJ_AI_PATROL_Y, SUBJ_FOLLOW_AWAY, 2, 0, 0, 1, 0, 1,  //
       kX, kY, 0, -1, 1, 0},
      {"vertical moves at Maxs in Dir", SUBJ_AI_PATROL_Y, SUBJ_FOLLOW_NONE, 3, 0, 0, 1, 0, 2, kX,
       kY + 3, 0, 3, 1, 0},
      {"stop", SUBJ_AI_STOP, SUBJ_FOLLOW_TOWARD, 2, 3, 2, 1, 0, 2,  //
       kX + 3, kY + 2, 0, 0, 1, 0},
      {"wander draws twice the range", SUBJ_AI_WANDER, SUBJ_FOLLOW_NONE, 2, 0, 0, 1, 0, 1,  //
       kX, kY, 2, 2, 1, 71},
      {"wander keeps its speed until the timer ends", SUBJ_AI_WANDER, SUBJ_FOLLOW_NONE, 2, 1, 0, 1,
       5, 1, kX + 1, kY, 0.95f, 0, 1, 4},
      {"hopper in the air steers only", SUBJ_AI_HOPPER, SUBJ_FOLLOW_TOWARD, 2, 0, 1, 1, 0, 1,  //
       kX, kY + 1, 0.25f, 0.95f, 1, 0},
      {"no behaviour: damped, then capped at 5", kNoBehaviour, SUBJ_FOLLOW_NONE, 2, 8, -9, 1, 0, 1,
       kX + 8, kY - 9, 5, -5, 1, 0},
      {"capped also undamped", SUBJ_AI_CHASE, SUBJ_FOLLOW_NONE, 2, -6, 5.5f, 1, 0, 1,  //
       kX - 6, kY + 5.5f, -5, 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SubjectList.Clear();
    auto s = Subject();
    s->AI = c.ai;
    s->Follow = c.follow;
    s->Maxs = c.maxs;
    s->sx = c.sx;
    s->sy = c.sy;
    s->Dir = c.dir;
    s->AITime = c.aiTime;
    // To the right and below, so both steps of a chaser are positive when it follows and negative
    // when it flees.
    HeroX = kX + 300;
    HeroY = kY + 200;
    Frames(c.frames);
    ExpectMotion(*s, c.wantX, c.wantY, c.wantSx, c.wantSy, c.wantDir);
    EXPECT_EQ(s->AITime, c.wantAiTime);
  }
}

// A vertical patroller turns where a floor or a ceiling stops it, and a
// side wall does not turn it.
TEST_F(SubjectsTest, VerticalPatrollerTurnsAtAFloorOrACeiling) {
  // A dir of 1 is down for this behaviour and -1 is up. The speeds are large enough to reach the
  // wall in the single update.
  struct Case {
    const char* name;
    int wallX, wallY, dir;
    float sx, sy;
    int wantDir;
    float wantSy;
  };
  // At the floor, Dir 1 becomes -1 and the new speed is 3 * -1 = -3. At the side wall the
  // horizontal stop leaves Dir at 1, so it goes on down with 3.
  const Case cases[] = {
      {"floor", kX, kY + 52, 1, 0, 10, -1, -3},
      {"ceiling", kX, kY - 52, -1, 0, -10, 1, 3},
      {"side wall", kX + 52, kY, 1, 10, 0, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SubjectList.Clear();
    WallList.Clear();
    Add(WallList, {.tip = 1, .x = static_cast<float>(c.wallX), .y = static_cast<float>(c.wallY)});
    auto s = Subject();
    s->Coll = SUBJ_COLL_WALLS;
    s->AI = SUBJ_AI_PATROL_Y;
    s->Maxs = 3;
    s->Dir = c.dir;
    s->sx = c.sx;
    s->sy = c.sy;
    UpdateSubjects();
    EXPECT_FLOAT_EQ(s->y, kY) << "stopped by the wall";
    EXPECT_EQ(s->Dir, c.wantDir);
    EXPECT_FLOAT_EQ(s->sy, c.wantSy) << "on its way back at Maxs";
  }
}

// Kept inside the area: back on the edge with a speed of 2 inward; only a
// vertical patroller turns at the top and the bottom, only the others at the
// sides.
TEST_F(SubjectsTest, TheAreaRectangleHoldsACharacterThatIsKeptIn) {
  struct Case {
    const char* name;
    int ai, ignore, dir;
    float x, y;
    float wantX, wantY, wantSx, wantSy;
    int wantDir;
  };
  const float top = static_cast<float>(LevelTop), bottom = static_cast<float>(LevelBottom);
  const float left = static_cast<float>(LevelLeft), right = static_cast<float>(LevelRight);
  // From y 222 a character is put back on the top edge at 232 with speed 2 downward. A vertical
  // patroller also turns there, and its behaviour then replaces the 2 with Maxs, 3 here. At a side
  // it keeps its Dir and its behaviour clears the inward speed, so sx ends at 0.
  const Case cases[] = {
      {"above", kNoBehaviour, 0, -1, kX, top - 10, kX, top, 0, 2, -1},
      {"below", kNoBehaviour, 0, 1, kX, bottom + 10, kX, bottom, 0, -2, 1},
      {"left", kNoBehaviour, 0, -1, left - 10, kY, left, kY, 2, 0, 1},
      {"right", kNoBehaviour, 0, 1, right + 10, kY, right, kY, -2, 0, -1},
      {"vertical patroller above", SUBJ_AI_PATROL_Y, 0, -1, kX, top - 10, kX, top, 0, 3, 1},
      {"vertical patroller below", SUBJ_AI_PATROL_Y, 0, 1, kX, bottom + 10, kX, bottom, 0, -3, -1},
      {"vertical patroller at a side", SUBJ_AI_PATROL_Y, 0, -1, left - 10, kY, left, kY, 0, -3, -1},
      {"not kept in", kNoBehaviour, 1, -1, kX, top - 10, kX, top - 10, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SubjectList.Clear();
    auto s = Subject(0, 0);
    s->x = c.x;
    s->y = c.y;
    // Set by hand, because the starting points lie outside the rectangle and characters of another
    // area are passed over by the update.
    s->Area = 1;
    s->AI = c.ai;
    // 0 keeps the character in, 1 lets it leave; 1 is also what a new character has.
    s->AREAIGNORE = c.ignore;
    s->Dir = c.dir;
    s->Maxs = 3;
    UpdateSubjects();
    ExpectMotion(*s, c.wantX, c.wantY, c.wantSx, c.wantSy, c.wantDir);
  }
}

TEST_F(SubjectsTest, PatrollerTurnsAtAWallAndAtTheAreaSide) {
  auto s = Subject(LevelRight - 10, kY);
  s->AI = SUBJ_AI_PATROL_X;
  s->Dir = 1;
  // Without this it would walk out of the area and never turn.
  s->AREAIGNORE = 0;
  Frames(10);
  EXPECT_EQ(s->Dir, -1) << "turned at the area's right side";
  EXPECT_LE(s->x, static_cast<float>(LevelRight));

  auto w = Subject(kX, kY, "walker");
  w->AI = SUBJ_AI_PATROL_X;
  w->Coll = SUBJ_COLL_WALLS;
  w->Dir = 1;
  Add(WallList, {.tip = 1, .x = kX + 80, .y = kY});
  // The walk to the wall takes under 20 frames at 2 pixels each and the way back as many, so 60
  // frames are enough to bring it left of its starting point.
  Frames(60);
  EXPECT_EQ(w->Dir, -1) << "turned at the wall";
  EXPECT_LT(w->x, kX);
}

TEST_F(SubjectsTest, FollowerAndFleerKeepTheirSideOfTheHero) {
  auto follower = Subject(kX, kY, "dog");
  follower->Follow = SUBJ_FOLLOW_TOWARD;
  auto fleer = Subject(kX, kY, "cat");
  fleer->Follow = SUBJ_FOLLOW_AWAY;
  // Level with both characters, so the chase is purely horizontal.
  HeroX = kX + 400;
  HeroY = kY;
  Frames(60);
  EXPECT_GT(follower->x, kX + 50);
  EXPECT_LT(fleer->x, kX - 50);
  // A step of 0.25 is added while the speed is below Maxs, so it can pass 2 by less than one step:
  // 2 + 0.25 is the limit.
  EXPECT_LE(follower->sx, 2.25f) << "accelerates only up to Maxs";
}

TEST_F(SubjectsTest, PlatformCarriesTheHeroAndLetsHimPassWhileRising) {
  auto p = Subject();
  p->ToHero = SUBJ_TOUCH_PLATFORM;
  p->AI = SUBJ_AI_PATROL_X;  // 2 px a frame to the right
  p->Dir = 1;
  // The behaviour sets the speed after the move, so without this the first frame would not move
  // the platform and the positions checked in the loop would be one step late.
  p->sx = 2;
  HeroX = kX;
  HeroY = kY - 30;
  HeroSy = 0;
  for (int f = 1; f <= 5; ++f) {
    UpdateSubjects();
    EXPECT_FLOAT_EQ(HeroX, static_cast<float>(kX + 2 * f));
    EXPECT_FLOAT_EQ(HeroY, p->y - 30);
    // This tells the hero that he stands on something.
    EXPECT_EQ(HeroColl, 1);
  }
  // Hanging on a ledge, he is not carried either.
  HeroColl = 0;
  HeroZahvat = 1;
  float x = HeroX;
  HeroY = p->y - 30;
  UpdateSubjects();
  EXPECT_FLOAT_EQ(HeroX, x);
  EXPECT_EQ(HeroColl, 0);
  // Released again, so that the rising speed is the one reason left for not being carried.
  HeroZahvat = 0;

  HeroSy = -3;  // jumping up through it
  x = HeroX;
  // 10 pixels deeper in the platform than where it holds him; a rising hero is not lifted to the
  // top.
  HeroY = p->y - 20;
  UpdateSubjects();
  EXPECT_FLOAT_EQ(HeroX, x);
  EXPECT_FLOAT_EQ(HeroY, p->y - 20);
  EXPECT_EQ(HeroColl, 0);
}

TEST_F(SubjectsTest, EachContactWithTheHero) {
  struct Case {
    int toHero;
    int hpLoss;
    const char* sound;
    int effect;
  };
  const Case cases[] = {
      {SUBJ_TOUCH_BOUNCE, 0, "list", PARTICLE_SINKING_PUFF2},
      {SUBJ_TOUCH_HURT, 10, "list", PARTICLE_SINKING_PUFF2},
      {SUBJ_TOUCH_KICKED, 0, "list", PARTICLE_SINKING_PUFF2},
      {SUBJ_TOUCH_HURT_KNOCK, 5, "crush", PARTICLE_CRASH},
      {SUBJ_TOUCH_NONE, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toHero);
    SubjectList.Clear();
    ParticleList.Clear();
    HeroHp = 70;
    // A row that hurt the hero may leave him protected, which would hide the loss of health in the
    // next row.
    HeroInvulnerable = 0;
    PassCooldowns();
    events_.clear();
    auto s = Subject();
    s->ToHero = c.toHero;
    s->AI = kNoBehaviour;
    HeroOn(*s);
    // The side decides the direction of the knock: he is thrown right and down, the character left
    // and up. Standing exactly on it would leave the direction unclear.
    HeroX += 10;  // the hero on its right and below it
    HeroY += 10;
    JumpForm = 0;
    HeroJump = 0;
    UpdateSubjects();
    EXPECT_EQ(HeroHp, 70 - c.hpLoss);
    // For a character without a contact neither a sound nor a particle may appear, and the checks
    // that follow do not apply.
    if (!c.sound) {
      EXPECT_TRUE(events_.Sounds().empty());
      EXPECT_TRUE(ParticleKinds().empty());
      continue;
    }
    // A hurt adds the health rules' own sound and effect after the contact's.
    ASSERT_FALSE(events_.Sounds().empty());
    // Just the first sound is compared, since a hurt adds further ones behind it.
    EXPECT_EQ(events_.Sounds()[0], c.sound);
    std::shared_ptr<PType> effect;
    for (const auto& p : Particles())
      if (p->tip == c.effect && !effect) effect = p;
    ASSERT_TRUE(effect);
    // Between x 500 and x 510 the middle is 505.
    EXPECT_EQ(Int(effect->x), kX + 5) << "halfway to the hero";
    if (c.toHero == SUBJ_TOUCH_BOUNCE) {
      EXPECT_FLOAT_EQ(HeroSx, 4) << "the hero knocked right";
      EXPECT_FLOAT_EQ(HeroSy, 4) << "and down";
      EXPECT_FLOAT_EQ(s->sx, -3) << "the character left";
      EXPECT_FLOAT_EQ(s->sy, -3) << "and up";
      EXPECT_EQ(JumpForm, 1);
    }
    if (c.toHero == SUBJ_TOUCH_KICKED) {
      EXPECT_FLOAT_EQ(s->sx, -3) << "kicked left, away from the hero";
      EXPECT_FLOAT_EQ(s->sy, -7);
    }
    if (c.toHero == SUBJ_TOUCH_HURT_KNOCK) {
      // The plain knock to the right is 4 at the fixed draw, and 4 * 2.5 = 10.
      EXPECT_FLOAT_EQ(HeroNsx, 10) << "twice and a half the knock-back";
      EXPECT_FLOAT_EQ(HeroSy, 10);
      EXPECT_EQ(HeroJump, 1) << "knocked into the air";
      EXPECT_EQ(HeroStar, 60);
    }
  }
}

TEST_F(SubjectsTest, NoContactWhileTheHeroIsHiddenRidingOrInADoor) {
  struct Case {
    int hide;
    int door;
    bool touched;
  };
  // The same flag is expected for both contacts: where a hurting character cannot touch the hero,
  // a platform does not carry him either. Being frozen does not protect him.
  const Case cases[] = {
      {HERO_NORMAL, 0, true},      {HERO_FROZEN, 0, true},  {HERO_HIDDEN, 0, false},
      {HERO_IN_VEHICLE, 0, false}, {HERO_IN_CAB, 0, false}, {HERO_NORMAL, 1, false},
      {HERO_NORMAL, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hide " << c.hide << " door " << c.door);
    SubjectList.Clear();
    HeroHp = 70;
    HeroInvulnerable = 0;
    HeroHide = c.hide;
    HeroDoor = c.door;
    auto s = Subject();
    s->ToHero = SUBJ_TOUCH_HURT;
    // 200 pixels away, so that each of the two updates tests one contact.
    auto p = Subject(kX + 200, kY);
    p->ToHero = SUBJ_TOUCH_PLATFORM;
    HeroOn(*s);
    HeroSy = 0;
    UpdateSubjects();
    EXPECT_EQ(HeroHp < 70, c.touched);
    // Moves him off the hurting character and onto the platform, 30 pixels above its centre, where
    // it holds him.
    HeroX = p->x;
    HeroY = p->y - 30;
    HeroColl = 0;
    UpdateSubjects();
    EXPECT_EQ(HeroColl == 1, c.touched) << "the platform";
  }
}

TEST_F(SubjectsTest, OnlyActiveCharactersOfTheCurrentAreaAreUpdated) {
  auto here = Subject();
  auto waiting = Subject(kX, kY, "waiting");
  // A negative Hide keeps the character waiting although it is in the current area.
  waiting->Hide = -1;
  // The place decides the area it is given, so one spawned this far left does not belong to the
  // current one.
  auto elsewhere = Subject(-2000, kY, "elsewhere");
  for (const auto& s : {here, waiting, elsewhere}) {
    s->sx = 1;
    s->AI = kNoBehaviour;
  }
  Frames(3);
  // Three damped steps give 1 + 0.95 + 0.9025 = 2.8525 pixels, so more than 2 shows that it moved
  // in all three frames.
  EXPECT_GT(here->x, kX + 2);
  EXPECT_FLOAT_EQ(waiting->x, kX);
  EXPECT_FLOAT_EQ(elsewhere->x, -2000);
}

}  // namespace
