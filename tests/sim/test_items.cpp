// Items: the pick-ups with their counters, sounds and templates, the TV view,
// popped items, cups and keys with ids from the data, the walk when the list
// changes under it, and the discovery of hidden things.
#include <algorithm>
#include <climits>
#include <functional>
#include <map>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/helpers.h"
#include "core/records.h"
#include "core/state_dump.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// Exercises UpdateItems, SpawnItem and DiscoverHidden on the global game state. The fixture stands
// the hero at (500, 800) in area 1, so an item placed at that point is touched by the next
// UpdateItems. AddPlaced gives an item in ItemList and its template in ItemTemplates, and the
// tests watch both lists, because an item can leave the first while its template stays in the
// second. Results are read from the counters, the particles and the sounds recorded by events_.
// Tests that loop over cases call SetUp again, so that each case starts from the same state.
class ItemsTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    HeroBoxImage = BoxImage(26, 56);
    RectImage = BoxImage(40, 40);
    BigBoxImage = BoxImage(100, 100);
    SensorImage = BoxImage(2, 2);
    SetAt(ImageLib, 1, 1, BoxImage(64, 64));
    SetAt(ItemFrames, 26, 8);
    SetAt(ItemFrames, 31, 5);
    HeroX = 500;
    HeroY = 800;
    HeroHp = 50;
    Life = 3;
    CurrentArea = 1;
    Level = 4;
    ScreenMode = "game";
  }

  // The kinds are held in a local so that begin and end belong to one container. A kind with no
  // particles counts as 0.
  static int CountKind(int kind) {
    auto kinds = ParticleKinds();
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
  }
};

// ---------------------------------------------------------------------------
// The pick-ups
// ---------------------------------------------------------------------------

struct PickUpCase {
  const char* what;
  int kind;
  // Picks the key or the cup: the key cases use id 1 and read HeroKeys[1], the cup cases use id 7
  // and read Cup[7].
  int id;
  int tv;
  // Reads the counter afresh on each call, so that one case can sample it before and after the
  // walk.
  std::function<int()> counter;
  int gain;
  const char* sound;  // "" = none
  int sparkles;
  // Whether the template outlives the pick-up. The item itself leaves ItemList in either case.
  bool templateKept;
};

