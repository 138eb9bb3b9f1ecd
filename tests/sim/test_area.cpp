// Area entry: the area from the hero's x, the environment from the area's
// zones, the live objects rebuilt from the templates of that area only, and
// what a consumed template or a live change leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/event_log.h"
#include "support/records.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// Area 1 at x 0 (2048 wide), area 2 at x -1124 (1024 wide).
constexpr int kArea2X = -1124;

// Every test starts from reset globals with two area records and ends with the platform hooks put
// back. Tests place templates or zones, call EnterAt, and then read the live lists and globals.
class AreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartupState();
    RectImage = BoxImage(40, 40);
    SensorImage = BoxImage(2, 2);
    HeroBoxImage = BoxImage(26, 56);
    ScreenMode = "game";
    Add(AreaList, {.x = 0, .y = 100, .size = 2048, .n = 1});
    Add(AreaList, {.x = kArea2X, .y = 232, .size = 1024, .n = 2});
    saved = Hooks();
    // Each draw gives the middle of its range, so a test can repeat the same draw to work out the
    // expected value.
    SetRandomSourceForTest([] { return 0.5; });
  }
  void TearDown() override {
    SetRandomSourceForTest(nullptr);
    Hooks() = saved;
    ResetStartupState();
  }

  // The area is worked out from the hero's x, so the position has to be set before the entry. The
  // y matters where water or a vehicle is involved.
  static void EnterAt(float x, float y = 600) {
    HeroX = x;
    HeroY = y;
    EnterArea();
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> All(const TList<T>& list) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& p : list) out.push_back(p);
    return out;
  }
  // The kinds in list order, so one comparison checks which items were built and in what sequence.
  static std::vector<int> ItemKinds() {
    std::vector<int> out;
    for (const auto& i : ItemList) out.push_back(i->tip);
    return out;
  }

  PlatformHooks saved;
  EventLog events;
};

TEST_F(AreaTest, TheAreaNumberFollowsTheHerosX) {
  // Areas to the left begin 1124 apart: -51 is the first x of area 2, -1175 of area 3 and -2299 of
  // area 4. The fraction in -50.5 does not yet reach area 2.
  const std::pair<float, int> cases[] = {{500, 1},   {-50, 1},   {-50.5f, 1}, {-51, 2},
                                         {-1174, 2}, {-1175, 3}, {-2298, 3},  {-2299, 4}};
  for (const auto& [x, area] : cases) {
    SCOPED_TRACE(x);
    EnterAt(x);
    EXPECT_EQ(CurrentArea, area);
  }
}

TEST_F(AreaTest, TheAreaRecordGivesTheBoundsAndAMissingOneKeepsThem) {
  // Area 2's record has y 232 and size 1024, so the bottom is 232 + 768 = 1000 and the right edge
  // is -1124 + 1024 = -100.
  EnterAt(kArea2X + 300);
  EXPECT_EQ(LevelTop, 232);
  EXPECT_EQ(LevelBottom, 1000);
  EXPECT_EQ(LevelLeft, kArea2X);
  EXPECT_EQ(LevelRight, kArea2X + 1024);
  // The number still changes to 3, while the bounds stay those of area 2 from the entry before.
  EnterAt(-2000);  // area 3 has no record
  EXPECT_EQ(CurrentArea, 3);
  EXPECT_EQ(LevelLeft, kArea2X);
  EXPECT_EQ(LevelRight, kArea2X + 1024);
  EXPECT_EQ(events.back(), "area 3");
}

