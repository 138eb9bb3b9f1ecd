// Value tokens: every form in its order, the random bounds, malformed and
// out-of-range tokens, and the nesting limit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/records.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// Feeds single tokens to EvalToken and compares the number that comes back, mostly through tables
// handed to ExpectTokens. The tokens read global variables and object lists, so each test first
// fills the state its tokens name, and the fixture resets that state before and after. For random
// tokens, DrawSequence replaces the random source with a fixed list of fractions and counts the
// draws taken.
class Tokens : public ::testing::Test {
 protected:
  void SetUp() override { ResetStartupState(); }
  void TearDown() override {
    // The test source holds a pointer to this fixture, so it must be taken out before the fixture
    // is destroyed.
    SetRandomSourceForTest(nullptr);
    ResetStartupState();
  }
  // Every following random draw takes the next fraction of its range.
  void DrawSequence(std::vector<double> us) {
    // The count starts again with every sequence, so draws_ tells how many draws were taken since
    // the last call. Draws beyond the list get 0.0, the bottom of the range, and are still
    // counted.
    draws_ = 0;
    SetRandomSourceForTest([this, us] {
      const double u = draws_ < us.size() ? us[draws_] : 0.0;
      ++draws_;
      return u;
    });
  }
  void CurrentWorldNamed(const std::string& title) {
    Worlds[0][1] = title;
    CurrentWorld = 0;
  }
  // Records are appended and titles may repeat, which lets a test put two records of one world in
  // a known order.
  std::shared_ptr<WSType> AddWorldState(const std::string& title) {
    auto ws = std::make_shared<WSType>();
    ws->world = title;
    WorldStateList.Append(ws);
    return ws;
  }
  size_t draws_ = 0;
};

struct TokenCase {
  const char* token;
  double value;
};

void ExpectTokens(const std::vector<TokenCase>& cases) {
  for (const TokenCase& c : cases) {
    SCOPED_TRACE(c.token);
    // The tables can demand exact doubles because the float inputs, such as 2.5 or 0.78125, are
    // exact binary fractions.
    EXPECT_DOUBLE_EQ(EvalToken(c.token), c.value);
  }
}

// The longest leading number counts and the rest is dropped, so "7x" is 7; a token that does not
// begin with a number is 0.
TEST_F(Tokens, PlainNumbersReadAsDecimalRealsWithoutBasePrefixes) {
  ExpectTokens({{"12", 12},
                {"-3.5", -3.5},
                {"1e2", 100},
                {"+7", 7},
                {"5", 5},
                {"7x", 7},
                {"abc", 0},
                {"", 0},
                {"$10", 0},
                {"%101", 0},
                {"-", 0},
                {"hero-x", 0}});  // a condition variable's name is no value
}

TEST_F(Tokens, LocalVariablesReadInsideTheTableAndZeroOutsideIt) {
  // Variable 0 is given a value other than 0, so a token that falls back to it (3) differs from
  // one outside the table (0). "l-$a" is hexadecimal, index 10.
  LocalVars[0] = 3;
  LocalVars[4] = 9;
  LocalVars[10] = 11;
  LocalVars[100] = 5;
  ExpectTokens({{"l-4", 9},
                {"l-", 3},  // no number: variable 0
                {"l-x", 3},
                {"l-$a", 11},  // the integer reading knows "$"
                {"l-4abc", 9},
                {"l-100", 5},
                {"l-101", 0},
                {"l--1", 0},
                {"l-99999999999", 0}});
}

TEST_F(Tokens, WorldVariablesComeFromTheFirstRecordOfTheCurrentWorld) {
  CurrentWorldNamed("Meadow");
  AddWorldState("Other")->GLOB[3] = 1;
  AddWorldState("Meadow")->GLOB[3] = 7;
  AddWorldState("Meadow")->GLOB[3] = 8;
  // The first record belongs to "Other". "g-100" must therefore still read 0 from the "Meadow"
  // record, although slot 100 is filled here.
  WorldStateList.First()->GLOB[100] = 4;
  ExpectTokens({{"g-3", 7}, {"g-101", 0}, {"g--1", 0}, {"g-100", 0}});

  CurrentWorldNamed("Nowhere");
  ExpectTokens({{"g-3", 0}});
}

