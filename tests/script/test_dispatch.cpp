// The command interpreter: the table of command words, the flow words, the
// assignment rule, the "l-" and "g-" variables and the setters.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>

#include "core/core_state.h"
#include "core/records.h"
#include "script/script.h"
#include "script/script_fixture.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "support/state_helpers.h"
#include "world/world_state.h"

namespace {

// The 197 command words, written out on their own.
const char* const kCommandWords[] = {
    // Flow words, variables and setters (68).
    "if", "delete", "!", "/", "hit-up", "fairy", "jump-form", "auto-left", "auto-right", "auto-up",
    "auto-down", "auto-hit", "hero-keys", "hero-hide", "hero-x", "hero-y", "hero-sx", "hero-sy",
    "hero-nsx", "hero-hp", "hero-zahvat", "hero-frame", "hero-act", "hero-dir", "hero-ice",
    "hero-star", "hero-chi", "hero-stop", "get-bag", "ticket", "gold", "life", "cup", "great",
    "score", "rating", "curr-hp", "last-way", "last-level", "quest-mode", "back-mode", "road-speed",
    "snow", "rain", "fall-master", "ninja", "mich-jump", "mich-speed", "kung-fu", "shield",
    "eye-skill", "chi-skill", "abbyss", "d-jump", "max-oxid", "oxid", "water", "water-level",
    "wave-power", "know", "tv-mode", "game-min", "game-hour", "quake", "train", "lift", "back-sx",
    "back-sy",
    // Object locators and world objects (36).
    "dist", "get-xy", "hero-tele", "use-hide", "use-id", "use-fall", "use-tele", "use-del",
    "use-on-num", "all-use-on-num", "use-all-move", "use-move", "use-new", "use-area-del",
    "wall-hide", "wall-id", "wall-tele", "wall-del", "wall-fall", "wall-on-num", "all-wall-on-num",
    "wall-move", "wall-all-move", "back-del", "back-new", "back-on-num", "all-back-on-num",
    "back-all-move", "back-move", "part-del", "part-new-trig", "part-new", "part-shot",
    "part-all-move", "part-move", "all-on-num",
    // Drawing (15).
    "set-scale", "set-ang", "draw-subj", "draw-text", "draw-pro", "draw-enem", "draw-lib3",
    "draw-anim-lib3", "draw-packitem", "draw-pfx", "draw-cup", "draw-lock", "draw-keyz",
    "draw-superitem", "draw-bagage",
    // Level, screen, sound, text, vehicle and map (23).
    "mouse-rotate", "mouse-walk", "scene", "help", "music", "sound", "load-lvl", "wumo-run",
    "vehicle", "vehicle-on", "v-drawhero", "talk-pause", "talk", "text", "end-show", "q-name1",
    "q-name2", "q-name", "speed-on", "move-on", "isle-open", "isle-close", "area-text",
    // Enemies, bosses and subjects (55).
    "hit-talk", "boss-name", "boss-place", "boss-max", "enem-tele", "enem-hide", "enem-eye",
    "enem-ai", "enem-shot", "enem-coll", "enem-hp", "all-enem-hp", "enem-tip", "enem-dir",
    "all-enem-dir", "enem-frame", "enem-del", "all-enem-del", "enem-freeze", "enem-new",
    "enem-on-num", "all-enem-on-num", "enem-all-move", "enem-move", "subj-mix", "subj-plane",
    "subj-init", "subj-scale", "subj-tele", "subj-anim", "subj-draw", "subj-del", "subj-new",
    "all-subj-on-num", "subj-all-move", "subj-move", "subj-ignore", "subj-follow", "subj-hide",
    "subj-ai", "subj-hp", "subj-shot", "subj-tohero", "subj-coll", "subj-animtip", "subj-dir",
    "subj-on-num", "subj-backdraw", "subj-frame", "subj-animsp", "subj-mass", "subj-maxs", "subj-x",
    "subj-y", "subj-ang"};

TEST(ScriptCommands, EveryCommandWordOnceInTheTable) {
  std::multiset<std::string> table;
  for (const ScriptCommand& c : ScriptCommandTable()) {
    table.insert(c.word);
    EXPECT_NE(c.handler, nullptr) << c.word;
  }
  std::multiset<std::string> expected(std::begin(kCommandWords), std::end(kCommandWords));
  ASSERT_EQ(expected.size(), 197u);
  EXPECT_EQ(table, expected);
  for (const std::string& w : expected) {
    EXPECT_EQ(table.count(w), 1u) << w;
    EXPECT_NE(FindScriptCommand(w), nullptr) << w;
    // No command shadows a variable assignment.
    EXPECT_NE(w.substr(0, 2), "l-");
    EXPECT_NE(w.substr(0, 2), "g-");
  }
  // The match is exact and case-sensitive.
  for (const char* w : {"Score", "score ", " score", "scor", "scores", "IF", "end", "end if", ""})
    EXPECT_EQ(FindScriptCommand(w), nullptr) << '"' << w << '"';
}

class ScriptDispatch : public ScriptFixture {};

TEST_F(ScriptDispatch, UnknownFirstWordsDoNothing) {
  DirtyEverything();
  ScreenMode = "game";
  CurrentWorld = 0;
  Worlds[0][1] = "Demo World";
  SkipDepth = 0;
  StateMap before = SnapshotState();
  for (const char* w1 : {"", "end", "end if", "Score", "HERO-X", "scorer", "lx-1", "L-1", "G-1",
                         "-l-1", "hero-xx", "#", "//"})
    EXPECT_EQ(ExecScriptCommand(w1, "=", "5", "+", "3"), 0) << w1;
  EXPECT_EQ(RunScriptLine("end if "), 0);
  EXPECT_EQ(RunScriptLine("   "), 0);
  EXPECT_TRUE(ChangedNames(before, SnapshotState()).empty());
}

TEST_F(ScriptDispatch, FlowWords) {
  EXPECT_EQ(ExecScriptCommand("delete", "", "", "", ""), 1);
  EXPECT_EQ(ExecScriptCommand("!", "score", "=", "5", ""), 2);
  EXPECT_EQ(ExecScriptCommand("/", "score", "=", "5", ""), 0);
  EXPECT_EQ(Score, 0);
  // "if" leaves the result of the test: 1 when it fails or names nothing.
  EXPECT_EQ(ExecScriptCommand("if", "no-such-variable", "=", "0", ""), 0);
  EXPECT_EQ(SkipDepth, 1);
  // While skipping, "delete" and "!" are only lines.
  EXPECT_EQ(RunScriptLine("delete "), 0);
  EXPECT_EQ(RunScriptLine("! "), 0);
  EXPECT_EQ(RunScriptLine("end if "), 0);
  EXPECT_EQ(SkipDepth, 0);
  EXPECT_EQ(RunScriptLine("delete "), 1);
  EXPECT_EQ(RunScriptLine("! "), 2);
}

// A word whose handler is not built reports itself the first time it runs,
// however the line reaches it; a built word, an unknown word or a skipped
// line reports nothing.
// Every word has its handler, and each takes what a level may give it: an
// assignment, no words at all, negative numbers, numbers too large (at both
// ends of the range, where a place or a count can overflow) and words that
// are no numbers.
TEST_F(ScriptDispatch, EveryCommandWordTakesOddAndMissingWords) {
  const std::array<std::array<const char*, 4>, 6> args = {
      {{"=", "1", "", ""},
       {"", "", "", ""},
       {"-1", "-1", "-1", "-1"},
       {"99999999999", "x", "$", "%"},
       {"-99999999999", "board", "99999999999", "-99999999999"},
       {"99999999999", "board", "-99999999999", "99999999999"}}};
  // A held Enter closes the modal talk bubble of "talk-pause".
  Hooks().onFrame = [](int64_t) { InjectKey(VK_RETURN, true); };
  for (const auto& a : args) {
    for (const ScriptCommand& c : ScriptCommandTable()) {
      ScreenMode = "game";
      ExecScriptCommand(c.word, a[0], a[1], a[2], a[3]);
      SkipDepth = 0;
    }
  }
  Hooks().onFrame = nullptr;
  InjectKey(VK_RETURN, false);
  ClearKeys();
  for (const char* w : {"l-1", "g-1", "Score", "no-such-word"})
    EXPECT_EQ(ExecScriptCommand(w, "=", "1", "", ""), 0) << w;
}

TEST(ScriptAssignment, Operators) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double current;
    const char *op, *value, *op2, *value2;
    double result;  // NaN: not a number
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {4, "=", "5", "", "", 5},
      {4, "5", "", "", "", 5},  // a bare number
      {4, "", "", "", "", 0},   // nothing at all
      {4, "+", "2", "", "", 6},
      {4, "-", "2.5", "", "", 1.5},
      {4, "*", "3", "", "", 12},
      {4, "/", "8", "", "", 0.5},
      {4, "=", "10", "+", "3", 13},
      {4, "=", "10", "-", "3", 7},
      {4, "=", "10", "*", "3", 30},
      {4, "=", "10", "/", "4", 2.5},
      {4, "=+", "10", "", "3", 13},  // the joined operator may stand in one word
      {4, "+", "2", "+", "3", 0},    // "++" is no operator: "+" read as a number
      {4, "==", "2", "", "", 0},
      {4, "-7.5", "2", "", "", -7.5},  // no operator: the word read as a number
      {4, "$10", "", "", "", 16},
      {4, "abc", "1", "", "", 0},
      {4, "+", "", "", "", 4},  // an empty value is 0
      // Division by zero gives the real results: infinities, or not a number.
      {5, "/", "0", "", "", inf},
      {-5, "/", "0", "", "", -inf},
      {0, "/", "0", "", "", nan},
      {4, "=", "1", "/", "0", inf},
      {4, "=", "-1", "/", "0", -inf},
      {4, "=", "0", "/", "0", nan},
  };
  for (const Case& c : cases) {
    double r = EvalAssignment(c.current, c.op, c.value, c.op2, c.value2);
    std::string what = std::string(c.op) + "|" + c.value + "|" + c.op2 + "|" + c.value2;
    if (std::isnan(c.result))
      EXPECT_TRUE(std::isnan(r)) << what;
    else
      EXPECT_EQ(r, c.result) << what;
  }
}

