// The game state: values at program start, the bulk resets and the checked
// table accessors.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "core/core_state.h"
#include "core/records.h"
#include "core/resets.h"
#include "core/state_dump.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "support/state_helpers.h"
#include "world/world_state.h"

namespace {

// The state as the program starts, taken before any test runs.
std::string gProgramStartJson;

// GoogleTest runs the SetUp of a global environment ahead of the first test, so the text kept here
// predates the fixture's first reset. Filling it during static initialisation instead could read
// globals of other source files that are not initialised yet.
struct ProgramStartEnvironment : ::testing::Environment {
  void SetUp() override { gProgramStartJson = GameStateToJson(); }
};
// Initialising this constant is what registers the environment; nothing reads the pointer, hence
// maybe_unused. GoogleTest owns the object from here on, so it must not be deleted.
[[maybe_unused]] ::testing::Environment* const kProgramStart =
    ::testing::AddGlobalTestEnvironment(new ProgramStartEnvironment);

// The reset on both sides gives a test the start values and keeps its dirty tables and fake images
// from reaching the next one.
class GameState : public ::testing::Test {
 protected:
  void SetUp() override { ResetStartupState(); }
  void TearDown() override { ResetStartupState(); }
};

// Integers and reals share the double column. The comparisons are exact, which works because
// values such as 0.25 and 300.0 have exact binary forms.
struct StartValue {
  const char* name;
  double value;
};

// The globals that do not start at 0, 0.0 or "".
const StartValue kNonZeroStarts[] = {
    {"CurrentWorld", -1}, {"DrawColorR", 255},      {"DrawColorG", 255}, {"DrawColorB", 255},
    {"HeroX", 300.0},     {"MaxOxid", 900},         {"KungFu", 1},       {"CustomCursorOption", 1},
    {"CurrentMusic", -1}, {"KeyIconBobStep", 0.25}, {"PanelSide", 1},    {"OxidMeterSlide", -10},
};

// Works in two passes: the listed names must exist with their value, then every other entry must
// hold just zeros and empty texts. A new global in the snapshot with another start value therefore
// fails until it is added to the table above.
void ExpectProgramStartValues(const StateMap& s) {
  for (const auto& sv : kNonZeroStarts) {
    // A failed ASSERT leaves this helper before at() could throw, but the calling test carries on.
    ASSERT_TRUE(s.count(sv.name)) << sv.name;
    EXPECT_EQ(s.at(sv.name), Num(sv.value)) << sv.name;
  }
  // The skills of a level are set by its load; before any, jump and speed are 0.
  EXPECT_EQ(s.at("MichJump"), Num(0.0));
  EXPECT_EQ(s.at("MichSpeed"), Num(0.0));
  for (const auto& [name, v] : s) {
    bool listed = std::any_of(std::begin(kNonZeroStarts), std::end(kNonZeroStarts),
                              [&](const StartValue& sv) { return name == sv.name; });
    if (listed) continue;
    for (double d : v.nums) EXPECT_EQ(d, 0.0) << name;
    for (const auto& t : v.texts) EXPECT_EQ(t, "") << name;
  }
}

TEST_F(GameState, StartsWithTheProgramStartValues) {
  ExpectProgramStartValues(SnapshotState());
  EXPECT_EQ(HeroX, 300.0f);
  EXPECT_EQ(CurrentWorld, -1);
  // The zero check above would also accept a table of three zeros, so emptiness is checked by
  // itself.
  EXPECT_EQ(SubjectFrames.size(), 0u);
  EXPECT_EQ(MusicChannel, nullptr);
}

TEST_F(GameState, ResetStartupStateUndoesEveryChange) {
  DirtyEverything();
  HeroImage = FakeImage();
  // The last cell of the table, like [3][200] and [20][2] below: a reset loop that stops one short
  // would leave it filled.
  PfxImages[30] = FakeImage();
  ImageLib[3][200] = FakeImage();
  VehicleImages[20][2] = FakeImage();
  SubjectImages.assign(3, FakeImage());
  BlobImages.assign(2, FakeImage());
  CutsceneImage = FakeImage();
  // Shows that the dirtying really put an object in a list, so the reset has one to clear.
  ASSERT_EQ(WallList.Count(), 1);

  ResetStartupState();

  StateMap s = SnapshotState();
  ExpectProgramStartValues(s);
  // A second reference besides the hand-written table: the text captured before any reset ran.
  EXPECT_EQ(GameStateToJson(), gProgramStartJson);
  EXPECT_EQ(HeroImage, nullptr);
  EXPECT_EQ(PfxImages[30], nullptr);
  EXPECT_EQ(ImageLib[3][200], nullptr);
  EXPECT_EQ(VehicleImages[20][2], nullptr);
  EXPECT_TRUE(SubjectImages.empty());
  EXPECT_TRUE(BlobImages.empty());
  EXPECT_EQ(CutsceneImage, nullptr);
}

TEST_F(GameState, ProgramStartStateMatchesTheResetState) {
  // Without a capture the comparison below would say nothing about program start.
  ASSERT_FALSE(gProgramStartJson.empty());
  EXPECT_EQ(GameStateToJson(), gProgramStartJson);
}

// Each bulk reset sets exactly its listed globals; everything else keeps its
// (dirty) value.
struct ResetCase {
  const char* reset;
  // A plain function pointer. Lambdas without captures convert to it, which is how the rows below
  // fix an argument such as 0, 1 or 5.
  void (*run)();
  StateMap expected;  // every global the reset changes, with its new value
};

// Tables are compared whole, so the untouched cell 0 has to be spelled out with its dirty value. A
// reset that began at 0 instead of 1 would fail here.
StateValue CupsCleared() {
  StateValue v = Filled(26, 0);
  v.nums[0] = kDirtyInt;  // only cups 1..25 are profile state
  return v;
}

// Must stay above kResetCases, which copies this map while it is being initialised; within one
// source file that happens in order of definition.
const StateMap kAreaEnvironment = {
    {"HeroChi", Num(0)},
    {"Quake", Num(0)},
    {"Lift", Num(0)},
    {"Train", Num(0)},
    {"KeepTemplates", Num(0)},
    {"FallFailsChallenge", Num(0)},
    {"Rain", Num(0)},
    {"Snow", Num(0)},
    {"WorldMapMode", Num(0)},
    {"GoalsAgainst", Num(0)},
    {"BackScrollX", Num(0)},
    {"BackScrollY", Num(0)},
    {"BackSx", Num(0)},
    {"BackSy", Num(0)},
    {"RoadDirection", Num(0)},
    {"RoadSpeed", Num(0)},
    {"RoadDistance", Num(0)},
    {"WavePower", Num(0)},
    {"HeroNsx", Num(0)},
    {"HeroSx", Num(0)},
    {"HeroSy", Num(0)},
    {"GoalsFor", Num(-1)},
    {"Water", Num(1500)},
    {"WaterLevel", Num(1500)},
    {"PointerResetFlag", Num(1)},
    {"FallStartY", Num(4000)},
};
const StateMap kAreaExit = {
    {"ExitPointX", Num(0)},
    {"ExitPointY", Num(1500)},
    {"TransitionKind", Num(0)},
};

// insert skips a name that is already present, so the first map would win on a duplicate. The
// lists merged here share no name.
StateMap Merge(StateMap a, const StateMap& b) {
  a.insert(b.begin(), b.end());
  return a;
}

const StateMap kCounters = {
    {"Level", Num(0)}, {"ResumeLevel", Num(1)}, {"Life", Num(3)},    {"Treasure", Num(0)},
    {"Great", Num(0)}, {"GetBag", Num(-1)},     {"HeroHp", Num(70)},
};

// The level reset also writes LastLevel, which its row does not list; the next test but one pins
// that down.
ResetCase kResetCases[] = {
    {"Slot",
     ResetSlotState,
     {{"Cup", CupsCleared()},
      {"Scene", Filled(250, 0)},
      {"Rating", Num(0)},
      {"ProfileStats", Filled(8, 0)},
      {"PersList", Num(0)},
      {"HeroHp", Num(70)}}},
    {"Counters keep 0", [] { ResetPlayerCounters(0); },
     Merge(kCounters, {{"Score", Num(0)}, {"Gold", Num(0)}, {"Ticket", Num(0)}})},
    {"Counters keep 1", [] { ResetPlayerCounters(1); }, kCounters},
    {"Level 5",
     [] { ResetLevelStateBeforeRead(5); },
     {{"HeroStar", Num(0)},
      {"HeroChi", Num(0)},
      {"Oxid", Num(0)},
      {"Quake", Num(0)},
      {"QuakeSpeed", Num(0)},
      {"Lift", Num(0)},
      {"Train", Num(0)},
      {"VDrawHero", Num(0)},
      {"HeroSx", Num(0)},
      {"HeroSy", Num(0)},
      {"HeroNsx", Num(0)},
      {"VehiclePushX", Num(0)},
      {"VehiclePushY", Num(0)},
      {"BackScrollX", Num(0)},
      {"BackScrollY", Num(0)},
      {"BackSx", Num(0)},
      {"BackSy", Num(0)},
      {"AreaText", Txt("")},
      {"SpeedOn", Filled(11, 60)},
      {"HeroKeys", Filled(3, 0)},
      {"Level", Num(5)},
      {"ResumeLevel", Num(5)},
      {"LocalVars", Filled(101, 0)},
      {"DrawColorR", Num(255)},
      {"DrawColorG", Num(255)},
      {"DrawColorB", Num(255)},
      {"TvMode", Num(0)},
      {"HeroHide", Num(0)},
      {"HeroHideSaved", Num(0)},
      {"HeroAct", Num(0)},
      {"HeroMaxFrame", Num(19)},
      {"HeroFrame", Num(1)},
      {"HeroZahvat", Num(0)},
      {"StarsLeft", Num(0)},
      {"HeroDoor", Num(0)},
      {"HelpHintAlpha", Num(0)},
      {"HelpHintDir", Num(-1)}}},
    {"Area", ResetAreaState, Merge(kAreaEnvironment, kAreaExit)},
    {"Area environment", ResetAreaEnvironment, kAreaEnvironment},
    {"Area exit", ResetAreaExitState, kAreaExit},
};

// Checks both directions: each listed global must end with its value, and each global that differs
// between the two snapshots must be listed.
TEST_F(GameState, EachBulkResetSetsExactlyItsList) {
  for (const auto& rc : kResetCases) {
    SCOPED_TRACE(rc.reset);
    // SetUp runs once for the whole test, so each row needs its own clean start before it is
    // dirtied.
    ResetStartupState();
    DirtyEverything();
    // Set after the dirtying, which could overwrite it. The level reset goes to act 0, so this 19
    // is what its row expects in HeroMaxFrame.
    HeroAnimTable[0][0] = 19;  // act 0's frame count, read by the level reset
    // Keep the dirty hero health below the cap so a refill is visible.
    HeroHp = 10;
    // Taken after the two assignments above; otherwise the area rows would report HeroHp as
    // changed although their resets leave it alone.
    StateMap before = SnapshotState();

    rc.run();

    StateMap after = SnapshotState();
    std::vector<std::string> changed = ChangedNames(before, after);
    std::vector<std::string> listed;
    for (const auto& [name, v] : rc.expected) {
      listed.push_back(name);
      ASSERT_TRUE(after.count(name)) << name;
      EXPECT_EQ(after.at(name), v) << name;
    }
    // A listed global may already hold its new value (the dirty text is not
    // ""); every changed one must be listed.
    for (const auto& name : changed)
      EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end())
          << name << " changed but is not in the list";
  }
}

