// Springs, pads, bouncers and bumpers throwing the hero, containers letting
// out what they hold, the ball dispenser, and the bag: its flight, stacking,
// water, impacts and loss, picking it up and throwing it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/core_state.h"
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

// The offsets of 10 and 5 from the hero also let a test tell a snap from no move: a launcher row
// expects HeroX 510, a row that leaves him alone 500.
constexpr float kItemX = 510, kItemY = 805;  // touching the hero at (500, 800)

// Most tests here drive one item at a time through Run, so that nothing but that item's own update
// can change the hero, the score or the lists. Tests about the walk itself, such as a bumper
// ending it or one press serving two bags, go through UpdateItems instead. Items do not move the
// hero by his speed, so he stays where PlaceHero put him unless an item snaps him to itself.
class SpringsTest : public SimTest {
 protected:
  // The base SetUp runs first, because the lines after it overwrite parts of the state it
  // prepares. The pictures matter here as contact boxes: the 64 x 64 one is what Block's walls
  // collide with, and the 40 x 40 ones serve the chi source and the bumper.
  void SetUp() override {
    SimTest::SetUp();
    HeroBoxImage = BoxImage(26, 56);
    RectImage = BoxImage(40, 40);
    JumpBoxImage = BoxImage(40, 18);
    SensorImage = BoxImage(2, 2);
    SetAt(ImageLib, 1, 1, BoxImage(64, 64));
    SetAt(ImageLib, 3, ITEM_CHI, BoxImage(40, 40));
    SetAt(ImageLib, 3, ITEM_BUMPER, BoxImage(40, 40));
    SetAt(ItemFrames, ITEM_COIN, 8);
    PlaceHero(500, 800);
    CurrentArea = 1;
    LevelLeft = 0;
    LevelRight = 1024;
    LevelTop = 0;
    // Lower than any point where a bag starts in these tests, so bags move through air unless a
    // test raises the line, as the floating test does with 600.
    Water = 1500;
    // -1 stands for empty hands; other numbers are the id of the carried bag.
    GetBag = -1;
    KungFu = 2;
    ScreenMode = "game";
  }

  // Also zeroes both speeds, so a test that needs a falling or running hero must set HeroSx and
  // HeroSy after this call.
  static void PlaceHero(float x, float y) {
    HeroX = x;
    HeroY = y;
    HeroSx = 0;
    HeroSy = 0;
    HeroDir = 1;
  }
  // One call is one update of one item. The ItemWalk is new each time, so nothing an item writes
  // into it carries over to the next call.
  static ItemWalk Run(IType& item) {
    ItemWalk walk;
    UpdateSpringItem(item, walk);
    return walk;
  }
  // Puts the item straight into ItemList without a template. Tests that check what stays for the
  // next visit use AddPlaced, which fills ItemTemplates too.
  static std::shared_ptr<IType> Item(int kind, float x = kItemX, float y = kItemY) {
    return Add(ItemList, {.x = x, .y = y, .tip = kind});
  }
  // The id is the number that GetBag takes when the hero picks this bag up.
  static std::shared_ptr<IType> Bag(float x, float y, float sx = 0, float sy = 0, int id = 1) {
    return Add(ItemList, {.x = x, .y = y, .tip = ITEM_BAG, .id = id, .sx = sx, .sy = sy});
  }
  // A solid block whose box (64 x 64 less the margin 8) spans 56 pixels, so
  // a bag (box 32) rests on one at y 900 at y 855.
  static void Block(float x, float y) { Add(WallList, {.tip = 1, .x = x, .y = y}); }
  static int CountItems(int kind) {
    int n = 0;
    for (const auto& i : ItemList) n += i->tip == kind;
    return n;
  }
  // Both must match, because vid has a different use per kind: on an appearing ball it is the
  // dispenser's number, on a floating text it tells one text from another.
  static int CountParticles(int kind, int vid) {
    int n = 0;
    for (const auto& p : ParticleList) n += p->tip == kind && p->vid == vid;
    return n;
  }
};

