// Enemies: contact with the hero by touch class, stomps and immunity, the
// movement classes, the weapons, the kill rules and bad level values.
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
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// The type and spawn point that Enemy uses by default; expected positions in the tables below are
// offsets from (500, 600).
constexpr int kTip = 1;
constexpr int kX = 500;
constexpr int kY = 600;

// Gives the tests an area from x 0 to 1024 and y 232 to 1000, with the hero at (200, 800), clear
// of an enemy at the default spawn point. Tests that run a table call SetUp and TearDown
// themselves around each row, so that no row inherits walls, particles, counters or type settings
// from the row before it.
class EnemiesTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    UseTouchPictures();
    for (int t = 1; t <= 5; ++t) SetAt(EnemyImages, t, BoxImage(40, 40));
    // Wall type 1 is a 64 x 64 block and type 2 a slab of 400 x 64. A 40 px enemy meets either
    // from above at about 32 + 20 = 52 px between centres, so one at y 600 has some 28 px to fall
    // onto a slab at y 680.
    SetAt(ImageLib, 1, 1, BoxImage(64, 64));
    SetAt(ImageLib, 1, 2, BoxImage(400, 64));
    LevelLeft = 0;
    LevelRight = 1024;
    LevelTop = 232;
    LevelBottom = 1000;
    CurrentArea = 1;
    HeroHp = 70;
    HeroX = 200;
    HeroY = 800;
    KungFu = 1;
  }
  // A type and one live enemy of it (with its template), hit points hp.
  static std::shared_ptr<EType> Enemy(int cls, int touch, int weapon = 0, int hp = 3, int x = kX,
                                      int y = kY, int tip = kTip) {
    // These tables belong to the type, not to the one enemy: a second call with the same tip
    // changes the class, touch and weapon of enemies already alive. Tests that mix classes
    // therefore pass different tips, which must stay within 1 to 5 to have a picture.
    SetAt(EnemAi, tip, cls);
    SetAt(EnemColl, tip, touch);
    SetAt(EnemShot, tip, weapon);
    SetAt(EnemyHp, tip, hp);
    // The template is what a re-entered area would rebuild the enemy from. It is added at the
    // spawn point so that TemplatesAt can tell a kill for good (0) from an enemy that would come
    // back (1).
    AddToArea(EnemyTemplates, {.x = static_cast<float>(x), .y = static_cast<float>(y), .tip = tip});
    SpawnEnemy(x, y, tip, hp, 0);
    return EnemyList.Last();
  }
  // One game frame of the enemies and of the hero's invulnerability.
  static void Frame() {
    UpdateEnemies();
    // A change of 0 costs no hit points and is here for the countdown of HeroInvulnerable. A
    // contact that sets 175 thus reads 174 after the frame; tests that want the value as set call
    // UpdateEnemies directly.
    ChangeHeroHp(0, 0);
  }
  static int TemplatesAt(int x, int y) {
    int n = 0;
    // Positions are compared as whole numbers and the type is ignored, so templates of different
    // types at the same point are counted together.
    for (const auto& t : EnemyTemplates)
      if (Int(t->x) == x && Int(t->y) == y) ++n;
    return n;
  }
  static int CountKind(int kind) {
    int n = 0;
    for (int k : ParticleKinds()) n += k == kind;
    return n;
  }
};

