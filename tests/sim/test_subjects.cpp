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

// Drives the scripted characters with nothing else of the game running: a test spawns them, writes
// their fields directly, steps UpdateSubjects by hand and reads the result back from the
// characters, the hero's globals, the particles and the recorded events. All of that state is
// global, so the table-driven tests empty the lists and restore the hero at the start of a case.
// Fields are written after the spawn, because spawning fills in its own values.
constexpr int kX = 500;
constexpr int kY = 600;
// An AI number with no behaviour: the speeds a test gives stay (damped).
constexpr int kNoBehaviour = 99;

class SubjectsTest : public SimTest {
 protected:
  // The base set-up runs first so that the pictures, level bounds and hero values set here are the
  // ones that stand. The subject pictures must be loaded before any spawn, since a kind without
  // one is parked.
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
  // Relies on a spawn appending to SubjectList. The returned pointer shares ownership, so it stays
  // valid even after the list is cleared.
  static std::shared_ptr<SbType> Subject(int x = kX, int y = kY, const std::string& name = "npc") {
    SpawnSubject(1, x, y, name);
    return SubjectList.Last();
  }
  // Only the characters are stepped. The hero stays where a test put him unless a character moves
  // him.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) UpdateSubjects();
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
  s->Follow = SUBJ_FOLLOW_TOWARD;
  Frames(30);
  EXPECT_GT(s->x, kX) << "following once told to";
}

TEST_F(SubjectsTest, AKindWithoutAPictureIsParkedAndNeverMoves) {
  // Below the range (0 and -1), inside it but without a picture (2), just past the last kind (3)
  // and far past it.
  for (int kind : {0, -1, 2, 3, 1000000}) {
    SCOPED_TRACE(kind);
    // The check below compares the whole list of prints, so a message left from the previous kind
    // would fail it.
    events_.clear();
    SpawnSubject(kind, kX, kY, "ghost");
    auto s = SubjectList.Last();
    EXPECT_EQ(s->Area, kNoSubjectArea);
    EXPECT_FALSE(s->image);
    EXPECT_EQ(s->MaxFr, 0);
    EXPECT_EQ(events_.Of("print"),
              std::vector<std::string>{"ERRRRRRRORRRRR!!!!!!! SUBJECTO NOT FOUND"});
    // A speed and a behaviour that would both move a live character, so an unchanged x shows that
    // the update skips this one.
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
  // Row one would reach 0.5 * 10 = 5 and holds at 3; row two would reach 2.9 + 1.5 = 4.4 and is
  // cut to 3. A loop step from 3 to 4 wraps to the first frame, 1, while back and forth stays on 3
  // and flips the sign of AnimSp.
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
  pusher->Coll = SUBJ_COLL_STILL_SHOVE;
  pusher->sx = 3;
  pusher->sy = 2;
  pusher->AI = kNoBehaviour;
  // Both neighbours stand 20 pixels off, one on each side, well within the 40 pixel picture, so
  // the pusher overlaps them from the first frame.
  auto other = Subject(kX + 20, kY);
  auto ball = Add(ParticleList, {.x = kX - 20, .y = kY, .tip = PARTICLE_MATCH_BALL});
  UpdateSubjects();
  EXPECT_FLOAT_EQ(pusher->x, kX);
  EXPECT_FLOAT_EQ(pusher->y, kY);
  // Every random draw at 0.75: away toward larger x is 4, toward smaller -3.
  EXPECT_FLOAT_EQ(ball->xx, -3);
  EXPECT_FLOAT_EQ(other->sx, 4) << "pushed right, away from the pusher";
  // The starting speed of 3 is replaced by -3 in the shove and then damped in the same update,
  // giving -2.85.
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
  // 52 is half the 64 pixel wall box plus half the 40 pixel character, so the two just touch and
  // any step toward the wall is blocked.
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
    Add(WallList, {.tip = 1, .x = kX, .y = static_cast<float>(c.wallY)});
    auto s = Subject();
    s->Coll = SUBJ_COLL_WALLS;
    s->AI = SUBJ_AI_HOPPER;
    s->Follow = c.follow;
    s->Mass = c.mass;
    s->sy = 10 * c.mass;  // straight into the wall this frame
    UpdateSubjects();
    EXPECT_FLOAT_EQ(s->y, kY) << "stopped by the wall";
    // The hop is -7 under a ceiling too; it is not mirrored by a negative Mass. Rows without a hop
    // accept any other speed.
    EXPECT_EQ(s->sy == -7, c.hops);
  }
}