// ---------------------------------------------------------------------------
// The hero thrown by springs, pads and bouncers
// ---------------------------------------------------------------------------

struct LaunchCase {
  const char* what;
  int kind;
  // The item's state before its turn; for the jump pad the whole part of a is its phase, so 2.9 is
  // the end of phase 2.
  float a;
  int anim, trig, use;
  float sx, sy;
  int lock;
  // after the item's turn
  float wantX, wantSx, wantSy;
  // wantJump also decides the ledge check: where it is 1 the hero must have let go, where it is 0
  // he must still hold on.
  int wantLock, scoreGain, wantJump;
};

TEST_F(SpringsTest, EachSpringKindThrowsTheHeroAtItsSpeedsOrLeavesHimAlone) {
  // In the row "launcher running right" the hero comes with speeds (3, 1) and no lock, and must
  // end at the launcher's x with speeds (10, -2.5), a lock of 25 and HeroJump 1. Neighbouring rows
  // bracket the limits: a prize box ignores fall speed 2 but opens at 3, and a launcher ignores a
  // lock of 11 but throws at 10. The drift of the launcher stood on is -2.5 + 0.75 * 5 = 1.25.
  const LaunchCase cases[] = {
      {"prize box landed on", ITEM_PRIZE_BOX, 0, 0, 0, 0, 0, 3, 0, 500, 0, -5, 0, 1000, 0},
      {"prize box opened by the use press", ITEM_PRIZE_BOX, 0, 0, 0, 1, 0, 0, 0, 500, 0, 0, 0, 1000,
       0},
      {"prize box touched at fall speed 2", ITEM_PRIZE_BOX, 0, 0, 0, 0, 0, 2, 0, 500, 0, 2, 0, 0,
       0},
      {"prize box already open", ITEM_PRIZE_BOX, 9, 0, 1, 0, 0, 3, 0, 500, 0, 3, 0, 0, 0},
      {"spring box fallen on", ITEM_SPRING_BOX, 0, 1, 0, 0, 0, 2, 0, 500, 0, -7.5f, 0, 0, 1},
      {"spring box met from below", ITEM_SPRING_BOX, 0, 1, 0, 0, 0, -1, 0, 500, 0, -1, 0, 0, 0},
      {"launcher running right", ITEM_LAUNCHER, 0, 1, 0, 0, 3, 1, 0, kItemX, 10, -2.5f, 25, 0, 1},
      {"launcher running left", ITEM_LAUNCHER, 0, 1, 0, 0, -3, 1, 0, kItemX, -10, -2.5f, 25, 0, 1},
      // The drift is RandomReal(-2.5, 2.5) at the fixture's fraction 0.75.
      {"launcher stood on", ITEM_LAUNCHER, 0, 1, 0, 0, 0, 1, 0, kItemX, 1.25f, 5, 10, 0, 1},
      {"launcher during a launch", ITEM_LAUNCHER, 0, 1, 0, 0, 3, 1, 11, 500, 3, 1, 11, 0, 0},
      {"launcher as a short launch ends", ITEM_LAUNCHER, 0, 1, 0, 0, 3, 1, 10, kItemX, 10, -2.5f,
       25, 0, 1},
      {"jump pad entering phase 3", ITEM_JUMP_PAD, 2.9f, 0, 0, 0, 0, 1, 0, 500, 0, -12, 0, 0, 1},
      {"jump pad late in phase 4", ITEM_JUMP_PAD, 4.7f, 0, 0, 0, 0, 1, 0, 500, 0, -12, 0, 0, 1},
      {"jump pad leaving phase 4", ITEM_JUMP_PAD, 4.85f, 0, 0, 0, 0, 1, 0, 500, 0, 1, 0, 0, 0},
      {"jump pad in phase 1", ITEM_JUMP_PAD, 1.5f, 0, 0, 0, 0, 1, 0, 500, 0, 1, 0, 0, 0},
      {"jump pad met rising fast", ITEM_JUMP_PAD, 3, 0, 0, 0, 0, -4, 0, 500, 0, -4, 0, 0, 0},
      {"trick pad up", ITEM_TRICK_PAD, 9, 3, 100, 0, 0, 1, 0, 500, 0, -11, 0, 0, 1},
      {"trick pad still rising", ITEM_TRICK_PAD, 5, 2, 0, 0, 0, 1, 0, 500, 0, 1, 0, 0, 0},
      {"bouncer at fall speed 4", ITEM_BOUNCER, 0, 0, 0, 0, 0, 4, 0, 500, 0, -13, 0, 0, 1},
      {"bouncer at fall speed 8", ITEM_BOUNCER, 0, 0, 0, 0, 0, 8, 0, 500, 0, -12, 0, 0, 1},
      {"bouncer still squeezed", ITEM_BOUNCER, 3, 1, 0, 0, 0, 4, 0, 500, 0, 4, 0, 0, 0},
  };
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(c.what);
    ItemList.Clear();
    // Must come before the speeds of the row are set, since it zeroes them.
    PlaceHero(500, 800);
    HeroSx = c.sx;
    HeroSy = c.sy;
    HeroJump = 0;
    // He starts each row hanging on a ledge, so that a throw can be seen to release him.
    HeroZahvat = 1;
    LaunchLock = c.lock;
    HitUse = c.use;
    Score = 0;
    auto item = Item(c.kind);
    item->a = c.a;
    item->anim = c.anim;
    item->trig = c.trig;
    item->trig2 = ITEM_COIN;
    Run(*item);
    EXPECT_FLOAT_EQ(HeroX, c.wantX);
    EXPECT_FLOAT_EQ(HeroSx, c.wantSx);
    EXPECT_FLOAT_EQ(HeroSy, c.wantSy);
    EXPECT_EQ(LaunchLock, c.wantLock);
    EXPECT_EQ(Score, c.scoreGain);
    EXPECT_EQ(HeroJump, c.wantJump);
    // A throw lets go of the ledge he hung on.
    EXPECT_EQ(HeroZahvat, c.wantJump ? 0 : 1);
  }
}