// With every random draw at 0.75 of its range a knock-back is 4 toward
// larger positions and -3 otherwise.
TEST_F(EnemiesTest, OneContactByTouchClass) {
  // The last two members have defaults, so rows that stop at enemySx describe a visible hero who
  // is not passing a door.
  struct Case {
    const char* name;
    int touch;
    float heroX, heroY;
    int jump;
    int hp;        // the hero's after the frame
    int star;      // stun frames
    float heroSy;  // the hero's speeds after the frame
    float heroNsx;
    int enemyHp;
    float enemySx;
    int hide = HERO_NORMAL;
    int door = 0;
  };
  // The hero at x 480 is left of the enemy at 500, so he is thrown by -3 and the enemy by 4, each
  // possibly scaled: the bouncer's 12 is 3 x 4. A push costs 10 hit points (70 to 60), a hurt 5
  // (70 to 65) with 60 stun frames. From above, at y 570 with HeroJump set, the stomper loses 1 of
  // its 3 points and the hero none.
  const Case cases[] = {
      {"bounce", TOUCH_BOUNCE, 480, kY, 0, 70, 0, -6, 0, 3, 12},
      {"bounce from below", TOUCH_BOUNCE, 480, kY + 30, 0, 70, 0, 4, -3 * 1.5f, 3, 4},
      {"hurt", TOUCH_HURT, 480, kY, 0, 65, 60, -6, -6, 3, 0},
      {"push", TOUCH_PUSH, 480, kY, 0, 60, 0, -4.2f, -3, 3, 0},
      {"none", TOUCH_NONE, 480, kY, 0, 70, 0, 0, 0, 3, 0},
      {"stomper side", TOUCH_STOMP, 480, kY, 0, 60, 0, 8, -6, 3, 4},
      {"stomper from above", TOUCH_STOMP, kX, 570, 1, 70, 0, -5, -3, 2, -6},
      {"hard stomper side", TOUCH_STOMP_HARD, 480, kY, 0, 60, 60, -6, -6, 3, 0},
      {"hard stomper from above", TOUCH_STOMP_HARD, kX, 570, 1, 70, 0, -5, -3, 2, -6},
      {"unknown class", 9, 480, kY, 0, 70, 0, 0, 0, 3, 0},
      {"push on the frozen", TOUCH_PUSH, 480, kY, 0, 60, 0, -4.2f, -3, 3, 0, HERO_FROZEN},
      {"push on a rider", TOUCH_PUSH, 480, kY, 0, 60, 0, -4.2f, -3, 3, 0, HERO_IN_VEHICLE},
      {"push misses the hidden", TOUCH_PUSH, 480, kY, 0, 70, 0, 0, 0, 3, 0, HERO_HIDDEN},
      {"push misses a door passage", TOUCH_PUSH, 480, kY, 0, 70, 0, 0, 0, 3, 0, HERO_NORMAL, 1},
      {"hurt misses a door passage", TOUCH_HURT, 480, kY, 0, 70, 0, 0, 0, 3, 0, HERO_NORMAL, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto e = Enemy(ENEMY_CLASS_STILL, c.touch);
    HeroX = c.heroX;
    HeroY = c.heroY;
    HeroJump = c.jump;
    HeroHide = c.hide;
    HeroDoor = c.door;
    // Called without the hero's half of Frame, so the values checked are those the contact itself
    // left.
    UpdateEnemies();
    EXPECT_EQ(HeroHp, c.hp);
    EXPECT_EQ(HeroStar, c.star);
    EXPECT_FLOAT_EQ(HeroSy, c.heroSy);
    EXPECT_FLOAT_EQ(HeroNsx, c.heroNsx);
    EXPECT_EQ(e->hp, c.enemyHp);
    EXPECT_FLOAT_EQ(e->sx, c.enemySx);
    // Rows where no contact takes place are left out: the touch class none, the unknown class 9, a
    // hidden hero and a door passage. The frozen hero and the rider are still touched and must
    // leave the mark.
    if (c.touch <= TOUCH_STOMP_HARD && c.touch != TOUCH_NONE && c.hide != HERO_HIDDEN &&
        c.door == 0) {
      EXPECT_EQ(e->ai, 2) << "any contact marks the enemy";
    }
    TearDown();
  }
}

TEST_F(EnemiesTest, HurtingEnemyHurtsOnceWhileTheContactLasts) {
  Enemy(ENEMY_CLASS_STILL, TOUCH_HURT);
  HeroX = 480;
  HeroY = kY;
  // 400 frames is more than twice the 175 of one invulnerability, so a counter that was not
  // renewed by the lasting contact would run out and let a second hurt through.
  for (int f = 0; f < 400; ++f) Frame();
  EXPECT_EQ(HeroHp, 65);
  EXPECT_EQ(HeroInvulnerable, 174) << "each contact renews it, the frame counts it down";
  HeroX = 100;  // out of reach: the counter runs out
  for (int f = 0; f < 174; ++f) Frame();
  EXPECT_EQ(HeroInvulnerable, 0);
  HeroX = 480;
  // The first contact after the counter reached 0 hurts again, 65 to 60, which shows that the
  // earlier protection came from the counter and not from the enemy being spent.
  Frame();
  EXPECT_EQ(HeroHp, 60);
}

TEST_F(EnemiesTest, ManyPushersHurtOncePerFrame) {
  Enemy(ENEMY_CLASS_STILL, TOUCH_PUSH, 0, 3, kX, kY, 1);
  // At x 470 and 500 both enemies overlap the hero at 480. Either alone would take 10 points; the
  // first to touch makes him invulnerable for 150 frames, so the second takes nothing in the same
  // pass.
  Enemy(ENEMY_CLASS_STILL, TOUCH_STOMP, 0, 3, kX - 30, kY, 2);
  HeroX = 480;
  HeroY = kY;
  UpdateEnemies();
  EXPECT_EQ(HeroHp, 60);
  EXPECT_EQ(HeroInvulnerable, 150);
}

TEST_F(EnemiesTest, ThreeStompsAtLeast135FramesApartKillAThreeHitPointEnemy) {
  auto e = Enemy(ENEMY_CLASS_STILL, TOUCH_STOMP, 0, 3);
  std::vector<int> stompFrames;
  // Hero and enemy are put back every frame because a stomp throws both apart. The loop ends with
  // the third stomp at frame 270; 300 only bounds it should a stomp fail to count.
  for (int f = 0; f < 300 && e->hp > 0; ++f) {
    HeroX = kX;  // standing on it, falling onto it every frame
    HeroY = 570;
    HeroJump = 1;
    const int before = e->hp;
    Frame();
    if (e->hp < before) stompFrames.push_back(f);
    e->sx = e->sy = 0;
    e->x = kX;
    e->y = kY;
  }
  // A stomp makes the enemy immune for 135 frames. Set in frame 0, the counter reaches 0 in frame
  // 135, and the stomp counts in that same frame.
  EXPECT_EQ(stompFrames, (std::vector<int>{0, 135, 270}));
  EXPECT_EQ(HeroHp, 70) << "in between it neither hurts nor can be stomped";
  // It falls out of the level and stays dead.
  for (int f = 0; f < 300 && !EnemyList.IsEmpty(); ++f) Frame();
  EXPECT_TRUE(EnemyList.IsEmpty());
  EXPECT_EQ(TemplatesAt(kX, kY), 0);
}

// Positions and speeds after two frames (hero at (200, 800), random draws
// at 0.75 of their ranges).
TEST_F(EnemiesTest, MovementClassesAfterTwoFrames) {
  struct Case {
    int cls;
    float x, y, sx, sy;
    int dir;
  };
  // A position moves by the speed held at the start of the frame, so the listed speed is one step
  // ahead of it. The walker goes 2.5 and then 2.75, giving 505.25, and ends at 2.975. The drifter
  // stands still in the first frame while its speed becomes 0.075, and the second frame adds that:
  // 600.075. The shots cover 2 x 4 = 8 px along their direction and drift 2 px.
  const Case cases[] = {
      {ENEMY_CLASS_STILL, 500, 600, 0, 0, 1},
      {ENEMY_CLASS_WALKER, 505.25f, 600, 2.975f, 0, 1},
      {ENEMY_CLASS_CLIMBER, 500, 605.25f, 0, 2.975f, 1},
      {ENEMY_CLASS_HOPPER, 505.25f, 600.2f, 2.975f, 0.38f, 1},
      {ENEMY_CLASS_WATCHER, 500, 600, 0, 0, -1},
      {ENEMY_CLASS_WILD_FLYER, 503.5f, 603.5f, 3.325f, 3.325f, 1},
      {ENEMY_CLASS_CRUSHER, 500, 600, 0, 0, 1},
      {ENEMY_CLASS_FLYER, 502.5f, 602.5f, 2.25f, 2.25f, 1},
      {ENEMY_CLASS_SHOT_UP, 502, 592, 1, -4, 1},
      {ENEMY_CLASS_SHOT_DOWN, 502, 608, 1, 4, 1},
      {ENEMY_CLASS_SHOT_LEFT, 492, 602, -4, 1, 1},
      {ENEMY_CLASS_SHOT_RIGHT, 508, 602, 4, 1, 1},
      {ENEMY_CLASS_DRIFTER, 500, 600.075f, 0, 0.149625f, 1},
      {ENEMY_CLASS_HEAVY_BOUNCER, 500.5f, 600.4f, 0.95f, 0.76f, 1},
      {ENEMY_CLASS_RAM, 500, 600, 0, 0, 1},
      {99, 500, 600, 0, 0, 1},  // a class outside the list: the standard move, at rest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("class " + std::to_string(c.cls));
    SetUp();
    auto e = Enemy(c.cls, TOUCH_NONE);
    Frame();
    Frame();
    // Positions get the wider tolerance because a float near 500 has steps of about 0.00003 and
    // each frame rounds again.
    EXPECT_NEAR(e->x, c.x, 1e-3);
    EXPECT_NEAR(e->y, c.y, 1e-3);
    EXPECT_NEAR(e->sx, c.sx, 1e-4);
    EXPECT_NEAR(e->sy, c.sy, 1e-4);
    EXPECT_EQ(e->dir, c.dir);
    TearDown();
  }
}

// Each class from a start state that reaches one of its rules: where it is
// and how fast it goes after the frames (hero at (200, 800), random draws at
// 0.75 of their ranges, so a knock-back is 4 toward larger positions and -3
// otherwise).
TEST_F(EnemiesTest, MovementClassesFromAStartState) {
  using Setup = void (*)(EType&);
  // The setup is a plain function pointer, so its lambdas capture nothing: they reach the enemy by
  // the argument and walls, hero or further enemies through the globals.
  struct Row {
    const char* name;
    int cls, touch;
    Setup setup;
    int frames;
    float x, y, sx, sy;
    int hp;
  };
  // Many rows come in pairs on both sides of a limit. For the drifter, a wall 299 px above pushes
  // it sideways and one 300 px above does not; it slides away from the wall's centre, so left (-2)
  // for a wall at x 510 and right (2) for one at 450.
  const Row rows[] = {
      {"a walker below 1050 dies", ENEMY_CLASS_WALKER, TOUCH_NONE, [](EType& e) { e.y = 1051; }, 1,
       502.5f, 1051, 2.75f, 0, 0},
      {"a climber above the top is sent down", ENEMY_CLASS_CLIMBER, TOUCH_NONE,
       [](EType& e) {
         // The step takes it to 233 - 2.5 = 230.5, above the top at 232, so it is set on the
         // border itself and sent down at 10.
         e.y = 233;
         e.sy = -2.5f;
       },
       1, 500, 232, 0, 10, 3},
      {"a hopper above the top wraps to below", ENEMY_CLASS_HOPPER, TOUCH_NONE,
       [](EType& e) {
         // 131 is one pixel beyond the limit of 132, which is the top 232 less 100, and the hopper
         // comes out at 1100, the bottom 1000 plus 100. The next row makes the same trip the other
         // way, from 1101 to 132.
         e.y = 131;
         e.sx = 0;
       },
       1, 500, 1100, 0.5f, -9.8f, 3},
      {"a hopper below wraps to above the top", ENEMY_CLASS_HOPPER, TOUCH_NONE,
       [](EType& e) {
         e.y = 1101;
         e.sx = 0;
       },
       1, 500, 132, 0.5f, 0.2f, 3},
      {"a wild flyer below the bottom", ENEMY_CLASS_WILD_FLYER, TOUCH_NONE,
       [](EType& e) {
         // One pixel outside is enough: 1001 comes back to the bottom at 1000 with speed -10, and
         // in the next row 231 comes back to the top at 232 with speed 10.
         e.y = 1001;
         e.aitime = 50;
       },
       1, 500, 1000, 0, -10, 3},
      {"a wild flyer above the top", ENEMY_CLASS_WILD_FLYER, TOUCH_NONE,
       [](EType& e) {
         e.y = 231;
         e.aitime = 50;
       },
       1, 500, 232, 0, 10, 3},
      {"a shy flyer near the hero backs away", ENEMY_CLASS_LEADER, TOUCH_NONE,
       [](EType& e) {
         // Distance here is the sum of both axes: 100 across and 100 down make 200, where a
         // straight line would be about 141. The far row counts 300 + 200 = 500 the same way.
         e.x = 300;  // 200 from the hero
         e.y = 700;
         e.aitime = 50;
       },
       1, 300, 700, 1, -1, 3},
      {"a shy flyer far from the hero does not", ENEMY_CLASS_LEADER, TOUCH_NONE,
       [](EType& e) {
         e.x = 500;  // 500 from the hero
         e.aitime = 50;
       },
       1, 500, 600, 0, 0, 3},
      {"a drifter slides out from under a wall", ENEMY_CLASS_DRIFTER, TOUCH_NONE,
       [](EType&) { Add(WallList, {.tip = 1, .x = 510, .y = kY - 100}); }, 1, 500, 600, -2, 0.075f,
       3},
      {"a drifter under a wall to its left", ENEMY_CLASS_DRIFTER, TOUCH_NONE,
       [](EType&) { Add(WallList, {.tip = 1, .x = 450, .y = kY - 299}); }, 1, 500, 600, 2, 0.075f,
       3},
      {"a drifter over a wall", ENEMY_CLASS_DRIFTER, TOUCH_NONE,
       [](EType&) { Add(WallList, {.tip = 1, .x = 510, .y = kY + 100}); }, 1, 500, 600, 0, 0.075f,
       3},
      {"a drifter far below a wall", ENEMY_CLASS_DRIFTER, TOUCH_NONE,
       [](EType&) { Add(WallList, {.tip = 1, .x = 510, .y = kY - 300}); }, 1, 500, 600, 0, 0.075f,
       3},
      {"a water jumper below leaps at the hero from x 768", ENEMY_CLASS_WATER_JUMPER, TOUCH_NONE,
       [](EType& e) { e.y = 1201; }, 1, 762.5f, 1090, -5.5f, -10, 3},
      {"a water jumper's leap slows", ENEMY_CLASS_WATER_JUMPER, TOUCH_NONE,
       [](EType& e) { e.y = 1201; }, 2, 757, 1080.1f, -5.5f, -9.9f, 3},
      {"a ram pays for a bounce off the edge", ENEMY_CLASS_RAM, TOUCH_BOUNCE,
       [](EType& e) {
         // The ram still finishes its step, 1025 + 2 = 1027, and is not set back to the edge at
         // 1024; only the speed turns round, for one hit point.
         e.x = 1025;
         e.sx = 2;
       },
       1, 1027, 600, -2, 0, 2},
      {"a ram pays for each edge", ENEMY_CLASS_RAM, TOUCH_STOMP,
       [](EType& e) {
         // Beyond the left and the bottom edge at once, it turns on both axes and pays twice, 3 to
         // 1.
         e.x = -1;
         e.y = 1001;
         e.sx = -1;
         e.sy = 1;
       },
       1, -2, 1002, 1, -1, 1},
      {"a ram that passes through the hero runs on", ENEMY_CLASS_RAM, TOUCH_NONE,
       [](EType& e) {
         // The same start as the first ram row, but with the touch class none: no turn and no
         // cost.
         e.x = 1025;
         e.sx = 2;
       },
       1, 1027, 600, 2, 0, 3},
      {"a ram batters an enemy it meets", ENEMY_CLASS_RAM, TOUCH_BOUNCE,
       [](EType&) { Enemy(ENEMY_CLASS_STILL, TOUCH_NONE, 0, 3, kX + 15, kY, 2); }, 1, 500, 600, -6,
       -6, 2},
      {"a stomper whose immunity ends this frame is stomped", ENEMY_CLASS_STILL, TOUCH_STOMP,
       [](EType& e) {
         // The counter is lowered before the contact is judged, so an immunity of 1 no longer
         // protects in this frame.
         e.dont = 1;
         HeroX = kX;
         HeroY = 570;
         HeroJump = 1;
       },
       1, 500, 600, -6, 8, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    // Read by the water jumper rows: with the surface at 500 the leap starts at 1100 and its first
    // step of -10 gives 1090. The start x of 768 is 0.75 of the area's width of 1024, and the
    // first step of -5.5 toward the hero gives 762.5.
    Water = 500;
    auto e = Enemy(r.cls, r.touch);
    // Runs after the spawn, so a row overrides what spawning chose, and after SetUp, so the walls
    // and hero positions it sets are not reset.
    r.setup(*e);
    for (int f = 0; f < r.frames; ++f) Frame();
    EXPECT_NEAR(e->x, r.x, 1e-3);
    EXPECT_NEAR(e->y, r.y, 1e-3);
    EXPECT_NEAR(e->sx, r.sx, 1e-4);
    EXPECT_NEAR(e->sy, r.sy, 1e-4);
    EXPECT_EQ(e->hp, r.hp);
    TearDown();
  }
}

// A pool 100 px wide with the hero to its right: every leap carries the
// jumper some 1,150 px out beyond the edge and back down below the area,
// splashing each time it crosses the surface, and it leaps again and again.
TEST_F(EnemiesTest, TheWaterJumperLeapsAgainAndAgainFarOutOfItsPool) {
  LevelRight = 100;
  HeroX = 200;
  Water = 700;  // each leap tops out at 600
  auto e = Enemy(ENEMY_CLASS_WATER_JUMPER, TOUCH_NONE, 0, 3, 50, 1201);
  int leaps = 0, splashes = 0, splashesBeforeLastLeap = 0;
  float farthest = 0;
  for (int f = 0; f < 10000; ++f) {
    // Emptied before each frame so that a splash is counted once, in the frame that makes it, and
    // not again for as long as it lives. The cooldowns are run out as well, or a leap could pass
    // without its sound and be missed.
    ParticleList.Clear();
    PassCooldowns();
    Frame();
    for (const auto& s : events_.TakeSounds()) {
      if (s != "bulp") continue;
      ++leaps;
      // Sounds are read before this frame's particles, so the count noted is that of the splashes
      // made before the frame of the leap.
      splashesBeforeLastLeap = splashes;
    }
    for (const auto& p : Particles()) {
      if (p->tip != PARTICLE_SPLASH) continue;
      ++splashes;
      EXPECT_EQ(Int(p->y), Water - 16);
      EXPECT_LE(std::fabs(p->x - e->x), 20 + 6);
    }
    farthest = std::max(farthest, e->x);
  }
  // However far out it lands, it is neither removed nor hurt, and its template stays for the next
  // area entry.
  EXPECT_TRUE(EnemyList.Contains(e.get()));
  EXPECT_EQ(TemplatesAt(50, 1201), 1);
  EXPECT_EQ(e->hp, 3);
  EXPECT_GT(leaps, 40);
  // Three splashes go with each crossing of the surface. By the 41st leap that is one crossing at
  // the start and two for each of the 40 leaps finished, so 3 x (1 + 80) = 243.
  EXPECT_EQ(splashesBeforeLastLeap, 3 * (1 + 2 * (leaps - 1)))
      << "under at the start, then out and back in at each leap";
  EXPECT_GT(farthest, LevelRight + 1100);
}

TEST_F(EnemiesTest, BackAndForthAnimationTurnsAtBothEndsAndAFrozenEnemyStops) {
  // The value is the number of the last cell and not a count: 2 gives the cells 0, 1 and 2.
  SetAt(EnemyFrames, kTip, 2);
  SetAt(EnemyPingPong, kTip, 1);
  auto e = Enemy(ENEMY_CLASS_STILL, TOUCH_NONE);
  std::vector<int> cells;
  for (int f = 0; f < 28; ++f) {
    Frame();
    cells.push_back(Int(e->frame));
  }
  // Up by a quarter to the last cell, held there, down past 0 to -1 (whole
  // cells are truncated toward zero), then up again.
  const std::vector<int> expected = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1,
                                     1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(cells, expected);
  EXPECT_FLOAT_EQ(e->speedfr, 0.25f) << "turned at both ends";

  // A looping picture starts again at 0 after its last cell.
  SetAt(EnemyPingPong, kTip, 0);
  // One more quarter gives 3.15, past the end of cell 2, so the loop starts over at 0.
  e->frame = 2.9f;
  Frame();
  EXPECT_FLOAT_EQ(e->frame, 0);

  RunScriptLine("enem-freeze 1 ");
  e->frame = 1.5f;
  for (int f = 0; f < 10; ++f) Frame();
  EXPECT_FLOAT_EQ(e->frame, 1.5f);
}

// A boss quest counts the kills of boss types only, in any area, and the
// last one shows the ring at the exit with text 12.
TEST_F(EnemiesTest, BossQuestCountsDownBossKillsInAnyArea) {
  // The quest is set up by hand, with two bosses to go, instead of by CountQuestTargets. Only type
  // 1 is marked in BossPlace, so the minion of type 2 must leave Fairy at 1.
  QuestMode = 3;
  Fairy = 2;
  CurrentArea = 2;
  ExitPointX = 900;
  ExitPointY = 880;
  SetAt(BossPlace, 1, 1);
  auto boss1 = Enemy(ENEMY_CLASS_STILL, TOUCH_STOMP, 0, 3, 300, kY, 1);
  auto minion = Enemy(ENEMY_CLASS_STILL, TOUCH_STOMP, 0, 3, 400, kY, 2);
  auto boss2 = Enemy(ENEMY_CLASS_STILL, TOUCH_STOMP, 0, 3, 500, kY, 1);
  struct Step {
    std::shared_ptr<EType> killed;
    int fairy;
    bool bigfall, done;
  };
  const Step steps[] = {{boss1, 1, true, false}, {minion, 1, false, false}, {boss2, 0, true, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.killed->x);
    // With no hit points left and a fall of 2 from 999, the enemy passes the bottom at 1000 in the
    // very next frame, which completes the kill. Other tests of kills use the same numbers.
    s.killed->hp = 0;
    s.killed->y = 999;
    s.killed->sy = 2;
    // Sounds, particles and cooldowns left from the previous step are cleared, so that what is
    // counted afterwards belongs to this kill alone.
    PassCooldowns();
    ParticleList.Clear();
    events_.TakeSounds();
    Frame();
    ASSERT_FALSE(EnemyList.Contains(s.killed.get()));
    EXPECT_EQ(Fairy, s.fairy);
    const auto sounds = events_.TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "bigfall"), s.bigfall ? 1 : 0);
    EXPECT_EQ(CountKind(PARTICLE_HIGHLIGHT), s.done ? 1 : 0);
    int text12 = 0;
    for (const auto& p : Particles()) text12 += p->tip == PARTICLE_FLOAT_TEXT && p->vid == 12;
    EXPECT_EQ(text12, s.done ? 1 : 0);
  }
}