TEST(ScriptAssignment, IntegerTargetsTruncateAndSaturate) {
  struct Case {
    int current;
    const char *op, *value, *op2, *value2;
    int result;
  };
  const Case cases[] = {
      {0, "=", "2", "*", "3", 6},
      {4, "+", "2.9", "", "", 6},
      {-5, "+", "2.9", "", "", -2},
      {0, "=", "-2.9", "", "", -2},
      {5, "/", "0", "", "", INT_MAX},
      {-5, "/", "0", "", "", INT_MIN},
      {0, "/", "0", "", "", 0},
      {0, "=", "1e30", "", "", INT_MAX},
      {INT_MAX, "+", "1", "", "", INT_MAX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AssignInt(c.current, c.op, c.value, c.op2, c.value2), c.result)
        << c.current << " " << c.op << " " << c.value << " " << c.op2 << " " << c.value2;
}

TEST_F(ScriptDispatch, LocalVariables) {
  struct Case {
    const char* line;
    int var;
    int before;
    int after;
  };
  const Case cases[] = {
      {"l-5 = 2 * 3 ", 5, 0, 6},   {"l-5 + 2.9 ", 5, 4, 6},
      {"l-5 + 2.9 ", 5, -5, -2},   {"l-100 = 9 ", 100, 0, 9},
      {"l-0 - 1 ", 0, 0, -1},      {"l-x = 4 ", 0, 1, 4},    // text after "l-" reads as number 0
      {"l- = 4 ", 0, 1, 4},        {"l-$a = 3 ", 10, 0, 3},  // the number rule reads "$" as base 16
      {"l-7 / 0 ", 7, 3, INT_MAX},
  };
  for (const Case& c : cases) {
    LocalVars.fill(0);
    LocalVars[static_cast<size_t>(c.var)] = c.before;
    RunScriptLine(c.line);
    EXPECT_EQ(LocalVars[static_cast<size_t>(c.var)], c.after) << c.line;
  }
  // Numbers outside 0..100 change nothing.
  LocalVars.fill(3);
  StateMap before = SnapshotState();
  for (const char* line : {"l-101 = 1 ", "l--1 = 1 ", "l-99999999999 = 1 ", "l-%11111111 = 1 "})
    RunScriptLine(line);
  EXPECT_TRUE(ChangedNames(before, SnapshotState()).empty());
}

TEST_F(ScriptDispatch, PerWorldVariablesOfTheCurrentWorldsRecord) {
  auto other = std::make_shared<WSType>();
  other->world = "Other World";
  auto mine = std::make_shared<WSType>();
  mine->world = "Demo World";
  auto second = std::make_shared<WSType>();
  second->world = "Demo World";
  WorldStateList.Append(other);
  WorldStateList.Append(mine);
  WorldStateList.Append(second);
  RunScriptLine("g-3 = 7 ");
  RunScriptLine("g-3 * 2 ");
  RunScriptLine("g-100 = 1 ");
  RunScriptLine("g-101 = 1 ");
  RunScriptLine("g--1 = 1 ");
  EXPECT_EQ(mine->GLOB[3], 14);  // the first record of the title
  EXPECT_EQ(mine->GLOB[100], 1);
  int others = 0;
  for (int v : other->GLOB) others += v;
  for (int v : second->GLOB) others += v;
  EXPECT_EQ(others, 0);
  EXPECT_EQ(std::accumulate(mine->GLOB.begin(), mine->GLOB.end(), 0), 15);

  // No record of this world, or no world at all: nothing changes.
  Worlds[0][1] = "Unknown";
  RunScriptLine("g-3 = 1 ");
  Worlds[0][1] = "Demo World";
  CurrentWorld = -1;
  RunScriptLine("g-3 = 1 ");
  CurrentWorld = 25;
  RunScriptLine("g-3 = 1 ");
  EXPECT_EQ(mine->GLOB[3], 14);
}

TEST_F(ScriptDispatch, PlainSettersChangeTheirValueAndNothingElse) {
  struct Case {
    const char* word;
    const char* global;
  };
  const Case cases[] = {
      {"hit-up", "HitUse"},
      {"fairy", "Fairy"},
      {"jump-form", "JumpForm"},
      {"auto-left", "AutoLeft"},
      {"auto-right", "AutoRight"},
      {"auto-up", "AutoUp"},
      {"auto-down", "AutoDown"},
      {"auto-hit", "AutoHit"},
      {"hero-x", "HeroX"},
      {"hero-y", "HeroY"},
      {"hero-sx", "HeroSx"},
      {"hero-sy", "HeroSy"},
      {"hero-nsx", "HeroNsx"},
      {"hero-hp", "HeroHp"},
      {"hero-zahvat", "HeroZahvat"},
      {"hero-frame", "HeroFrame"},
      {"hero-act", "HeroAct"},
      {"hero-dir", "HeroDir"},
      {"hero-chi", "HeroChi"},
      {"get-bag", "GetBag"},
      {"ticket", "Ticket"},
      {"gold", "Gold"},
      {"life", "Life"},
      {"great", "Great"},
      {"score", "Score"},
      {"rating", "Rating"},
      {"curr-hp", "CurrHp"},
      {"last-way", "LastWay"},
      {"last-level", "LastLevel"},
      {"quest-mode", "QuestMode"},
      {"back-mode", "BackMode"},
      {"road-speed", "RoadSpeed"},
      {"snow", "Snow"},
      {"rain", "Rain"},
      {"fall-master", "FallMaster"},
      {"ninja", "Ninja"},
      {"mich-jump", "MichJump"},
      {"mich-speed", "MichSpeed"},
      {"kung-fu", "KungFu"},
      {"shield", "Shield"},
      {"eye-skill", "EyeSkill"},
      {"chi-skill", "ChiSkill"},
      {"abbyss", "Abbyss"},
      {"d-jump", "DJump"},
      {"max-oxid", "MaxOxid"},
      {"oxid", "Oxid"},
      {"water", "Water"},
      {"water-level", "WaterLevel"},
      {"wave-power", "WavePower"},
      {"know", "Know"},
      {"tv-mode", "TvMode"},
      {"game-min", "GameMin"},
      {"game-hour", "GameHour"},
      {"train", "Train"},
      {"lift", "Lift"},
      {"back-sx", "BackSx"},
      {"back-sy", "BackSy"},
  };
  ASSERT_EQ(std::size(cases), 57u);
  const std::set<std::string> reals = {"HeroX",     "HeroY",     "HeroSx",    "HeroSy",
                                       "HeroNsx",   "HeroFrame", "RoadSpeed", "MichJump",
                                       "MichSpeed", "WavePower", "BackSx",    "BackSy"};
  for (const Case& c : cases) {
    StateMap before = SnapshotState();
    // 4 + 2.5: reals keep the fraction, integers are truncated.
    RunScriptLine(std::string(c.word) + " = 4 + 2.5 ");
    StateMap after = SnapshotState();
    EXPECT_EQ(ChangedNames(before, after), std::vector<std::string>{c.global}) << c.word;
    double want = reals.count(c.global) ? 6.5 : 6;
    EXPECT_EQ(after[c.global], Num(want)) << c.word;
    // On its own current value.
    RunScriptLine(std::string(c.word) + " * 2 ");
    EXPECT_EQ(SnapshotState()[c.global], Num(want * 2)) << c.word;
    // The word alone: the empty operator reads as the number 0.
    RunScriptLine(c.word);
    EXPECT_EQ(SnapshotState()[c.global], Num(0)) << c.word;
  }
}

TEST_F(ScriptDispatch, SettersWithRulesOfTheirOwn) {
  RunScriptLine("hero-keys 2 = 1 ");
  RunScriptLine("hero-keys 1.9 + 5 ");      // the key is an integer value
  RunScriptLine("hero-keys 0 = 3 * 100 ");  // op2 and value2 are not read
  EXPECT_EQ(HeroKeys, (std::array<int, 3>{3, 5, 1}));
  StateMap before = SnapshotState();
  RunScriptLine("hero-keys 3 = 1 ");
  RunScriptLine("hero-keys -1 = 1 ");
  RunScriptLine("cup 26 1 ");
  RunScriptLine("cup -1 1 ");
  EXPECT_TRUE(ChangedNames(before, SnapshotState()).empty());

  RunScriptLine("cup 25 1 ");
  RunScriptLine("cup $3 2.7 ");  // a number, then an integer value
  RunScriptLine("cup 0 -4 ");
  EXPECT_EQ(Cup[25], 1);
  EXPECT_EQ(Cup[3], 2);
  EXPECT_EQ(Cup[0], -4);

  // A hero who hides remembers the state to come back to.
  HeroHideSaved = 0;
  RunScriptLine("hero-hide = 5 ");
  EXPECT_EQ(HeroHide, 5);
  EXPECT_EQ(HeroHideSaved, 5);
  RunScriptLine("hero-hide - 4 ");
  EXPECT_EQ(HeroHide, 1);
  EXPECT_EQ(HeroHideSaved, 5);

  RunScriptLine("hero-ice ");
  EXPECT_EQ(HeroIce, 100);
  EXPECT_EQ(HeroHide, 7);
  EXPECT_EQ(events.Count("sfx over"), 1);
  RunScriptLine("hero-ice 0 ");  // only an empty word means 100
  EXPECT_EQ(HeroIce, 0);

  HeroZahvat = 1;
  RunScriptLine("hero-star ");
  EXPECT_EQ(HeroStar, 60);
  EXPECT_EQ(JumpForm, 1);
  EXPECT_EQ(HeroZahvat, 0);
  RunScriptLine("hero-star 15 ");
  EXPECT_EQ(HeroStar, 15);

  HeroSx = HeroSy = HeroNsx = RoadSpeed = 3;
  HeroZahvat = 1;
  HeroX = 50;
  RunScriptLine("hero-stop ");
  EXPECT_EQ(HeroSx + HeroSy + HeroNsx + RoadSpeed, 0.0f);
  EXPECT_EQ(HeroZahvat, 0);
  EXPECT_EQ(HeroX, 50.0f);

  RunScriptLine("quake 30 ");
  EXPECT_EQ(Quake, 30);
  EXPECT_EQ(QuakeSpeed, 10);
  RunScriptLine("quake 12 4 ");
  EXPECT_EQ(QuakeSpeed, 4);
  RunScriptLine("quake 12 0 ");
  EXPECT_EQ(QuakeSpeed, 10);
}

TEST_F(ScriptDispatch, HealthIsSetDirectly) {
  // No refusal while invulnerable, no clamp to 0..70, no death started.
  HeroInvulnerable = 50;
  HeroHp = 30;
  RunScriptLine("hero-hp + 100 ");
  EXPECT_EQ(HeroHp, 130);
  RunScriptLine("hero-hp = -5 ");
  EXPECT_EQ(HeroHp, -5);
  EXPECT_EQ(HeroInvulnerable, 50);
}

}  // namespace

namespace {

TEST_F(ScriptDispatch, AssignmentValuesAreTokens) {
  LocalVars[1] = 4;
  LocalVars[2] = 5;
  Score = 100;
  RunScriptLine("score + l-2 ");
  EXPECT_EQ(Score, 105);
  RunScriptLine("l-3 = 10 - l-1 ");
  EXPECT_EQ(LocalVars[3], 6);
  // A named game variable as a value reads 0.
  HeroX = 40;
  RunScriptLine("l-4 = 7 + hero-x ");
  EXPECT_EQ(LocalVars[4], 7);
  // Out-of-range variables read 0.
  RunScriptLine("l-5 = 1 + l-101 ");
  EXPECT_EQ(LocalVars[5], 1);
}

}  // namespace
