// Shots, explosions and the match ball: what each enemy shot does when it
// reaches the hero, the shield, the explosion's one hit, the homing rocket's
// truncated turns, the timed bomb, the hero's shots and the reflected shot on
// enemies, the match ball's landing and walls, bumpers and their content, the
// lost ball, and shots or balls whose pictures are missing.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

constexpr float kHeroX = 500;
constexpr float kHeroY = 600;

class ShotsTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    UseTouchPictures();
    SetAt(PfxImages, 4, BoxImage(30, 30));
    SetAt(PfxImages, 12, BoxImage(60, 20));
    SetAt(ImageLib, 3, ITEM_BUMPER, BoxImage(40, 40));
    SetAt(ImageLib, 1, 1, BoxImage(64, 64));
    SetAt(ImageLib, 1, 2, BoxImage(400, 64));
    SetAt(BagImages, 0, BoxImage(40, 40));
    for (int t = 1; t <= 5; ++t) SetAt(EnemyImages, t, BoxImage(40, 40));
    Life = 3;
    HeroHp = 70;
    HeroX = kHeroX;
    HeroY = kHeroY;
    Water = 100000;
    LevelLeft = 0;
    LevelRight = 1024;
    LevelTop = 232;
    LevelBottom = 1000;
    CurrentArea = 1;
  }

  static std::shared_ptr<PType> Spawn(int tip, float x, float y, int vid = 0,
                                      const std::string& text = "") {
    SpawnParticle(tip, Int(x), Int(y), vid, text);
    return ParticleList.Last();
  }
  // A frame of the particles and of the hero's invulnerability countdown.
  static void Frame() {
    UpdateParticles();
    ChangeHeroHp(0, 0);
  }
  static bool Alive(const std::shared_ptr<PType>& p) { return ParticleList.Contains(p.get()); }
  static int CountOf(int tip) {
    int n = 0;
    for (int k : ParticleKinds()) n += k == tip;
    return n;
  }
  static std::shared_ptr<PType> FirstOf(int tip) {
    for (const auto& p : Particles())
      if (p->tip == tip) return p;
    return nullptr;
  }
  // An enemy of type tip with a touch class.
  static std::shared_ptr<EType> Enemy(int tip, int touch, float x, float y, int hp = 3) {
    SetAt(EnemColl, tip, touch);
    return Add(EnemyList, {.x = x, .y = y, .tip = tip, .hp = hp});
  }
};