// A dying leader or follower blows up on the hero's box, or on the big box
// around a rider; other classes and a hidden hero fall on by.
TEST_F(EnemiesTest, DyingLeadersAndFollowersExplodeOnTheHero) {
  struct Row {
    const char* name;
    int cls;
    int hide;
    float heroDx;
    bool explodes;
  };
  // The limits follow from the boxes. Beside the hero, 13 + 20 = 33 px between centres is the
  // reach, so 20 touches and 40 does not; with the big box it is 50 + 20 = 70, so 40 touches and
  // 70, where the edges merely meet, does not.
  const Row rows[] = {
      {"leader", ENEMY_CLASS_LEADER, HERO_NORMAL, 20, true},
      {"follower", ENEMY_CLASS_FOLLOWER, HERO_NORMAL, 20, true},
      {"walker", ENEMY_CLASS_WALKER, HERO_NORMAL, 20, false},
      {"leader beside the hero's box", ENEMY_CLASS_LEADER, HERO_NORMAL, 40, false},
      {"leader at a rider's big box", ENEMY_CLASS_LEADER, HERO_IN_VEHICLE, 40, true},
      {"leader past a rider's big box", ENEMY_CLASS_LEADER, HERO_IN_VEHICLE, 70, false},
      {"leader over the hidden", ENEMY_CLASS_LEADER, HERO_HIDDEN, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    // Spawned with 0 hit points, so it is already dying in its first frame.
    auto e = Enemy(r.cls, TOUCH_NONE, 0, 0);
    HeroX = kX + r.heroDx;
    HeroY = kY;
    HeroHide = r.hide;
    Frame();
    EXPECT_EQ(CountKind(PARTICLE_EXPLOSION), r.explodes ? 1 : 0);
    // An explosion takes the enemy off the list at once, while one that misses the hero stays
    // listed and goes on falling.
    EXPECT_EQ(EnemyList.Contains(e.get()), !r.explodes);
    TearDown();
  }
}

// Both sides of a ram's knock: an enemy it meets is thrown, hurt and made
// immune; one still immune is not met; a ram that passes through the hero or
// pushes him meets nobody.
TEST_F(EnemiesTest, ARamBattersTheEnemiesItMeets) {
  struct Row {
    const char* name;
    int ramTouch;
    int victimDont;
    bool battered;
  };
  const Row rows[] = {
      {"bouncing ram", TOUCH_BOUNCE, 0, true},
      {"stompable ram", TOUCH_STOMP, 0, true},
      {"hard stompable ram", TOUCH_STOMP_HARD, 0, true},
      {"victim still immune", TOUCH_BOUNCE, 2, false},
      {"pushing ram", TOUCH_PUSH, 0, false},
      {"ram the hero passes through", TOUCH_NONE, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    SetAt(BossPlace, 2, 1);
    // The victim is listed before the ram, so its own turn comes first: an immunity of 2 is down
    // to 1 when the ram arrives and still protects it. The list order is also why a fresh immunity
    // reads the full 135 after the frame.
    auto victim = Enemy(ENEMY_CLASS_STILL, TOUCH_NONE, 0, 3, kX + 15, kY, 2);
    victim->dont = r.victimDont;
    auto ram = Enemy(ENEMY_CLASS_RAM, r.ramTouch, 0, 3, kX, kY, 1);
    events_.TakeSounds();
    Frame();
    EXPECT_EQ(victim->hp, r.battered ? 2 : 3);
    EXPECT_EQ(ram->hp, r.battered ? 2 : 3);
    EXPECT_EQ(victim->dont, r.battered ? 135 : std::max(r.victimDont - 1, 0));
    // The victim stands right of the ram at the same height, so it gets twice 4 across and twice
    // -3 upward.
    EXPECT_FLOAT_EQ(victim->sx, r.battered ? 8 : 0);
    EXPECT_FLOAT_EQ(victim->sy, r.battered ? -6 : 0);
    const auto sounds = events_.TakeSounds();
    EXPECT_EQ(sounds, r.battered ? (std::vector<std::string>{"crush", "explode"})
                                 : std::vector<std::string>{});
    // The victim is of type 2, marked as a boss, and the bar names that type; the ram's own loss
    // of a point is not shown there.
    EXPECT_EQ(BossHitKind, r.battered ? 2 : 0) << "the boss bar shows the hits last value";
    TearDown();
  }
}

// Enemy shots of each direction flying into a wall go off there: an
// explosion, "crush", gone for the level, and a stompable one counts for a
// quest of kills.
TEST_F(EnemiesTest, EnemyShotsExplodeOnWalls) {
  struct Row {
    int cls;
    int x, y;  // 60 px from the wall's centre, flying at it
  };
  const Row rows[] = {{ENEMY_CLASS_SHOT_UP, kX, kY + 60},
                      {ENEMY_CLASS_SHOT_DOWN, kX, kY - 60},
                      {ENEMY_CLASS_SHOT_LEFT, kX + 60, kY},
                      {ENEMY_CLASS_SHOT_RIGHT, kX - 60, kY}};
  for (const Row& r : rows) {
    SCOPED_TRACE("class " + std::to_string(r.cls));
    SetUp();
    HeroX = 100;
    Add(WallList, {.tip = 1, .x = kX, .y = kY});
    // A quest zone with id 2 asks for kills, and CountQuestTargets then counts the stompable
    // enemies alive, here the one shot. It has to run after the spawn.
    Add(ZoneList, {.tip = ZONE_QUEST, .id = 2, .Area = 1});
    auto e = Enemy(r.cls, TOUCH_STOMP, 0, 3, r.x, r.y);
    CountQuestTargets();
    ASSERT_EQ(Fairy, 1);
    int f = 0;
    for (; f < 20 && EnemyList.Contains(e.get()); ++f) {
      // Emptied before every frame, so the list checked below holds only the sounds of the frame
      // in which the shot went off.
      events_.TakeSounds();
      Frame();
    }
    EXPECT_LT(f, 20) << "it met the wall";
    EXPECT_LE(std::fabs(e->x - kX) + std::fabs(e->y - kY), 40) << "in the wall's box";
    ASSERT_EQ(CountKind(PARTICLE_EXPLOSION), 1);
    // The explosion is placed where the shot was, and e can still be read because this shared
    // pointer outlives its removal from the list.
    EXPECT_EQ(Int(ParticleList.First()->x), Int(e->x));
    EXPECT_EQ(events_.TakeSounds(), (std::vector<std::string>{"crush", "enter"}))
        << "the quest's last target";
    EXPECT_EQ(TemplatesAt(r.x, r.y), 0);
    EXPECT_EQ(Fairy, 0);
    TearDown();
  }
}

TEST_F(EnemiesTest, WalkerTurnsAtAWallAndSlowsBackToward2Point5) {
  auto e = Enemy(ENEMY_CLASS_WALKER, TOUCH_NONE);
  Add(WallList, {.tip = 1, .x = 580, .y = kY});
  float lastX = e->x;
  int f = 0;
  // The loop leaves lastX at the position from before the turning frame, which is where the walker
  // must be found again: a step into the wall is taken back.
  for (; f < 100 && e->sx > 0; ++f) {
    lastX = e->x;
    Frame();
  }
  ASSERT_LT(f, 100) << "it reached the wall";
  EXPECT_FLOAT_EQ(e->x, lastX) << "back where the turn began";
  // The damping is a factor of 0.9: -3 x 0.9 = -2.7.
  EXPECT_FLOAT_EQ(e->sx, -2.7f) << "a knock-back of -3, damped once";
  EXPECT_EQ(e->dir, -1);
  for (int k = 0; k < 30; ++k) Frame();
  EXPECT_LT(e->sx, -2.4f);
  EXPECT_GT(e->sx, -3.0f);
}

TEST_F(EnemiesTest, CarefulWalkerTurnsBeforeTheEndOfItsGround) {
  auto e = Enemy(ENEMY_CLASS_CAREFUL_WALKER, TOUCH_NONE);
  Add(WallList, {.tip = 2, .x = 500, .y = 680});  // ground from x 304 to 696 (inset 8)
  float most = e->x;
  bool turned = false;
  // At some 2.5 px a frame, 300 frames carry it about 750 px, enough to reach the right end and
  // come back to the left one, so the last check covers that end too.
  for (int f = 0; f < 300; ++f) {
    Frame();
    most = std::max(most, e->x);
    turned = turned || e->sx < 0;
  }
  EXPECT_TRUE(turned);
  EXPECT_LT(most, 696 - 40) << "it never walks to the edge";
  EXPECT_GT(e->x, 304 - 16);
}

TEST_F(EnemiesTest, CrusherWaitsFallsAndCrumbles) {
  SetAt(EnemyFrames, kTip, 2);
  auto e = Enemy(ENEMY_CLASS_CRUSHER, TOUCH_HURT, 0, 3, kX, 400);
  Add(WallList, {.tip = 2, .x = kX, .y = 720});
  // 200 px to the side is too far to set it off; 60 px, used further down, is near enough. Its ai
  // goes from 0 (waiting) through 1 (falling) to 2 (crumbling).
  HeroX = kX + 200;
  for (int f = 0; f < 20; ++f) Frame();
  EXPECT_EQ(e->ai, 0);
  EXPECT_FLOAT_EQ(e->y, 400);
  events_.TakeSounds();
  HeroX = kX + 60;  // passes under it
  Frame();
  EXPECT_EQ(e->ai, 1);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"fall"});
  float fastest = 0;
  int f = 0;
  for (; f < 200 && e->ai == 1; ++f) {
    Frame();
    fastest = std::max(fastest, e->sy);
  }
  EXPECT_EQ(e->ai, 2);
  // The fall is held to a top speed of about 5; without that limit a drop of more than 200 px
  // would end much faster.
  EXPECT_GT(fastest, 4.5f);
  EXPECT_LT(fastest, 5.5f);
  EXPECT_GT(e->y, 600);
  EXPECT_LT(e->y, 720);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"crush"});
  for (int k = 0; k < 20 && !EnemyList.IsEmpty(); ++k) Frame();
  EXPECT_TRUE(EnemyList.IsEmpty()) << "it crumbled away";
  // Looked up at the spawn height of 400, since the template does not follow the enemy down.
  EXPECT_EQ(TemplatesAt(kX, 400), 0);
}