TEST_F(GameState, LevelResetRemembersTheLevelLeftEvenWhenItIsReloaded) {
  Level = 4;
  // Life starts at 0, which the level reset treats as a finished run; 2 keeps these calls on the
  // ordinary path.
  Life = 2;
  // 0 asks for the level after the current one, here 4 + 1 = 5. The other arguments used here, -1
  // included, are taken as the level number itself.
  ResetLevelStateBeforeRead(0);
  EXPECT_EQ(Level, 5);
  EXPECT_EQ(ResumeLevel, 5);
  EXPECT_EQ(LastLevel, 4);

  ResetLevelStateBeforeRead(5);  // a restart of the same level
  // LastLevel takes Level as it stood on entry, so reloading 5 moves it from 4 to 5.
  EXPECT_EQ(LastLevel, 5);
  EXPECT_EQ(Level, 5);

  ResetLevelStateBeforeRead(-1);  // the cab's destination
  EXPECT_EQ(Level, -1);
  EXPECT_EQ(ResumeLevel, -1);
  EXPECT_EQ(LastLevel, 5);
}

TEST_F(GameState, LevelResetAfterGameOverStartsAFreshRun) {
  struct Case {
    int life;
    int expectLife, expectScore, expectTreasure, expectHp;
  } cases[] = {
      {0, 3, 0, 0, 70}, {-4, 3, 0, 0, 70}, {1, 1, 5000, 42, 10},  // lives left: nothing restored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.life);
    // All five values are set again in each pass, because the call before may have replaced them.
    Life = c.life;
    Score = 5000;
    Treasure = 42;
    HeroHp = 10;
    Gold = 7;
    ResetLevelStateBeforeRead(3);
    EXPECT_EQ(Life, c.expectLife);
    // Neither form of ResetPlayerCounters gives this mix: 0 clears Gold too, and 1 leaves Score
    // alone.
    EXPECT_EQ(Score, c.expectScore);
    EXPECT_EQ(Treasure, c.expectTreasure);
    EXPECT_EQ(HeroHp, c.expectHp);
    EXPECT_EQ(Gold, 7);  // gold is the profile's, not the run's
  }
}