TEST_F(SpringsTest, TheTrickPadThrowsFor21FramesUpThenRestsAgain) {
  SetRandomFraction(0.99);  // RandomInt(1, 2) gives 2: it rises
  // Far from the hero at (500, 800), so the pad's cycle runs without a contact.
  auto pad = Item(ITEM_TRICK_PAD, 900, 300);
  int frames = 0;
  // The bound of 100 turns a pad that never rises into a failed assertion instead of an endless
  // loop.
  while (pad->anim != 3 && frames < 100) {
    Run(*pad);
    ++frames;
  }
  ASSERT_EQ(pad->anim, 3);
  int up = 0;
  // The update that takes the pad out of state 3 is counted as well, so 21 includes the step back
  // to rest.
  while (pad->anim == 3 && up < 100) {
    Run(*pad);
    ++up;
  }
  EXPECT_EQ(up, 21);
  EXPECT_EQ(pad->anim, 0);
  EXPECT_FLOAT_EQ(pad->a, 0);
}

// ---------------------------------------------------------------------------
// Containers
// ---------------------------------------------------------------------------

TEST_F(SpringsTest, AnOpenedPrizeBoxLetsItsContentOutOnceAbout51FramesLater) {
  // Placed with a template, because the end of the test checks that taking the coin changes what
  // the template holds.
  auto box =
      AddPlaced({.x = Int(kItemX), .y = Int(kItemY), .tip = ITEM_PRIZE_BOX, .trig2 = ITEM_COIN});
  box->trig2 = ITEM_COIN;
  box->anim = 0;
  // Fast enough to open the box on the first update. The box then bounces him to -5, and as
  // nothing else moves him here he does not land on it again.
  HeroSy = 3;
  int openedAt = -1;
  for (int frame = 0; frame < 200; ++frame) {
    Run(*box);
    // Records the frame in which the coin first appears, not the one in which the box is opened,
    // which is frame 0.
    if (openedAt < 0 && CountItems(ITEM_COIN) == 1) openedAt = frame;
  }
  // The content leaves when the lid passes frame 5, which takes about 50 updates at roughly 0.1
  // each. Adding up such fractions can shift the moment by a frame, hence a range and not one
  // number.
  EXPECT_GE(openedAt, 49);
  EXPECT_LE(openedAt, 52);
  EXPECT_EQ(CountItems(ITEM_COIN), 1);
  EXPECT_EQ(events_.Count("sfx ball 2"), 1);
  EXPECT_FLOAT_EQ(box->a, 9);
  EXPECT_EQ(Score, 1000);  // opened once
  // Taken, the coin empties the box for good.
  auto coin = ItemList.Last();
  // A released item carries its container's kind and place. These three values and its own kind
  // lead ConsumeItemTemplate back to the box's template, whose trig2 becomes 0.
  EXPECT_EQ(coin->idtip, ITEM_PRIZE_BOX);
  ConsumeItemTemplate(coin->idx, coin->idy, coin->idtip, coin->tip);
  EXPECT_EQ(ItemTemplates.First()->trig2, 0);
}

