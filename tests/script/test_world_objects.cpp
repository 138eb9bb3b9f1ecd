// The words on the level's items, walls, background pieces, particles and
// mover groups: which of them reach the templates, the edges of
// "use-area-del", the lists that scripts change under a walk, the template
// of a script item that sends the hero away, and the bounds of what
// scripts may make.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/core_state.h"
#include "core/records.h"
#include "script/script.h"
#include "script/script_fixture.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "support/gfx_fixtures.h"
#include "support/records.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// Area 1 from x 0, area 2 to its left, a teleport target in each; the hero
// in area 1 with touch boxes, so the item walk can run.
class WorldObjects : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    HeroBoxImage = BoxImage(26, 56);
    RectImage = BoxImage(40, 40);
    Add(AreaList, {.x = 0, .y = 232, .size = 1024, .n = 1});
    Add(AreaList, {.x = -1124, .y = 232, .size = 1024, .n = 2});
    Add(ZoneList, {.tip = 36, .x = 700, .y = 820, .id = 5, .Area = 1});
    Add(ZoneList, {.tip = 36, .x = -700, .y = 800, .id = 4, .Area = 2});
    CurrentArea = 1;
    LevelLeft = 0;
    LevelRight = 1024;
    LevelTop = 232;
    LevelBottom = 1000;
    HeroX = 500;
    HeroY = 800;
  }
};

template <class T>
auto ItemSig(const T& o) {
  return std::make_tuple(o.x, o.y, o.id, o.hide, o.num, o.trig);
}
template <class T>
auto WallSig(const T& o) {
  return std::make_tuple(o.x, o.y, o.pro, o.hide);
}

TEST_F(WorldObjects, WordsReachTheTemplatesOnlyWhereTheyLastForTheLevel) {
  struct Case {
    const char* line;
    bool item, itemTemplate, wall, wallTemplate;
  };
  const Case cases[] = {
      {"use-hide box 1", true, true, false, false},
      {"use-hide box -1", true, false, false, false},  // this visit only
      {"use-id box + 1", true, true, false, false},
      {"use-fall box", true, false, false, false},
      {"use-tele box 5", true, true, false, false},
      {"use-tele box 99", false, false, false, false},
      {"use-del box", true, true, false, false},
      {"use-del nobody", false, false, false, false},
      {"use-move box 3 4", true, false, false, false},
      {"use-all-move 3 4", true, false, false, false},
      {"wall-hide gate 2", false, false, true, true},
      {"wall-hide gate -1", false, false, true, false},
      {"wall-id gate 1", false, false, true, true},
      {"wall-tele 3 5", false, false, true, true},
      {"wall-tele 4 5", false, false, false, false},  // by tile, not by name
      {"wall-del gate", false, false, true, true},
      {"wall-move gate 1 1", false, false, true, false},
      {"wall-all-move 1 1", false, false, true, false},
  };
  for (const Case& c : cases) {
    ItemList.Clear();
    ItemTemplates.Clear();
    WallList.Clear();
    WallTemplates.Clear();
    auto item = Add(ItemList, {.x = 100, .y = 300, .id = 3, .name = "box"});
    auto itemT = Add(ItemTemplates, {.x = 100, .y = 300, .id = 3, .Area = 1, .name = "box"});
    auto wall = Add(WallList, {.tip = 3, .x = 200, .y = 400, .name = "gate"});
    auto wallT = Add(WallTemplates, {.tip = 3, .x = 200, .y = 400, .name = "gate", .Area = 1});
    const auto before =
        std::make_tuple(ItemSig(*item), ItemSig(*itemT), WallSig(*wall), WallSig(*wallT));
    RunScriptLine(c.line);
    auto changed = [](const auto& list, const auto& o, const auto& sig, const auto& old) {
      return !list.Contains(o.get()) || sig(*o) != old;
    };
    EXPECT_EQ(changed(ItemList, item, ItemSig<IType>, std::get<0>(before)), c.item) << c.line;
    EXPECT_EQ(changed(ItemTemplates, itemT, ItemSig<RIType>, std::get<1>(before)), c.itemTemplate)
        << c.line;
    EXPECT_EQ(changed(WallList, wall, WallSig<WType>, std::get<2>(before)), c.wall) << c.line;
    EXPECT_EQ(changed(WallTemplates, wallT, WallSig<RWType>, std::get<3>(before)), c.wallTemplate)
        << c.line;
  }
}