// Each shot 2 px above the hero's box, falling into it; the bombs leave the
// damage to their explosion, which waits for the next frame.
TEST_F(ShotsTest, WhatEachShotDoesWhenItReachesTheHero) {
  struct Case {
    const char* what;
    int tip;
    int heroHide;
    int heroDoor;
    bool ends;
    int explosions;
    int hp;
    int hideAfter;
    const char* sound;  // null for none
  };
  const Case cases[] = {
      {"bomb", PARTICLE_BOMB_SHOT, HERO_NORMAL, 0, true, 1, 70, HERO_NORMAL, "explode"},
      {"falling shot", PARTICLE_DROP_SHOT, HERO_NORMAL, 0, true, 1, 70, HERO_NORMAL, "explode"},
      {"rocket", PARTICLE_ROCKET, HERO_NORMAL, 0, true, 1, 70, HERO_NORMAL, "explode"},
      {"freezing shot", PARTICLE_FREEZE_SHOT, HERO_NORMAL, 0, true, 0, 70, HERO_FROZEN, "over"},
      {"laser ball", PARTICLE_LASER_BALL, HERO_NORMAL, 0, true, 0, 60, HERO_NORMAL, "over"},
      {"bomb at a rider", PARTICLE_BOMB_SHOT, HERO_IN_VEHICLE, 0, true, 1, 70, HERO_IN_VEHICLE,
       "explode"},
      {"freezing shot passes a rider", PARTICLE_FREEZE_SHOT, HERO_IN_VEHICLE, 0, false, 0, 70,
       HERO_IN_VEHICLE, nullptr},
      {"laser ball passes the hidden", PARTICLE_LASER_BALL, HERO_HIDDEN, 0, false, 0, 70,
       HERO_HIDDEN, nullptr},
      {"bomb passes a door passage", PARTICLE_BOMB_SHOT, HERO_NORMAL, 1, false, 0, 70, HERO_NORMAL,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    HeroHide = c.heroHide;
    HeroDoor = c.heroDoor;
    SetAt(VehicleImages, Vehicle, 2, HeroBoxImage);  // the ridden vehicle's box
    auto shot = Spawn(c.tip, kHeroX, kHeroY - 28 - 2);
    shot->xx = 0;
    shot->yy = 2;
    shot->vid = 0;  // the rocket's heading: down
    events_.TakeSounds();
    Frame();
    EXPECT_EQ(Alive(shot), !c.ends);
    EXPECT_EQ(CountOf(PARTICLE_EXPLOSION), c.explosions);
    EXPECT_EQ(HeroHp, c.hp);
    EXPECT_EQ(HeroHide, c.hideAfter);
    EXPECT_EQ(HeroIce, c.hideAfter == HERO_FROZEN ? 100 : 0);
    auto sounds = events_.TakeSounds();
    if (c.sound)
      EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
    else
      EXPECT_TRUE(sounds.empty());
    TearDown();
  }
}

// The draw is 0 (the smallest) for Shield 0 and 99 (the largest) for 100.
TEST_F(ShotsTest, ShieldAtZeroNeverDeflectsAndAtHundredAlwaysSendsTheShotBack) {
  for (int shield : {0, 100}) {
    SCOPED_TRACE(shield);
    SetUp();
    Shield = shield;
    SetRandomFraction(shield == 0 ? 0.0 : 0.999);
    auto shot = Spawn(PARTICLE_LASER_BALL, kHeroX, kHeroY - 32, 1);  // falls at 3.75
    ASSERT_FLOAT_EQ(shot->yy, 3.75f);
    events_.TakeSounds();
    Frame();
    EXPECT_FALSE(Alive(shot)) << "the shot ends either way";
    if (shield == 0) {
      EXPECT_EQ(HeroHp, 60);
      EXPECT_EQ(CountOf(PARTICLE_REFLECTED_SHOT), 0);
      EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"over"});
    } else {
      EXPECT_EQ(HeroHp, 70);
      EXPECT_EQ(CountOf(PARTICLE_SHIELD_FLASH), 1);
      auto back = FirstOf(PARTICLE_REFLECTED_SHOT);
      ASSERT_NE(back, nullptr);
      EXPECT_FLOAT_EQ(back->x, kHeroX);
      EXPECT_FLOAT_EQ(back->y, Int(kHeroY - 32 + 3.75f));
      EXPECT_FLOAT_EQ(back->xx, 0);
      EXPECT_FLOAT_EQ(back->yy, -7.5f) << "back at twice the speed";
      EXPECT_EQ(back->t, 0);
      EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"discover"});
    }
    TearDown();
  }
}

TEST_F(ShotsTest, ABombHurtsOnlyThroughItsExplosionAndExplosionsHurtOncePerStun) {
  auto bomb = Spawn(PARTICLE_BOMB_SHOT, kHeroX - 16, kHeroY, 1);  // 3.75 to the right
  Frame();
  EXPECT_FALSE(Alive(bomb));
  EXPECT_EQ(HeroHp, 70) << "the shot itself does no damage";
  ASSERT_EQ(CountOf(PARTICLE_EXPLOSION), 1);
  // A second explosion on the hero at the same time.
  Spawn(PARTICLE_EXPLOSION, kHeroX + 30, kHeroY);
  Frame();
  EXPECT_EQ(HeroHp, 60) << "hurt once by two explosions";
  EXPECT_EQ(HeroStar, 60);
  EXPECT_EQ(HeroInvulnerable, 149);
  EXPECT_EQ(CountOf(PARTICLE_CRASH), 1);
  EXPECT_EQ(CountOf(PARTICLE_HURT), 4 + 1) << "four stars and the hurt puff";
  EXPECT_FLOAT_EQ(HeroNsx, 4 * 1.5f) << "thrown away from the first";
  EXPECT_FLOAT_EQ(HeroSy, -3 * 1.5f);
  // The stun is over, the invulnerability is not.
  HeroStar = 0;
  Frame();
  EXPECT_EQ(HeroHp, 60);

  // An explosion hurts in its first 27 frames (a below 7) and is gone on its
  // 77th.
  ParticleList.Clear();
  HeroInvulnerable = 0;
  auto spent = Spawn(PARTICLE_EXPLOSION, kHeroX, kHeroY);
  spent->a = 6.75f;
  Frame();
  EXPECT_EQ(HeroHp, 60) << "its 28th frame";
  HeroStar = 0;
  HeroInvulnerable = 0;
  spent->a = 6.5f;
  Frame();
  EXPECT_EQ(HeroHp, 50) << "its 27th frame";
  auto late = Spawn(PARTICLE_EXPLOSION, 0, 0);
  for (int f = 1; f < 77; ++f) Frame();
  EXPECT_TRUE(Alive(late));
  Frame();
  EXPECT_FALSE(Alive(late));
}