struct ContentCase {
  const char* what;
  int code;
  int wantKind;  // 0: nothing comes out
  int wantId;
};

TEST_F(SpringsTest, AContainerReleasesItsContentByCodeAndNothingForACodeThatNamesNoItem) {
  // Keys start at code 39 and script items at 53, and the rest of the code is the id: 41 gives key
  // 41 - 39 = 2, and 73 gives script item 73 - 53 = 20. Other codes that name an item kind are
  // that kind itself, with id 0.
  const ContentCase cases[] = {
      {"a coin", ITEM_COIN, ITEM_COIN, 0},
      {"an extra life", ITEM_LIFE, ITEM_LIFE, 0},
      {"key 0", 39, ITEM_KEY, 0},
      {"key 2", 41, ITEM_KEY, 2},
      {"script item 0", 53, ITEM_SCRIPT, 0},
      {"script item 20", 73, ITEM_SCRIPT, 20},
      {"nothing", 0, 0, 0},
      {"a code past every item kind", 99, 0, 0},
      {"a negative code", -7, 0, 0},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.what);
    ItemList.Clear();
    // A box opened 50 frames ago: its lid passes frame 5 now.
    auto box = Item(ITEM_PRIZE_BOX);
    box->a = 5;
    box->trig = 1;
    box->trig2 = c.code;
    Run(*box);
    // Set even when the code names no item, so a box with nothing to give also counts as emptied.
    EXPECT_EQ(box->num, 1);
    if (c.wantKind == 0) {
      // The one item left is the box itself.
      EXPECT_EQ(ItemList.Count(), 1);
      continue;
    }
    // Has to stop the test on failure: with nothing released, Last would be the box and the checks
    // after it would read the wrong item.
    ASSERT_EQ(ItemList.Count(), 2);
    const auto& out = ItemList.Last();
    EXPECT_EQ(out->tip, c.wantKind);
    EXPECT_EQ(out->id, c.wantId);
    EXPECT_EQ(out->idtip, ITEM_PRIZE_BOX);
    EXPECT_EQ(out->idx, Int(kItemX));
    EXPECT_EQ(out->idy, Int(kItemY));
  }
}

