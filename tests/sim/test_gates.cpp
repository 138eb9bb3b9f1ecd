// Doors and locks, ticket gates, the exit gate, hiding places, teleports, the
// cab stand and the shop: what each does with the hero and the use press.
#include <algorithm>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "render/text.h"
#include "sim/demo_level_fixture.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

// Tests of what gate items do with the hero and the use press, at two levels. Tests on this
// fixture place items by hand around a hero at 500, 800, set HitUse themselves, then either drive
// the whole UpdateItems walk or call one item through Run, and read the result from the
// simulation's globals. Those globals outlive a step, so a test that reuses them puts the hero,
// press or flags back first, and table tests reset everything per row. The later tests play the
// demo level frame by frame with injected keys.
class GatesTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    HeroBoxImage = BoxImage(26, 56);
    RectImage = BoxImage(40, 40);
    BigBoxImage = BoxImage(100, 100);
    SensorImage = BoxImage(2, 2);
    HeroX = 500;
    HeroY = 800;
    HeroDir = 1;
    CurrentArea = 1;
    Level = 4;
    LevelLeft = 0;
    LevelRight = 2048;
    Fairy = 1;
    ScreenMode = "game";
  }

  static int CountKind(int kind) {
    auto kinds = ParticleKinds();
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
  }
  static int CountTemplates(int kind) {
    int n = 0;
    for (const auto& t : ItemTemplates) n += t->tip == kind;
    return n;
  }
  // Hands one item straight to UpdateGateItem, without the rest of UpdateItems. The ItemWalk is
  // new on each call, so areaChange and onPad tell about this call alone, while globals such as
  // OnAutoTeleport and HitUse carry over to the next one.
  static ItemWalk Run(IType& item) {
    ItemWalk walk;
    UpdateGateItem(item, walk);
    return walk;
  }
};

// ---------------------------------------------------------------------------
// Doors and locks
// ---------------------------------------------------------------------------

struct DoorCase {
  // One row of the door table. A press of 1 left in hitUseAfter means later items may still act on
  // it; lockLeft and lockTemplate are separate because a lock can vanish from the live list and
  // still have its template.
  const char* what;
  bool twin, lock, key, tv;
  int heroDoor;       // the passage started
  int hitUseAfter;    // the press left for later items
  const char* sound;  // the first sound of the press
  bool lockLeft;      // the live lock is still there
  bool lockTemplate;  // its template is still there
  int needHint;       // NeedHintShown after the walk
};

