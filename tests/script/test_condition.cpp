// The "if" test: the five word layouts with their quirks, the operators, the
// object rules, out-of-range indices and the tests that act as they read.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "support/gfx_fixtures.h"
#include "world/world_state.h"

namespace {

// An opaque picture of one w x h cell with a centred handle.
TImagePtr Box(int w, int h) {
  // The pictures outlive the single tests, and callers asking for the same size share one picture.
  // Tests should therefore treat them as read-only.
  static std::map<std::pair<int, int>, TImagePtr> cache;
  // Looking up a new size creates an empty slot, and the reference lets the load fill it in place.
  // If a load gives no picture the slot stays empty, and the next call tries again.
  TImagePtr& slot = cache[{w, h}];
  if (!slot) {
    std::vector<Rgba> pixels(static_cast<size_t>(w) * h, Rgba{255, 255, 255, 255});
    // The size is part of the file name, so pictures of different sizes do not overwrite each
    // other's file.
    const std::string path = WriteScratchFile(
        "cond_box" + std::to_string(w) + "x" + std::to_string(h) + ".png", RgbaPng(w, h, pixels));
    // The handle setting applies to this load only. It is switched off again so that pictures
    // loaded later are not centred by surprise.
    SetAutoCentreHandles(true);
    slot = LoadImageCells(path, w, h, 0, 1);
    SetAutoCentreHandles(false);
  }
  return slot;
}

// The object is in the list before the test fills in its fields, and both share it. Call order is
// list order, which matters in tests where the first match answers.
template <class T>
std::shared_ptr<T> Add(TList<T>& list) {
  auto p = std::make_shared<T>();
  list.Append(p);
  return p;
}

class Conditions : public ::testing::Test {
 protected:
  void SetUp() override {
    // The conditions read global game state, so each test starts from the startup values. Injected
    // keys and mouse presses are cleared separately.
    ResetStartupState();
    ClearKeys();
    ClearMouse();
  }
  void TearDown() override {
    ClearKeys();
    ClearMouse();
    // A test may install a random source that refers to its own local variables. It has to be
    // removed here, because those variables are gone once the test body has ended.
    SetRandomSourceForTest(nullptr);
    ResetStartupState();
  }
};

struct CondCase {
  std::vector<std::string> words;  // words 2 to 5; missing ones are empty
  bool holds;
};

// Runs the cases in order against the same state. That order counts for conditions that use up a
// key press or click, where a repeated case can have a different result.
void ExpectConditions(const std::vector<CondCase>& cases) {
  for (const CondCase& c : cases) {
    std::vector<std::string> w = c.words;
    // Pads short cases with empty strings, so {"gold"} becomes a condition with three empty words.
    // Entries beyond the fourth would be cut off.
    w.resize(4);
    SCOPED_TRACE("if " + w[0] + " " + w[1] + " " + w[2] + " " + w[3]);
    // EvalCondition returns 0 when the condition holds and 1 when it does not, the reverse of the
    // usual truth value.
    EXPECT_EQ(EvalCondition(w[0], w[1], w[2], w[3]), c.holds ? 0 : 1);
  }
}

// Compares the table of names in both directions, so adding or removing a condition means changing
// this list and the counts as well.
TEST_F(Conditions, EveryFixedNameIsKnownExactly) {
  const std::vector<std::string> names = {
      "mouse-hit",   "mouse-down",   "key-enter",     "key-escape",   "key-jump",
      "key-use",     "key-left",     "key-right",     "down-jump",    "down-use",
      "down-left",   "down-right",   "hit-use",       "hit-coll",     "hero-no-stop",
      "hero-stop",   "map-sign",     "yes-no",        "dist",         "fairy",
      "jump-form",   "auto-left",    "auto-right",    "auto-up",      "auto-down",
      "auto-hit",    "hero-hide",    "hero-x",        "hero-y",       "hero-sx",
      "hero-sy",     "hero-nsx",     "hero-hp",       "get-bag",      "hero-ice",
      "hero-star",   "hero-chi",     "hero-zahvat",   "hero-frame",   "hero-dir",
      "hero-act",    "hero-jump",    "hero-d-jump",   "hero-coll",    "hero-door",
      "ticket",      "gold",         "life",          "score",        "rating",
      "area",        "last-way",     "last-level",    "level",        "vehicle",
      "v-drawhero",  "v-hero-x",     "v-hero-y",      "snow",         "rain",
      "kung-fu",     "shield",       "eye-skill",     "chi-skill",    "abbyss",
      "d-jump",      "max-oxid",     "oxid",          "water",        "water-level",
      "wave-power",  "tv-mode",      "game-min",      "game-hour",    "quake",
      "train",       "lift",         "back-sx",       "back-sy",      "enem-all",
      "back-kol",    "subj-all",     "use-all",       "wall-all",     "great",
      "back-mode",   "road-speed",   "quest-mode",    "know",         "area-text",
      "hero-keys",   "cup",          "boss-place",    "scene",        "move-on",
      "isle",        "enem-hp",      "enem-frame",    "enem-on-num",  "enem-x",
      "enem-y",      "enem-kol",     "subj-scale-x",  "subj-scale-y", "subj-ignore",
      "subj-hide",   "subj-follow",  "subj-ai",       "subj-hp",      "subj-shot",
      "subj-tohero", "subj-frame",   "subj-coll",     "subj-animsp",  "subj-animtip",
      "subj-dir",    "subj-mass",    "subj-maxs",     "subj-on-num",  "subj-ang",
      "subj-x",      "subj-y",       "subj-backdraw", "subj-kol",     "subj-area",
      "use-kol-tip", "use-kol",      "use-area",      "use-hide",     "use-id",
      "use-on-num",  "wall-kol-tip", "wall-kol-name", "wall-area",    "wall-hide",
      "wall-id",     "wall-on-num",  "wall-x",        "wall-y",       "back-on-num",
      "part-kol"};
  EXPECT_EQ(names.size(), 141u);
  // The set drops repeats, so this shows 141 different names. As all of them are found and the
  // table reports 141 too, the table has no further name.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 141u);
  EXPECT_EQ(ConditionNameCount(), 141);
  for (const std::string& n : names) EXPECT_NE(FindConditionTest(n), nullptr) << n;
  // Near misses: wrong case, a trailing space, the beginning of a longer name. "l-" and "g-1"
  // belong to the variables written with a number after the prefix, which are not fixed names.
  for (const char* n : {"Gold", "gold ", "", "l-", "g-1", "hero", "end", "if", "enem"})
    EXPECT_EQ(FindConditionTest(n), nullptr) << n;
}

TEST_F(Conditions, PlainLayoutOperatorsAndTruncation) {
  Gold = 5;
  // The fractions show that values are cut toward zero before comparing: 300.9 gives 300, -0.5
  // gives 0 and -2.7 gives -2, where rounding down would give -3.
  HeroX = 300.9f;
  HeroY = -0.5f;
  HeroSx = -2.7f;
  WavePower = 1.99f;
  // Makes "l-1" equal to Gold, so a condition that compares the two holds only if the word is
  // evaluated.
  LocalVars[1] = 5;
  ExpectConditions({
      {{"gold", "=", "5"}, true},
      {{"gold", "<>", "5"}, false},
      {{"gold", "<>", "4"}, true},
      {{"gold", "<", "6"}, true},
      {{"gold", "<", "5"}, false},
      {{"gold", ">", "4"}, true},
      {{"gold", ">", "5"}, false},
      {{"gold", "<=", "5"}, true},
      {{"gold", "=<", "5"}, true},
      {{"gold", "<=", "4"}, false},
      {{"gold", ">=", "5"}, true},
      {{"gold", "=>", "5"}, true},
      {{"gold", ">=", "6"}, false},
      {{"gold", "==", "5"}, false},  // no such operator
      {{"gold", "=!", "5"}, false},
      {{"gold", "", "5"}, false},
      {{"gold"}, false},             // missing words
      {{"gold", "="}, false},        // an empty value reads 0
      {{"gold", "=", "l-1"}, true},  // the value is evaluated
      {{"gold", "=", "5.9"}, true},  // and truncated
      {{"gold", "=", "$5"}, false},  // "$" is no value prefix
      {{"gold", "=", "hero-x"}, false},
      {{"hero-x", "=", "300"}, true},
      {{"hero-y", "=", "0"}, true},
      {{"hero-sx", "=", "-2"}, true},
      {{"wave-power", "=", "1"}, true},
      {{"Gold", "=", "5"}, false},  // names match exactly
      {{"gold", "5", "=", "5"}, false},
  });
  // A value without a fraction compares equal as well, so 300.0 and 300.9 both count as 300.
  HeroX = 300.0f;
  ExpectConditions({{{"hero-x", "=", "300"}, true}});
}

// These names take the operator from word 4 and the value from word 5, and word 3 may hold
// anything. Scripts written in the plain layout therefore fail: "great > 3" does not hold although
// Great is 4.
TEST_F(Conditions, ShiftedLayoutSkipsWordThree) {
  Great = 4;
  BackMode = 2;
  RoadSpeed = 3.7f;
  ExpectConditions({
      {{"great", ">", "3"}, false},  // the operator is read from word 4, here "3"
      {{"great", "x", ">", "3"}, true},
      {{"great", "anything", "=", "4"}, true},
      {{"back-mode", "", "=", "2"}, true},
      {{"road-speed", "x", "=", "3"}, true},
      {{"road-speed", "=", "3"}, false},
  });
}

// These values are compared as text, character by character, even where the variable is a number.
// QuestMode 2 becomes "2", which sorts after "10" because "2" comes after "1".
TEST_F(Conditions, TextComparisonsFollowTextOrder) {
  QuestMode = 2;
  Know = 10;
  AreaText = "cave";
  ExpectConditions({
      {{"quest-mode", "<", "10"}, false},  // "2" does not come before "10"
      {{"quest-mode", ">", "10"}, true},
      {{"quest-mode", "=", "2"}, true},
      {{"quest-mode", "=", "l-1"}, false},  // taken literally
      {{"know", "<", "9"}, true},           // "10" comes before "9"
      {{"know", "=", "10"}, true},
      {{"know", "=", "010"}, false},
      {{"know", ">=", "1"}, true},
      {{"area-text", "=", "cave"}, true},
      {{"area-text", "<", "cavern"}, true},  // a beginning comes first
      {{"area-text", ">", "Cave"}, true},    // capitals come before small letters
      {{"area-text", "<>", "cave"}, false},
      {{"area-text", "==", "cave"}, false},
  });
  // Bytes are ordered as unsigned values, so 0xE9 is 233 and follows "z" at 122. Compared as
  // signed characters it would be negative and come first.
  AreaText = "\xe9t\xe9";  // bytes above 127 order after plain letters
  ExpectConditions({{{"area-text", ">", "zone"}, true}});
}

TEST_F(Conditions, IndexedTablesAndTheirIndexReadings) {
  // The filled entries tell the two readings of an index apart. With variable 1 at 5, an evaluated
  // "l-1" finds entry 5, while a plain integer reading finds entry 0, which is empty. "$19" is 1 *
  // 16 + 9 = 25.
  Cup[5] = 1;
  Cup[25] = 1;
  Scene[5] = 1;
  Scene[249] = 1;
  LocalVars[1] = 5;
  HeroKeys[1] = 1;
  BossPlace[3] = 1;
  MoveOn[2] = 1;
  ExpectConditions({
      {{"cup", "5", "=", "1"}, true},
      {{"cup", "l-1", "=", "1"}, false},   // read as an integer: cup 0
      {{"cup", "$19", "=", "1"}, true},    // cup 25 in base 16
      {{"scene", "l-1", "=", "1"}, true},  // evaluated: scene 5
      {{"scene", "249", "=", "1"}, true},
      {{"hero-keys", "1", "=", "1"}, true},
      {{"hero-keys", "r!1!1", "=", "1"}, true},
      {{"boss-place", "3", "=", "1"}, true},
      {{"move-on", "2", ">", "0"}, true},
      {{"move-on", "3", ">", "0"}, false},
      {{"cup", "5", "1"}, false},  // keyed: the operator is word 4
  });
}

TEST_F(Conditions, IndicesOutsideTheTablesReadZero) {
  // The entries at the edges of the tables get values other than zero. If an index outside were
  // clamped to the nearest entry, the result would be that value instead of 0. Variable 0 holds 4
  // to show where "l-" and "l-x" end up.
  LocalVars[0] = 4;
  LocalVars[100] = 6;
  Cup[25] = 1;
  Scene[249] = 1;
  HeroKeys[2] = 1;
  MoveOn[10] = 1;
  BossPlace[5] = 1;
  ExpectConditions({
      {{"l-101", "=", "0"}, true},
      {{"l--1", "=", "0"}, true},
      {{"l-100", "=", "6"}, true},
      {{"l-", "=", "4"}, true},  // no number: variable 0
      {{"l-x", "=", "4"}, true},
      {{"cup", "26", "=", "0"}, true},
      {{"cup", "-1", "=", "0"}, true},
      {{"scene", "250", "=", "0"}, true},
      {{"hero-keys", "3", "=", "0"}, true},
      {{"hero-keys", "-1", "=", "0"}, true},
      {{"move-on", "11", "=", "0"}, true},
      {{"boss-place", "6", "=", "0"}, true},
      {{"cup", "26", "=", "1"}, false},
  });
}

TEST_F(Conditions, WorldVariablesTryEveryRecordOfTheCurrentWorld) {
  // A state record belongs to a world by the display name in column 1, not by the folder name or
  // the row number.
  Worlds[0][1] = "Meadow";
  CurrentWorld = 0;
  // This record comes first in the list but has another name, so its 9 must not be found.
  auto other = Add(WorldStateList);
  other->world = "Other";
  other->GLOB[3] = 9;
  auto first = Add(WorldStateList);
  first->world = "Meadow";
  first->GLOB[3] = 1;
  auto second = Add(WorldStateList);
  second->world = "Meadow";
  second->GLOB[3] = 2;
  ExpectConditions({
      {{"g-3", "=", "1"}, true},
      {{"g-3", "=", "2"}, true},  // the second record answers as well
      {{"g-3", "=", "9"}, false},
      {{"g-101", "=", "0"}, true},
      {{"g-3"}, false},
  });
  // Without a record for the world there is nothing to compare, so "=" and "<>" both fail. This
  // differs from an index outside the table, which reads 0 and can hold.
  Worlds[0][1] = "Nowhere";
  ExpectConditions({{{"g-3", "=", "0"}, false}, {{"g-3", "<>", "0"}, false}});
}

TEST_F(Conditions, ObjectVariablesHoldAtAnyMatchingObject) {
  // Two enemies of type 3 with different hit points make "> 0" and "= 0" hold together, each
  // through another enemy. For such conditions, one failing does not mean that its opposite holds.
  auto e1 = Add(EnemyList);
  e1->tip = 3;
  e1->hp = 0;
  e1->x = 10.9f;
  auto e2 = Add(EnemyList);
  e2->tip = 3;
  e2->hp = 4;
  e2->hide = 1;  // hidden ones count
  auto e3 = Add(EnemyList);
  e3->tip = 2;
  e3->hp = 9;
  // The names ending in "kol" and "all" count objects, so they hold with 0 when there is none. The
  // others need at least one matching object: type 7 fails even for "= 0".
  ExpectConditions({
      {{"enem-hp", "3", ">", "0"}, true},
      {{"enem-hp", "3", "=", "0"}, true},
      {{"enem-hp", "3", "=", "9"}, false},
      {{"enem-hp", "7", ">", "0"}, false},  // no enemy of the type
      {{"enem-hp", "7", "=", "0"}, false},
      {{"enem-kol", "7", "=", "0"}, true},
      {{"enem-kol", "3", "=", "2"}, true},
      {{"enem-x", "3", "=", "10"}, true},
      {{"enem-all", "=", "3"}, true},
      {{"back-kol", "=", "3"}, true},  // counts enemies, not background pieces
      {{"enem-hp", "3", "", ""}, false},
  });

  auto s1 = Add(SubjectList);
  s1->name = "bob";
  s1->HP = 3;
  // Hidden characters take part too: the value 3 can only come from this one.
  s1->Hide = 1;
  s1->Area = 4;
  s1->SCALE_X = 1.5f;
  auto s2 = Add(SubjectList);
  s2->name = "bob";
  s2->HP = 5;
  s2->Area = 14;
  // The area word is compared as text with the number written out, so "04" does not match area 4
  // and the count is 0.
  ExpectConditions({
      {{"subj-hp", "bob", "=", "3"}, true},
      {{"subj-hp", "bob", "=", "5"}, true},
      {{"subj-hp", "Bob", "=", "3"}, false},
      {{"subj-scale-x", "bob", "=", "1"}, true},
      {{"subj-kol", "bob", "=", "2"}, true},
      {{"subj-kol", "ann", "=", "0"}, true},
      {{"subj-area", "4", "=", "1"}, true},
      {{"subj-area", "04", "=", "0"}, true},  // the area written in decimal
      {{"subj-all", "=", "2"}, true},
  });

  auto i1 = Add(ItemList);
  i1->name = "door";
  i1->tip = 7;
  i1->on_num = 2;
  i1->id = 11;
  // There are two templates but one item in the item list, so "use-all = 2" shows that the
  // templates are counted. "use-kol" counts the items themselves.
  auto t1 = Add(ItemTemplates);
  t1->Area = 2;
  Add(ItemTemplates)->Area = 3;
  auto w1 = Add(WallList);
  w1->name = "gate";
  w1->tip = 12;
  w1->pro = 3;
  // The wall's y is cut toward zero like the hero's values, so -4.5 reads as -4.
  w1->y = -4.5f;
  w1->on_num = 1;
  Add(WallTemplates)->Area = 2;
  auto b1 = Add(BackList);
  b1->tip = 6;
  b1->on_num = 5;
  Add(ParticleList)->tip = 38;
  Add(ParticleList)->tip = 38;
  // Two signs share stage 4, one closed and one open, so "isle" holds for 0 through the first and
  // for 1 through the second.
  auto sign = Add(IsleSigns);
  sign->stage = 4;
  sign->open = 0;
  auto sign2 = Add(IsleSigns);
  sign2->stage = 4;
  sign2->open = 1;
  ExpectConditions({
      {{"use-kol", "door", "=", "1"}, true},
      {{"use-kol-tip", "07", "=", "1"}, true},  // read as an integer
      {{"use-on-num", "7", "=", "2"}, true},
      {{"use-on-num", "07", "=", "2"}, false},  // the kind written in decimal
      {{"use-id", "door", "=", "11"}, true},
      {{"use-hide", "door", "=", "0"}, true},
      {{"use-hide", "gate", "=", "0"}, false},
      {{"use-area", "2", "=", "1"}, true},
      {{"use-all", "=", "2"}, true},
      {{"wall-id", "gate", "=", "3"}, true},  // the wall's property
      {{"wall-y", "gate", "=", "-4"}, true},
      {{"wall-kol-tip", "12", "=", "1"}, true},
      {{"wall-kol-name", "gate", "=", "1"}, true},
      {{"wall-on-num", "12", "=", "1"}, true},
      {{"wall-area", "2", "=", "1"}, true},
      {{"wall-all", "=", "1"}, true},
      {{"back-on-num", "6", "=", "5"}, true},
      {{"part-kol", "38", "=", "2"}, true},
      {{"isle", "4", "=", "1"}, true},  // any sign of the stage
      {{"isle", "4", "=", "0"}, true},
      {{"isle", "5", "=", "0"}, false},  // no sign of the stage
  });
}

TEST_F(Conditions, ObjectOperandIsEvaluatedForEveryCandidate) {
  // Three candidates and a random operand: each comparison draws anew,
  // and the walk stops at the first that holds.
  for (int hp : {1, 2, 3}) {
    auto e = Add(EnemyList);
    e->tip = 1;
    e->hp = hp;
  }
  // The count tells three behaviours apart: 1 if the operand were evaluated once before the walk,
  // 2 for a draw at each enemy until one holds, and 3 if the walk went on after the match.
  int draws = 0;
  SetRandomSourceForTest([&draws] {
    ++draws;
    return 0.99;  // "r!1!2" is always 2: the first fails, the second holds
  });
  EXPECT_EQ(EvalCondition("enem-hp", "1", "=", "r!1!2"), 0);
  EXPECT_EQ(draws, 2);
}

TEST_F(Conditions, SpeedTestsAndHitUse) {
  // Speeds below 1 can satisfy both names, so the two are not opposites. At 0.9 and -0.9 both
  // hold, at 0.05 only "hero-stop", and at -1 only "hero-no-stop".
  HeroSx = 0.9f;
  HeroSy = -0.9f;
  ExpectConditions({{{"hero-stop"}, true}, {{"hero-no-stop"}, true}});
  HeroSx = 0.05f;
  HeroSy = 0;
  ExpectConditions({{{"hero-stop"}, true}, {{"hero-no-stop"}, false}});
  HeroSy = -1;
  ExpectConditions({{{"hero-stop"}, false}, {{"hero-no-stop"}, true}});
  // "hit-use" merely looks at the flag, so several conditions can see the same press. "hit-coll"
  // clears the flag when it holds.
  HitUse = 0;
  ExpectConditions({{{"hit-use"}, false}});
  HitUse = 1;
  ExpectConditions({{{"hit-use"}, true}, {{"hit-use"}, true}});  // reading leaves it set
}

TEST_F(Conditions, KeyAndMousePressesAreConsumedByTheirTest) {
  // The jump and use conditions go through the configured key codes, so the test sets these first
  // and then presses 90. Key 88 is not pressed, which is why "down-use" fails.
  KeyJump = 90;
  KeyUse = 88;
  InjectKey(VK_RETURN, true);
  InjectKey(90, true);
  InjectMouseButton(2, true);
  // The order of the cases is part of the test. A hit is reported once and then gone, while a held
  // key or button keeps answering, even after its hit has been used up.
  ExpectConditions({
      {{"key-enter"}, true},
      {{"key-enter"}, false},  // the press was consumed
      {{"key-escape"}, false},
      {{"key-jump"}, true},
      {{"key-jump"}, false},
      {{"down-jump"}, true},  // held tests consume nothing
      {{"down-jump"}, true},
      {{"down-use"}, false},
      {{"mouse-down", "2"}, true},
      {{"mouse-hit", "1"}, false},
      {{"mouse-hit", "2"}, true},
      {{"mouse-hit", "2"}, false},
      {{"mouse-down", "2"}, true},
      {{"mouse-hit", "9"}, false},
  });
  // A new press of the same key is reported again, so consuming one press does not block the key.
  InjectKey(VK_RETURN, true);
  ExpectConditions({{{"key-enter"}, true}});
}

class TouchConditions : public Conditions {
 protected:
  void SetUp() override {
    // Must come first: the base class resets the game state and would wipe out values set before
    // it.
    Conditions::SetUp();
    // The boxes for touching come from picture sizes: 26 x 56 for the hero and 40 x 40 for zones.
    // The distances in the tests depend on them.
    HeroBoxImage = Box(26, 56);
    RectImage = Box(40, 40);
    HeroX = 500.7f;
    HeroY = 300.2f;
    CurrentArea = 1;
  }
};

TEST_F(TouchConditions, HitCollNeedsTheUsePressAndConsumesIt) {
  auto zone = Add(ZoneList);
  zone->tip = 38;
  zone->id = 5;
  zone->x = 520;
  zone->y = 300;
  zone->Area = 1;

  // The zone is already within reach, so the missing press alone makes this condition fail.
  HitUse = 0;
  EXPECT_EQ(EvalCondition("hit-coll", "trig", "38", ""), 1);
  HitUse = 1;
  EXPECT_EQ(EvalCondition("hit-coll", "trig", "5", ""), 1);  // the kind, not the id
  // A condition that fails leaves the press for the next one, so a script can ask about several
  // objects in turn after a single press.
  EXPECT_EQ(HitUse, 1);
  EXPECT_EQ(EvalCondition("hit-coll", "other", "38", ""), 1);
  EXPECT_EQ(HitUse, 1);
  EXPECT_EQ(EvalCondition("hit-coll", "trig", "38", ""), 0);
  EXPECT_EQ(HitUse, 0);
  EXPECT_EQ(EvalCondition("hit-coll", "trig", "38", ""), 1);  // one press, one condition

  zone->Area = 2;  // zones of other areas are not touched
  HitUse = 1;
  EXPECT_EQ(EvalCondition("hit-coll", "trig", "38", ""), 1);
  zone->Area = 1;
  // The hero's right edge is at 509 and the zone's left edge at 584, so they are apart. At the
  // earlier x of 520 the edge was at 504 and the boxes overlapped.
  zone->x = 600;  // boxes 26-8 and 40-8 wide: 500 + 9 < 600 - 16
  EXPECT_EQ(EvalCondition("hit-coll", "trig", "38", ""), 1);
  EXPECT_EQ(HitUse, 1);
}

TEST_F(TouchConditions, HitCollObjectKinds) {
  // An enemy's picture is found by its type and a wall's by its kind in the picture library, so
  // these two slots must be filled or the objects have no size. The character brings its own
  // picture.
  EnemyImages[2] = Box(30, 30);
  ImageLib[1][4] = Box(50, 50);
  auto enemy = Add(EnemyList);
  enemy->tip = 2;
  enemy->x = 510;
  enemy->y = 310;
  auto subj = Add(SubjectList);
  subj->name = "bob";
  subj->image = Box(30, 30);
  subj->x = 490;
  subj->y = 300;
  subj->Area = 1;
  auto wall = Add(WallList);
  wall->name = "gate";
  wall->tip = 4;
  wall->x = 500;
  wall->y = 330;
  auto part = Add(ParticleList);
  part->tip = 12;
  part->x = 500;
  part->y = 290;
  auto use = Add(ItemList);
  use->name = "lever";
  use->x = 505;
  use->y = 305;
  // Bags are items too, but "bag" looks them up by id, here 3, while "use" goes by name.
  auto bag = Add(ItemList);
  bag->tip = 50;
  bag->id = 3;
  bag->x = 495;
  bag->y = 300;

  struct Case {
    const char* kind;
    const char* key;
    bool holds;
  };
  const std::vector<Case> cases = {
      {"enem", "2", true},    {"enem", "3", false}, {"subj", "bob", true}, {"subj", "ann", false},
      {"wall", "gate", true}, {"part", "12", true}, {"part", "13", false}, {"use", "lever", true},
      {"use", "door", false}, {"bag", "3", true},   {"bag", "4", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.key);
    // Set again for every case because a hit uses it up. The last check of the loop covers both
    // sides: cleared after a hit, kept after a miss.
    HitUse = 1;
    EXPECT_EQ(EvalCondition("hit-coll", c.kind, c.key, ""), c.holds ? 0 : 1);
    EXPECT_EQ(HitUse, c.holds ? 0 : 1);
  }

  // Hidden or absent characters and hidden walls are not touched.
  HitUse = 1;
  subj->Hide = 1;
  EXPECT_EQ(EvalCondition("hit-coll", "subj", "bob", ""), 1);
  // Shown again before the area changes, so that the area alone is the reason for the next miss.
  subj->Hide = 0;
  subj->Area = 2;
  EXPECT_EQ(EvalCondition("hit-coll", "subj", "bob", ""), 1);
  wall->hide = 1;
  EXPECT_EQ(EvalCondition("hit-coll", "wall", "gate", ""), 1);
  // An enemy type without a picture touches nothing.
  enemy->tip = 5;
  EXPECT_EQ(EvalCondition("hit-coll", "enem", "5", ""), 1);
  // None of the four misses since the flag was set has used up the press.
  EXPECT_EQ(HitUse, 1);
}

TEST_F(TouchConditions, MapSignRecordsTheFirstVisibleTouchedSign) {
  ImageLib[3][54] = Box(40, 40);
  // List order matters here: one sign out of reach, one hidden at the hero's place, then two
  // visible ones within reach. The third must win, because the fourth is touched as well but comes
  // later.
  auto far = Add(ItemList);
  far->tip = 54;
  far->id = 1;
  far->x = 900;
  far->y = 300;
  auto hidden = Add(ItemList);
  hidden->tip = 54;
  hidden->id = 7;
  hidden->hide = 1;
  hidden->x = 500;
  hidden->y = 300;
  auto shown = Add(ItemList);
  shown->tip = 54;
  shown->id = 9;
  shown->x = 510;
  shown->y = 300;
  auto next = Add(ItemList);
  next->tip = 54;
  next->id = 10;
  next->x = 500;
  next->y = 300;
  MapSignId = 0;
  EXPECT_EQ(EvalCondition("map-sign", "", "", ""), 0);
  EXPECT_EQ(MapSignId, 9);
  // The recorded id can be read by scripts through the word "gl", so a condition and a later
  // command work on the same sign.
  EXPECT_EQ(EvalToken("gl"), 9);

  // Leaves the distant sign and the hidden one. The 4 set next differs from both their ids, so a
  // wrong write would be noticed.
  ItemList.Remove(shown);
  ItemList.Remove(next);
  MapSignId = 4;
  EXPECT_EQ(EvalCondition("map-sign", "", "", ""), 1);
  EXPECT_EQ(MapSignId, 4);  // untouched when no sign is touched
}

}  // namespace