TEST_F(ShotsTest, AnExplosionThrowsBagsAndShotsPushThem) {
  auto bag = Add(ItemList, {.x = 800, .y = 400, .tip = ITEM_BAG});
  Spawn(PARTICLE_EXPLOSION, 760, 430);
  Frame();
  EXPECT_FLOAT_EQ(bag->sx, 8);
  EXPECT_FLOAT_EQ(bag->sy, -6);
  // The probe touches once 3 px inside the bag's box (784..816): each shot
  // reaches it in one step of about 3 or 4 px to the right. A bomb and a
  // rocket go off there; the falling shot passes bags by.
  struct Row {
    const char* name;
    int tip;
    float x;
    float bagSx;  // after the push, from 1
    bool explodes;
  };
  const Row rows[] = {
      {"freezing shot", PARTICLE_FREEZE_SHOT, 783, 2, false},
      {"bomb", PARTICLE_BOMB_SHOT, 783, 2, true},
      {"laser ball", PARTICLE_LASER_BALL, 783, 2, false},
      {"rocket", PARTICLE_ROCKET, 785, static_cast<float>(1 - 2.975 * SinDeg(271) * 0.25), true},
      {"falling shot", PARTICLE_DROP_SHOT, 783, 1, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ParticleList.Clear();
    bag->sx = 1;
    bag->sy = 0;
    auto shot = Spawn(r.tip, r.x, 400, 1);
    shot->xx = 4;
    shot->yy = 0;
    shot->vid = 270;  // the rocket's heading: right, turning a degree toward the hero
    PassCooldowns();
    events_.TakeSounds();
    Frame();
    const bool pushed = r.tip != PARTICLE_DROP_SHOT;
    EXPECT_EQ(Alive(shot), !pushed);
    EXPECT_NEAR(bag->sx, r.bagSx, 1e-5);
    EXPECT_EQ(CountOf(PARTICLE_EXPLOSION), r.explodes ? 1 : 0);
    const auto sounds = events_.TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "explode"), r.explodes ? 1 : 0);
  }
}

// Heading h flies at (-sin h, cos h); the hero is 200 px away at heading
// target. Each step is clamped to 1.25 and the heading truncated.
TEST_F(ShotsTest, TheHomingRocketTurnsInTruncatedSteps) {
  struct Case {
    int heading, target, next;
  };
  const Case cases[] = {
      {1, 350, 0},   {0, 350, -1}, {100, 150, 101}, {100, 50, 98},   {-5, 90, -3},
      {-5, 270, -6}, {0, 0, 0},    {370, 150, 11},  {-350, 0, -351},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.heading) + " toward " + std::to_string(c.target));
    SetUp();
    auto rocket = Spawn(PARTICLE_ROCKET, 500, 500, c.heading);
    HeroX = static_cast<float>(500 - 200 * SinDeg(c.target));
    HeroY = static_cast<float>(500 + 200 * CosDeg(c.target));
    Frame();
    ASSERT_TRUE(Alive(rocket));
    EXPECT_EQ(rocket->vid, c.next);
    EXPECT_NEAR(rocket->xx, -2.975 * SinDeg(c.next), 1e-5);
    EXPECT_NEAR(rocket->yy, 2.975 * CosDeg(c.next), 1e-5);
    EXPECT_NEAR(rocket->x, 500 + rocket->xx, 1e-4);
    EXPECT_NEAR(rocket->y, 500 + rocket->yy, 1e-4);
    TearDown();
  }
  // It flies for 300 frames, then goes off wherever it is.
  SetUp();
  auto rocket = Spawn(PARTICLE_ROCKET, 500, 500);
  HeroX = 500;
  HeroY = 900;
  LevelTop = -100000;
  rocket->t = 299;
  Frame();
  EXPECT_TRUE(Alive(rocket));
  Frame();
  EXPECT_FALSE(Alive(rocket));
  EXPECT_EQ(CountOf(PARTICLE_EXPLOSION), 1);
}