TEST_F(WorldObjects, WordsSetWhatTheyName) {
  auto item = Add(ItemList, {.x = 100.5f, .y = 300, .id = 3, .name = "box"});
  auto itemT = Add(ItemTemplates, {.x = 100, .y = 300, .id = 3, .Area = 1, .name = "box"});
  auto wall = Add(WallList, {.tip = 3, .x = 200, .y = 400, .name = "gate"});
  RunScriptLine("use-id box = 4 ");
  RunScriptLine("use-id box * 2 ");
  EXPECT_EQ(item->id, 8);
  EXPECT_EQ(itemT->id, 8);
  RunScriptLine("use-fall box");
  EXPECT_EQ(item->num, 1);
  EXPECT_EQ(item->trig, -21);
  RunScriptLine("use-move box -3 2.9");
  EXPECT_EQ(item->x, 97.5f);  // whole numbers added to the real position
  EXPECT_EQ(item->y, 302.0f);
  RunScriptLine("use-tele box 4");
  EXPECT_EQ(item->x, -700.0f);
  EXPECT_EQ(itemT->x, -700);
  EXPECT_EQ(itemT->y, 800);
  RunScriptLine("wall-fall gate");
  EXPECT_EQ(wall->fall, 0.1f);
  RunScriptLine("wall-id gate 2");
  EXPECT_EQ(wall->pro, 2);
}

TEST_F(WorldObjects, GroupWordsMoveEveryKindOfObjectBetweenGroups) {
  auto subject = Add(SubjectList, {.name = "npc", .on_num = 2});
  auto enemy = Add(EnemyList, {.tip = 1, .on_num = 2});
  auto item = Add(ItemList, {.name = "box", .on_num = 2});
  auto other = Add(ItemList, {.name = "other", .on_num = 3});
  auto wall = Add(WallList, {.tip = 3, .name = "gate", .on_num = 2});
  auto back = Add(BackList, {.tip = 6, .on_num = 2});
  RunScriptLine("all-on-num 2 5");
  for (int group : {subject->on_num, enemy->on_num, item->on_num, wall->on_num, back->on_num})
    EXPECT_EQ(group, 5);
  EXPECT_EQ(other->on_num, 3);

  RunScriptLine("all-use-on-num 5 1");
  RunScriptLine("all-wall-on-num 5 7");
  RunScriptLine("all-back-on-num 5 9");
  EXPECT_EQ(
      std::make_tuple(subject->on_num, enemy->on_num, item->on_num, wall->on_num, back->on_num),
      std::make_tuple(5, 5, 1, 7, 9));
  RunScriptLine("use-on-num box + 2");
  RunScriptLine("wall-on-num gate - 1");
  RunScriptLine("back-on-num 6 = 4");
  RunScriptLine("back-on-num 7 = 8");
  EXPECT_EQ(std::make_tuple(item->on_num, wall->on_num, back->on_num), std::make_tuple(3, 6, 4));
}

TEST_F(WorldObjects, BackNewAddsAPieceForEveryTargetAndBackDelEmptiesBothLists) {
  Add(ZoneList, {.tip = 36, .x = -600, .y = 500, .id = 5, .Area = 2});
  Add(BackTemplates, {.tip = 1, .x = 10, .y = 10, .Area = 1});
  Add(BackList, {.tip = 1, .x = 10, .y = 10});
  RunScriptLine("back-new 8 5");
  ASSERT_EQ(BackTemplates.Count(), 3);
  ASSERT_EQ(BackList.Count(), 3);
  const RBType& far = *BackTemplates.Last();
  EXPECT_EQ(std::make_tuple(far.tip, far.x, far.y, far.Area), std::make_tuple(8, -600, 500, 2));
  RunScriptLine("back-move 8 0 -10");
  EXPECT_EQ(BackList.Last()->y, 490.0f);
  EXPECT_EQ(BackList.First()->y, 10.0f);

  RunScriptLine("back-del");
  EXPECT_TRUE(BackList.IsEmpty());
  EXPECT_TRUE(BackTemplates.IsEmpty());
  // Nothing comes back at the next entry.
  EnterArea();
  EXPECT_TRUE(BackList.IsEmpty());
}