TEST_F(EnemiesTest, CrusherTouchedBeforeLandingCrumblesWhereItIs) {
  SetAt(EnemyFrames, kTip, 2);
  auto e = Enemy(ENEMY_CLASS_CRUSHER, TOUCH_HURT, 0, 3, kX, 400);
  HeroX = kX;
  // 20 px between centres is a contact straight away, so it goes from waiting to crumbling in one
  // frame, without the fall, and its y stays at 400.
  HeroY = 420;
  Frame();
  EXPECT_EQ(e->ai, 2);
  HeroX = 100;
  for (int k = 0; k < 20 && !EnemyList.IsEmpty(); ++k) Frame();
  EXPECT_TRUE(EnemyList.IsEmpty());
  EXPECT_FLOAT_EQ(e->y, 400);
}

TEST_F(EnemiesTest, TurretTurnsTheShortWayThroughZero) {
  auto e = Enemy(ENEMY_CLASS_TURRET, TOUCH_NONE);
  // From 350 to 10 is 20 degrees upward through the turn but 340 the other way. The eye moves one
  // degree a frame, and 360 is still shown before it goes on with 1.
  e->CellEye = 350;
  HeroX = static_cast<float>(kX + 1000 * std::cos(10 * M_PI / 180));  // at 10 degrees
  HeroY = static_cast<float>(kY + 1000 * std::sin(10 * M_PI / 180));
  std::vector<int> angles;
  for (int f = 0; f < 12; ++f) {
    Frame();
    angles.push_back(e->CellEye);
  }
  EXPECT_EQ(angles, (std::vector<int>{351, 352, 353, 354, 355, 356, 357, 358, 359, 360, 1, 2}));
}

