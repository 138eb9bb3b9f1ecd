// The enemy and boss words: which enemies a word selects, whether it
// reaches the templates, the per-type tables and the boss bar, and the
// enemies a script makes and removes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "core/records.h"
#include "render/render_state.h"
#include "script/script.h"
#include "script/script_fixture.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "support/state_helpers.h"
#include "world/world_state.h"

namespace {

class EnemyWords : public ScriptFixture {
 protected:
  // Live enemies of types 1, 2, 2, 3 at x 100 to 400, templates of types 1,
  // 2, 2 of the area, and two places of kind 36 that teleports can name.
  void SetUp() override {
    ScriptFixture::SetUp();
    Place();
  }
  void Place() {
    EnemyList.Clear();
    EnemyTemplates.Clear();
    ZoneList.Clear();
    Add(EnemyList, {.x = 100, .y = 50, .tip = 1, .dir = 1, .hp = 3, .on_num = 0});
    Add(EnemyList, {.x = 200, .y = 50, .tip = 2, .dir = 1, .hp = 5, .on_num = 4});
    Add(EnemyList, {.x = 300, .y = 50, .tip = 2, .dir = 1, .hp = 7, .on_num = 0});
    Add(EnemyList, {.x = 400, .y = 50, .tip = 3, .dir = 1, .hp = 1, .on_num = 4});
    Add(EnemyTemplates, {.x = 100, .y = 50, .tip = 1, .Area = 1});
    Add(EnemyTemplates, {.x = 200, .y = 50, .tip = 2, .Area = 1});
    Add(EnemyTemplates, {.x = 300, .y = 50, .tip = 2, .Area = 2});
    // A mover point with id 7 comes first: only kind 36 is a teleport target.
    Add(ZoneList, {.tip = ZONE_PATH, .x = 10, .y = 10, .id = 7});
    Add(ZoneList, {.tip = ZONE_TELE_TARGET, .x = 900, .y = 300, .id = 7, .Area = 2});
    Add(ZoneList, {.tip = ZONE_TELE_TARGET, .x = 950, .y = 350, .id = 7, .Area = 1});
  }
  template <class T, class Get>
  static std::vector<float> Values(const TList<T>& list, Get get) {
    std::vector<float> out;
    for (const auto& e : list) out.push_back(static_cast<float>(get(*e)));
    return out;
  }
};

using LiveField = float (*)(const EType&);
using TemplateField = float (*)(const REType&);

float Hp(const EType& e) { return static_cast<float>(e.hp); }
float Tip(const EType& e) { return static_cast<float>(e.tip); }
float Hide(const EType& e) { return static_cast<float>(e.hide); }
float Dir(const EType& e) { return static_cast<float>(e.dir); }
float Sx(const EType& e) { return e.sx; }
float X(const EType& e) { return e.x; }
float Y(const EType& e) { return e.y; }
float Frame(const EType& e) { return e.frame; }
float Freeze(const EType& e) { return static_cast<float>(e.freeze); }
float Eye(const EType& e) { return static_cast<float>(e.CellEye); }
float OnNum(const EType& e) { return static_cast<float>(e.on_num); }
float TTip(const REType& t) { return static_cast<float>(t.tip); }
float THide(const REType& t) { return static_cast<float>(t.hide); }
float TX(const REType& t) { return t.x; }
float TY(const REType& t) { return t.y; }

TEST_F(EnemyWords, EachWordSelectsByTypeAndReachesTheTemplatesOnlyWhereItShould) {
  struct Case {
    const char* line;
    LiveField live;
    std::vector<float> liveWant;
    TemplateField tmpl;  // null: every template as it was
    std::vector<float> tmplWant;
  };
  const Case cases[] = {
      {"enem-hp 2 + 10", Hp, {3, 15, 17, 1}, nullptr, {}},
      {"enem-hp 9 = 1", Hp, {3, 5, 7, 1}, nullptr, {}},
      // The type is a plain number: a variable there names type 0.
      {"enem-hp l-3 = 1", Hp, {3, 5, 7, 1}, nullptr, {}},
      {"all-enem-hp = 4", Hp, {4, 4, 4, 4}, nullptr, {}},
      {"all-enem-hp - 1", Hp, {2, 4, 6, 0}, nullptr, {}},
      // "enem-eye" evaluates its type: l-3 holds 2.
      {"enem-eye l-3 + 45", Eye, {0, 45, 45, 0}, nullptr, {}},
      {"enem-hide 2 1", Hide, {0, 1, 1, 0}, THide, {0, 1, 1}},
      // -1 lasts until the area is entered again: the templates keep 0.
      {"enem-hide 2 -1", Hide, {0, -1, -1, 0}, THide, {0, 0, 0}},
      {"enem-tip 2 + 2", Tip, {1, 4, 4, 3}, TTip, {1, 4, 4}},
      {"enem-tip 3 = 1", Tip, {1, 2, 2, 1}, TTip, {1, 2, 2}},
      {"enem-dir 3 = -1", Dir, {1, 1, 1, -1}, nullptr, {}},
      {"enem-dir 3 = -1", Sx, {0, 0, 0, 0}, nullptr, {}},
      {"all-enem-dir = -1", Dir, {-1, -1, -1, -1}, nullptr, {}},
      {"all-enem-dir = -1", Sx, {-2.5f, -2.5f, -2.5f, -2.5f}, nullptr, {}},
      {"enem-frame 1 = 2.5", Frame, {2.5f, 0, 0, 0}, nullptr, {}},
      {"enem-freeze 2", Freeze, {0, 1, 1, 0}, nullptr, {}},
      {"enem-on-num 2 = 3", OnNum, {0, 3, 3, 4}, nullptr, {}},
      {"all-enem-on-num 4 7", OnNum, {0, 7, 0, 7}, nullptr, {}},
      {"enem-move 2 10 -5", X, {100, 210, 310, 400}, nullptr, {}},
      {"enem-move 2 10 -5", Y, {50, 45, 45, 50}, nullptr, {}},
      {"enem-all-move 1 l-3", Y, {52, 52, 52, 52}, nullptr, {}},
      // The first place of kind 36 with the id, whatever its area; live
      // enemies and the templates of every area move there.
      {"enem-tele 2 7", X, {100, 900, 900, 400}, TX, {100, 900, 900}},
      {"enem-tele 2 7", Y, {50, 300, 300, 50}, TY, {50, 300, 300}},
      {"enem-tele 2 8", X, {100, 200, 300, 400}, TX, {100, 200, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Place();
    LocalVars[3] = 2;
    RunScriptLine(std::string(c.line) + " ");
    EXPECT_EQ(Values(EnemyList, c.live), c.liveWant);
    if (c.tmpl) {
      EXPECT_EQ(Values(EnemyTemplates, c.tmpl), c.tmplWant);
    } else {
      EXPECT_EQ(Values(EnemyTemplates, TTip), (std::vector<float>{1, 2, 2}));
      EXPECT_EQ(Values(EnemyTemplates, THide), (std::vector<float>{0, 0, 0}));
      EXPECT_EQ(Values(EnemyTemplates, TX), (std::vector<float>{100, 200, 300}));
    }
  }
}

TEST_F(EnemyWords, TypeTablesAndTheBossBar) {
  BossPlace[2] = 2;
  BossMax[3] = 40;
  BossHitKind = 5;
  CurrHp = 9;
  EnemAi[3] = 1;
  Add(WorldTextSections, PTType{.name = "bosses", .mass = {"", "", "", "", "THE KING"}});

  RunScriptLine("boss-place 2 + 1 ");
  EXPECT_EQ(BossPlace[2], 3);
  EXPECT_EQ(BossHitKind, 2);
  EXPECT_EQ(CurrHp, 5);  // the first live enemy of type 2
  RunScriptLine("boss-place 2 = 1 ");
  EXPECT_EQ(BossPlace[2], 1);
  // Type 0 has its own entry but names no boss.
  RunScriptLine("boss-place 0 = 4 ");
  EXPECT_EQ(BossPlace[0], 4);
  EXPECT_EQ(BossHitKind, 2);
  // A boss type with nobody in the area keeps the hit points shown.
  RunScriptLine("boss-place 4 = 1 ");
  EXPECT_EQ(BossHitKind, 4);
  EXPECT_EQ(CurrHp, 5);

  RunScriptLine("boss-max 3 ");
  EXPECT_EQ(BossMax[3], 1);
  RunScriptLine("boss-max 4 ");  // nobody of type 4 yet: the old maximum
  EXPECT_EQ(BossMax[4], 0);
  RunScriptLine("boss-name 2 4 bosses ");
  EXPECT_EQ(BossName[2], "THE KING");

  RunScriptLine("enem-ai 3 + 2 ");
  RunScriptLine("enem-shot 1 = 10 ");
  RunScriptLine("enem-coll 5 = 4 ");
  EXPECT_EQ(EnemAi[3], 3);
  EXPECT_EQ(EnemShot[1], 10);
  EXPECT_EQ(EnemColl[5], 4);

  // A type outside the tables changes nothing at all, whatever the word.
  const StateMap before = SnapshotState();
  for (const char* line : {"boss-place 6 = 1 ", "boss-place -1 = 1 ", "boss-max 6 ",
                           "boss-name 99 4 bosses ", "boss-name -1 4 bosses ", "enem-ai 6 = 1 ",
                           "enem-shot -1 = 1 ", "enem-coll 2147483647 = 1 ", "enem-hp 6 = 1 ",
                           "enem-del 6 ", "enem-new 6 10 10 ", "enem-new -1 10 10 "})
    RunScriptLine(line);
  EXPECT_EQ(ChangedNames(before, SnapshotState()), std::vector<std::string>{});
}

TEST_F(EnemyWords, RemovalTakesLiveEnemiesAndTemplatesOfTheType) {
  RunScriptLine("enem-del 2 ");
  EXPECT_EQ(Values(EnemyList, Tip), (std::vector<float>{1, 3}));
  EXPECT_EQ(Values(EnemyTemplates, TTip), (std::vector<float>{1}));
  RunScriptLine("all-enem-del ");
  EXPECT_TRUE(EnemyList.IsEmpty());
  EXPECT_TRUE(EnemyTemplates.IsEmpty());
}

// A script started while the enemies are being walked (as the item and
// quest scripts are inside their walks) removes the enemy the walk stands
// on and the next one: the visited record stays readable to the end of its
// visit, and the walk goes on past both.
TEST_F(EnemyWords, RemovingTheVisitedEnemyLeavesTheWalkSound) {
  Add(ScriptList, Block("main", {"enem-del 2"}));
  std::vector<int> visited;
  for (const auto& e : EnemyList) {
    if (e->tip == 2) RunLevelScripts();
    visited.push_back(e->tip);
    e->x += 1;  // the visit goes on with the removed record
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Values(EnemyList, X), (std::vector<float>{101, 401}));
  EXPECT_EQ(Values(EnemyTemplates, TTip), (std::vector<float>{1}));
}

TEST_F(EnemyWords, NewEnemiesStandAtTheLocatedPointWithTheirTypesHitPoints) {
  EnemyHp[2] = 6;
  EnemyHp[4] = 1000000;
  LocalVars[3] = 2;
  RunScriptLine("get-xy 10 20 ");  // an earlier find does not count for the next ones
  ASSERT_EQ(TargetFound, 1);

  RunScriptLine("enem-new l-3 300 400 ");
  RunScriptLine("enem-new 2 hero 0 ");  // the hero is no place to make things at
  RunScriptLine("enem-new 2 enem 5 ");  // nobody of type 5 to find
  RunScriptLine("enem-new 4 enem 3 ");  // at the first enemy of type 3
  ASSERT_EQ(EnemyList.Count(), 6);
  const auto last = EnemyList.Last();
  std::shared_ptr<EType> first;
  for (const auto& e : EnemyList)
    if (!first && e->y == 400) first = e;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->tip, 2);
  EXPECT_EQ(first->x, 300);
  EXPECT_EQ(first->y, 400);
  EXPECT_EQ(first->hp, 6);
  EXPECT_EQ(first->hide, 0);
  EXPECT_EQ(last->tip, 4);
  EXPECT_EQ(last->x, 400);
  EXPECT_EQ(last->y, 50);
  EXPECT_EQ(last->hp, 1000000);  // as many as the type gives
  // No template: the new enemies are gone at the next area entry.
  EXPECT_EQ(EnemyTemplates.Count(), 3);
}

}  // namespace