TEST_F(WorldObjects, UseAreaDelKeepsItemsOnTheWidenedEdges) {
  struct Spot {
    float x, y;
    bool kept;
  };
  // The area is 0..1024 by 232..1000; the margins widen it by 10 and 20.
  const Spot spots[] = {
      {-10, 500, true},       {-10.5f, 500, false},  {1034, 500, true},
      {1034.25f, 500, false}, {500, 212, true},      {500, 211.75f, false},
      {500, 1020, true},      {500, 1020.5f, false}, {500, 500, true},
  };
  std::vector<std::shared_ptr<IType>> junk;
  for (const Spot& s : spots) junk.push_back(Add(ItemList, {.x = s.x, .y = s.y, .name = "junk"}));
  auto other = Add(ItemList, {.x = -5000, .y = 0, .name = "other"});
  auto tmpl = Add(ItemTemplates, {.x = -5000, .y = 0, .Area = 1, .name = "junk"});
  RunScriptLine("use-area-del junk 10 20");
  for (size_t i = 0; i < junk.size(); ++i)
    EXPECT_EQ(ItemList.Contains(junk[i].get()), spots[i].kept) << spots[i].x << "," << spots[i].y;
  EXPECT_TRUE(ItemList.Contains(other.get()));
  EXPECT_TRUE(ItemTemplates.Contains(tmpl.get()));
  EXPECT_EQ(events.Count("print Deleted Use!"), 4);
}

TEST_F(WorldObjects, PartDelAndMovesOfParticles) {
  Add(ParticleList, {.x = 1, .y = 1, .tip = 7});
  auto keep = Add(ParticleList, {.x = 1, .y = 1, .tip = 3});
  Add(ParticleList, {.x = 1, .y = 1, .tip = 7});
  RunScriptLine("part-move 3 2 3");
  RunScriptLine("part-all-move 1 1");
  RunScriptLine("part-del 7");
  ASSERT_EQ(ParticleList.Count(), 1);
  EXPECT_EQ(std::make_tuple(keep->x, keep->y), std::make_tuple(4.0f, 5.0f));
}

// ---------------------------------------------------------------------------
// Scripts that change the list being walked.
// ---------------------------------------------------------------------------

TEST_F(WorldObjects, TriggerScriptThatRemovesItemsLeavesTheItemWalkSound) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int area;
  };
  const Case cases[] = {
      {"removes itself and the coin after it", {"!", "use-del lever", "use-del coin"}, 1},
      {"empties the list", {"!", "use-del lever", "use-del coin", "use-del box"}, 1},
      {"enters another area", {"!", "hero-tele 4"}, 2},
  };
  for (const Case& c : cases) {
    ScriptList.Clear();
    ItemList.Clear();
    ItemTemplates.Clear();
    CurrentArea = 1;
    HeroX = 500;
    HeroY = 800;
    Treasure = 0;
    Add(ScriptList, Block("lever", c.lines));
    Add(ItemList, {.x = 500, .y = 800, .tip = 52, .name = "lever"});
    Add(ItemList, {.x = 600, .y = 800, .tip = 52, .name = "box"});
    AddPlaced({.x = 500, .y = 800, .tip = 26, .Area = 1, .name = "coin"})->name = "coin";
    UpdateItems();
    EXPECT_EQ(Treasure, 0) << c.what;  // the coin was not reached
    EXPECT_EQ(CurrentArea, c.area) << c.what;
  }
}