TEST_F(GatesTest, EachDoorCaseOpensPassesOrRefusesAndConsumesThePressAsItShould) {
  // Two rows stand out: a door without a twin opens but starts no passage and leaves the press,
  // and in the TV view a lock opens without a key, yet its template stays, so it is gone only from
  // the live list.
  const DoorCase cases[] = {
      {"door with its twin", true, false, false, false, 1, 0, "open", false, false, 0},
      {"door without a twin", false, false, false, false, 0, 1, "open", false, false, 0},
      {"locked door with the key", true, true, true, false, 0, 0, "lock", false, false, 0},
      {"locked door without the key", true, true, false, false, 0, 0, "no", true, true, 1},
      {"locked door in the TV view", true, true, false, true, 0, 0, "lock", false, true, 0},
  };
  for (const DoorCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share the globals, so without a full reset the HeroDoor of 1 from the first row
    // would spoil the second. SetUp must follow the reset to put the hero and images back.
    ResetStartupState();
    SetUp();
    auto door = AddPlaced({.x = 500, .y = 800, .tip = 2, .id = 3, .Area = 1});
    // The twin has tip 4 against the door's tip 2: the pair is joined by id, not by kind of door.
    // It goes into the templates alone, as the passage needs no live item in the other area.
    if (c.twin) Add(ItemTemplates, {.x = 1300, .y = 640, .tip = 4, .id = 3, .Area = 2});
    Add(ItemTemplates,
        {.x = 900, .y = 800, .tip = 2, .id = 5, .Area = 1});  // a door of another pair
    // The lock's id 1 is the number of its key in HeroKeys and has nothing to do with the door's
    // id 3. It stands 10 to the right of the door, so a lock need not sit exactly on it.
    if (c.lock) AddPlaced({.x = 510, .y = 800, .tip = ITEM_LOCK, .id = 1, .Area = 1});
    AddPlaced({.x = 200,
               .y = 300,
               .tip = ITEM_KEY,
               .id = 1,
               .Area = 1});  // lights up when the key is asked for
    HeroKeys[1] = c.key ? 1 : 0;
    TvMode = c.tv ? 1 : 0;
    // Three off the door and moving, so that the checks for x 500 and speed 0 prove the hero was
    // aligned and stopped rather than merely left where he was.
    HeroX = 503;
    HeroSx = 3;
    HitUse = 1;
    UpdateItems();

    EXPECT_EQ(HeroDoor, c.heroDoor);
    EXPECT_EQ(HitUse, c.hitUseAfter);
    auto sounds = events_.TakeSounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds[0], c.sound);
    int locks = 0;
    for (const auto& it : ItemList) locks += it->tip == ITEM_LOCK;
    EXPECT_EQ(locks, c.lockLeft ? 1 : 0);
    if (c.lock) {
      EXPECT_EQ(CountTemplates(ITEM_LOCK), c.lockTemplate ? 1 : 0);
    }
    EXPECT_EQ(NeedHintShown, c.needHint);
    EXPECT_EQ(HeroKeys[1], c.key ? 1 : 0) << "keys are never used up";
    if (c.heroDoor == 1) {
      EXPECT_EQ(DoorTargetX, 1300);
      EXPECT_EQ(DoorTargetY, 640);
      EXPECT_EQ(DoorTargetArea, 2);
      EXPECT_FLOAT_EQ(HeroX, 500);
      // The passage puts the hero 5 below the door's own y: 800 + 5.
      EXPECT_FLOAT_EQ(HeroY, 805);
    }
    // Holds for the row without a twin too: the door opens and the hero stops even when it leads
    // nowhere.
    if (!c.lock) {
      EXPECT_EQ(door->trig, 1) << "the door opens";
      EXPECT_FLOAT_EQ(HeroSx, 0);
    }
    if (c.lock && !c.lockLeft) {
      EXPECT_EQ(CountKind(7), 3) << "the lock flies apart";
    }
    if (c.needHint) {
      // The hint kind is the key number plus 2 in the cases tried here: key 0 gives 2, key 1 gives
      // 3 and key 2 gives 4.
      EXPECT_EQ(NeedHintKind, 3) << "the yellow key icon";
      EXPECT_EQ(CountKind(25), 1) << "the key of that number lights up";
    }
  }
}

TEST_F(GatesTest, AnOpenedLockLetsTheNextPressThroughAndAMissingKeyKeepsTheHintShown) {
  AddPlaced({.x = 500, .y = 800, .tip = 2, .id = 3, .Area = 1});
  Add(ItemTemplates, {.x = 1300, .y = 640, .tip = 2, .id = 3, .Area = 2});
  AddPlaced({.x = 500, .y = 800, .tip = ITEM_LOCK, .id = 2, .Area = 1});
  HeroKeys[2] = 0;
  HitUse = 1;
  UpdateItems();
  ASSERT_EQ(NeedHintShown, 1);
  EXPECT_EQ(NeedHintKind, 4) << "the blue key icon";
  // The refused press was already consumed, so this walk sees none; the hint has to be renewed by
  // the hero's mere presence at the lock.
  UpdateItems();  // staying at the door without pressing
  EXPECT_EQ(NeedHintShown, 1);
  HeroX = 900;  // walking away
  UpdateItems();
  EXPECT_EQ(NeedHintShown, 0);

  HeroX = 500;
  HeroKeys[2] = 1;
  HitUse = 1;
  UpdateItems();
  EXPECT_EQ(HeroDoor, 0) << "the first press opens the lock only";
  // The lock consumed the first press, so the passage needs a new one.
  HitUse = 1;
  UpdateItems();
  EXPECT_EQ(HeroDoor, 1);
  EXPECT_EQ(DoorTargetArea, 2);
}

TEST_F(GatesTest, ADoorOpensInSixteenFramesAndShutsWithASound) {
  auto door = AddPlaced({.x = 500, .y = 800, .tip = 3, .id = 9, .Area = 1});
  HitUse = 1;
  UpdateItems();
  ASSERT_EQ(door->trig, 1);
  // With no twin to lead to, the door leaves the press standing, so it is cleared by hand to keep
  // later walks from acting on it again.
  HitUse = 0;
  // Counts the walks after the press until trig leaves 1. The cap of 100 ends the loop if the door
  // never finishes opening.
  int opening = 0;
  while (door->trig == 1 && opening < 100) {
    UpdateItems();
    ++opening;
  }
  EXPECT_EQ(opening, 16);
  EXPECT_EQ(door->trig, -1);
  // Empties the recorded sounds of the opening, so that the last check sees those of the closing
  // alone.
  events_.TakeSounds();
  int closing = 0;
  while (door->trig != 0 && closing < 200) {
    UpdateItems();
    ++closing;
  }
  EXPECT_NEAR(closing, 61, 2);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"door"});
}

