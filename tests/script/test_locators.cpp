// The locators: "get-xy" and "dist" over every kind word, the teleport
// targets of "hero-tele" within and across areas, and the words that make
// things at a located place.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/records.h"
#include "script/script.h"
#include "script/script_fixture.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

// Two areas: area 1 from x 0, area 2 to its left. The hero stands in area 1
// among one object of every kind; each kind has a decoy that must not
// answer (wrong area, wrong kind, hidden, later in the list).
class Locators : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    Add(AreaList, {.x = 0, .y = 232, .size = 1024, .n = 1});
    Add(AreaList, {.x = -1124, .y = 232, .size = 1024, .n = 2});
    CurrentArea = 1;
    HeroX = 100.7f;
    HeroY = 200.9f;
    Add(EnemyList, {.x = 900, .y = 900, .tip = 1});
    Add(EnemyList, {.x = -10.7f, .y = 20.9f, .tip = 2, .hide = 1});
    Add(EnemyList, {.x = 1, .y = 1, .tip = 2});
    Add(SubjectList, {.name = "ghost", .x = -600, .y = 10, .Area = 2});
    Add(SubjectList, {.name = "ghost", .x = 50, .y = 60, .Area = 1, .Hide = 1});
    Add(SubjectList, {.name = "guide", .x = 400, .y = 700, .Area = 1});
    Add(WallList, {.tip = 3, .x = 300.5f, .y = 310.5f, .name = "gate"});
    Add(ZoneList, {.tip = 36, .x = -700, .y = 800, .id = 4, .Area = 2});
    Add(ZoneList, {.tip = 5, .x = 10, .y = 10, .id = 36, .Area = 1});
    Add(ZoneList, {.tip = 36, .x = 700, .y = 820, .id = 5, .Area = 1});
    Add(ParticleList, {.x = 77.9f, .y = 88.1f, .tip = 7});
    Add(ItemList, {.x = 500, .y = 600, .tip = 26, .id = 3, .name = "box"});
    Add(ItemList, {.x = 520, .y = 610, .tip = 50, .id = 3});
    TargetX = 11;
    TargetY = 22;
  }
};

TEST_F(Locators, GetXYFindsTheFirstMatchOfEachKind) {
  struct Case {
    const char* line;
    int x, y, found;
  };
  const Case cases[] = {
      // The hero's place, but nothing is "found": the making words refuse it.
      {"get-xy hero", 100, 200, 0},
      // Hidden enemies count; the position is truncated toward zero.
      {"get-xy enem 2", -10, 20, 1},
      {"get-xy enem 4", 11, 22, 0},  // no such enemy: the old place stays
      // A hidden subject is found, one of another area is not.
      {"get-xy subj ghost", 50, 60, 1},
      {"get-xy subj nobody", 11, 22, 0},
      {"get-xy wall gate", 300, 310, 1},
      // The zone kind, not its id, and only in the current area.
      {"get-xy trig 36", 700, 820, 1},
      {"get-xy trig 5", 10, 10, 1},
      {"get-xy part 7", 77, 88, 1},
      {"get-xy use box", 500, 600, 1},
      {"get-xy bag 3", 520, 610, 1},  // the coin with id 3 is no bag
      // Any other word: the two words are the place, as values.
      {"get-xy 640 480", 640, 480, 1},
      {"get-xy hx5 hy-10", 105, 190, 1},
      {"get-xy 1e30 -1e30", INT_MAX, INT_MIN, 1},
      {"get-xy", 0, 0, 1},
      // Keys from outside every table match nothing and read nothing.
      {"get-xy enem -2147483648", 11, 22, 0},
      {"get-xy bag 99999999999", 11, 22, 0},
      {"get-xy part -1", 11, 22, 0},
      // Kind words are exact.
      {"get-xy Hero 0", 0, 0, 1},
  };
  for (const Case& c : cases) {
    TargetX = 11;
    TargetY = 22;
    TargetFound = 1;
    RunScriptLine(c.line);
    EXPECT_EQ(TargetX, c.x) << c.line;
    EXPECT_EQ(TargetY, c.y) << c.line;
    EXPECT_EQ(TargetFound, c.found) << c.line;
  }
}

TEST_F(Locators, DistMeasuresBetweenTwoPlacesAndLeavesTheTargetAlone) {
  struct Case {
    const char* line;
    int dist;
  };
  const Case cases[] = {
      {"dist hero 0 use box", 400 + 400},
      {"dist use box hero 0", 400 + 400},
      // A hidden subject is no place: (0, 0), although get-xy finds it.
      {"dist hero 0 subj ghost", 100 + 200},
      {"dist subj guide hero 0", 300 + 500},
      // A kind word that names no kind is (0, 0), not two numbers.
      {"dist hero 0 640 480", 100 + 200},
      {"dist 5 5 5 5", 0},
      // Nothing found: (0, 0) too.
      {"dist enem 4 use box", 500 + 600},
      {"dist enem 2 wall gate", 310 + 290},
  };
  for (const Case& c : cases) {
    TargetX = 11;
    TargetY = 22;
    TargetFound = 1;
    Dist = -1;
    RunScriptLine(c.line);
    EXPECT_EQ(Dist, c.dist) << c.line;
    EXPECT_EQ(TargetX, 11) << c.line;
    EXPECT_EQ(TargetY, 22) << c.line;
    EXPECT_EQ(TargetFound, 1) << c.line;
  }
  // Far-off places saturate rather than wrap.
  HeroX = -2.0e9f;
  HeroY = -2.0e9f;
  RunScriptLine("dist hero 0 use box");
  EXPECT_EQ(Dist, INT_MAX);
}