TEST_F(AreaTest, EnteringAreaTwoBuildsOnlyAreaTwosObjectsWithTheirFields) {
  // Two kinds get different hit points, so the 9 checked below can only come from the enemy's own
  // kind, 3.
  EnemyHp[2] = 6;
  EnemyHp[3] = 9;
  AddToArea(WallTemplates, {.tip = 1, .x = 300, .y = 900});
  AddToArea(WallTemplates,
            {.tip = 4, .x = kArea2X + 100, .y = 900, .pro = 2, .hide = 1, .name = "gate"});
  AddToArea(WallTemplates, {.tip = 5, .x = kArea2X + 164, .y = 900});
  AddToArea(BackTemplates, {.tip = 3, .x = 400, .y = 800});
  AddToArea(BackTemplates, {.tip = 6, .x = kArea2X + 50, .y = 700});
  AddToArea(ItemTemplates, {.x = 500, .y = 800, .tip = 26, .trig2 = 31});
  AddToArea(ItemTemplates,
            {.x = kArea2X + 200, .y = 850, .tip = 8, .trig2 = 27});    // a prize box holding a coin
  AddToArea(ItemTemplates, {.x = kArea2X + 260, .y = 850, .tip = 8});  // an empty prize box
  AddToArea(ItemTemplates, {.x = kArea2X + 320, .y = 850, .tip = 17, .trig2 = 53});  // spring box
  AddToArea(ItemTemplates, {.x = kArea2X + 380, .y = 850, .tip = 24, .trig2 = 30});  // bumper
  AddToArea(ItemTemplates,
            {.x = kArea2X + 440, .y = 850, .tip = 43, .id = 1, .trig2 = 34});  // shop
  AddToArea(ItemTemplates,
            {.x = kArea2X + 500, .y = 850, .tip = 27, .trig2 = 99});  // a coin keeps no content
  AddToArea(ItemTemplates, {.x = kArea2X + 560, .y = 880, .tip = 3, .id = 4, .trig2 = 12});  // door
  AddToArea(ItemTemplates, {.x = kArea2X + 620, .y = 880, .tip = 14});            // hiding place
  AddToArea(ItemTemplates, {.x = kArea2X + 680, .y = 880, .tip = 25, .id = 77});  // ball dispenser
  AddToArea(EnemyTemplates, {.x = 600, .y = 850, .tip = 2});
  AddToArea(EnemyTemplates, {.x = kArea2X + 700.9f, .y = 850.6f, .tip = 3, .hide = 1});
  // Leftovers of the area being left, all dropped.
  WallList.Append(std::make_shared<WType>());
  ItemList.Append(std::make_shared<IType>());
  EnemyList.Append(std::make_shared<EType>());
  BackList.Append(std::make_shared<BType>());
  ParticleList.Append(std::make_shared<PType>());

  EnterAt(kArea2X + 900);
  ASSERT_EQ(CurrentArea, 2);

  // The live lists keep the order of the templates, which is why the checks below can go by index.
  auto walls = All(WallList);
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0]->tip, 4);
  EXPECT_EQ(walls[0]->x, kArea2X + 100.0f);
  EXPECT_EQ(walls[0]->y, 900.0f);
  EXPECT_EQ(walls[0]->pro, 2);
  EXPECT_EQ(walls[0]->hide, 1);
  EXPECT_EQ(walls[0]->name, "gate");
  EXPECT_EQ(walls[0]->fall, 0.0f);
  EXPECT_EQ(walls[1]->tip, 5);

  auto backs = All(BackList);
  ASSERT_EQ(backs.size(), 1u);
  EXPECT_EQ(backs[0]->tip, 6);
  EXPECT_EQ(backs[0]->x, kArea2X + 50.0f);
  EXPECT_EQ(backs[0]->y, 700.0f);

  // Nine items in template order. Area 1's kind 26 is absent, and the 25 at the end is the ninth,
  // which matters for its id below.
  EXPECT_EQ(ItemKinds(), (std::vector<int>{8, 8, 17, 24, 43, 27, 3, 14, 25}));
  auto items = All(ItemList);
  // Right after the entry, the kind and whole-number position an item remembers agree with its
  // current ones.
  for (const auto& i : items) {
    EXPECT_EQ(i->idtip, i->tip);
    EXPECT_EQ(i->idx, Int(i->x));
    EXPECT_EQ(i->idy, Int(i->y));
  }
  EXPECT_EQ(items[0]->x, kArea2X + 200.0f);
  EXPECT_EQ(items[0]->trig2, 27);
  // A box with content starts closed, with trig 0; the empty one next to it starts with trig 1.
  EXPECT_EQ(items[0]->trig, 0);
  EXPECT_EQ(items[1]->trig2, 0);  // empty: shown open from the start
  EXPECT_EQ(items[1]->a, 9.0f);
  EXPECT_EQ(items[1]->trig, 1);
  EXPECT_EQ(items[2]->trig2, 53);
  EXPECT_EQ(items[2]->anim, 1);
  EXPECT_EQ(items[3]->trig2, 30);
  EXPECT_EQ(items[4]->trig2, 34);
  EXPECT_EQ(items[4]->id, 1);
  EXPECT_EQ(items[5]->trig2, 0);
  EXPECT_EQ(items[5]->anim, 1);
  EXPECT_EQ(items[6]->kind, "door");
  EXPECT_EQ(items[6]->id, 4);
  // The 12 in the door's template is dropped like the coin's 99, while its id 4 is kept.
  EXPECT_EQ(items[6]->trig2, 0);
  EXPECT_EQ(items[7]->kind, "hole");
  // The template's 77 is not used; the id is the item's place in the building order.
  EXPECT_EQ(items[8]->id, 9);  // the ninth item built in this entry

  auto enemies = All(EnemyList);
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies[0]->tip, 3);
  // The template's x is -1124 + 700.9 = -423.1. Cutting the fraction toward zero gives -423, which
  // is -1124 + 701; the positive y of 850.6 becomes 850.
  EXPECT_EQ(enemies[0]->x, kArea2X + 701.0f);  // truncated toward zero
  EXPECT_EQ(enemies[0]->y, 850.0f);
  EXPECT_EQ(enemies[0]->hp, 9);
  EXPECT_EQ(enemies[0]->hide, 1);

  EXPECT_EQ(events.back(), "area 2");
}