TEST_F(EnemiesTest, HunterCrossingTheBottomReappearsAboveTheTop) {
  auto e = Enemy(ENEMY_CLASS_HUNTER, TOUCH_NONE);
  e->aitime = 2;  // running down
  // The wrap limit is about 50 below the bottom, so one step from 1049 crosses it. The hunter is
  // then put 40 above the top, at 192, and one step of 4 makes the expected 196.
  e->y = static_cast<float>(LevelBottom + 49);
  e->trig = 0;
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(e->y, static_cast<float>(LevelTop - 40 + 4));
  EXPECT_EQ(e->trig, 1);
}

TEST_F(EnemiesTest, HeavyBouncerShakesTheViewUnlessAStrongerQuakeRuns) {
  for (int quake : {0, 80}) {
    SCOPED_TRACE(quake);
    SetUp();
    auto e = Enemy(ENEMY_CLASS_HEAVY_BOUNCER, TOUCH_NONE);
    Add(WallList, {.tip = 2, .x = kX, .y = 680});
    // Set after SetUp, which resets it. From 0 the landing must raise it to 50, while a running
    // quake of 80 must not be lowered to that.
    Quake = quake;
    for (int f = 0; f < 100 && e->sy >= 0; ++f) Frame();
    EXPECT_LT(e->sy, 0) << "it bounced";
    EXPECT_EQ(Quake, quake == 0 ? 50 : 80);
    TearDown();
  }
}