// A script item (kind 53) whose script sends the hero elsewhere in the level
// and ends with a result consumes its template all the same; after a level
// load the key is the new level's and nothing is consumed.
TEST_F(WorldObjects, ScriptItemConsumesItsTemplateAfterATeleportButNotAfterALevelLoad) {
  Swap("load-lvl", [](const ScriptWords&) {
    // What a load of a level with a script item at the same place leaves.
    ++LevelLoadCount;
    ItemList.Clear();
    ItemTemplates.Clear();
    Add(ItemTemplates, {.x = 500, .y = 800, .tip = 53, .id = 3, .Area = 1});
    return 0;
  });
  struct Case {
    const char* script;
    int area;
    bool consumed;
  };
  const Case cases[] = {
      {"hero-tele 5\n!\n", 1, true},  // within the area
      {"hero-tele 4\n!\n", 2, true},  // into another area of the level
      {"hero-tele 4\n", 2, false},    // a result of 0 keeps it
      {"load-lvl 2\n!\n", 1, false},  // the template is the new level's
      // It removes itself and what it stands on goes on soundly.
      {"use-del self\nhero-tele 5\n!\n", 1, true},
  };
  for (const Case& c : cases) {
    WorldFile("item/3.sss", c.script);
    ClearScriptCaches();
    ItemList.Clear();
    ItemTemplates.Clear();
    CurrentArea = 1;
    HeroX = 500;
    HeroY = 800;
    AddPlaced({.x = 500, .y = 800, .tip = 53, .id = 3, .Area = 1, .name = "self"})->name = "self";
    Add(ItemList, {.x = 500, .y = 800, .tip = 26});  // a coin after it
    UpdateItems();
    EXPECT_EQ(CurrentArea, c.area) << c.script;
    EXPECT_EQ(ItemTemplates.Count(), c.consumed ? 0 : 1) << c.script;
  }
}

// Ids a script gives are used later as indices of the cup, key and picture
// tables: taking such an item reaches no table.
TEST_F(WorldObjects, IdsFromScriptsReachNoTableWhenTheItemIsTaken) {
  struct Case {
    int kind;
    const char* line;
  };
  const Case cases[] = {
      {10, "use-id thing = 1000"},  // a cup
      {10, "use-id thing = -1"},
      {39, "use-id thing = 2147483647"},  // a key
      {53, "use-id thing = -99999"},      // a script item
  };
  for (const Case& c : cases) {
    ItemList.Clear();
    ItemTemplates.Clear();
    AddPlaced({.x = 500, .y = 800, .tip = c.kind, .Area = 1})->name = "thing";
    RunScriptLine(c.line);
    UpdateItems();
    for (int cup : Cup) EXPECT_EQ(cup, 0) << c.line;
    for (int key : HeroKeys) EXPECT_EQ(key, 0) << c.line;
  }
}

// ---------------------------------------------------------------------------
// Bounds.
// ---------------------------------------------------------------------------

TEST_F(WorldObjects, ScriptsThatMakeThousandsOfThingsStayWithinBounds) {
  for (int i = 0; i < 100; ++i)
    Add(ZoneList, {.tip = 36, .x = 10 * i, .y = 500, .id = 6, .Area = 1});
  std::vector<std::string> lines;
  for (int i = 0; i < 8; ++i) lines.push_back("part-new 2 10000 500 500");
  for (int i = 0; i < 14; ++i) lines.push_back("use-new 26 junk 500 500");
  lines.push_back("back-new 3 6");
  lines.push_back("part-new-trig 2 10000 6");
  Add(ScriptList, Block("flood", lines));
  for (int frame = 0; frame < 150; ++frame) RunLevelScripts();
  EXPECT_EQ(ParticleList.Count(), kScriptParticleLimit);
  EXPECT_EQ(ItemList.Count(), kScriptItemLimit);
  EXPECT_EQ(BackTemplates.Count(), kScriptBackLimit);
  EXPECT_EQ(BackList.Count(), kScriptBackLimit);
  // The live things go with the next area entry; the player can go on.
  EnterArea();
  EXPECT_TRUE(ParticleList.Count() < 100);
  EXPECT_TRUE(ItemList.IsEmpty());
  RunScriptLine("use-new 26 coin 500 500");
  EXPECT_EQ(ItemList.Count(), 1);
}

}  // namespace