TEST_F(AreaTest, ReenteringRestoresTemplatesButNotConsumedOnesOrLiveChanges) {
  AddToArea(WallTemplates, {.tip = 4, .x = kArea2X + 100, .y = 900});
  // The pointer is kept so that the test can take this very template out of the list later.
  auto coin = AddToArea(ItemTemplates, {.x = kArea2X + 200, .y = 850, .tip = 26});
  AddToArea(ItemTemplates, {.x = kArea2X + 260, .y = 850, .tip = 8, .trig2 = 27});
  AddToArea(EnemyTemplates, {.x = kArea2X + 300, .y = 850, .tip = 1});
  EnterAt(kArea2X + 900);
  ASSERT_EQ(ItemList.Count(), 2);

  // Play: the coin is collected for good, the box opened, the wall moved,
  // the enemy killed (its template stays), a particle left behind.
  ItemTemplates.Remove(coin);
  // Only the live box is emptied. Its template still holds 27, which the next entry brings back.
  for (const auto& i : ItemList)
    if (i->tip == 8) i->trig2 = 0;
  WallList.First()->y = 40;
  EnemyList.Clear();
  ParticleList.Append(std::make_shared<PType>());

  EnterAt(kArea2X + 900);
  // The coin had lost its template and stays away. Everything else is rebuilt, even though the
  // hero enters the area he was already in.
  EXPECT_EQ(ItemKinds(), (std::vector<int>{8}));
  EXPECT_EQ(ItemList.First()->trig2, 27);
  EXPECT_EQ(WallList.First()->y, 900.0f);
  EXPECT_EQ(EnemyList.Count(), 1);
  EXPECT_EQ(ParticleList.Count(), 0);
  EXPECT_EQ(ItemTemplates.Count(), 1);
  EXPECT_EQ(WallTemplates.Count(), 1);
}