TEST_F(GameState, NextLevelAfterTheLastNumberDoesNotWrap) {
  // One more would overflow a signed int, which is undefined in C++, so the number stays put.
  Level = INT_MAX;
  ResetLevelStateBeforeRead(0);
  EXPECT_EQ(Level, INT_MAX);
  Level = -1;
  ResetLevelStateBeforeRead(0);  // the level after the cab's level -1
  EXPECT_EQ(Level, 0);
}

// ---------------------------------------------------------------------------
// Checked accessors
// ---------------------------------------------------------------------------
TEST_F(GameState, CheckedAccessorsGiveTheNeutralValueOutsideTheTable) {
  // Offset by one so that cell 0 holds 1 and cannot be mistaken for the neutral 0.
  for (int i = 0; i <= 100; i++) LocalVars[i] = i + 1;
  UseNames[0] = "first";
  UseNames[100] = "last";
  PfxImages[0] = FakeImage();
  PfxImages[30] = FakeImage();

  struct Case {
    int index;
    bool inside;
  } cases[] = {{-1, false},      {0, true},        {100, true}, {101, false},
               {INT_MIN, false}, {INT_MAX, false}, {30, true},  {31, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    bool insideVars = c.index >= 0 && c.index <= 100;
    // The two tables end at different places: 31 is inside LocalVars but just past PfxImages.
    bool insideFx = c.index >= 0 && c.index <= 30;
    // The sum is evaluated for inside indexes alone, so INT_MAX + 1 is not computed.
    EXPECT_EQ(At(LocalVars, c.index), insideVars ? c.index + 1 : 0);
    EXPECT_EQ(AtPtr(LocalVars, c.index) != nullptr, insideVars);
    EXPECT_EQ(InRange(PfxImages, c.index), insideFx);
    if (!insideFx) {
      EXPECT_EQ(At(PfxImages, c.index), nullptr);
    }
    if (!insideVars) {
      EXPECT_EQ(At(UseNames, c.index), "");
    }
  }
  EXPECT_EQ(At(UseNames, 0), "first");
  EXPECT_EQ(At(UseNames, 100), "last");
  EXPECT_EQ(At(PfxImages, 30), PfxImages[30]);
}

TEST_F(GameState, CheckedWritesOutsideTheTableChangeNothing) {
  // Whole tables are compared afterwards, so a stray write shows in whatever cell it lands.
  auto vars = LocalVars;
  auto names = UseNames;
  for (int i : {-1, 101, INT_MIN, INT_MAX}) {
    SetAt(LocalVars, i, 99);
    SetAt(UseNames, i, std::string("x"));
  }
  EXPECT_EQ(LocalVars, vars);
  EXPECT_EQ(UseNames, names);
  EXPECT_EQ(At(UseNames, -1), "");  // the neutral value stays neutral

  SetAt(LocalVars, 0, 5);
  SetAt(LocalVars, 100, 6);
  EXPECT_EQ(LocalVars[0], 5);
  EXPECT_EQ(LocalVars[100], 6);
  // AtPtr points at the cell itself, so adding through it turns the stored 6 into 7.
  if (int* p = AtPtr(LocalVars, 100)) *p += 1;
  EXPECT_EQ(LocalVars[100], 7);
}

TEST_F(GameState, CheckedAccessorsOnTwoDimensionalTables) {
  HeroAnimTable[18][30] = 56;
  HeroAnimTable[0][0] = 1;
  ImageLib[3][200] = FakeImage();
  VehicleImages[20][2] = FakeImage();
  Worlds[19][1] = "title";

  struct Case {
    int i, j;
    int expect;
  } cases[] = {{18, 30, 56}, {0, 0, 1},       {-1, 0, 0},      {0, -1, 0},           {101, 0, 0},
               {18, 31, 0},  {INT_MIN, 0, 0}, {0, INT_MIN, 0}, {INT_MAX, INT_MAX, 0}};
  // Each index needs its own check: {18, 31} has a good row and a column one past the end.
  for (const auto& c : cases) EXPECT_EQ(At(HeroAnimTable, c.i, c.j), c.expect) << c.i << "," << c.j;

  EXPECT_EQ(At(ImageLib, 3, 200), ImageLib[3][200]);
  EXPECT_EQ(At(ImageLib, 4, 0), nullptr);
  EXPECT_EQ(At(ImageLib, 3, 201), nullptr);
  EXPECT_EQ(At(VehicleImages, 20, 2), VehicleImages[20][2]);
  EXPECT_EQ(At(VehicleImages, 21, 0), nullptr);
  EXPECT_EQ(At(VehicleImages, 20, 3), nullptr);
  EXPECT_EQ(At(Worlds, 19, 1), "title");
  EXPECT_EQ(At(Worlds, 20, 1), "");

  auto table = HeroAnimTable;
  SetAt(HeroAnimTable, 101, 0, 7);
  // With 31 columns stored row after row, column 31 of row 0 would be the first cell of row 1. A
  // check of the combined offset would let this write through.
  SetAt(HeroAnimTable, 0, 31, 7);
  SetAt(HeroAnimTable, -1, -1, 7);
  EXPECT_EQ(HeroAnimTable, table);
  SetAt(HeroAnimTable, 100, 30, 7);
  EXPECT_EQ(HeroAnimTable[100][30], 7);
  EXPECT_EQ(AtPtr(HeroAnimTable, 100, 31), nullptr);
}

TEST_F(GameState, CheckedAccessorsFollowAResizedTable) {
  // The table is still empty after the reset, so even index 0 is outside.
  EXPECT_EQ(At(SubjectFrames, 0), 0);
  SubjectFrames.assign(3, 4);  // kinds 0..2
  EXPECT_EQ(At(SubjectFrames, 2), 4);
  EXPECT_EQ(At(SubjectFrames, 3), 0);
  // Index 3 equals the size; the write is dropped and does not grow the table.
  SetAt(SubjectFrames, 3, 9);
  EXPECT_EQ(SubjectFrames.size(), 3u);
  // Bounds come from the table passed in: giving SubjectFrames three entries leaves SubjectImages
  // empty.
  EXPECT_EQ(At(SubjectImages, 1), nullptr);
}

}  // namespace