TEST_F(ItemsTest, EachPickUpCountsSoundsSparklesAndKeepsOrConsumesItsTemplate) {
  auto treasure = [] { return Treasure; };
  auto hp = [] { return HeroHp; };
  auto life = [] { return Life; };
  auto ticket = [] { return Ticket; };
  auto great = [] { return Great; };
  auto gold = [] { return Gold; };
  auto key1 = [] { return HeroKeys[1]; };
  // Negated because a quest item lowers Fairy: going from 0 to -1 reads as a gain of 1, like the
  // other counters.
  auto fairy = [] { return -Fairy; };
  auto cup7 = [] { return Cup[7]; };
  // Every TV view case keeps its template, sound and sparkles. The counters differ: coins, fruit,
  // lives, tickets, great treasures and keys stay as they were, while gold, quest items and cups
  // count there too.
  const PickUpCase cases[] = {
      {"coin", 26, 0, 0, treasure, 1, "coin", 7, false},
      {"coin in the TV view", 26, 0, 1, treasure, 0, "coin", 7, true},
      {"another coin kind", 30, 0, 0, treasure, 1, "coin", 7, false},
      {"fruit", 31, 0, 0, hp, 2, "unball", 7, false},
      {"the largest fruit", 35, 0, 0, hp, 15, "unball", 7, false},
      {"fruit in the TV view", 33, 0, 1, hp, 0, "unball", 7, true},
      {"extra life", 11, 0, 0, life, 1, "1 up", 17, false},
      {"extra life in the TV view", 11, 0, 1, life, 0, "1 up", 17, true},
      {"ticket", 12, 0, 0, ticket, 1, "win 2", 17, false},
      {"ticket in the TV view", 12, 0, 1, ticket, 0, "win 2", 17, true},
      {"great treasure", 36, 0, 0, great, 1, "fairy", 15, false},
      {"great treasure in the TV view", 36, 0, 1, great, 0, "fairy", 15, true},
      {"gold", 37, 0, 0, gold, 1, "coin 2", 15, false},
      {"gold counts in the TV view", 37, 0, 1, gold, 1, "coin 2", 15, true},
      {"key", 39, 1, 0, key1, 1, "key", 15, false},
      {"key in the TV view", 39, 1, 1, key1, 0, "key", 15, true},
      {"quest item", 7, 0, 0, fairy, 1, "", 15, false},
      {"quest item in the TV view", 7, 0, 1, fairy, 1, "", 15, true},
      {"cup", 10, 7, 0, cup7, 1, "logo", 45, false},
      {"cup in the TV view", 10, 7, 1, cup7, 1, "logo", 45, true},
  };
  for (const PickUpCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a fresh state the templates and sparkles of the case before would add to the counts
    // checked below.
    SetUp();
    AddPlaced({.x = 500, .y = 800, .tip = c.kind, .id = c.id, .Area = 1});
    AddPlaced({.x = 900, .y = 800, .tip = 26, .Area = 1});  // out of reach
    TvMode = c.tv;
    // Only the difference is checked, since some counters do not start at 0: HeroHp is 50 and Life
    // is 3.
    int before = c.counter();
    // Empties the record, so that the list taken after the walk holds the sounds of UpdateItems
    // alone.
    events_.TakeSounds();
    UpdateItems();
    EXPECT_EQ(c.counter() - before, c.gain);
    std::vector<std::string> sounds = events_.TakeSounds();
    EXPECT_EQ(sounds, c.sound[0] ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    EXPECT_EQ(CountKind(2), c.sparkles);
    // The coin at x 900 is the one left. It shows that the walk removes what is touched and
    // nothing else.
    EXPECT_EQ(ItemList.Count(), 1);
    EXPECT_EQ(ItemTemplates.Count(), c.templateKept ? 2 : 1);
    // Templates keep the order in which they were placed: the first is at x 500 while the item's
    // own is kept, and at x 900 once it is consumed.
    EXPECT_EQ(ItemTemplates.First()->x == 500, c.templateKept);
  }
}

TEST_F(ItemsTest, ScoresAndFloatingTextsOfThePickUps) {
  struct ScoreCase {
    int kind;
    // Fixes the random part of the score. For a coin 0.0 gives 500, 0.5 gives 1500 and 0.999 gives
    // 2500, the middle and both ends of its range.
    double fraction;
    int score;
    const char* text;  // the floating text; null for none
    int line;          // its line of the set "text", 0 when shown as built
  };
  const ScoreCase cases[] = {
      {26, 0.0, 500, nullptr, 0},       {26, 0.999, 2500, nullptr, 0},
      {26, 0.5, 1500, nullptr, 0},      {31, 0.0, 500, "+2%", 0},
      {32, 0.0, 500, "+5%", 0},         {34, 0.0, 500, "+15%", 0},
      {35, 0.999, 2500, "+20%", 0},     {11, 0.0, 1000, "line 5", 5},
      {12, 0.0, 1000, "line 6", 6},     {36, 0.0, 50000, "line 9", 9},
      {37, 0.0, 5000, "+1 line 10", 0}, {39, 0.0, 25000, "line 11", 11},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.kind);
    SetUp();
    auto texts = std::make_shared<TXType>();
    texts->name = "text";
    for (int n = 1; n <= 30; ++n) texts->mass[n] = "line " + std::to_string(n);
    TextSections.Append(texts);
    SetRandomFraction(c.fraction);
    AddPlaced({.x = 500, .y = 800, .tip = c.kind, .Area = 1});
    UpdateItems();
    EXPECT_EQ(Score, c.score);
    std::vector<std::shared_ptr<PType>> shown;
    for (const auto& p : Particles())
      if (p->tip == 45) shown.push_back(p);
    // Coins score without a floating text, so there is nothing further to compare for them.
    if (!c.text) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    // Has to stop the test on failure, because the next lines index shown[0].
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text, c.text);
    // vid carries the number of the text line, or 0 when the text was put together at the pick-up.
    EXPECT_EQ(shown[0]->vid, c.line);
  }
}