TEST_F(AreaTest, VehicleKindsNeverStayLiveItems) {
  const int x = kArea2X + 500;
  SetAt(VehicleImages, 3, 2, BoxImage(40, 40));
  AddToArea(ItemTemplates, {.x = x, .y = 800, .tip = 40, .id = 3});  // under the hero: boarded
  AddToArea(ItemTemplates,
            {.x = x + 300, .y = 800, .tip = 40, .id = 4});  // elsewhere: a parked vehicle
  AddToArea(ItemTemplates, {.x = x + 400, .y = 800, .tip = 41, .id = 5});
  AddToArea(ItemTemplates, {.x = x + 500, .y = 800, .tip = 26});
  // The hero stands 10 from the first vehicle in both directions, while the next one is 290 away.
  EnterAt(x + 10, 790);
  EXPECT_EQ(ItemKinds(), (std::vector<int>{26}));
  // The one under the hero is boarded; the others stay as particles.
  std::vector<std::vector<int>> particles;
  for (const auto& p : ParticleList) particles.push_back({p->tip, Int(p->x), Int(p->y), p->vid});
  // Kind 40 becomes a particle of kind 8 and kind 41 one of kind 10, each with its place and with
  // the item's id in vid. The boarded vehicle leaves no particle.
  EXPECT_EQ(particles,
            (std::vector<std::vector<int>>{{8, x + 300, 800, 4}, {10, x + 400, 800, 5}}));
}

TEST_F(AreaTest, TheHeroArrivesInAPuffUnlessHeStartsTheLevelOrIsHidden) {
  struct Case {
    int lastWay, heroHide, puffs;
  };
  // Any way other than 0 brings a puff, negative ones included. The last case has such a way too,
  // but the hidden state 3 suppresses it.
  const Case cases[] = {{1, 0, 1}, {2, 0, 1}, {-1, 0, 1}, {0, 0, 0}, {1, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "way " << c.lastWay << " state " << c.heroHide);
    LastWay = c.lastWay;
    HeroHide = c.heroHide;
    EnterAt(300);
    int puffs = 0;
    // Each comparison adds 0 or 1, so this counts the particles that match both values.
    for (const auto& p : ParticleList) puffs += p->tip == 0 && p->vid == 45;
    EXPECT_EQ(puffs, c.puffs);
  }
}

TEST_F(AreaTest, TheExitGateMarksTheExitAndFacesByItsHalf) {
  AddToArea(ItemTemplates,
            {.x = kArea2X + 900, .y = 880, .tip = 9, .id = 4});  // right half of area 2
  AddToArea(ItemTemplates,
            {.x = kArea2X + 100, .y = 881, .tip = 9, .id = 5});  // left half; the last gate wins
  EnterAt(kArea2X + 500);
  auto items = All(ItemList);
  ASSERT_EQ(items.size(), 2u);
  // The area's middle is 512 from its left edge: the gate at 900 lies to the right and gets 1, the
  // one at 100 to the left and gets 0.
  EXPECT_EQ(items[0]->a, 1.0f);
  EXPECT_EQ(items[1]->a, 0.0f);
  EXPECT_EQ(items[0]->trig, 0);
  // Each gate writes the exit point, so the second overwrites the first.
  EXPECT_EQ(ExitPointX, kArea2X + 100);
  EXPECT_EQ(ExitPointY, 881);
  EXPECT_EQ(DrawColorR, 255);

  // The same gates entered in this mode start with trig 1 and set another drawing colour.
  TvMode = 1;
  EnterAt(kArea2X + 500);
  EXPECT_EQ(ItemList.First()->trig, 1);
  EXPECT_EQ(DrawColorR, 155);
  EXPECT_EQ(DrawColorG, 200);
  EXPECT_EQ(DrawColorB, 255);

  // An area without a gate has no exit.
  EnterAt(500);
  // These resting values also show that the exit of the previous area was cleared.
  EXPECT_EQ(ExitPointX, 0);
  EXPECT_EQ(ExitPointY, 1500);
}