// ---------------------------------------------------------------------------
// Ticket gates and the exit gate
// ---------------------------------------------------------------------------

TEST_F(GatesTest, ATicketGateRefusesWithoutATicketAndOpensForOne) {
  // The gate is 40 to the right of the hero, so it must answer at that distance without his
  // standing on it.
  auto gate = AddPlaced({.x = 540, .y = 800, .tip = 46, .Area = 1});
  gate->anim = 0;
  AddPlaced({.x = 100, .y = 300, .tip = ITEM_TICKET, .Area = 1});
  Ticket = 0;
  HitUse = 1;
  UpdateItems();
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"no"});
  EXPECT_EQ(NeedHintShown, 1);
  EXPECT_EQ(NeedHintKind, 5);
  EXPECT_EQ(CountKind(25), 1) << "the tickets of the area light up";
  EXPECT_EQ(gate->anim, 0);

  PassCooldowns();
  Ticket = 3;
  HitUse = 1;
  UpdateItems();
  EXPECT_EQ(Ticket, 2);
  EXPECT_EQ(gate->anim, 1);
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"enter"});
  // Starts at 1 because the walk that took the ticket counts as the first: 1 + 49 makes 50. By
  // then a has come to 9 within rounding, and the walk after it must hold a at exactly 9 rather
  // than move on.
  for (int i = 1; i < 50; ++i) UpdateItems();
  EXPECT_NEAR(gate->a, 9, 0.01);
  UpdateItems();
  EXPECT_FLOAT_EQ(gate->a, 9);
  HitUse = 1;
  UpdateItems();
  EXPECT_EQ(Ticket, 2) << "an open gate takes no more tickets";
  EXPECT_EQ(HitUse, 1);
}

struct ExitCase {
  // One row of the exit table. The level runs from 0 to 2048, so a hero at 2010 is 38 from the
  // right edge and leaves, while at 2000 he is 48 away and stays. The last row has him at the edge
  // but 230 from the gate.
  const char* what;
  float facing;  // gate a: 1 right, 0 left
  float gateX, heroX;
  int heroDir, fairy;
  bool leaves;
};

TEST_F(GatesTest, TheExitGateTakesTheHeroOutOnlyFacingItAtTheEdgeWithNoTargetLeft) {
  const ExitCase cases[] = {
      {"right gate, facing right at the edge", 1, 2000, 2010, 1, 0, true},
      {"right gate, facing left", 1, 2000, 2010, -1, 0, false},
      {"right gate, short of the edge", 1, 2000, 2000, 1, 0, false},
      {"right gate, one target left", 1, 2000, 2010, 1, 1, false},
      {"left gate, facing left at the edge", 0, 40, 30, -1, 0, true},
      {"left gate, facing right", 0, 40, 30, 1, 0, false},
      {"away from the gate", 1, 1800, 2030, 1, 0, false},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetStartupState();
    SetUp();
    auto gate = AddPlaced({.x = static_cast<int>(c.gateX), .y = 800, .tip = 9, .id = 7, .Area = 1});
    gate->a = c.facing;
    gate->anim = 0;
    HeroX = c.heroX;
    HeroDir = c.heroDir;
    Fairy = c.fairy;
    // Both flags start at 1, so the checks show that leaving clears the one against the gate's
    // direction and keeps the other.
    AutoLeft = AutoRight = 1;
    UpdateItems();
    EXPECT_EQ(HeroHide, c.leaves ? 4 : 0);
    if (!c.leaves) continue;
    EXPECT_EQ(HeroHideSaved, 4);
    EXPECT_EQ(ExitId, 7);
    EXPECT_EQ(AutoRight, c.facing > 0.5f ? 1 : 0);
    EXPECT_EQ(AutoLeft, c.facing > 0.5f ? 0 : 1);
  }
}