TEST_F(ShotsTest, TheTimedBombGoesOffOnItsHundredTwentyThirdFrame) {
  auto bomb = Spawn(PARTICLE_TIMED_BOMB, 300, 600);
  for (int f = 1; f < 123; ++f) Frame();
  EXPECT_TRUE(Alive(bomb));
  EXPECT_FLOAT_EQ(bomb->xx, 2) << "two cycles counted";
  EXPECT_FLOAT_EQ(bomb->x, 300) << "it does not move";
  Frame();
  EXPECT_FALSE(Alive(bomb));
  EXPECT_EQ(CountOf(PARTICLE_EXPLOSION), 1);
}

// The enemy sits on the shot; the hero's upward laser hits whatever it meets,
// his laser and the reflected shot only the types that can be hurt, and not
// while their immunity runs.
TEST_F(ShotsTest, TheHerosShotsAndReflectedShotsOnEnemies) {
  struct Case {
    const char* what;
    int tip;
    int touch;
    int dont;
    int hp;         // after the frame
    int dontAfter;  // after the frame
    bool ends;
    const char* sound;  // null for none
  };
  const Case cases[] = {
      {"up laser, any enemy", PARTICLE_LASER_UP, TOUCH_HURT, 0, 2, 0, true, "unlaser"},
      {"up laser, immune", PARTICLE_LASER_UP, TOUCH_STOMP, 50, 2, 50, true, "unlaser"},
      {"laser, stomper", PARTICLE_HERO_LASER, TOUCH_STOMP, 0, 2, 135, true, "unlaser"},
      {"laser, hard stomper", PARTICLE_HERO_LASER, TOUCH_STOMP_HARD, 0, 2, 135, true, "unlaser"},
      {"laser, hurting class", PARTICLE_HERO_LASER, TOUCH_HURT, 0, 3, 0, false, nullptr},
      {"laser, immune", PARTICLE_HERO_LASER, TOUCH_STOMP, 1, 3, 1, false, nullptr},
      {"reflected, stomper", PARTICLE_REFLECTED_SHOT, TOUCH_STOMP, 0, 2, 135, false, "crush"},
      {"reflected, pusher", PARTICLE_REFLECTED_SHOT, TOUCH_PUSH, 0, 3, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto e = Enemy(1, c.touch, 600, 500);
    e->dont = c.dont;
    auto shot = Spawn(c.tip, 600, 500);
    shot->xx = 0;
    shot->yy = 0;
    events_.TakeSounds();
    Frame();
    EXPECT_EQ(e->hp, c.hp);
    EXPECT_EQ(e->dont, c.dontAfter);
    EXPECT_EQ(Alive(shot), !c.ends);
    auto sounds = events_.TakeSounds();
    if (c.sound) {
      ASSERT_FALSE(sounds.empty());
      EXPECT_EQ(sounds.back(), c.sound);
    } else {
      EXPECT_TRUE(sounds.empty());
    }
    if (c.tip == PARTICLE_REFLECTED_SHOT) {
      EXPECT_EQ(shot->t, c.hp == 2 ? 3 : 0);
    }
    TearDown();
  }
}

// One enemy hit counts three; two bounces off the area's edges end it.
TEST_F(ShotsTest, AReflectedShotEndsAfterFiveBouncesWhereAHitCountsThree) {
  auto hurt = Enemy(1, TOUCH_STOMP, 600, 500);
  auto other = Enemy(2, TOUCH_STOMP, 610, 500);
  auto shot = Spawn(PARTICLE_REFLECTED_SHOT, 600, 500);
  shot->xx = 500;  // across the area in two frames
  shot->yy = 0;
  Frame();
  EXPECT_EQ(hurt->hp, 2);
  EXPECT_EQ(other->hp, 2) << "every enemy it touches";
  EXPECT_EQ(shot->t, 7) << "two hits and one bounce: removed";
  EXPECT_FALSE(Alive(shot));
  EXPECT_EQ(CountOf(PARTICLE_IMPACT), 1);

  EnemyList.Clear();
  ParticleList.Clear();
  // Out past an edge every second frame.
  shot = Spawn(PARTICLE_REFLECTED_SHOT, 512, 500);
  shot->xx = 600;
  shot->yy = 0;
  for (int f = 1; f <= 8; ++f) {
    Frame();
    ASSERT_TRUE(Alive(shot)) << f;
    EXPECT_EQ(shot->t, (f + 1) / 2);
  }
  Frame();
  EXPECT_FALSE(Alive(shot)) << "the fifth bounce";
}

TEST_F(ShotsTest, AReflectedShotTurnsAtWalls) {
  Add(WallList, {.tip = 1, .x = 700, .y = 500});
  auto shot = Spawn(PARTICLE_REFLECTED_SHOT, 660, 500);
  shot->xx = 10;
  shot->yy = 0;
  events_.TakeSounds();
  Frame();
  EXPECT_FLOAT_EQ(shot->x, 660) << "stepped back";
  EXPECT_FLOAT_EQ(shot->xx, -6) << "twice the knock-back away from the wall";
  EXPECT_EQ(shot->t, 1);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"unlaser"});
}