TEST_F(EnemiesTest, FollowerListedBeforeItsLeaderTrailsOneFrameBehind) {
  SetAt(EnemAi, 2, ENEMY_CLASS_FOLLOWER);
  // Spawned first to be listed first. Enemies move in list order, so the follower can only copy
  // the step its leader made in the frame before.
  SpawnEnemy(300, kY, 2, 3, 0);
  auto follower = EnemyList.Last();
  auto leader = Enemy(ENEMY_CLASS_LEADER, TOUCH_NONE);
  leader->sx = 3;
  leader->aitime = 100;
  Frame();
  EXPECT_FLOAT_EQ(follower->x, 300) << "no leader moved before it yet";
  // Measured from the leader instead of written as a number, so the test holds whatever the
  // leader's own speed rule makes of its start speed.
  const float leaderStep = leader->x - kX;
  Frame();
  EXPECT_FLOAT_EQ(follower->x, 300 + leaderStep);
}

TEST_F(EnemiesTest, KillingALeaderRemovesEveryFollowerTemplateAndScattersTheRest) {
  SetAt(EnemAi, 2, ENEMY_CLASS_FOLLOWER);
  SetAt(EnemyHp, 2, 3);
  auto earlyFollower = Enemy(ENEMY_CLASS_FOLLOWER, TOUCH_NONE, 0, 3, 300, kY, 2);
  auto leader = Enemy(ENEMY_CLASS_LEADER, TOUCH_NONE, 0, 3, kX, kY, 1);
  auto lateFollower = Enemy(ENEMY_CLASS_FOLLOWER, TOUCH_NONE, 0, 3, 700, kY, 2);
  AddToArea(EnemyTemplates, {.x = -2000, .y = kY, .tip = 2});  // a follower of another area
  leader->hp = 0;
  leader->y = 999;  // falls out this frame
  leader->sy = 2;
  Frame();
  EXPECT_FALSE(EnemyList.Contains(leader.get()));
  // The leader's own template and those of all three followers are gone, even the one at x -2000
  // outside this area; otherwise followers without a leader would be rebuilt there.
  EXPECT_EQ(EnemyTemplates.Count(), 0);
  // The scattering reaches followers that come after the leader in the list, so the order of the
  // three Enemy calls decides what is expected here.
  EXPECT_GT(earlyFollower->hp, 0) << "listed before the leader";
  EXPECT_EQ(lateFollower->hp, 0);
  EXPECT_NE(lateFollower->sx, 0);
}