TEST_F(ItemsTest, GreatTreasureBecomesASecretOfTheLevelAndCountsInTheStatistics) {
  Worlds[0][1] = "Meadow Isle";
  CurrentWorld = 0;
  EnsureWorldState();
  AddPlaced({.x = 500, .y = 800, .tip = 36, .Area = 1});
  UpdateItems();
  // The secret is filed under the current level, which SetUp made 4.
  EXPECT_EQ(IsSecretTaken(4), 1);
  EXPECT_EQ(ProfileStats[4], 1);
  // Three kinds are taken in one walk, and each must raise its own statistic by exactly one.
  AddPlaced({.x = 500, .y = 800, .tip = 37, .Area = 1});
  AddPlaced({.x = 500, .y = 800, .tip = 39, .id = 2, .Area = 1});
  AddPlaced({.x = 500, .y = 800, .tip = 26, .Area = 1});
  UpdateItems();
  EXPECT_EQ(ProfileStats[5], 1);
  EXPECT_EQ(ProfileStats[6], 1);
  EXPECT_EQ(ProfileStats[7], 1);
}

TEST_F(ItemsTest, GoldShowsItsAmountButAddsOne) {
  // The id is the amount shown. Gold still rises by 1, and an id of 0 shows "+1", as the score
  // cases above expect.
  AddPlaced({.x = 500, .y = 800, .tip = 37, .id = 5, .Area = 1});
  UpdateItems();
  EXPECT_EQ(Gold, 1);
  ASSERT_EQ(CountKind(45), 1);
  // Index 0 relies on the text being added before the sparkles. Nothing follows the blank because
  // no text set is loaded here.
  EXPECT_EQ(Particles()[0]->text, "+5 ");
}

TEST_F(ItemsTest, AKeyAlreadyHeldStaysExceptInTheTvView) {
  // With the key already held the touch does nothing: the item stays, without score or particles.
  HeroKeys[1] = 1;
  AddPlaced({.x = 500, .y = 800, .tip = 39, .id = 1, .Area = 1});
  UpdateItems();
  EXPECT_EQ(ItemList.Count(), 1);
  EXPECT_EQ(Score, 0);
  EXPECT_TRUE(ParticleList.IsEmpty());
  // The same touch in the TV view does remove the item, yet gives no score and leaves the template
  // for the real visit.
  TvMode = 1;
  UpdateItems();
  EXPECT_EQ(ItemList.Count(), 0);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(ItemTemplates.Count(), 1);
}

TEST_F(ItemsTest, KeepTemplatesBringsEveryCollectedItemBack) {
  // Outside the TV view these three kinds would consume their templates. With this flag the items
  // still leave ItemList, but all three templates remain.
  KeepTemplates = 1;
  AddPlaced({.x = 500, .y = 800, .tip = 26, .Area = 1});
  AddPlaced({.x = 500, .y = 800, .tip = 37, .Area = 1});
  AddPlaced({.x = 500, .y = 800, .tip = 11, .Area = 1});
  UpdateItems();
  EXPECT_EQ(ItemList.Count(), 0);
  EXPECT_EQ(ItemTemplates.Count(), 3);
}

TEST_F(ItemsTest, HiddenItemsActAndInactiveOnesAreSkipped) {
  // hide is set on the placed item, not on its template. A value of 1 still lets the coin be
  // taken, while 2 makes the walk pass over it.
  AddPlaced({.x = 500, .y = 800, .tip = 26, .Area = 1})->hide = 1;
  AddPlaced({.x = 500, .y = 800, .tip = 26, .Area = 1})->hide = 2;
  UpdateItems();
  EXPECT_EQ(Treasure, 1);
  EXPECT_EQ(ItemList.Count(), 1);
  EXPECT_EQ(ItemList.First()->hide, 2);
}

// ---------------------------------------------------------------------------
// Coins of a quest and the counter limits of the frame
// ---------------------------------------------------------------------------