TEST_F(Locators, MakingWordsNeedAFoundPlace) {
  const int items = ItemList.Count();
  RunScriptLine("use-new 26 coin hero 0");
  RunScriptLine("part-new 2 3 hero 0");
  RunScriptLine("part-shot 40 90 hero 0");
  RunScriptLine("use-new 26 coin enem 4");
  EXPECT_EQ(ItemList.Count(), items);
  EXPECT_EQ(ParticleList.Count(), 1);

  // Two values, such as the hero shortcuts, always make a place.
  RunScriptLine("use-new 26 coin hx0 hy0");
  ASSERT_EQ(ItemList.Count(), items + 1);
  const IType& made = *ItemList.Last();
  EXPECT_EQ(made.tip, 26);
  EXPECT_EQ(made.x, 100.0f);
  EXPECT_EQ(made.y, 200.0f);
  EXPECT_EQ(made.anim, 1);
  EXPECT_EQ(made.name, "coin");
  EXPECT_EQ(made.idtip, 0);  // no template behind it
  EXPECT_EQ(ItemTemplates.Count(), 0);

  ParticleList.Clear();
  RunScriptLine("part-new 2 3 use box");
  RunScriptLine("part-new 2 0 use box");  // a count below 1 makes nothing
  RunScriptLine("part-new 2 -5 use box");
  RunScriptLine("part-shot 40 90 wall gate");
  ASSERT_EQ(ParticleList.Count(), 4);
  const PType& shot = *ParticleList.Last();
  EXPECT_EQ(shot.tip, 40);
  EXPECT_EQ(shot.vid, 90);
  // Aimed, as the text "a" makes a shot: it flies at the angle 90, left.
  EXPECT_NEAR(shot.xx, -3.75f, 1e-5);
  EXPECT_NEAR(shot.yy, 0.0f, 1e-5);

  // The teleport targets of every area make particles.
  ParticleList.Clear();
  Add(ZoneList, {.tip = 36, .x = 40, .y = 50, .id = 5, .Area = 1});
  RunScriptLine("part-new-trig 2 2 5");
  RunScriptLine("part-new-trig 2 2 6");
  EXPECT_EQ(ParticleList.Count(), 4);
}

// Any kind is made, even one the game has no rule for: such an item lies
// there through the item update and does nothing.
TEST_F(Locators, UseNewMakesAnItemOfAnyKind) {
  struct Case {
    const char* line;
    int tip;
  };
  const Case cases[] = {
      {"use-new 1 x 5 5", 1},   {"use-new 55 x 5 5", 55}, {"use-new 0 x 5 5", 0},
      {"use-new 56 x 5 5", 56}, {"use-new -1 x 5 5", -1}, {"use-new 1e12 x 5 5", INT_MAX},
      {"use-new 2.9 x 5 5", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ItemList.Clear();
    events.clear();
    RunScriptLine(c.line);
    ASSERT_EQ(ItemList.Count(), 1);
    EXPECT_EQ(ItemList.First()->tip, c.tip);
    EXPECT_EQ(events.Of("print"), std::vector<std::string>{});
    UpdateItems();
    EXPECT_EQ(ItemList.Count(), 1);
  }
}

// ---------------------------------------------------------------------------
// "hero-tele"
// ---------------------------------------------------------------------------

TEST_F(Locators, HeroTeleEntersAnotherAreaOnly) {
  WorldFile("bin/know.sss", "l-9 + 1\n");
  ItemList.Clear();
  Add(ItemTemplates, {.x = -650, .y = 800, .tip = 26, .Area = 2});
  struct Case {
    const char* line;
    float x, y;
    int area, knowRuns;
  };
  const Case cases[] = {
      {"hero-tele 5", 700, 820, 1, 0},    // same area: moved, no entry
      {"hero-tele 4", -700, 800, 2, 1},   // another area: entered, "know" runs
      {"hero-tele 4", -700, 800, 2, 1},   // already there
      {"hero-tele 99", -700, 800, 2, 1},  // no such target: nothing
      {"hero-tele -2147483648", -700, 800, 2, 1},
      {"hero-tele 5", 700, 820, 1, 2},
  };
  for (const Case& c : cases) {
    RunScriptLine(c.line);
    EXPECT_EQ(HeroX, c.x) << c.line;
    EXPECT_EQ(HeroY, c.y) << c.line;
    EXPECT_EQ(CurrentArea, c.area) << c.line;
    EXPECT_EQ(LocalVars[9], c.knowRuns) << c.line;
  }
  EXPECT_EQ(events.Of("area"), (std::vector<std::string>{"2", "1"}));
}

TEST_F(Locators, HeroTeleFromALevelBlockRebuildsTheAreaUnderTheWalk) {
  // The block sends the hero away, and the next line sees the new area's
  // objects only.
  Add(ItemTemplates, {.x = -650, .y = 800, .tip = 26, .Area = 2, .name = "far"});
  Add(ScriptList, Block("b", {"hero-tele 4", "get-xy use box", "get-xy use far"}));
  TargetFound = 0;
  RunLevelScripts();
  EXPECT_EQ(CurrentArea, 2);
  EXPECT_EQ(TargetX, -650);
  EXPECT_EQ(TargetFound, 1);
  EXPECT_TRUE(EnemyList.IsEmpty());
}

}  // namespace