TEST_F(EnemiesTest, QuestOfKillsOpensTheRingAtTheThirdKill) {
  Add(ZoneList, {.tip = ZONE_QUEST, .x = 100, .id = 2, .Area = 1});
  ExitPointX = 900;
  ExitPointY = 880;
  std::vector<std::shared_ptr<EType>> foes;
  for (int i = 0; i < 3; ++i)
    foes.push_back(Enemy(ENEMY_CLASS_STILL, TOUCH_STOMP, 0, 1, 300 + 100 * i, kY, 1 + i % 2));
  Enemy(ENEMY_CLASS_STILL, TOUCH_PUSH, 0, 1, 900, kY, 3);  // not a quest target
  // Counts what is alive at this moment, so it follows the spawns. It takes the mode 2 from the
  // zone's id and finds the three stompable enemies, not the pushing one.
  CountQuestTargets();
  ASSERT_EQ(QuestMode, 2);
  ASSERT_EQ(Fairy, 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    foes[static_cast<size_t>(i)]->hp = 0;
    foes[static_cast<size_t>(i)]->y = 999;
    foes[static_cast<size_t>(i)]->sy = 2;
    PassCooldowns();
    ParticleList.Clear();
    events_.TakeSounds();
    Frame();
    // Goes 2, 1, 0; the ring and its sound belong to the step that reaches 0 and must not come
    // earlier.
    EXPECT_EQ(Fairy, 2 - i);
    const bool ring = i == 2;
    EXPECT_EQ(CountKind(PARTICLE_HIGHLIGHT), ring ? 1 : 0);
    const auto sounds = events_.TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "enter"), ring ? 1 : 0);
  }
}

TEST_F(EnemiesTest, KeptTemplatesBringTheKilledBack) {
  auto e = Enemy(ENEMY_CLASS_STILL, TOUCH_STOMP, 0, 1);
  // With this set, a kill takes the live enemy away but leaves its template, so the next area
  // entry brings it back.
  KeepTemplates = 1;
  e->hp = 0;
  e->y = 999;
  e->sy = 2;
  Frame();
  EXPECT_TRUE(EnemyList.IsEmpty());
  EXPECT_EQ(TemplatesAt(kX, kY), 1);
}

// Each weapon fired once its timer is ready, the hero 60 below it; the shot
// then flies its first step of (dx, dy): right along the facing, or down
// toward the hero.
TEST_F(EnemiesTest, WeaponsFireTheirShotWithTheirSound) {
  struct Case {
    int weapon;
    int readyAt;
    int kind;
    const char* sound;
    int value;
    int actAfter;
    float dx, dy;
  };
  // The value the timer restarts from sets the pause before the next shot. From 125 it takes 225
  // frames to reach 350, from -62 it takes 412, and the rocket needs 525 to get from 25 to 550.
  const Case cases[] = {
      {WEAPON_BOMB_LEVEL, 350, PARTICLE_BOMB_SHOT, "laser", 1, 125, 3.75f, 0},
      {WEAPON_FREEZE_LEVEL, 350, PARTICLE_FREEZE_SHOT, "unlaser", 1, 125, 4, 0},
      {WEAPON_DROP_BELOW, 350, PARTICLE_DROP_SHOT, "fall", 1, -62, 0, 4},
      {WEAPON_LASER_BALL_BELOW, 350, PARTICLE_LASER_BALL, "unlaser", 1, -62, 0, 3.75f},
      {WEAPON_BOMB_AIMED, 350, PARTICLE_BOMB_SHOT, "laser", 180, 125, 0, 3.75f},
      {WEAPON_FREEZE_AIMED, 350, PARTICLE_FREEZE_SHOT, "unlaser", 180, 125, 0, 4},
      {WEAPON_DROP_AIMED, 350, PARTICLE_DROP_SHOT, "laser", 180, 125, 0, 4},
      {WEAPON_LASER_BALL_AIMED, 350, PARTICLE_LASER_BALL, "unlaser", 180, 125, 0, 3.75f},
      {WEAPON_ROCKET, 550, PARTICLE_ROCKET, "enemy", 0, 25, 0, 2.975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("weapon " + std::to_string(c.weapon));
    SetUp();
    auto e = Enemy(ENEMY_CLASS_STILL, TOUCH_NONE, c.weapon);
    // Angles are measured as for the turret, with y growing downward, so 90 points straight down
    // at the hero.
    e->CellEye = 90;
    HeroX = kX;
    HeroY = kY + 60;
    // Each frame adds 1 to the timer. Starting at 348 for a limit of 350, the first frame reaches
    // 349 and must stay quiet, and the second fires.
    e->act = c.readyAt - 2;
    Frame();
    EXPECT_TRUE(ParticleList.IsEmpty()) << "not ready yet";
    EXPECT_EQ(e->act, c.readyAt - 1);
    events_.TakeSounds();
    Frame();
    ASSERT_EQ(ParticleList.Count(), 1);
    const auto& shot = *ParticleList.First();
    EXPECT_EQ(shot.tip, c.kind);
    EXPECT_EQ(shot.vid, c.value);
    EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{c.sound});
    EXPECT_EQ(e->act, c.actAfter);
    // Copied before the update, because shot refers to the particle in the list and changes as it
    // flies.
    const float x0 = shot.x, y0 = shot.y;
    UpdateParticles();
    EXPECT_NEAR(shot.x - x0, c.dx, 1e-4);
    EXPECT_NEAR(shot.y - y0, c.dy, 1e-4);
    TearDown();
  }
}

TEST_F(EnemiesTest, WeaponsWaitForTheHeroWhereTheyAim) {
  for (int weapon : {WEAPON_BOMB_LEVEL, WEAPON_DROP_BELOW}) {
    SCOPED_TRACE(weapon);
    SetUp();
    auto e = Enemy(ENEMY_CLASS_STILL, TOUCH_NONE, weapon);
    HeroX = kX + 300;  // to the side and 100 above
    HeroY = kY - 100;
    // Far past the limit of 350, so the timer cannot be what holds the shot back: the hero is
    // neither level with the enemy nor below it.
    e->act = 1000;
    Frame();
    EXPECT_TRUE(ParticleList.IsEmpty());
    TearDown();
  }
}