TEST_F(ItemsTest, CoinQuestCountsOwnCoinsOfAreaOneAndAnnouncesTheExitEachTime) {
  QuestMode = 1;
  // Two coins are left to find: the first brings this to 1 without an announcement, the second to
  // 0 with one.
  Fairy = 2;
  ExitPointX = 1900;
  ExitPointY = 880;
  AddPlaced({.x = 500, .y = 800, .tip = 26, .Area = 1});
  UpdateItems();
  EXPECT_EQ(Fairy, 1);
  EXPECT_EQ(CountKind(25), 0);

  PassCooldowns();
  events_.TakeSounds();
  AddPlaced({.x = 500, .y = 800, .tip = 27, .Area = 1});
  UpdateItems();
  // A coin of kind 27 counts for the quest just as kind 26 does.
  EXPECT_EQ(Fairy, 0);
  EXPECT_EQ(CountKind(25), 1);
  // The order matters: the announcement of the exit sounds before the coin itself.
  EXPECT_EQ(events_.TakeSounds(), (std::vector<std::string>{"enter", "coin"}));

  // A coin that came out of a prize box does not count but announces again.
  PassCooldowns();
  auto popped = AddPlaced({.x = 500, .y = 800, .tip = 26, .Area = 1});
  // The mark that SpawnItem gives to what pops out of a box of kind 8. If this coin counted, Fairy
  // would drop to -1.
  popped->idtip = 8;
  UpdateItems();
  EXPECT_EQ(Fairy, 0);
  EXPECT_EQ(CountKind(25), 2);

  // Outside area 1 nothing of the quest happens.
  CurrentArea = 2;
  // One coin short on purpose: if the quest were active here, this pick-up would reach 0 and
  // announce the exit.
  Fairy = 1;
  AddPlaced({.x = 500, .y = 800, .tip = 26, .Area = 1});
  UpdateItems();
  EXPECT_EQ(Fairy, 1);
  EXPECT_EQ(CountKind(25), 2);
}

TEST_F(ItemsTest, TheHundredthCoinOfTheFrameGivesALife) {
  Treasure = 99;
  AddPlaced({.x = 500, .y = 800, .tip = 26, .Area = 1});
  UpdateItems();
  // The exchange happens here and not in UpdateItems: 99 + 1 makes 100 coins, which become 0 coins
  // and a fourth life.
  ClampCounters();
  EXPECT_EQ(Treasure, 0);
  EXPECT_EQ(Life, 4);
  EXPECT_EQ(events_.TakeSounds(), (std::vector<std::string>{"coin", "1 up"}));
}

TEST_F(ItemsTest, TheItemsRestDuringTheFramesAfterAnAreaEntry) {
  AddPlaced({.x = 500, .y = 800, .tip = 26, .Area = 1});
  // Two frames pass without the items being walked, so the coin is taken on the third.
  AreaEnterDelay = 2;
  // The hero falls with nothing under him and is clamped to the area: give
  // the area its bounds and put him back on the coin each frame.
  LevelLeft = 0;
  LevelRight = 1024;
  auto frame = [] {
    HeroX = 500;
    HeroY = 800;
    RunGameFrame();
  };
  frame();
  frame();
  EXPECT_EQ(Treasure, 0);
  frame();
  EXPECT_EQ(Treasure, 1);
}

// ---------------------------------------------------------------------------
// Items made at run time
// ---------------------------------------------------------------------------