TEST_F(GatesTest, TheExitGateGlowsOnceTheLastTargetIsTaken) {
  // Far from the hero, who stands at 500, 800: the glow depends on Fairy reaching 0, not on his
  // being near.
  auto gate = AddPlaced({.x = 1000, .y = 300, .tip = 9, .id = 2, .Area = 1});
  gate->anim = 0;
  Fairy = 1;
  for (int i = 0; i < 5; ++i) UpdateItems();
  EXPECT_EQ(gate->trig, 0);
  Fairy = 0;
  UpdateItems();
  EXPECT_EQ(gate->trig, 1);
  // Indexed by trig, which therefore has to stay within 0 to 3 for the whole loop.
  int seen[4] = {0, 0, 0, 0};
  int lo = 100000, hi = 0;
  for (int i = 0; i < 300; ++i) {
    UpdateItems();
    seen[gate->trig] = 1;
    // The extremes are taken only from the first frame with trig 3 onward. What anim did on its
    // way there is left out, so lo and hi measure the steady swing between 700 and 1200.
    if (gate->trig >= 2 && seen[3]) {
      lo = std::min(lo, gate->anim);
      hi = std::max(hi, gate->anim);
    }
  }
  EXPECT_TRUE(seen[2] && seen[3]);
  EXPECT_EQ(lo, 700);
  EXPECT_EQ(hi, 1200);
}

// ---------------------------------------------------------------------------
// Hiding places, the cab stand and the teleports
// ---------------------------------------------------------------------------

TEST_F(GatesTest, AHidingPlaceTakesTheHeroInWithoutConsumingThePress) {
  auto hole = AddPlaced({.x = 510, .y = 790, .tip = 14, .Area = 1});
  HeroSx = 4;
  HitUse = 1;
  UpdateItems();
  EXPECT_EQ(HeroHide, 1);
  EXPECT_FLOAT_EQ(HeroX, 510);
  EXPECT_FLOAT_EQ(HeroY, 790);
  EXPECT_FLOAT_EQ(HeroSx, 0);
  EXPECT_EQ(HitUse, 1);
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"hide"});

  // The press is still 1 from before, so it is the state 6 alone that keeps the hero from hiding.
  HeroHide = 6;  // waiting for the cab: no hiding
  HeroX = 500;
  Run(*hole);
  EXPECT_EQ(HeroHide, 6);
}

TEST_F(GatesTest, TheCabStandCallsTheCabUnlessTheHeroIsInTheAir) {
  auto stand = AddPlaced({.x = 500, .y = 780, .tip = 42, .Area = 1});
  // Act 8 is the hero in the air. The refusal leaves the press at 1, so the second Run needs no
  // new one; it then adds 500 to the score, 100 to 600.
  HeroAct = 8;
  HitUse = 1;
  Run(*stand);
  EXPECT_EQ(HeroHide, 0);
  HeroAct = 0;
  Score = 100;
  Run(*stand);
  EXPECT_EQ(HeroHide, 6);
  EXPECT_EQ(HeroHideSaved, 6);
  EXPECT_EQ(Score, 600);
  EXPECT_EQ(HeroAct, 14);
  EXPECT_EQ(HitUse, 1);
  auto p = Particles();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]->tip, 12);
  EXPECT_FLOAT_EQ(p[0]->x, 500 - 1024) << "the cab drives in from the left";
}

TEST_F(GatesTest, TheTvAndChallengeTeleportsPutTheHeroAtTheirZoneAndLeaveThePress) {
  Add(ZoneList, {.tip = 5, .x = 4000, .y = 200, .id = 8});
  Add(ZoneList, {.tip = 5, .x = 5000, .y = 300, .id = 9});
  // Two zones share id 9 to settle which one wins: the search does not stop at the first match, so
  // the hero lands at 6000.
  Add(ZoneList, {.tip = 5, .x = 6000, .y = 400, .id = 9});
  auto tv = AddPlaced({.x = 500, .y = 800, .tip = 44, .id = 8, .Area = 1});
  tv->anim = 0;
  HitUse = 1;
  ItemWalk walk = Run(*tv);
  EXPECT_EQ(TvMode, 1);
  EXPECT_EQ(TvSavedX, 500);
  EXPECT_EQ(TvSavedY, 800);
  EXPECT_FLOAT_EQ(HeroX, 4000);
  EXPECT_FLOAT_EQ(HeroY, 200);
  EXPECT_EQ(walk.areaChange, 1);
  EXPECT_EQ(HitUse, 1);

  HeroX = 500;
  HeroY = 800;
  auto challenge = AddPlaced({.x = 500, .y = 773, .tip = 45, .id = 9, .Area = 1});
  walk = Run(*challenge);
  EXPECT_FLOAT_EQ(HeroX, 6000) << "the last zone decides";
  EXPECT_FLOAT_EQ(HeroY, 400);
  EXPECT_EQ(walk.areaChange, 1);
  EXPECT_EQ(HitUse, 1);

  HeroX = 500;
  HeroY = 800;
  auto nowhere = AddPlaced({.x = 500, .y = 800, .tip = 44, .id = 3, .Area = 1});
  // The first teleport left TvMode at 1; it is cleared so that a wrongly started TV view would
  // show.
  TvMode = 0;
  walk = Run(*nowhere);
  EXPECT_EQ(TvMode, 0) << "no arrival zone, no TV view";
  EXPECT_EQ(walk.areaChange, 0);
}