TEST_F(Tokens, ShortcutsReadTheirValues) {
  RoadSpeed = 2.5f;
  Dist = 40;
  GoalsFor = 2;
  GoalsAgainst = 3;
  HeroSx = 1.5f;
  HeroSy = -2.25f;
  ViewX = 100.5f;
  ViewY = -20;
  Rating = 55;
  HeroX = 300.5f;
  HeroY = 200.25f;
  HeroNsx = -0.5f;
  HeroMaxFrame = 8;
  HeroFrame = 3.5f;
  GameMin = 12;
  GameHour = 7;
  TargetX = 11;
  TargetY = 22;
  ExitPointX = 33;
  ExitPointY = 1500;
  BinX = 4.5f;
  BinY = 5.5f;
  LastLevel = 2;
  Level = 3;
  MapSignId = 9;
  // Text after "hx" or "hy" is read as a number and added: "hx-20" is 300.5 - 20 = 280.5. Letters
  // behind that number are dropped, as in "hx20abc".
  ExpectTokens({{"rs", 2.5},     {"rspeed", 2.5},    {"ds", 40},      {"gy", 2},
                {"gn", 3},       {"sx", 1.5},        {"sy", -2.25},   {"dx", 100.5},
                {"dy", -20},     {"ra", 55},         {"hx", 300.5},   {"hx-20", 280.5},
                {"hx20", 320.5}, {"hx20abc", 320.5}, {"hy5", 205.25}, {"nx", -0.5},
                {"mx", 8},       {"fr", 3.5},        {"@m", 12},      {"@h", 7},
                {"xx", 11},      {"yy", 22},         {"tx", 33},      {"ty", 1500},
                {"bx", 4.5},     {"by", 5.5},        {">x", 0},       {">y", 0},
                {"ll", 2},       {"lv", 3},          {"gl", 9}});
}

// The angle is 0 towards growing y and 90 towards growing x, as atan2(dx, dy) gives it. A target
// at 100, 90 has dx 0 and dy -10, hence 180.
TEST_F(Tokens, DirectionToTheTargetInDegrees) {
  HeroX = 100;
  HeroY = 100;
  struct Case {
    int tx, ty;
    double degrees;
  };
  for (const Case& c :
       std::vector<Case>{{110, 100, 90}, {90, 100, -90}, {100, 110, 0}, {100, 90, 180}}) {
    TargetX = c.tx;
    TargetY = c.ty;
    EXPECT_NEAR(EvalToken("th"), c.degrees, 1e-9) << c.tx << "," << c.ty;
  }
}

TEST_F(Tokens, AbsoluteValueAndScreenScaleEvaluateTheRest) {
  LocalVars[2] = -6;
  ScreenScale = 0.625f;
  // The prefixes work from the inside out: in "x*a>-8" the absolute value gives 8, and 8 * 0.625
  // is 5.
  ExpectTokens({{"a>l-2", 6}, {"a>-3.5", 3.5}, {"a>", 0}, {"x*100", 62.5}, {"x*a>-8", 5}});
  ScreenScale = 0.78125f;
  ExpectTokens({{"x*100", 78.125}});
  ScreenScale = 1.0f;
  ExpectTokens({{"x*100", 100}});
}

TEST_F(Tokens, ObjectFieldsComeFromTheFirstMatchInListOrder) {
  auto enemy = [](int tip, float x, float y, int hp, int hide) {
    auto e = std::make_shared<EType>();
    e->tip = tip;
    e->x = x;
    e->y = y;
    e->hp = hp;
    e->hide = hide;
    EnemyList.Append(e);
  };
  // The first enemy has another tip and must be passed over. Of the two with tip 3 the earlier one
  // wins, so hp reads 4 and not 6.
  enemy(2, 1, 1, 1, 0);
  enemy(3, 10.5f, 20, 4, 1);  // hidden ones count
  enemy(3, 30, 40, 6, 0);
  auto subj = std::make_shared<SbType>();
  subj->name = "bob";
  subj->x = 5.5f;
  subj->y = 6;
  subj->HP = 12;
  subj->Area = 7;  // other areas count
  SubjectList.Append(subj);
  auto item = std::make_shared<IType>();
  item->name = "door";
  item->x = 70;
  item->y = 80.5f;
  // The id is filled so that "u!id!door" reading 0 means the field is not offered, not that it is
  // empty.
  item->id = 3;
  ItemList.Append(item);
  auto wall = std::make_shared<WType>();
  wall->name = "gate";
  wall->x = -90;
  wall->y = 95;
  WallList.Append(wall);

  // Names match by exact case, so "Bob" does not find "bob". The enemy number accepts the "$"
  // form. An unknown field, a missing name or no match all read 0.
  ExpectTokens({{"e!hp!3", 4},    {"e!x!3", 10.5},  {"e!y!3", 20},      {"e!hp!$3", 4},
                {"e!hp!9", 0},    {"e!speed!3", 0}, {"e!x", 0},         {"e!", 0},
                {"s!hp!bob", 12}, {"s!x!bob", 5.5}, {"s!y!bob", 6},     {"s!hp!Bob", 0},
                {"s!hp", 0},      {"u!x!door", 70}, {"u!y!door", 80.5}, {"u!hp!door", 0},
                {"u!id!door", 0}, {"u!x", 0},       {"w!x!gate", -90},  {"w!y!gate", 95},
                {"w!hp!gate", 0}, {"w!y!wall", 0},  {"w!y", 0}});
}