TEST_F(SpringsTest, ASpringBoxHoldingAScriptItemBouncesButReleasesNothingAndLosesIt) {
  // Code 60 is script item 60 - 53 = 7, and code 40 is key 40 - 39 = 1. Both rows expect the same
  // bounce, sound and text; they differ in whether an item comes out.
  const ContentCase cases[] = {
      {"a script item", 60, 0, 0},
      {"key 1", 40, ITEM_KEY, 1},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.what);
    ItemList.Clear();
    ParticleList.Clear();
    events_.clear();
    PassCooldowns();
    PlaceHero(500, 800);
    HeroSy = 2;
    auto box = Item(ITEM_SPRING_BOX);
    box->anim = 1;
    box->trig2 = c.code;
    Run(*box);
    EXPECT_FLOAT_EQ(HeroSy, -7.5f);
    // The content is cleared on the bounce itself, whether or not an item was made from it.
    EXPECT_EQ(box->trig2, 0);
    EXPECT_TRUE(events_.Has("sfx discover"));
    EXPECT_EQ(CountParticles(PARTICLE_FLOAT_TEXT, 2), 1);
    EXPECT_EQ(CountItems(ITEM_SCRIPT), 0);
    EXPECT_EQ(CountItems(ITEM_KEY), c.wantKind == ITEM_KEY ? 1 : 0);
    // Bounced on again, the emptied box gives nothing more.
    HeroSy = 2;
    Run(*box);
    // The box alone, or the box and the key from the first bounce.
    EXPECT_EQ(ItemList.Count(), c.wantKind == 0 ? 1 : 2);
  }
}

// ---------------------------------------------------------------------------
// Sources, the bumper and the ball dispenser
// ---------------------------------------------------------------------------

TEST_F(SpringsTest, TheAirSourceGivesBackAirAndTheChiSourceFillsTheChi) {
  auto air = Item(ITEM_AIR);
  Oxid = 100;
  Run(*air);
  // One update takes 8 off at 100 but 4 off at 0, so Oxid is not held at zero and can go below it.
  EXPECT_EQ(Oxid, 92);
  Oxid = 0;
  Run(*air);
  EXPECT_EQ(Oxid, -4);

  auto chi = Item(ITEM_CHI);
  HeroChi = 0;
  Run(*chi);
  EXPECT_EQ(HeroChi, 150);
  // The text particles are not cleared in between, so the same count of 1 after the second run
  // proves that no new text was added.
  EXPECT_EQ(CountParticles(PARTICLE_FLOAT_TEXT, 7), 1);
  // Topped up when nearly full: no show.
  HeroChi = 145;
  Run(*chi);
  EXPECT_EQ(HeroChi, 150);
  EXPECT_EQ(CountParticles(PARTICLE_FLOAT_TEXT, 7), 1);
}

TEST_F(SpringsTest, TheBumperThrowsTheHeroBackAndEndsTheItemWalk) {
  HeroSx = 2;
  HeroSy = 1;
  // Added before the pad, because the walk must reach the bumper first for its end to be seen on
  // the pad.
  Item(ITEM_BUMPER);
  auto later = Item(ITEM_JUMP_PAD, 900, 300);
  UpdateItems();
  // Pushed away from the bumper on his right and below him.
  EXPECT_LT(HeroSx, -2);
  EXPECT_LT(HeroSy, -1);
  // The horizontal speed he came with, 2, turned round.
  EXPECT_FLOAT_EQ(HeroNsx, -2);
  EXPECT_FLOAT_EQ(VehiclePushX, HeroSx);
  EXPECT_FLOAT_EQ(VehiclePushY, HeroSy);
  EXPECT_TRUE(events_.Has("sfx unball"));
  EXPECT_FLOAT_EQ(later->a, 0);  // not reached this frame
  // Out of the bumper's reach the walk runs to its end, and the pad advances by its one step of
  // 0.2.
  PlaceHero(100, 100);
  UpdateItems();
  EXPECT_FLOAT_EQ(later->a, 0.2f);
}