TEST_F(ItemsTest, APoppedCoinRisesUntouchableThenFallsAndEmptiesItsContainer) {
  auto box = std::make_shared<RIType>();
  box->tip = 8;
  box->x = 500;
  box->y = 800;
  box->trig2 = 26;
  ItemTemplates.Append(box);
  // The arguments are kind, position, kind of the container, id and the two speeds. The box
  // template above matches this call in place and kind, which is how the coin finds what to empty.
  SpawnItem(26, 500, 800, 8, 0, 0, 0);
  auto coin = ItemList.First();
  EXPECT_EQ(coin->idtip, 8);
  EXPECT_EQ(coin->num, 1);
  // The vertical speed, negative while rising. It gains 1 a frame, so from -21 it reaches 0 after
  // 21 frames.
  EXPECT_EQ(coin->trig, -21);
  EXPECT_GE(coin->a, 0.0f);
  EXPECT_LT(coin->a, 7.0f);
  int frames = 0;
  // The limit of 100 ends the test should the coin never be taken.
  while (!ItemList.IsEmpty() && frames < 100) {
    HeroX = coin->x;  // the hero follows it
    HeroY = coin->y;
    // The hero stands on the coin in each frame, so only its rise can be holding back the pick-up.
    if (coin->trig < -1) {
      EXPECT_EQ(Treasure, 0);
    }
    UpdateItems();
    ++frames;
  }
  // Taken on the frame its speed reaches 0, the top of its rise.
  EXPECT_EQ(frames, 21);
  EXPECT_EQ(Treasure, 1);
  // Taking the coin empties the box by clearing its contents, but the template of the box itself
  // stays.
  EXPECT_EQ(box->trig2, 0);
  EXPECT_EQ(ItemTemplates.Count(), 1);
}

TEST_F(ItemsTest, PoppedItemsLandOnAWallAndAreLostBelowTheLevelExceptCups) {
  Add(WallList, {.tip = 1, .x = 300, .y = 900});  // a 64 x 64 block, its top at 868
  SpawnItem(37, 300, 700, 8, 0, 0, 0);
  auto gold = ItemList.First();
  for (int i = 0; i < 400; ++i) UpdateItems();
  // num is 1 while an item moves by itself and drops to 0 once it has landed.
  EXPECT_EQ(gold->num, 0);
  EXPECT_TRUE(ItemList.Contains(gold.get()));
  float rest = gold->y;
  // The resting place is a range, not a number: the item's centre must lie above the top of the
  // wall, 868, by less than 68.
  EXPECT_GT(rest, 800.0f);
  EXPECT_LT(rest, 868.0f);

  ItemList.Clear();
  // Nothing lies under these three, and they start far enough from the hero not to be picked up.
  SpawnItem(26, 700, 950, 8, 0, 0, 0);
  SpawnItem(10, 760, 950, 8, 3, 0, 0);
  ItemList.Last()->num = 1;  // a cup made at run time stands still; this one falls
  SpawnItem(53, 820, 950, 8, 2, 0, 0);
  auto box = std::make_shared<RIType>();
  box->tip = 8;
  box->x = 820;
  box->y = 950;
  box->trig2 = 55;
  ItemTemplates.Append(box);
  for (int i = 0; i < 200; ++i) UpdateItems();
  ASSERT_EQ(ItemList.Count(), 1);
  EXPECT_EQ(ItemList.First()->tip, 10);
  // The cup was not held up by anything: it fell on past 1000 and was still kept in the list.
  EXPECT_GT(ItemList.First()->y, 1000.0f);
  // The script item that fell out emptied its container.
  EXPECT_EQ(box->trig2, 0);
  EXPECT_EQ(Treasure, 0);
}

TEST_F(ItemsTest, SpawnItemSetsTheStartOfEachKind) {
  SpawnItem(11, 10, 20, 0, 0, 0, 0);
  SpawnItem(50, 10, 20, 0, 4, 8, -3);
  SpawnItem(2, 10, 20, 0, 1, 0, 0);
  SpawnItem(39, 10, 20, 43, 2, 0, 0);
  std::vector<std::shared_ptr<IType>> items;
  for (const auto& i : ItemList) items.push_back(i);
  ASSERT_EQ(items.size(), 4u);
  // A container kind of 0 is replaced by the item's own kind, here 11.
  EXPECT_EQ(items[0]->idtip, 11);
  EXPECT_EQ(items[0]->trig, -21);
  EXPECT_EQ(items[0]->a, 0.0f);
  // An item given its own speeds takes them as they are and has num 0, unlike the popped coin
  // above.
  EXPECT_EQ(items[1]->sx, 8.0f);
  EXPECT_EQ(items[1]->sy, -3.0f);
  EXPECT_EQ(items[1]->num, 0);
  EXPECT_EQ(items[1]->id, 4);
  EXPECT_EQ(items[2]->num, 0);
  EXPECT_EQ(items[2]->anim, 0);
  EXPECT_EQ(items[3]->idtip, 43);
  // Goods of a shop remember the point where they were made.
  EXPECT_EQ(items[3]->idx, 10);
  EXPECT_EQ(items[3]->idy, 20);
  EXPECT_LT(items[3]->a, 7.0f);
}