TEST_F(GatesTest, ATeleportPadSendsTheHeroBelowItsTwin) {
  auto pad = AddPlaced({.x = 500, .y = 800, .tip = 47, .id = 4, .Area = 1});
  // The pad's own template has id 4 as well, so the search must pass over the pad itself. The hero
  // arrives 15 below the twin's y, at 315.
  Add(ItemTemplates, {.x = 1500, .y = 300, .tip = 47, .id = 4, .Area = 1});
  Add(ItemTemplates, {.x = 700, .y = 300, .tip = 47, .id = 5, .Area = 1});  // another pair
  FallStartY = 100;
  HitUse = 1;
  ItemWalk walk = Run(*pad);
  EXPECT_FLOAT_EQ(HeroX, 1500);
  EXPECT_FLOAT_EQ(HeroY, 315);
  EXPECT_EQ(FallStartY, 4000) << "no fall damage from the jump";
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(walk.areaChange, 0) << "the twin lies in the same area";
  EXPECT_EQ(events_.TakeSounds(), std::vector<std::string>{"teleport"});
  EXPECT_EQ(CountKind(55), 5);

  // Drops the near twin and puts the pad's own template back beside one in area 2. The live pad is
  // untouched, and the same jump must now report an area change.
  ItemTemplates.Clear();
  Add(ItemTemplates, {.x = 500, .y = 800, .tip = 47, .id = 4, .Area = 1});
  Add(ItemTemplates, {.x = 3500, .y = 300, .tip = 47, .id = 4, .Area = 2});
  HeroX = 500;
  HeroY = 800;
  HitUse = 1;
  walk = Run(*pad);
  EXPECT_FLOAT_EQ(HeroX, 3500);
  EXPECT_EQ(walk.areaChange, 1);
}

TEST_F(GatesTest, AnAutomaticPadActsOnArrivalOnlyAndOnlyInItsLevel) {
  auto pad = AddPlaced({.x = 500, .y = 800, .tip = 48, .id = 6, .Area = 1});
  Add(ItemTemplates, {.x = 1500, .y = 300, .tip = 48, .id = 6, .Area = 2});
  // No press is set: arriving on the pad is enough.
  ItemWalk walk = Run(*pad);
  EXPECT_FLOAT_EQ(HeroX, 1500);
  EXPECT_EQ(OnAutoTeleport, 1);
  EXPECT_EQ(walk.onPad, 1);
  EXPECT_EQ(walk.areaChange, 1);

  // Back on the pad with OnAutoTeleport still 1 from the jump. That flag stops a hero who arrives
  // on the twin from being sent straight back.
  HeroX = 500;
  HeroY = 800;
  walk = Run(*pad);
  EXPECT_FLOAT_EQ(HeroX, 500) << "still on a pad since the last frame";
  EXPECT_EQ(walk.onPad, 1);

  OnAutoTeleport = 0;
  // The pad's hide holds the level it works in. The refusal in level 4 must not raise
  // OnAutoTeleport, or the walk after the change to level 3 would not jump either.
  pad->hide = 3;
  walk = Run(*pad);
  EXPECT_FLOAT_EQ(HeroX, 500) << "a pad of level 3 in level 4";
  Level = 3;
  walk = Run(*pad);
  EXPECT_FLOAT_EQ(HeroX, 1500);
}

// ---------------------------------------------------------------------------
// The shop
// ---------------------------------------------------------------------------