TEST_F(SpringsTest, EachDispenserKeepsOneBallOfItsOwnInPlay) {
  auto first = Item(ITEM_BALLS, 200, 300);
  first->id = 1;
  auto second = Item(ITEM_BALLS, 700, 300);
  second->id = 2;
  auto held = Item(ITEM_BALLS, 900, 300);
  held->id = 3;
  // Any particle with a dispenser's number holds its ball back.
  Add(ParticleList, {.tip = PARTICLE_FLOAT_TEXT, .vid = 3, .text = "text"});
  // One update of each dispenser. Particles are not updated here, so a ball that has appeared
  // stays in the list until the test removes it.
  auto frame = [&] {
    for (const auto& d : {first, second, held}) Run(*d);
  };
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(CountParticles(PARTICLE_BALL_APPEAR, 1), 0);  // not before its eleventh update
  for (int i = 0; i < 30; ++i) frame();
  // Still one after 40 updates: the ball in the list keeps its dispenser from making another.
  EXPECT_EQ(CountParticles(PARTICLE_BALL_APPEAR, 1), 1);
  EXPECT_EQ(CountParticles(PARTICLE_BALL_APPEAR, 2), 1);
  EXPECT_EQ(CountParticles(PARTICLE_BALL_APPEAR, 3), 0);
  // A ball gone is replaced on the next update, by its own dispenser only.
  for (const auto& p : ParticleList)
    if (p->tip == PARTICLE_BALL_APPEAR && p->vid == 1) ParticleList.Remove(p);
  frame();
  EXPECT_EQ(CountParticles(PARTICLE_BALL_APPEAR, 1), 1);
  EXPECT_EQ(CountParticles(PARTICLE_BALL_APPEAR, 2), 1);
}

// ---------------------------------------------------------------------------
// The bag's physics
// ---------------------------------------------------------------------------

struct BagHitCase {
  const char* what;
  int touch;
  float sx;
  int dont;
  bool hurt;
};

TEST_F(SpringsTest, AFastBagHurtsAStompableEnemyAndASlowOneDoesNot) {
  const BagHitCase cases[] = {
      {"class 4 above speed 3", TOUCH_STOMP, 8, 0, true},
      {"class 5 above speed 3", TOUCH_STOMP_HARD, 8, 0, true},
      {"class 4 at a slow slide", TOUCH_STOMP, 2, 0, false},
      {"class 1 (it hurts the hero)", TOUCH_HURT, 8, 0, false},
      {"class 4 still immune", TOUCH_STOMP, 8, 10, false},
  };
  // Gives enemy kind 1 a contact box; the bag at x 300 overlaps it at x 330.
  SetAt(EnemyImages, 1, BoxImage(40, 40));
  for (const BagHitCase& c : cases) {
    SCOPED_TRACE(c.what);
    ItemList.Clear();
    EnemyList.Clear();
    events_.clear();
    PassCooldowns();
    // The touch class belongs to the enemy kind, not to the single enemy, so it is set anew for
    // each row.
    SetAt(EnemColl, 1, c.touch);
    auto enemy = Add(EnemyList, {.x = 330, .y = 300, .tip = 1, .dont = c.dont, .hp = 3});
    auto bag = Bag(300, 300, c.sx, 0);
    Run(*bag);
    EXPECT_EQ(enemy->hp, c.hurt ? 1 : 3);
    // A hit takes 2 of the 3 health points and starts an immunity of 135. Without a hit the old
    // value stays, since no enemy update runs here to count it down.
    EXPECT_EQ(enemy->dont, c.hurt ? 135 : c.dont);
    EXPECT_EQ(events_.Has("sfx list"), c.hurt);
    // Both bounce apart: the enemy on the right goes right, the bag left.
    EXPECT_EQ(enemy->sx > 0, c.hurt);
    EXPECT_EQ(bag->sx < 0, c.hurt);
  }
}