TEST_F(ItemsTest, ShopGoodsNeverTouchATemplate) {
  auto shop = std::make_shared<RIType>();
  shop->tip = 43;
  shop->x = 500;
  shop->y = 800;
  shop->trig2 = 39;
  ItemTemplates.Append(shop);
  // The key carries the kind of the shop as its origin and lies on the same spot, so a search by
  // place would find the shop. AddPlaced adds a template for the key as well, which makes two.
  AddPlaced({.x = 500, .y = 800, .tip = 39, .Area = 1})->idtip = 43;
  UpdateItems();
  EXPECT_EQ(HeroKeys[0], 1);
  EXPECT_EQ(ItemTemplates.Count(), 2);
  EXPECT_EQ(shop->trig2, 39);
}

// ---------------------------------------------------------------------------
// Ids from the data index tables only inside them
// ---------------------------------------------------------------------------

// Every number and text of the game state and every list length, by name.
struct Snapshot : GameStateVisitor {
  // Sorted by name, so the names that ChangedNames returns come out in alphabetical order, and the
  // expected lists must be written that way.
  std::map<std::string, std::string> values;
  void Int(const char* n, int& v) override { values[n] = std::to_string(v); }
  // Text with six decimals: a smaller change goes unnoticed.
  void Float(const char* n, float& v) override { values[n] = std::to_string(v); }
  void Text(const char* n, std::string& v) override { values[n] = v; }
  // The whole array becomes one string, {0, 1, 0} giving "0,1,0,", so a write to any element
  // changes the value under its name.
  void Ints(const char* n, std::span<int> v) override {
    std::string s;
    for (int i : v) s += std::to_string(i) + ",";
    values[n] = s;
  }
  void Texts(const char* n, std::span<std::string> v) override {
    std::string s;
    for (const auto& t : v) s += t + "|";
    values[n] = s;
  }
  // Only the length is kept, so swapping one entry for another does not show as a change.
  void ListLength(const char* n, int count) override { values[n] = std::to_string(count); }
};

std::map<std::string, std::string> TakeSnapshot() {
  Snapshot s;
  VisitGameState(s);
  return s.values;
}

// Walks the names of a, and at() throws if b lacks one. Both maps should therefore come from
// TakeSnapshot.
std::vector<std::string> ChangedNames(const std::map<std::string, std::string>& a,
                                      const std::map<std::string, std::string>& b) {
  std::vector<std::string> out;
  for (const auto& [name, value] : a)
    if (b.at(name) != value) out.push_back(name);
  return out;
}