// The ball (30 x 30 less the margin: 11 px each way) lands on a floor whose
// box starts at 672, or rises into a ceiling whose box ends at 528.
TEST_F(ShotsTest, TheMatchBallLandsReboundsAndComesToRest) {
  struct Case {
    float yy;       // falling speed at the frame
    bool ceiling;   // rising into a ceiling instead
    float yyAfter;  // the speed after the frame
    bool hard;      // the hard bounce sound
  };
  const Case cases[] = {
      {5, false, static_cast<float>(-5 * SinDeg(37.5)), true},
      {2, false, static_cast<float>(-2 * SinDeg(15)), true},
      {1.5f, false, static_cast<float>(-1.5 * SinDeg(11.25)), false},
      {1, false, 0, false},
      {0.6f, false, 0, false},
      {0.5f, false, static_cast<float>(-0.5 * SinDeg(3.75)), false},
      {-3, true, 3.1f, true},
      {-1, true, 1.1f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yy);
    SetUp();
    Add(WallList, {.tip = 2, .x = 300, .y = c.ceiling ? 500.0f : 700.0f});
    const float y = c.ceiling ? 540 : 660.5f;  // one step away from the wall
    auto ball = Spawn(PARTICLE_MATCH_BALL, 300, y);
    ball->y = y;
    ball->yy = c.yy;
    events_.TakeSounds();
    Frame();
    EXPECT_FLOAT_EQ(ball->y, y) << "back where the frame started";
    EXPECT_NEAR(ball->yy, c.yyAfter, 1e-5);
    EXPECT_EQ(events_.TakeSounds(),
              c.hard ? std::vector<std::string>{"ball 2"} : std::vector<std::string>{});
    TearDown();
  }
}