TEST_F(SpringsTest, AFastBagKnocksAMatchBallAway) {
  auto ball = Add(ParticleList, {.x = 330, .y = 300, .tip = PARTICLE_MATCH_BALL});
  auto bag = Bag(300, 300, 8, 0);
  Run(*bag);
  EXPECT_TRUE(events_.Has("sfx unball"));
  // The ball lies to the right of the bag, so it goes right and the bag bounces back left.
  EXPECT_GT(ball->xx, 0);
  EXPECT_LT(bag->sx, 0);
}

TEST_F(SpringsTest, ABagBelowTheWaterLineRisesAtAFifthOfAPixelAFrameUntilItIsAboveIt) {
  Water = 600;
  auto bag = Bag(400, 650, 0, 3);
  float previousY = bag->y;
  int frames = 0;
  while (bag->y > 600 && frames < 200) {
    Run(*bag);
    ++frames;
    // The first ten frames are left out because the bag starts with a downward speed of 3 that has
    // to die away first.
    if (frames > 10) {
      EXPECT_NEAR(bag->sy, -0.2f, 0.051f);
      EXPECT_LT(bag->y, previousY);
    }
    previousY = bag->y;
  }
  EXPECT_LE(bag->y, 600);
  // Above the line it sinks back: it bobs at the surface.
  for (int i = 0; i < 100; ++i) {
    Run(*bag);
    EXPECT_NEAR(bag->y, 600, 6);
  }
}

TEST_F(SpringsTest, BagsStackAndABagSlidingIntoAnotherPushesItOn) {
  // The two boxes span x 372 to 428 and 420 to 476, so they overlap and form one floor. Their top
  // is at 900 - 28 = 872.
  Block(400, 900);
  Block(448, 900);
  auto below = Bag(400, 855);
  auto above = Bag(400, 700);
  for (int i = 0; i < 120; ++i)
    for (const auto& b : {below, above}) Run(*b);
  EXPECT_FLOAT_EQ(below->y, 855);
  // On top of it: the two boxes of 32 pixels meet or nearly.
  EXPECT_LT(above->y, below->y - 31);
  EXPECT_GT(above->y, below->y - 35);
  EXPECT_FLOAT_EQ(above->x, 400);
  const float restY = above->y;
  for (int i = 0; i < 30; ++i)
    for (const auto& b : {below, above}) Run(*b);
  EXPECT_NEAR(above->y, restY, 1);

  ItemList.Clear();
  auto still = Bag(450, 855);
  // The sliding bag's right edge is at 415 + 16 = 431 and the other's left edge at 450 - 16 = 434.
  // A step of 6 would overlap, so it stays at 415, hands on half its speed and turns back.
  auto sliding = Bag(415, 855, 6, 0);
  Run(*sliding);
  EXPECT_FLOAT_EQ(still->sx, 3);
  EXPECT_LT(sliding->sx, 0);
  EXPECT_FLOAT_EQ(sliding->x, 415);
}

TEST_F(SpringsTest, ABagFallingBelow1050IsLostAndOneAtTheAreaEdgeTurnsBack) {
  auto falling = Bag(400, 1040, 0, 5);
  // One step of 8 from x 4 would leave the area, whose left edge is 0.
  auto leaving = Bag(4, 300, -8, 0);
  for (int i = 0; i < 3; ++i) {
    // A lost bag has left ItemList, and it must not be updated again after that.
    for (const auto& b : {falling, leaving})
      if (ItemList.Contains(b.get())) Run(*b);
  }
  EXPECT_FALSE(ItemList.Contains(falling.get()));
  EXPECT_EQ(events_.Count("sfx fall"), 1);
  EXPECT_EQ(GetBag, -1);
  EXPECT_GE(leaving->x, 0);
  EXPECT_GT(leaving->sx, 0);
}

// ---------------------------------------------------------------------------
// Picking up and throwing
// ---------------------------------------------------------------------------