TEST_F(EnemiesTest, TimedBombDropsOnTouchAndOnLanding) {
  // On touch: once its timer reached 42, and the timer starts again from 0.
  auto e = Enemy(ENEMY_CLASS_STILL, TOUCH_BOUNCE, WEAPON_TIMED_BOMB);
  // One frame adds 1 and makes 42, the least that a touch needs.
  e->act = 41;
  HeroX = 480;
  HeroY = kY;
  Frame();
  ASSERT_EQ(CountKind(PARTICLE_TIMED_BOMB), 1);
  for (const auto& p : Particles())
    if (p->tip == PARTICLE_TIMED_BOMB) {
      // The bomb appears 30 above the enemy's lower edge, which is 20 below its centre: 600 + 20 -
      // 30 = 590.
      EXPECT_EQ(Int(p->y), kY + 20 - 30);
    }
  EXPECT_EQ(e->act, 0);
  const auto sounds = events_.TakeSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "drop"), sounds.end());
  // On hitting a floor, once its timer reached 400.
  SetUp();
  auto c = Enemy(ENEMY_CLASS_CLIMBER, TOUCH_NONE, WEAPON_TIMED_BOMB);
  Add(WallList, {.tip = 2, .x = kX, .y = 680});
  // The fall of about 28 px takes several frames at this speed, so the timer is past 400 by the
  // time the climber lands, and the landing is what releases the bomb.
  c->act = 398;
  for (int f = 0; f < 100 && ParticleList.IsEmpty(); ++f) Frame();
  ASSERT_EQ(ParticleList.Count(), 1);
  EXPECT_EQ(c->act, 125);
}

TEST_F(EnemiesTest, BossHitShowsOnTheBar) {
  SetAt(BossPlace, 2, 1);
  // Type 1 is not marked as a boss, so this hit must leave no trace. The sounds are read once
  // after both calls, and the single "explode" belongs to the second.
  NoteBossHit(1, 4);
  EXPECT_EQ(BossHitKind, 0);
  NoteBossHit(2, 4);
  EXPECT_EQ(BossHitKind, 2);
  EXPECT_EQ(CurrHp, 4);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"explode"});
}

// Bad values from a level or a script: a type outside 0..5, a weapon
// outside the list.
TEST_F(EnemiesTest, BadLevelValuesNeitherCrashNorAct) {
  HeroX = kX;
  HeroY = kY;
  // Gives slot 0 a class that moves. Should a bad type fall back on it, the enemy would walk off
  // and the check of its x below would fail.
  SetAt(EnemAi, 0, ENEMY_CLASS_WALKER);  // what a bad type might borrow
  for (int tip : {-1, 6, 1000}) SpawnEnemy(kX, kY, tip, 3, 0);
  for (int f = 0; f < 10; ++f) Frame();
  EXPECT_EQ(HeroHp, 70) << "none of them touches the hero";
  EXPECT_EQ(EnemyList.Count(), 3);
  for (const auto& e : EnemyList) EXPECT_FLOAT_EQ(e->x, kX) << "type " << e->tip;
  EXPECT_EQ(EnemyPicture(6), nullptr);

  EnemyList.Clear();
  auto e = Enemy(ENEMY_CLASS_STILL, TOUCH_STOMP, 99, 3, 300, kY, 3);
  // The timer is ready by far, so the silence comes from the unknown weapon number alone.
  e->act = 100000;
  Frame();
  EXPECT_TRUE(ParticleList.IsEmpty()) << "no weapon 99";
}

// What a level or a script gives an enemy is what it gets: a hit-point count
// far above any a stomp wears down, a type whose picture failed to load (it
// acts with the hero's touch box), a script's enemy of type 0, an enemy far
// outside its area. Each stays, keeps its template and counts no kill while
// a quest of kills runs.
TEST_F(EnemiesTest, WhatTheLevelAndScriptsGiveIsKept) {
  struct Row {
    const char* name;
    // Each maker runs after SetUp, places the hero where its row needs him and returns the enemy
    // to follow, or nullptr if none was created.
    std::shared_ptr<EType> (*make)();
    int frames;
    int hp;      // the enemy's after the frames
    int heroHp;  // the hero's
    bool moves;
    int templates;  // at its spawn point
    int targets;    // of the quest of kills
  };
  const Row rows[] = {
      {"two billion hit points",
       [] {
         HeroX = kX;  // falling onto it
         HeroY = 570;
         HeroJump = 1;
         // Two billion still fits a 32-bit int, whose limit is 2,147,483,647; one stomp takes
         // exactly one point.
         return Enemy(ENEMY_CLASS_STILL, TOUCH_STOMP, 0, 2000000000);
       },
       1, 1999999999, 70, false, 1, 1},
      {"picture failed to load",
       [] {
         SetAt(EnemyName, kTip, std::string("absolute no image!"));
         SetAt(EnemyImages, kTip, HeroBoxImage);  // the stand-in a failed load leaves
         HeroX = kX - 10;
         HeroY = kY;
         // The walker touches the hero from the side with the 26 x 56 box, which costs him 10
         // points: the picture may be wrong, but contact still works.
         return Enemy(ENEMY_CLASS_WALKER, TOUCH_STOMP);
       },
       1, 3, 60, true, 1, 1},
      {"type 0 from a script",
       [] {
         SetAt(EnemAi, 0, ENEMY_CLASS_WALKER);
         SetAt(EnemyHp, 0, 4);
         // Unlike Enemy, the script adds no template, hence the 0 in the row, and type 0 is no
         // quest target.
         RunScriptLine("enem-new 0 300 400 ");
         return EnemyList.IsEmpty() ? nullptr : EnemyList.Last();
       },
       2, 4, 70, true, 0, 0},
      {"far below its area",
       [] { return Enemy(ENEMY_CLASS_STILL, TOUCH_STOMP, 0, 3, 400, 5000000); }, 1, 3, 70, false, 1,
       1},
      {"far beside its area",
       [] {
         auto e = Enemy(ENEMY_CLASS_RAM, TOUCH_NONE, 0, 3, 5000, kY);
         // A ram with the touch class none does not turn at an edge, so in 100 frames it only gets
         // farther away and must still not be removed.
         e->sx = 4;  // running off, which nothing turns
         return e;
       },
       100, 3, 70, true, 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetUp();
    Add(ZoneList, {.tip = ZONE_QUEST, .id = 2, .Area = 1});
    auto e = r.make();
    CountQuestTargets();
    EXPECT_EQ(Fairy, r.targets);
    if (!e) {
      // Records the failure without ending the test, so the remaining rows still run. The
      // tear-down is repeated here because continue skips the one at the end of the loop.
      ADD_FAILURE() << "no enemy";
      TearDown();
      continue;
    }
    const float x0 = e->x;
    for (int f = 0; f < r.frames; ++f) Frame();
    EXPECT_TRUE(EnemyList.Contains(e.get()));
    EXPECT_EQ(e->hp, r.hp);
    EXPECT_EQ(HeroHp, r.heroHp);
    EXPECT_EQ(e->x != x0, r.moves);
    // idx and idy still hold the spawn point after the enemy has moved, so they find its template
    // where x and y would not.
    EXPECT_EQ(TemplatesAt(e->idx, e->idy), r.templates);
    EXPECT_EQ(Fairy, r.targets) << "no kill counted";
    TearDown();
  }
}

}  // namespace