// A wall whose box starts at x 572; the ball's box reaches it after 3 px.
TEST_F(ShotsTest, TheMatchBallTurnsAtAWallUnlessItRollsAlongTheFloor) {
  struct Case {
    float yy;
    float turn;  // the sign of xx after the frame
    bool sound;
  };
  const Case cases[] = {
      {1, 1, false},    // rolling: it stops at the wall
      {3, -1, true},    // falling: it turns, with the sound
      {-1, -1, false},  // rising slowly: it turns quietly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yy);
    SetUp();
    Add(WallList, {.tip = 1, .x = 600, .y = 500});
    auto ball = Spawn(PARTICLE_MATCH_BALL, 560, 500);
    ball->xx = 3.9f;  // only the whole 3 px move it
    ball->yy = c.yy;
    events_.TakeSounds();
    Frame();
    EXPECT_FLOAT_EQ(ball->x, 560);
    EXPECT_NEAR(ball->xx, c.turn * 3.9f * 0.995f, 1e-5);
    EXPECT_EQ(events_.TakeSounds(),
              c.sound ? std::vector<std::string>{"ball"} : std::vector<std::string>{});
    TearDown();
  }
}

// The ball at (400, 500), at rest, meets one thing; every draw at 0.75, so a
// knock-back is 4 toward larger positions and -3 otherwise.
TEST_F(ShotsTest, WhatTheMatchBallMeets) {
  enum Thing { HERO, RIDER, BOUNCER, SPRING_BOX, MOVING_BOUNCER, UP_LASER, OTHER_BALL, ENEMY };
  struct Case {
    const char* what;
    Thing thing;
    float xx, yy;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {"the hero kicks it up", HERO, -3 * 1.5f, -5, {"ball 2"}},
      {"the vehicle shoots it up", RIDER, 0.5f * 7 - 3 * 0.5f, -20 + 7, {"ball 2"}},
      {"a bouncer", BOUNCER, -3 * 0.5f, -7, {"ball"}},
      {"a spring box", SPRING_BOX, -3 * 0.5f, -5, {"ball"}},
      {"a moving bouncer", MOVING_BOUNCER, -3 + 0 + 3, -3 * 2.5f, {"ball 3"}},
      {"an upward laser", UP_LASER, -3, -11.75f, {"unlaser", "ball"}},
      {"another ball", OTHER_BALL, -3 - 2, -3 - 1, {"ball 3"}},
      {"an enemy", ENEMY, -6, -6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    HeroX = 5000;  // out of the way but for his own cases
    auto ball = Spawn(PARTICLE_MATCH_BALL, 400, 500);
    std::shared_ptr<PType> other;
    switch (c.thing) {
      case HERO:
        HeroX = 420;
        HeroY = 520;
        break;
      case RIDER:
        HeroX = 420;
        HeroY = 520;
        HeroHide = HERO_IN_VEHICLE;
        SetAt(VehicleImages, Vehicle, 2, BoxImage(60, 40));
        HeroSx = 0.5f;
        HeroSy = 1;
        break;
      case BOUNCER:  // its box lies 14 px below it
        Add(ItemList, {.x = 400, .y = 480, .tip = ITEM_BOUNCER});
        break;
      case SPRING_BOX:
        Add(ItemList, {.x = 420, .y = 500, .tip = ITEM_SPRING_BOX});
        break;
      case MOVING_BOUNCER:
        other = Spawn(PARTICLE_MOVING_BOUNCER, 400, 515);
        other->xx = 3;
        break;
      case UP_LASER:
        other = Spawn(PARTICLE_LASER_UP, 410, 500);
        break;
      case OTHER_BALL:
        other = Spawn(PARTICLE_MATCH_BALL, 420, 500);
        other->xx = 2;
        other->yy = 1;
        break;
      case ENEMY:
        Enemy(1, TOUCH_NONE, 420, 500);
        break;
    }
    events_.TakeSounds();
    Frame();
    EXPECT_FLOAT_EQ(ball->xx, c.xx);
    EXPECT_FLOAT_EQ(ball->yy, c.yy);
    EXPECT_EQ(events_.TakeSounds(), c.sounds);
    if (c.thing == HERO) {
      EXPECT_FLOAT_EQ(HeroSy, 4 * 1.5f) << "pushed back";
    }
    if (c.thing == UP_LASER) {
      EXPECT_FALSE(Alive(other)) << "the shot is used up";
    }
    TearDown();
  }
}

// The ball in open space (no walls) for one frame: under water it is slowed
// toward rising at 2 and sinks at most 1 px a frame; the top edge and the
// side edges send it back with their sounds.
TEST_F(ShotsTest, TheMatchBallInWaterAndAtTheEdges) {
  struct Row {
    const char* name;
    float x, y, xx, yy;
    int water;
    float xAfter, yAfter, xxAfter, yyAfter;
    std::vector<std::string> sounds;
  };
  const Row rows[] = {
      {"sinking under water", 400, 500, 0, 3, 400, 400, 503, 0, 1, {}},
      {"rising slowly under water", 400, 500, 0, -1.9f, 400, 400, 498.1f, 0, -2.05f, {}},
      {"rising fast under water", 400, 500, 0, -3, 400, 400, 497, 0, -3, {}},
      {"falling onto the surface", 400, 397, 0, 3, 400, 400, 400, 0, 1, {}},
      {"falling above the water", 400, 390, 0, 3, 400, 400, 393, 0, 3.1f, {}},
      {"through the top edge", 400, 233, 0, -4, 100000, 400, 232, 0, 3.9f, {"ball 2"}},
      {"through the left edge", 2, 500, -3.5f, 0, 100000, 0, 500, 3.5f * 0.995f, 0.1f, {"ball"}},
      {"through the right edge",
       1022,
       500,
       3.5f,
       0,
       100000,
       1024,
       500,
       -3.5f * 0.995f,
       0.1f,
       {"ball"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    HeroX = 5000;
    Water = r.water;
    auto ball = Spawn(PARTICLE_MATCH_BALL, r.x, r.y);
    ball->y = r.y;
    ball->xx = r.xx;
    ball->yy = r.yy;
    events_.TakeSounds();
    Frame();
    EXPECT_NEAR(ball->x, r.xAfter, 1e-4);
    EXPECT_NEAR(ball->y, r.yAfter, 1e-4);
    EXPECT_NEAR(ball->xx, r.xxAfter, 1e-5);
    EXPECT_NEAR(ball->yy, r.yyAfter, 1e-5);
    EXPECT_EQ(events_.TakeSounds(), r.sounds);
    TearDown();
  }
}

// Every draw at 0.75: a coin content gives kind Int(26 + 0.75 * 9) = 32 and
// the bumper breaks into Int(10 + 0.75 * 10) = 17 pieces.
TEST_F(ShotsTest, ABallBreaksABumperWhichGivesUpItsContent) {
  struct Case {
    int content;
    int kind, id;
    int tv;
  };
  const Case cases[] = {
      {0, 32, 0, 0},        {39, ITEM_KEY, 0, 0},         {40, ITEM_KEY, 1, 0},
      {41, ITEM_KEY, 2, 1}, {53, ITEM_SCRIPT, 0, 0},      {73, ITEM_SCRIPT, 20, 0},
      {74, 74, 0, 0},       {ITEM_LIFE, ITEM_LIFE, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    SetUp();
    TvMode = c.tv;
    AddToArea(ItemTemplates, {.x = 400, .y = 500, .tip = ITEM_BUMPER, .trig2 = c.content});
    auto bumper = Add(ItemList, {.x = 400, .y = 500, .tip = ITEM_BUMPER, .trig2 = c.content});
    auto ball = Spawn(PARTICLE_MATCH_BALL, 375, 485);
    ball->yy = 0;
    events_.TakeSounds();
    Frame();
    EXPECT_FALSE(ItemList.Contains(bumper.get()));
    EXPECT_EQ(ItemTemplates.Count(), 1) << "back at the next entry";
    ASSERT_EQ(ItemList.Count(), 1);
    const IType& given = *ItemList.First();
    EXPECT_EQ(given.tip, c.kind);
    EXPECT_EQ(given.id, c.id);
    EXPECT_EQ(given.idtip, ITEM_BUMPER) << "it came out of the bumper";
    EXPECT_EQ(given.idx, 400);
    EXPECT_EQ(given.idy, 500);
    EXPECT_EQ(CountOf(PARTICLE_BLOB_DEBRIS), 17);
    EXPECT_EQ(Score, c.tv ? 0 : 100);
    EXPECT_FLOAT_EQ(ball->yy, -9) << "away from the bumper";
    EXPECT_FLOAT_EQ(ball->xx, -7.5f) << "-9, within the limit";
    EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"unball"});
    TearDown();
  }
}

TEST_F(ShotsTest, ALostBallCostsTheChallengeThirtySeconds) {
  for (float alpha : {0.0f, 1.0f}) {
    SCOPED_TRACE(alpha);
    SetUp();
    CountdownAlpha = alpha;
    CountdownMinutes = 1;
    CountdownSeconds = 10;
    auto ball = Spawn(PARTICLE_MATCH_BALL, 400, 998);
    ball->yy = 3;
    events_.TakeSounds();
    Frame();
    EXPECT_FALSE(Alive(ball));
    EXPECT_EQ(CountdownMinutes, 0);
    EXPECT_EQ(CountdownSeconds, 40);
    EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"fall"});
    auto text = FirstOf(PARTICLE_FLOAT_TEXT);
    if (alpha == 0) {
      EXPECT_EQ(text, nullptr) << "no countdown box, no message";
    } else {
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->vid, 14);
      EXPECT_EQ(Int(text->y), 1001 - 50);
    }
    TearDown();
  }
}