TEST_F(SpringsTest, TheHeroPicksUpABagWithTheUsePressAndThrowsItOnTheNextPress) {
  // Both bags are within reach. The first in the list takes the press, so the second finds none
  // and stays.
  AddPlaced({.x = 505, .y = 800, .tip = ITEM_BAG, .id = 4});
  AddPlaced({.x = 495, .y = 800, .tip = ITEM_BAG, .id = 5});
  HitUse = 1;
  UpdateItems();
  ThrowBag();  // the press went into the pick-up
  EXPECT_EQ(GetBag, 4);
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(CountItems(ITEM_BAG), 1);
  EXPECT_EQ(ItemTemplates.Count(), 2);  // a placed bag is there again next visit
  EXPECT_TRUE(events_.Has("sfx select"));

  // Carrying one, he takes no second bag.
  HitUse = 1;
  // The press is new, but GetBag is already 4, so the press is left for ThrowBag.
  PickUpBag();
  EXPECT_EQ(GetBag, 4);
  ThrowBag();
  EXPECT_EQ(GetBag, -1);
  EXPECT_EQ(HitUse, 1);  // the throw leaves the press for others
  const auto& thrown = ItemList.Last();
  EXPECT_EQ(thrown->tip, ITEM_BAG);
  EXPECT_EQ(thrown->id, 4);
  EXPECT_FLOAT_EQ(thrown->x, 500);
  EXPECT_FLOAT_EQ(thrown->sx, 8);
  EXPECT_FLOAT_EQ(thrown->sy, -3);
  EXPECT_FLOAT_EQ(HeroSy, -3);  // a hop from the ground
  EXPECT_TRUE(events_.Has("sfx unlaser"));
}

struct ThrowCase {
  const char* what;
  int jump, zahvat, hide, use;
  bool thrown;
  float wantSy;
};

TEST_F(SpringsTest, TheCarriedBagIsThrownOnlyWithThePressAndFreeHands) {
  // HeroSy is 2 before each row, so a wanted 2 means that he gets no hop. That holds for the throw
  // in the air too: the -3 comes with a throw from the ground.
  const ThrowCase cases[] = {
      {"in the air", 1, 0, HERO_NORMAL, 1, true, 2},
      {"hanging on a ledge", 0, 1, HERO_NORMAL, 1, false, 2},
      {"hidden", 0, 0, HERO_HIDDEN, 1, false, 2},
      {"without the press", 0, 0, HERO_NORMAL, 0, false, 2},
  };
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.what);
    ItemList.Clear();
    GetBag = 3;
    HeroSy = 2;
    HeroJump = c.jump;
    HeroZahvat = c.zahvat;
    HeroHide = c.hide;
    HitUse = c.use;
    ThrowBag();
    EXPECT_EQ(CountItems(ITEM_BAG), c.thrown ? 1 : 0);
    EXPECT_EQ(GetBag, c.thrown ? -1 : 3);
    EXPECT_FLOAT_EQ(HeroSy, c.wantSy);
  }
}

TEST_F(SpringsTest, ABagWithoutAPictureIsCarriedLikeAnyAndOneNumberedAsEmptyHandsStays) {
  // Number 25 is past the bag pictures; number -1 is what empty hands read.
  Bag(505, 800, 0, 0, 25);
  HitUse = 1;
  PickUpBag();
  EXPECT_EQ(GetBag, 25);
  HitUse = 1;
  ThrowBag();
  ASSERT_EQ(CountItems(ITEM_BAG), 1);
  EXPECT_EQ(ItemList.Last()->id, 25);

  ItemList.Clear();
  Bag(505, 800, 0, 0, -1);
  HitUse = 1;
  PickUpBag();
  // Taking bag -1 would look the same as holding nothing, so the bag stays in the list and the
  // press is not used up.
  EXPECT_EQ(GetBag, -1);
  EXPECT_EQ(HitUse, 1);
  EXPECT_EQ(CountItems(ITEM_BAG), 1);
}

}  // namespace