TEST_F(AreaTest, MapSignsOfVisitedStagesAreShown) {
  Worlds[0][1] = "Demo World";
  CurrentWorld = 0;
  EnsureWorldState();
  Sign::Create(0, 0, 3);
  AddVisitedStage(3);
  auto a = AddToArea(ItemTemplates, {.x = 300, .y = 800, .tip = 54, .id = 3});
  auto b = AddToArea(ItemTemplates, {.x = 400, .y = 800, .tip = 54, .id = 4});
  // Both templates are hidden before the entry, so a visible item can only come from the visited
  // stage, 3. The item with id 4 keeps its hiding.
  a->hide = 1;
  b->hide = 1;
  EnterAt(100);
  auto items = All(ItemList);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->hide, 0);
  EXPECT_EQ(items[1]->hide, 1);
}

TEST_F(AreaTest, TheAreasZonesSetTheEnvironmentOnEntry) {
  struct Case {
    // The pointer names the global that a zone kind sets, so one loop can check them all.
    int kind, id, y;
    int* global;
    int want;
  };
  // GoalsFor rests at -1, so an expected 0 does show a change. Kinds 32 and 37 set their flag to 1
  // although the id is 0, and kind 41 takes the water height from the zone's y, not its id.
  const Case intCases[] = {
      {14, 3, 0, &BackMode, 3},     {16, 2, 0, &QuestMode, 2},  {23, 1, 0, &FallFailsChallenge, 1},
      {26, 0, 0, &GoalsFor, 0},     {27, 0, 0, &GoalsFor, 0},   {32, 0, 0, &KeepTemplates, 1},
      {37, 0, 0, &WorldMapMode, 1}, {41, 20, 600, &Water, 600}, {41, 20, 600, &WaterLevel, 600},
      {42, 40, 0, &Rain, 40},       {43, 25, 0, &Snow, 25},
  };
  for (const Case& c : intCases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    ZoneList.Clear();
    auto here = AddToArea(ZoneList, {.tip = c.kind, .x = kArea2X + 500, .y = c.y, .id = c.id});
    // A zone of the same kind in area 1 with another id: if it were applied as well, the value or
    // its trig would give it away.
    auto elsewhere = AddToArea(ZoneList, {.tip = c.kind, .x = 500, .y = c.y, .id = c.id + 7});
    EnterAt(kArea2X + 900);
    EXPECT_EQ(*c.global, c.want);
    EXPECT_EQ(here->trig, 1);
    EXPECT_EQ(elsewhere->trig, 0);
  }
  struct RealCase {
    int kind, id;
    float* global;
    float want;
  };
  // Kinds 22 and 25 take the id as it is. Kinds 39, 40 and 41 use tenths, so 5 gives 0.5, -3 gives
  // -0.3 and 20 gives 2.0.
  const RealCase realCases[] = {
      {22, 3, &RoadDirection, 3.0f}, {25, 500, &RoadDistance, 500.0f}, {39, 5, &BackSx, 0.5f},
      {40, -3, &BackSy, -0.3f},      {41, 20, &WavePower, 2.0f},
  };
  for (const RealCase& c : realCases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    ZoneList.Clear();
    AddToArea(ZoneList, {.tip = c.kind, .x = kArea2X + 500, .y = 0, .id = c.id});
    EnterAt(kArea2X + 900);
    EXPECT_FLOAT_EQ(*c.global, c.want);
  }

  // The next entry, into an area without those zones, resets the environment.
  ZoneList.Clear();
  AddToArea(ZoneList, {.tip = 42, .x = kArea2X + 500, .y = 0, .id = 40});
  AddToArea(ZoneList, {.tip = 41, .x = kArea2X + 500, .y = 600, .id = 20});
  AddToArea(ZoneList, {.tip = 37, .x = kArea2X + 500, .y = 0});
  EnterAt(kArea2X + 900);
  EnterAt(300);
  // Area 1 has no zones here, so these are the resting values; a water height of 1500 stands for
  // no water.
  EXPECT_EQ(Rain, 0);
  EXPECT_EQ(Water, 1500);
  EXPECT_EQ(WaterLevel, 1500);
  EXPECT_EQ(WavePower, 0.0f);
  EXPECT_EQ(WorldMapMode, 0);
  EXPECT_EQ(GoalsFor, -1);
}