TEST_F(SubjectsTest, PatrollerPicksARandomDirectionAndKeepsToMaxs) {
  for (double u : {0.75, 0.25}) {
    SCOPED_TRACE(u);
    SetRandomFraction(u);
    SubjectList.Clear();
    auto s = Subject();
    s->AI = SUBJ_AI_PATROL_X;
    s->Maxs = 3;
    UpdateSubjects();
    const int dir = u > 0.5 ? 1 : -1;
    EXPECT_EQ(s->Dir, dir);
    EXPECT_FLOAT_EQ(s->sx, 3.0f * static_cast<float>(dir));
    Frames(5);
    // Six updates have run but only five moved him: the first moved at speed 0 and chose the
    // direction afterwards. From 500 that gives 515 or 485.
    EXPECT_FLOAT_EQ(s->x, static_cast<float>(kX + 5 * 3 * dir)) << "at Maxs every frame";
    EXPECT_FLOAT_EQ(s->sy, 0);
  }
}

TEST_F(SubjectsTest, PatrollerTurnsAtAWallAndAtTheAreaSide) {
  auto s = Subject(LevelRight - 10, kY);
  s->AI = SUBJ_AI_PATROL_X;
  s->Dir = 1;
  // A spawn sets AREAIGNORE to 1, so it must be cleared for the area's side to count. Without the
  // turn, ten frames at speed 2 would carry him from 1014 past 1024.
  s->AREAIGNORE = 0;
  Frames(10);
  EXPECT_EQ(s->Dir, -1) << "turned at the area's right side";
  EXPECT_LE(s->x, static_cast<float>(LevelRight));

  auto w = Subject(kX, kY, "walker");
  w->AI = SUBJ_AI_PATROL_X;
  w->Coll = SUBJ_COLL_WALLS;
  w->Dir = 1;
  Add(WallList, {.tip = 1, .x = kX + 80, .y = kY});
  // Contact comes about 28 pixels out, after some 14 frames at speed 2, which leaves enough frames
  // to walk back past the start.
  Frames(60);
  EXPECT_EQ(w->Dir, -1) << "turned at the wall";
  EXPECT_LT(w->x, kX);
}

TEST_F(SubjectsTest, FollowerAndFleerKeepTheirSideOfTheHero) {
  auto follower = Subject(kX, kY, "dog");
  follower->Follow = SUBJ_FOLLOW_TOWARD;
  auto fleer = Subject(kX, kY, "cat");
  fleer->Follow = SUBJ_FOLLOW_AWAY;
  HeroX = kX + 400;
  HeroY = kY;
  Frames(60);
  EXPECT_GT(follower->x, kX + 50);
  EXPECT_LT(fleer->x, kX - 50);
  // Maxs is 2 from the spawn; the bound leaves 0.25 for an overshoot.
  EXPECT_LE(follower->sx, 2.25f) << "accelerates only up to Maxs";
}