struct ShopCase {
  const char* what;
  int goods, gold;
  bool bought;
  int goldAfter, kind, id, idtip;  // what pops out
};

TEST_F(GatesTest, TheShopSellsForGoldAndRefusesWithoutEnough) {
  // Goods numbers are not always item kinds: 40 comes out as kind 39 with id 1, and 56 as kind 53
  // with id 3. Exactly enough gold suffices, as 5 for the extra life shows, and 99 less the coin's
  // price of 95 leaves 4.
  const ShopCase cases[] = {
      {"extra life with 4 gold", 11, 4, false, 4, 0, 0, 0},
      {"extra life with 5 gold", 11, 5, true, 0, 11, 0, 11},
      {"coin", 26, 99, true, 4, 26, 0, 26},
      {"key 1", 40, 1, true, 0, 39, 1, 39},
      {"script item 3", 56, 30, true, 5, 53, 3, 43},
      {"health", 33, 0, false, 0, 0, 0, 0},
  };
  for (const ShopCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetStartupState();
    SetUp();
    // Gives a refusal something to light up, and counts in the totals below: gold and shop make 2
    // live items, the goods sold a third.
    AddPlaced({.x = 100, .y = 300, .tip = ITEM_GOLD, .Area = 1});
    auto shop = AddPlaced({.x = 500, .y = 800, .tip = ITEM_SHOP, .Area = 1});
    shop->trig2 = c.goods;
    Gold = c.gold;
    HitUse = 1;
    UpdateItems();
    EXPECT_EQ(Gold, c.goldAfter);
    // Unlike a locked door, a shop that refuses leaves the press for later items.
    EXPECT_EQ(HitUse, c.bought ? 0 : 1);
    EXPECT_EQ(NeedHintShown, 1);
    EXPECT_EQ(NeedHintKind, 1);
    EXPECT_EQ(NeedHintValue, GetShopPrice(c.goods));
    EXPECT_EQ(shop->trig2, c.goods) << "ordinary goods are sold again and again";
    auto sounds = events_.TakeSounds();
    ASSERT_FALSE(sounds.empty());
    if (!c.bought) {
      EXPECT_EQ(sounds[0], "no");
      EXPECT_EQ(ItemList.Count(), 2);
      EXPECT_EQ(CountKind(25), 1) << "the gold of the area lights up";
      continue;
    }
    EXPECT_EQ(sounds[0], "change");
    ASSERT_EQ(ItemList.Count(), 3);
    const IType* goods = nullptr;
    // Runs to the end to keep the last item, since the goods are added behind the gold and the
    // shop.
    for (const auto& it : ItemList) goods = it.get();
    EXPECT_EQ(goods->tip, c.kind);
    EXPECT_EQ(goods->id, c.id);
    EXPECT_EQ(goods->idtip, c.idtip);
    EXPECT_FLOAT_EQ(goods->x, 500);
    EXPECT_EQ(CountKind(2), 25);
    bool priceShown = false;
    for (const auto& p : Particles())
      priceShown |= p->tip == 45 && p->text == "-" + std::to_string(GetShopPrice(c.goods)) + " " +
                                                   GetText(10, "text");
    EXPECT_TRUE(priceShown);
  }
}

TEST_F(GatesTest, AGreatTreasureIsSoldOnceAndItsShopStaysEmpty) {
  auto shop = AddPlaced({.x = 500, .y = 800, .tip = ITEM_SHOP, .Area = 1});
  shop->trig2 = ITEM_GREAT;
  // The template was made before the goods were set, so it gets them here; otherwise the check for
  // 0 below would pass without the sale having done anything.
  for (const auto& t : ItemTemplates) t->trig2 = ITEM_GREAT;
  Gold = 3;
  HitUse = 1;
  UpdateItems();
  EXPECT_EQ(Gold, 2);
  EXPECT_EQ(shop->trig2, 0);
  EXPECT_EQ(ItemTemplates.First()->trig2, 0) << "sold out for the rest of the level";
  HitUse = 1;
  UpdateItems();
  EXPECT_EQ(Gold, 2);
  EXPECT_EQ(HitUse, 1);
  EXPECT_EQ(NeedHintShown, 0) << "an empty shop asks for nothing";
}

// ---------------------------------------------------------------------------
// The demo world
// ---------------------------------------------------------------------------

