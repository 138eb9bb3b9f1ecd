// The high-score table: file round trip, damaged files and the insertion rule.
#include <gtest/gtest.h>

#include "core/core_state.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "world/world_state.h"

class HiScores : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    ASSERT_TRUE(MakeDirectory(DataPath + "save"));
  }
  // The global text set the defaults take their names from (line 1 is the
  // table's heading).
  void AddScoreTexts() {
    auto set = std::make_shared<TXType>();
    set->name = "score";
    set->mass[1] = "HIGH SCORES";
    for (int i = 2; i <= 11; ++i) set->mass[i] = "default " + IntToText(i - 1);
    TextSections.Append(set);
  }
  void FillTable(const std::vector<int>& values) {
    for (int i = 1; i <= 10; ++i) {
      HighScoreNames[i] = "row" + IntToText(i);
      HighScoreValues[i] = values[i - 1];
    }
  }
  std::vector<int> Values() const {
    return std::vector<int>(HighScoreValues.begin() + 1, HighScoreValues.end());
  }
  std::vector<std::string> Names() const {
    return std::vector<std::string>(HighScoreNames.begin() + 1, HighScoreNames.end());
  }
  void ExpectDefaults() const {
    EXPECT_EQ(Values(), (std::vector<int>{1000000, 500000, 250000, 100000, 50000, 25000, 10000,
                                          5000, 2500, 1000}));
    EXPECT_EQ(HighScoreNames[1], "default 1");
    EXPECT_EQ(HighScoreNames[10], "default 10");
  }
};

TEST_F(HiScores, RoundTripThroughTheFile) {
  FillTable({900, 800, 700, 600, 500, 400, 300, 200, 100, -7});
  HighScoreNames[4] = "";
  HighScoreNames[5] = std::string("\xE9t\xE9", 3);  // one byte per character
  SaveHiScores();
  EXPECT_EQ(VerifySignedFile(DataPath + "save\\HiScore.dat"), 2);

  std::vector<int> values = Values();
  std::vector<std::string> names = Names();
  HighScoreNames = {};
  HighScoreValues = {};
  LoadHiScores();
  EXPECT_EQ(Values(), values);
  EXPECT_EQ(Names(), names);
}

TEST_F(HiScores, FileLayoutAndSignExtendedScores) {
  FillTable({5, 4, 3, 2, 1, 0, 0, 0, 0, -2});
  for (int i = 1; i <= 10; ++i) HighScoreNames[i] = i == 1 ? "AB" : "";
  SaveHiScores();
  std::vector<uint8_t> b = Bytes("save/HiScore.dat");
  // Row 1: length 2, "AB", score 5 as eight bytes; nine empty rows of 12 bytes.
  ASSERT_EQ(b.size(), 4u + 2 + 8 + 9 * 12 + 16);
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 14),
            (std::vector<uint8_t>{2, 0, 0, 0, 'A', 'B', 5, 0, 0, 0, 0, 0, 0, 0}));
  // Row 10's score -2 fills the upper half with FF.
  size_t row10Score = b.size() - 16 - 8;
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + row10Score, b.begin() + row10Score + 8),
            (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(HiScores, OnlyTheLowHalfOfAStoredScoreCounts) {
  std::vector<uint8_t> b;
  for (int i = 1; i <= 10; ++i) {
    WriteStr(b, "n");
    WriteLong(b, (int64_t{0x12345678} << 32) | (i == 1 ? 0xFFFFFFFF : 7));
  }
  b.resize(b.size() + 16);
  ASSERT_TRUE(SignBuffer(b));
  WriteBytes("save/HiScore.dat", b);
  LoadHiScores();
  EXPECT_EQ(HighScoreValues[1], -1);
  EXPECT_EQ(HighScoreValues[2], 7);
}

TEST_F(HiScores, UnusableFileIsReplacedByTheDefaultsAtOnce) {
  FillTable({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
  SaveHiScores();
  std::vector<uint8_t> good = Bytes("save/HiScore.dat");

  std::vector<uint8_t> flipped = good;
  flipped[5] ^= 1;
  // Signed correctly, but the ten rows run past the data.
  std::vector<uint8_t> shortRows(good.begin(), good.begin() + 40);
  shortRows.resize(shortRows.size() + 16);
  SignBuffer(shortRows);
  std::vector<uint8_t> hugeName;
  WriteInt(hugeName, 1 << 30);
  hugeName.resize(hugeName.size() + 16);
  SignBuffer(hugeName);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool present;
  } cases[] = {{"missing", {}, false},
               {"one byte changed", flipped, true},
               {"rows past the data", shortRows, true},
               {"name length past the data", hugeName, true},
               {"empty", {}, true}};
  for (const Case& c : cases) {
    DeleteFile(DataPath + "save\\HiScore.dat");
    if (c.present) WriteBytes("save/HiScore.dat", c.bytes);
    HighScoreNames = {};
    HighScoreValues = {};
    TextSections.Clear();
    AddScoreTexts();
    LoadHiScores();
    SCOPED_TRACE(c.what);
    ExpectDefaults();
    // Written back: the next start reads the defaults from the file.
    HighScoreNames = {};
    HighScoreValues = {};
    TextSections.Clear();
    LoadHiScores();
    ExpectDefaults();
  }
}

TEST_F(HiScores, InsertionRule) {
  const std::vector<int> start = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
  struct Case {
    int score;
    int row;  // where the new row lands; 0 = table unchanged
  } cases[] = {
      {80, 4},   // equal to row 3: goes below it
      {81, 3},   // just above row 3
      {101, 1},  // a new best
      {100, 2},  // equal to the best
      {11, 10},  // just above the last row
      {10, 0},   // equal to the last row: not above it
      {-5, 0},   // below every row
  };
  for (const Case& c : cases) {
    FillTable(start);
    PlayerName = "NEW";
    InsertHiScore(c.score);
    SCOPED_TRACE(c.score);
    if (c.row == 0) {
      EXPECT_EQ(Values(), start);
      EXPECT_EQ(HighScoreNames[10], "row10");
      continue;
    }
    EXPECT_EQ(HighScoreNames[c.row], "NEW");
    EXPECT_EQ(HighScoreValues[c.row], c.score);
    for (int i = 1; i < c.row; ++i) EXPECT_EQ(HighScoreNames[i], "row" + IntToText(i));
    for (int i = c.row + 1; i <= 10; ++i)  // moved down one; the old row 10 is gone
      EXPECT_EQ(HighScoreNames[i], "row" + IntToText(i - 1));
  }
}

TEST_F(HiScores, NothingIsWrittenWhileSavingIsOff) {
  DataPath = "";
  SaveHiScores();
  EXPECT_EQ(PathKind("save\\HiScore.dat"), 0);
}