TEST_F(SubjectsTest, PlatformCarriesTheHeroAndLetsHimPassWhileRising) {
  auto p = Subject();
  p->ToHero = SUBJ_TOUCH_PLATFORM;
  p->AI = SUBJ_AI_PATROL_X;  // 2 px a frame to the right
  p->Dir = 1;
  // The behaviour sets the speed only after the move, so without this the first frame would carry
  // the hero nowhere and every expected x would be 2 too large.
  p->sx = 2;
  HeroX = kX;
  HeroY = kY - 30;
  HeroSy = 0;
  for (int f = 1; f <= 5; ++f) {
    UpdateSubjects();
    EXPECT_FLOAT_EQ(HeroX, static_cast<float>(kX + 2 * f));
    EXPECT_FLOAT_EQ(HeroY, p->y - 30);
    EXPECT_EQ(HeroColl, 1);
  }
  // Cleared by hand, so that a 1 after the next update could only come from that frame's contact.
  HeroColl = 0;
  HeroSy = -3;  // jumping up through it
  const float x = HeroX;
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
    // Invulnerability and cooldowns outlast a case; left over from a hurt, they could suppress the
    // contact in the next row.
    HeroInvulnerable = 0;
    PassCooldowns();
    events_.clear();
    auto s = Subject();
    s->ToHero = c.toHero;
    // No behaviour, so nothing steers the character and the speeds checked below come from the
    // contact.
    s->AI = kNoBehaviour;
    HeroOn(*s);
    // The offset decides the knock-back direction and puts the midpoint, where the effect appears,
    // at kX + 5.
    HeroX += 10;  // the hero on its right
    UpdateSubjects();
    EXPECT_EQ(HeroHp, 70 - c.hpLoss);
    if (!c.sound) {
      EXPECT_TRUE(events_.Sounds().empty());
      EXPECT_TRUE(ParticleKinds().empty());
      continue;
    }
    // A hurt adds the health rules' own sound and effect after the contact's.
    ASSERT_FALSE(events_.Sounds().empty());
    EXPECT_EQ(events_.Sounds()[0], c.sound);
    std::shared_ptr<PType> effect;
    for (const auto& p : Particles())
      if (p->tip == c.effect && !effect) effect = p;
    ASSERT_TRUE(effect);
    EXPECT_EQ(Int(effect->x), kX + 5) << "halfway to the hero";
    if (c.toHero == SUBJ_TOUCH_BOUNCE) {
      EXPECT_FLOAT_EQ(HeroSx, 4) << "the hero knocked right";
      EXPECT_FLOAT_EQ(s->sx, -3) << "the character left";
    }
    if (c.toHero == SUBJ_TOUCH_KICKED) {
      EXPECT_FLOAT_EQ(s->sy, -7);
    }
    if (c.toHero == SUBJ_TOUCH_HURT_KNOCK) {
      // The plain knock to the right is 4, and 4 * 2.5 = 10.
      EXPECT_FLOAT_EQ(HeroNsx, 10) << "twice and a half the knock-back";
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
    // Kept 200 pixels from the hurting character, so each update tests one contact alone. A
    // platform takes the hero by another path than a hurt, and both must obey the same hide and
    // door states.
    auto p = Subject(kX + 200, kY);
    p->ToHero = SUBJ_TOUCH_PLATFORM;
    HeroOn(*s);
    // A rising hero passes through platforms, so his vertical speed must not be negative here.
    HeroSy = 0;
    UpdateSubjects();
    EXPECT_EQ(HeroHp < 70, c.touched);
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
  waiting->Hide = -1;
  // Only its position sets it apart: -2000 lies far left of LevelLeft, which is 0.
  auto elsewhere = Subject(-2000, kY, "elsewhere");
  for (const auto& s : {here, waiting, elsewhere}) {
    s->sx = 1;
    s->AI = kNoBehaviour;
  }
  Frames(3);
  // Damping by 0.95 a frame shrinks three steps of speed 1 to somewhat under 3 pixels, hence a
  // bound of 2.
  EXPECT_GT(here->x, kX + 2);
  EXPECT_FLOAT_EQ(waiting->x, kX);
  EXPECT_FLOAT_EQ(elsewhere->x, -2000);
}

}  // namespace