class GatesDemoTest : public DemoLevelTest {
 protected:
  static void PressUse() { Tap(KeyUse); }
  // The template of the door of pair id in an area.
  static std::shared_ptr<RIType> Door(int id, int area) {
    // Tips 2 to 6 are the doors. Null when the pair has no door in that area, so callers assert
    // the result before using it.
    for (const auto& t : ItemTemplates)
      if (t->tip >= 2 && t->tip <= 6 && t->id == id && t->Area == area) return t;
    return nullptr;
  }
  // The hero put in front of a door, the area entered and settled.
  static void StandAt(const RIType& door) {
    // Position comes before EnterArea, which picks the area from where the hero stands. The 40
    // frames then let him come to rest before a key is pressed.
    HeroX = static_cast<float>(door.x);
    HeroY = static_cast<float>(door.y - 28);
    HeroSx = HeroSy = 0;
    EnterArea();
    Frames(40);
  }
  // Presses use and waits for the passage to end.
  static void GoThrough() {
    PressUse();
    // A refused press leaves HeroDoor at 0, so the loop ends at once and only the 20 frames below
    // pass; callers can use this on a locked door too.
    for (int i = 0; i < 300 && HeroDoor != 0; ++i) Frames(1);
    Frames(20);
  }
};

TEST_F(GatesDemoTest, TheMeadowDoorTakesTheHeroToTheCloverGarden) {
  HeroX = 1800;
  HeroY = 860;
  HeroSx = HeroSy = 0;
  EnterArea();
  ASSERT_EQ(CurrentArea, 1);
  Frames(40);
  ASSERT_NEAR(HeroX, 1800, 30);
  PressUse();
  // Stops in the frame the area changes, while the hero is still in the passage; the second loop
  // waits for him to step out before his position is checked.
  for (int i = 0; i < 200 && CurrentArea == 1; ++i) Frames(1);
  EXPECT_EQ(CurrentArea, 2);
  for (int i = 0; i < 120 && HeroDoor != 0; ++i) Frames(1);
  EXPECT_EQ(HeroDoor, 0);
  EXPECT_NEAR(HeroX, 300 - 1124, 30) << "out of the twin on the cliff";
  EXPECT_NEAR(HeroY, 307, 30);
}

TEST_F(GatesDemoTest, EveryDoorPairOfTheLevelLeadsToItsTwin) {
  struct Pair {
    // The pairs are tried from the side given in from; pair 2 is taken both ways, and pair 1 back
    // towards the meadow.
    int id, from, to;
  } pairs[] = {{1, 2, 1}, {2, 2, 3}, {2, 3, 2}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(std::to_string(p.id) + " from area " + std::to_string(p.from));
    auto from = Door(p.id, p.from), to = Door(p.id, p.to);
    ASSERT_TRUE(from && to);
    StandAt(*from);
    ASSERT_EQ(CurrentArea, p.from);
    GoThrough();
    EXPECT_EQ(CurrentArea, p.to);
    EXPECT_NEAR(HeroX, to->x, 30);
  }
}

TEST_F(GatesDemoTest, TheShedDoorIsLockedUntilTheHeroHasKeyZero) {
  auto shed = Door(3, 2), inside = Door(3, 4);
  ASSERT_TRUE(shed && inside);
  StandAt(*shed);
  HeroKeys[0] = 0;
  GoThrough();
  EXPECT_EQ(CurrentArea, 2) << "locked";
  EXPECT_EQ(NeedHintShown, 1);
  EXPECT_EQ(NeedHintKind, 2) << "the gray key icon";

  HeroKeys[0] = 1;
  GoThrough();
  EXPECT_EQ(CurrentArea, 2) << "the first press opens the lock";
  // The press that opened the lock did not start a passage, so a third call is needed to reach
  // area 4.
  GoThrough();
  EXPECT_EQ(CurrentArea, 4);
  EXPECT_NEAR(HeroX, inside->x, 30);
}

TEST_F(GatesDemoTest, TheExitGateLeadsToLevelTwo) {
  HeroX = 1960;
  HeroY = 860;
  HeroSx = HeroSy = 0;
  EnterArea();
  Fairy = 0;
  Frames(40);
  // The key is held rather than tapped, as the hero has to walk to the edge facing the gate. It is
  // released afterwards so it does not stay down for later tests.
  InjectKey(VK_RIGHT, true);
  for (int i = 0; i < 600 && Level == 1; ++i) Frames(1);
  InjectKey(VK_RIGHT, false);
  EXPECT_EQ(Level, 2);
}

}  // namespace