TEST_F(Tokens, RandomDrawsBetweenEvaluatedBoundsInEitherOrder) {
  LocalVars[1] = 10;
  LocalVars[2] = 20;
  struct Case {
    const char* token;
    double low, high;  // at the bottom and the top of the range
  };
  // Both bounds can be drawn. An empty bound counts as 0, and fractions are cut off first, so 2.9
  // and 4.9 give the range 2 to 4. Equal bounds still use up one draw.
  for (const Case& c : std::vector<Case>{{"r!1!6", 1, 6},
                                         {"r!6!1", 1, 6},
                                         {"r!!5", 0, 5},
                                         {"r!l-1!l-2", 10, 20},
                                         {"r!-3!-3", -3, -3},
                                         {"r!2.9!4.9", 2, 4}}) {
    SCOPED_TRACE(c.token);
    DrawSequence({0.0});
    EXPECT_EQ(EvalToken(c.token), c.low);
    DrawSequence({0.9999});
    EXPECT_EQ(EvalToken(c.token), c.high);
    EXPECT_EQ(draws_, 1u);
  }
}

TEST_F(Tokens, RandomUpperBoundMayItselfBeRandom) {
  // The bound "r!5!9" is drawn first, then the outer value.
  DrawSequence({0.9999, 0.0});
  EXPECT_EQ(EvalToken("r!1!r!5!9"), 1);
  DrawSequence({0.0, 0.9999});
  // The bound takes 0.0 and becomes 5, then 0.9999 takes the top of 1 to 5. With the draws in the
  // other order the result would be 1.
  EXPECT_EQ(EvalToken("r!1!r!5!9"), 5);
  DrawSequence({0.9999, 0.9999});
  EXPECT_EQ(EvalToken("r!1!r!5!9"), 9);
  EXPECT_EQ(draws_, 2u);
}

TEST_F(Tokens, RandomWithoutItsSecondBangReadsZeroAndDrawsNothing) {
  DrawSequence({0.5});
  for (const char* t : {"r!5", "r!", "r!l-1"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(EvalToken(t), 0);
  }
  // The count is what separates these tokens from a draw that merely happened to give 0.
  EXPECT_EQ(draws_, 0u);
}

// The prefix is repeated in front of the inner token: "a>", 2 and "-5" give "a>a>-5".
std::string Nested(const std::string& prefix, int times, const std::string& inner) {
  std::string t;
  for (int i = 0; i < times; ++i) t += prefix;
  return t + inner;
}

TEST_F(Tokens, NestingStopsAtSixtyFourLevels) {
  // The outermost token is level 1, so 63 wrappers put "-5" on level 64.
  EXPECT_EQ(EvalToken(Nested("a>", 63, "-5")), 5);
  EXPECT_EQ(EvalToken(Nested("a>", 64, "-5")), 0);
  ScreenScale = 1.0f;
  EXPECT_EQ(EvalToken(Nested("x*", 63, "7")), 7);
  EXPECT_EQ(EvalToken(Nested("x*", 64, "7")), 0);
  // The random form nests through its bounds; a runaway token simply ends.
  DrawSequence({0.0});
  // The bound beyond the limit reads 0, so the innermost range is 0 to 1 and the fraction 0.0
  // picks 0. That 0 is the bound of the next range out, and so on to the outermost.
  EXPECT_EQ(EvalToken(Nested("r!1!", 80, "9")), 0);
  // Without the limit, a token this long could use up the stack by recursion.
  EXPECT_EQ(EvalToken(Nested("a>", 200000, "-5")), 0);
}

}  // namespace