TEST_F(AreaTest, CountdownMusicGeneratorsAndMoverPointsOnEntry) {
  // The id is a time in seconds: 125 is 2 minutes and 5 seconds.
  auto countdown = AddToArea(ZoneList, {.tip = 12, .x = kArea2X + 100, .y = 0, .id = 125});
  AddToArea(ZoneList, {.tip = 13, .x = kArea2X + 200, .y = 0, .id = 4});
  AddToArea(ZoneList, {.tip = 13, .x = kArea2X + 300, .y = 0, .id = 6});  // the later one plays
  auto generator = AddToArea(ZoneList, {.tip = 18, .x = kArea2X + 400, .y = 0, .id = 2});
  auto point = AddToArea(ZoneList, {.tip = 31, .x = kArea2X + 500, .y = 0, .id = 1});
  point->on = 30;
  generator->time = 77;
  EnterAt(kArea2X + 900);
  EXPECT_EQ(CountdownMinutes, 2);
  EXPECT_EQ(CountdownSeconds, 5);
  // This equality needs the clock to stand still between the entry and the check.
  EXPECT_EQ(CountdownTick, TimeMs());
  std::vector<std::string> music;
  for (const auto& e : events)
    if (e.rfind("music ", 0) == 0) music.push_back(e);
  // Both zones start their track in list order, so the later one is what remains playing.
  EXPECT_EQ(music, (std::vector<std::string>{"music 4", "music 6"}));
  EXPECT_EQ(CurrentMusic, 6);
  // The old 77 is replaced by a fresh draw, which the fixed random source lets the test repeat.
  EXPECT_EQ(generator->time, RandomInt(1, 500));
  EXPECT_EQ(point->on, 0);
  EXPECT_EQ(countdown->trig, 1);

  ZoneList.Clear();
  AddToArea(ZoneList, {.tip = 19, .x = kArea2X + 100, .y = 0, .id = 59});
  EnterAt(kArea2X + 900);
  EXPECT_EQ(CountdownMinutes, 0);
  EXPECT_EQ(CountdownSeconds, 59);
}

TEST_F(AreaTest, OxygenIsResetUnlessTheHeroIsUnderWater) {
  AddToArea(ZoneList, {.tip = 41, .x = kArea2X + 500, .y = 600});
  Oxid = 50;
  EnterAt(kArea2X + 900, 600);  // at the surface counts as under water
  EXPECT_EQ(Oxid, 50);
  // One unit above the surface at 600 is enough to reset it.
  EnterAt(kArea2X + 900, 599);
  EXPECT_EQ(Oxid, 0);
  Oxid = 50;
  // The hero is deeper than 600 here, but the water of area 2 does not carry over.
  EnterAt(300, 900);  // no water in area 1
  EXPECT_EQ(Oxid, 0);
}

TEST_F(AreaTest, MoverZonesOfAnyAreaGroupTheObjectsTheyTouch) {
  AddToArea(WallTemplates, {.tip = 4, .x = kArea2X + 100, .y = 900});
  AddToArea(WallTemplates, {.tip = 4, .x = kArea2X + 300, .y = 900});
  AddToArea(ItemTemplates, {.x = kArea2X + 100, .y = 860, .tip = 26});
  AddToArea(EnemyTemplates, {.x = kArea2X + 300, .y = 860, .tip = 1});
  // Characters are not rebuilt on entry, so the object appended here is the one checked at the
  // end.
  auto subject = std::make_shared<SbType>();
  subject->x = kArea2X + 120;
  subject->y = 900;
  SubjectList.Append(subject);
  // Area-1 zones (by their own x) reaching into area 2's objects: a zone
  // joins what its point lies in, a later zone overrides an earlier one.
  auto z1 = AddToArea(ZoneList, {.tip = 33, .x = kArea2X + 110, .y = 900, .id = 3});
  // Set by hand: the zone lies among area 2's objects but belongs to area 1.
  z1->Area = 1;
  AddToArea(ZoneList, {.tip = 33, .x = kArea2X + 120, .y = 880, .id = 5});
  AddToArea(ZoneList, {.tip = 33,
                       .x = kArea2X + 300,
                       .y = 839,
                       .id = 6});  // 21 above the enemy: the edges just touch
  // The first wall and the character lie within reach of the first two zones and end with 5, the
  // later id. The third zone's 21 above the enemy is half of 40 plus half of 2, the heights of
  // RectImage and SensorImage.
  EnterAt(kArea2X + 900);
  auto walls = All(WallList);
  EXPECT_EQ(walls[0]->on_num, 5);
  // This wall is 61 below the third zone, out of its reach, so it joins no group.
  EXPECT_EQ(walls[1]->on_num, 0);
  EXPECT_EQ(ItemList.First()->on_num, 5);
  EXPECT_EQ(EnemyList.First()->on_num, 6);
  EXPECT_EQ(subject->on_num, 5);
}