TEST_F(ShotsTest, TheBallAppearsOnItsThirtySeventhFrameAndKeepsItsSpeedsWithinLimits) {
  auto warmUp = Spawn(PARTICLE_BALL_APPEAR, 300, 400, 2);
  for (int f = 1; f < 37; ++f) Frame();
  EXPECT_EQ(CountOf(PARTICLE_MATCH_BALL), 0);
  Frame();
  EXPECT_FALSE(Alive(warmUp));
  auto ball = FirstOf(PARTICLE_MATCH_BALL);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->vid, 2);
  ball->xx = 20;
  ball->yy = -40;
  Frame();
  EXPECT_FLOAT_EQ(ball->xx, 7.5f);
  EXPECT_FLOAT_EQ(ball->yy, -15);
}

// No ball, shot, bag or enemy picture: nothing touches, nothing crashes, and
// everything flies out, goes off or is lost.
TEST_F(ShotsTest, ShotsAndBallsWithoutPicturesNeverCrash) {
  SensorImage = nullptr;
  RectImage = nullptr;
  BigBoxImage = nullptr;
  SetAt(PfxImages, 4, TImagePtr());
  SetAt(PfxImages, 12, TImagePtr());
  SetAt(ImageLib, 3, ITEM_BUMPER, TImagePtr());
  Add(WallList, {.tip = 2, .x = 500, .y = 700});
  Add(ItemList, {.x = 500, .y = 600, .tip = ITEM_BAG, .id = 999});
  Add(ItemList, {.x = 500, .y = 600, .tip = ITEM_BUMPER, .trig2 = -7});
  Add(EnemyList, {.x = 500, .y = 600, .tip = 0, .hp = 3});
  Add(EnemyList, {.x = 500, .y = 600, .tip = 99, .hp = 3});
  for (int tip : {5, 9, 22, 23, 40, 41, 42, 43, 44, 60, 61, 62}) Spawn(tip, 500, 600, 1, "a");
  for (const auto& p : Particles())
    if (p->tip == PARTICLE_REFLECTED_SHOT) p->xx = 50;
  for (int f = 0; f < 400; ++f) Frame();
  EXPECT_TRUE(ParticleList.IsEmpty()) << ParticleKinds().size() << " left";
  EXPECT_EQ(HeroHp, 70);
}

// A bumper that holds a bumper or an unknown kind breaks once per ball.
TEST_F(ShotsTest, ABumperWithStrangeContentBreaksWithoutEnd) {
  for (int content : {static_cast<int>(ITEM_BUMPER), 99999, -1}) {
    SCOPED_TRACE(content);
    SetUp();
    Add(ItemList, {.x = 400, .y = 500, .tip = ITEM_BUMPER, .trig2 = content});
    Add(ItemList, {.x = 900, .y = 300, .tip = ITEM_COIN});
    Spawn(PARTICLE_MATCH_BALL, 390, 490);
    Frame();
    UpdateItems();
    EXPECT_EQ(ItemList.Count(), 2) << "the coin and what the bumper gave";
    TearDown();
  }
}

}  // namespace