TEST_F(ItemsTest, CupsAndKeysWithIdsOutsideTheirTablesWriteNothingOutside) {
  // -1 and 26 lie just outside the cup table, whose last id is 25. The extremes would expose an
  // overflow in index arithmetic.
  for (int id : {-1, 26, 1000, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(id);
    SetUp();
    AddPlaced({.x = 500, .y = 800, .tip = 10, .id = id, .Area = 1});
    auto before = TakeSnapshot();
    UpdateItems();
    auto changed = ChangedNames(before, TakeSnapshot());
    // The cup scripts run again after the pick-up: the skills go back to
    // their defaults (MichJump and MichSpeed start at 0 here).
    EXPECT_EQ(changed, (std::vector<std::string>{"ItemList", "ItemTemplates", "LastCupId",
                                                 "LogoClock", "MichJump", "MichSpeed",
                                                 "ParticleList", "ScreenMode", "SfxTime"}));
    // The id is stored as it came, even though it names no cup.
    EXPECT_EQ(LastCupId, id);
    EXPECT_EQ(ScreenMode, "wind");
    EXPECT_EQ(std::count(Cup.begin(), Cup.end(), 1), 0);

    SetUp();
    AddPlaced({.x = 500, .y = 800, .tip = 39, .id = id, .Area = 1});
    before = TakeSnapshot();
    UpdateItems();
    changed = ChangedNames(before, TakeSnapshot());
    // The key is still picked up and scored. What must be absent from this list is HeroKeys.
    EXPECT_EQ(changed, (std::vector<std::string>{"ItemList", "ItemTemplates", "ParticleList",
                                                 "ProfileStats", "Score", "SfxTime"}));
    EXPECT_EQ(HeroKeys, (std::array<int, 3>{0, 0, 0}));
  }
  SetUp();
  // The counterpart: the last id inside the table does write its cup.
  AddPlaced({.x = 500, .y = 800, .tip = 10, .id = 25, .Area = 1});
  UpdateItems();
  EXPECT_EQ(Cup[25], 1);
  EXPECT_EQ(LastCupId, 25);
}

// ---------------------------------------------------------------------------
// The walk while the list changes under it
// ---------------------------------------------------------------------------

TEST_F(ItemsTest, AnItemTakenWhileAScriptEmptiesTheListEndsTheWalkSafely) {
  // When the first coin sounds, "a script" empties the list and makes a new
  // coin, as a level command would in the middle of the walk.
  bool done = false;
  events_.OnEach([&](const std::string& e) {
    // Acts on the first coin sound alone, so a later one could not empty the list again.
    if (e != "sfx coin" || done) return;
    done = true;
    ItemList.Clear();
    SpawnItem(26, 500, 800, 0, 0, 0, 0);
  });
  // Holds the record alive after the list is cleared, so that it can be read below.
  auto first = AddPlaced({.x = 500, .y = 800, .tip = 26, .Area = 1});
  AddPlaced({.x = 500, .y = 800, .tip = 27, .Area = 1});
  AddPlaced({.x = 500, .y = 800, .tip = 37, .Area = 1});
  UpdateItems();
  // The first coin counted in full; the rest of the walk ended with the list.
  EXPECT_EQ(Treasure, 1);
  EXPECT_EQ(Gold, 0);
  // Only the template of the counted coin is gone. Clearing the list did not touch those of the
  // other two.
  EXPECT_EQ(ItemTemplates.Count(), 2);
  EXPECT_EQ(first->tip, 26);  // still a valid record
  // The coin made afterwards waits for the next walk.
  ASSERT_EQ(ItemList.Count(), 1);
  EXPECT_EQ(ItemList.First()->trig, -21);
}

TEST_F(ItemsTest, AnItemRemovedByAnEarlierOneIsSkippedAndTheVisitedOneMayGo) {
  // Declared before the callback, which captures it by reference. It is filled in below, before
  // the walk that fires the callback.
  std::shared_ptr<IType> second;
  events_.OnEach([&](const std::string& e) {
    if (e == "sfx coin") ItemList.Remove(second);
  });
  AddPlaced({.x = 500, .y = 800, .tip = 26, .Area = 1});
  second = AddPlaced({.x = 500, .y = 800, .tip = 37, .Area = 1});
  AddPlaced({.x = 500, .y = 800, .tip = 11, .Area = 1});
  UpdateItems();
  EXPECT_EQ(Treasure, 1);
  EXPECT_EQ(Gold, 0);
  // The extra life stands after the removed item, so reaching 4 shows that the walk went on past
  // the gap.
  EXPECT_EQ(Life, 4);
  EXPECT_TRUE(ItemList.IsEmpty());
}

// ---------------------------------------------------------------------------
// Items that start scripts
// ---------------------------------------------------------------------------

TEST_F(ItemsTest, TriggerLatchesWhileTouchedAndOnlyWhileVisible) {
  auto trigger = AddPlaced({.x = 500, .y = 800, .tip = 52, .Area = 1});
  trigger->name = "door-talk";
  UpdateItems();
  EXPECT_EQ(trigger->trig, 1);
  UpdateItems();
  // A second frame of contact leaves the latch set; only moving away releases it.
  EXPECT_EQ(trigger->trig, 1);
  HeroX = 900;
  UpdateItems();
  EXPECT_EQ(trigger->trig, 0);
  // Hiding stops a trigger, whereas a coin with the same value can still be taken.
  trigger->hide = 1;
  HeroX = 500;
  UpdateItems();
  EXPECT_EQ(trigger->trig, 0);
  EXPECT_EQ(ItemList.Count(), 1);
}

TEST_F(ItemsTest, ScriptItemRunsOncePerContactOrOnAUsePressThatItConsumes) {
  auto onTouch = AddPlaced({.x = 500, .y = 800, .tip = 53, .id = 3, .Area = 1});
  HitUse = 1;
  UpdateItems();
  // This kind latches in trig2, not in trig as the trigger above does.
  EXPECT_EQ(onTouch->trig2, 1);
  EXPECT_EQ(HitUse, 1);  // not its press
  HeroX = 900;
  UpdateItems();
  EXPECT_EQ(onTouch->trig2, 0);

  ItemList.Clear();
  // Makes the script item with id 4 wait for the use key instead of starting on contact.
  SetAt(SuperItemNeedsUse, 4, 1);
  auto onUse = AddPlaced({.x = 500, .y = 800, .tip = 53, .id = 4, .Area = 1});
  HeroX = 500;
  HitUse = 1;
  AddPlaced({.x = 500, .y = 800, .tip = 47, .Area = 1});  // a later item finds the press used
  UpdateItems();
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(onUse->trig2, 0);  // no latch: each press runs it again
  // A script that gives 0 keeps the item.
  EXPECT_EQ(ItemList.Count(), 2);
}

// ---------------------------------------------------------------------------
// Discovery of hidden things
// ---------------------------------------------------------------------------

TEST_F(ItemsTest, HiddenThingsNearTheHeroAreFound) {
  auto near = AddPlaced({.x = 560, .y = 760, .tip = 26, .Area = 1});
  // Set on the item alone, which is why the template is hidden separately below.
  near->hide = 1;
  near->trig2 = 0;
  auto far = AddPlaced({.x = 700, .y = 800, .tip = 26, .Area = 1});
  far->hide = 1;
  ItemTemplates.First()->hide = 1;
  auto wall = Add(WallList, {.tip = 1, .x = 450, .y = 850, .hide = 1});
  // Not hidden but of the kind that vanishes: being found removes it from the list, while the
  // hidden wall above is only made visible.
  auto vanish = Add(WallList, {.tip = 1, .x = 520, .y = 870, .pro = 3});
  auto farWall = Add(WallList, {.tip = 1, .x = 900, .y = 800, .pro = 3});
  DiscoverHidden();
  EXPECT_EQ(near->hide, 0);
  EXPECT_EQ(ItemTemplates.First()->hide, 0);  // found for good
  EXPECT_EQ(far->hide, 1);
  EXPECT_EQ(wall->hide, 0);
  EXPECT_FALSE(WallList.Contains(vanish.get()));
  EXPECT_TRUE(WallList.Contains(farWall.get()));
  // These come from three finds together: the near coin, the hidden wall and the vanishing wall.
  // The text and the sound still appear just once.
  EXPECT_EQ(CountKind(1), 75);
  ASSERT_EQ(CountKind(45), 1);
  EXPECT_EQ(events_.TakeSounds(), (std::vector<std::string>{"discover"}));
  for (const auto& p : Particles()) {
    if (p->tip != 45) continue;
    EXPECT_EQ(p->vid, 2);
    // The text stands at the x of the found coin, not at that of either wall.
    EXPECT_EQ(p->x, 560.0f);
  }
  // Found things stay found: nothing more happens.
  ParticleList.Clear();
  DiscoverHidden();
  EXPECT_TRUE(ParticleList.IsEmpty());
}

}  // namespace