TEST_F(AreaTest, WaitingCharactersWakeAndTheEntryResetsTheHerosFrame) {
  auto waiting = std::make_shared<SbType>();
  waiting->Hide = -1;
  auto inactive = std::make_shared<SbType>();
  inactive->Hide = 2;
  SubjectList.Append(waiting);
  SubjectList.Append(inactive);
  // Each global starts away from its resting value, so an entry that left one alone would show.
  HitUse = 1;
  AreaEnterDelay = 0;
  PointerResetFlag = 0;
  FallStartY = 200;
  HeroSx = 4;
  HeroNsx = 2;
  HeroChi = 100;
  Quake = 30;
  EnterAt(300);
  // Only the waiting state -1 is lifted; 2 stays as it was.
  EXPECT_EQ(waiting->Hide, 0);
  EXPECT_EQ(inactive->Hide, 2);
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(AreaEnterDelay, 15);
  EXPECT_EQ(PointerResetFlag, 1);
  // 4000 means that no fall is being measured, so the height of 200 from before the entry does not
  // count.
  EXPECT_EQ(FallStartY, 4000);
  EXPECT_EQ(HeroSx, 0.0f);
  EXPECT_EQ(HeroNsx, 0.0f);
  EXPECT_EQ(HeroChi, 0);
  EXPECT_EQ(Quake, 0);
}

TEST_F(AreaTest, AnEntryEndsAPendingTransitionsKind) {
  for (int kind : {-1, 2, -2}) {
    SCOPED_TRACE(kind);
    TransitionPending = 1;
    TransitionKind = kind;
    EnterAt(kArea2X + 900);  // a door or a reload, the same
    EXPECT_EQ(TransitionKind, 0);
    // The entry clears the kind but leaves the pending mark standing.
    EXPECT_EQ(TransitionPending, 1);
  }
}

// A leader's step carries over to the next frame, but not across an entry:
// the leader of the old area is gone, so a follower of the new one starts still.
TEST_F(AreaTest, ALoneFollowerStandsStillInItsFirstFrameAfterAnEntry) {
  EnterAt(300);
  LeaveALeaderStep(400, 600);
  EnterAt(kArea2X + 900);
  auto follower = LoneFollower(kArea2X + 500, 600);
  UpdateEnemies();
  EXPECT_FLOAT_EQ(follower->x, kArea2X + 500);
  EXPECT_FLOAT_EQ(follower->y, 600);
}

// A "know" script that teleports the hero enters an area from inside the
// script; that entry must not start the script again.
TEST_F(AreaTest, AnEntryFromInsideTheKnowScriptDoesNotRunItAgain) {
  EnterAt(300);
  EXPECT_EQ(KnowScriptActive, 0);  // the guard is released after the script
  KnowScriptActive = 1;            // as inside the script
  EnterAt(kArea2X + 900);
  EXPECT_EQ(CurrentArea, 2);       // the inner entry still does its work
  EXPECT_EQ(KnowScriptActive, 1);  // and leaves the outer run's guard alone
  // The inner entry does not release a guard it did not take, so the test does it.
  KnowScriptActive = 0;
}

}  // namespace
