// The level file read back into every list, the per-kind item rules, the
// golden minimal file, and damaged contents that stop the read.
#include <gtest/gtest.h>

#include <climits>

#include <functional>

#include "core/records.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "world/level_fixture.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// Reads content (the file less its trailer) from an exactly sized copy, so
// that a read past its end is caught by the address sanitizer.
bool ReadContent(const std::vector<uint8_t>& file, std::vector<int>* calls = nullptr,
                 size_t* endPos = nullptr) {
  static std::vector<int>* sCalls;
  sCalls = calls;
  std::vector<uint8_t> content(file.begin(), file.end() - 16);
  ByteReader r = MakeByteReader(content.data(), content.size());
  bool whole = ReadLevelContent(r, [](int section, int set) {
    if (sCalls) sCalls->push_back(section * 1000 + set);
  });
  EXPECT_LE(r.pos, content.size());
  if (endPos) *endPos = r.pos;
  return whole;
}

std::vector<std::shared_ptr<RIType>> Items() {
  std::vector<std::shared_ptr<RIType>> v;
  for (const auto& i : ItemTemplates) v.push_back(i);
  return v;
}

class LevelRead : public WorldTest {};

TEST_F(LevelRead, EveryFieldOfEverySectionReadsBack) {
  LevelWriter w;
  // Script blocks: a name stored as read, lines given one trailing blank.
  w.Int(2);
  w.Str("main").Str("if hero-x > 5").Str("say hi ").Str("");
  for (int i = 4; i <= 24; ++i) w.Str(i == 24 ? "end" : "");
  w.Str("art ");
  for (int i = 1; i <= 24; ++i) w.Str("");
  w.Int(11).Int(22).Int(3);  // header: item-image set 3
  for (int t = 1; t <= 5; ++t)
    w.Int(t * 10).Str("mon" + IntToText(t)).Int(t + 1).Int(t + 2).Int(t * 7);
  w.Int(2).Int(4).Int(100).Int(200).Int(5).Int(-60).Int(300);  // pieces
  w.Int(3);                                                    // walls
  w.Int(1).Int(10).Int(20).Byte(0);
  w.Int(2).Int(-1200).Int(30).Byte(1).Int(2).Byte(1).Str("gate wall");
  w.Int(3).Int(40).Int(50).Byte(7);  // another flag: nothing follows
  w.Int(2);                          // items
  w.Int(26).Int(300).Int(400).Byte(0);
  w.Int(9).Int(-2248).Int(500).Byte(1).Int(4).Byte(2).Str("to four");
  w.Int(2).Int(16).Int(10).Int(20).Int(1).Int(31).Int(-51).Int(70).Int(3);   // zones
  w.Int(1).Int(2).Int(-1174).Int(90);                                        // enemies
  w.Int(3).Int(240).Int(1500).Raw("Meadow\r\n").Raw("Cave\n").Raw("Top\n");  // areas
  w.Raw("ignored bytes before the trailer");

  HeroX = 5;
  HeroY = 6;
  std::vector<int> calls;
  ASSERT_TRUE(ReadContent(w.Signed(), &calls));
  // One call after every section, the header's set number once it is read.
  EXPECT_EQ(calls, (std::vector<int>{0, 1003, 2003, 3003, 4003, 5003, 6003, 7003, 8003}));

  ASSERT_EQ(ScriptList.Count(), 2);
  auto block = ScriptList.First();
  EXPECT_EQ(block->name[0], "main");
  EXPECT_EQ(block->name[1], "if hero-x > 5 ");
  EXPECT_EQ(block->name[2], "say hi ");
  EXPECT_EQ(block->name[3], "");
  EXPECT_EQ(block->name[24], "end ");
  EXPECT_EQ(ScriptList.Last()->name[0], "art ");

  for (size_t t = 1; t <= 5; ++t) {
    EXPECT_EQ(EnemAi[t], static_cast<int>(t) * 10);
    EXPECT_EQ(EnemyName[t], "mon" + IntToText(static_cast<int>(t)));
    EXPECT_EQ(EnemShot[t], static_cast<int>(t) + 1);
    EXPECT_EQ(EnemColl[t], static_cast<int>(t) + 2);
    EXPECT_EQ(EnemyHp[t], static_cast<int>(t) * 7);
  }

  ASSERT_EQ(BackTemplates.Count(), 2);
  auto b = BackTemplates.Last();
  EXPECT_EQ(std::vector<int>({b->tip, b->x, b->y, b->Area}), std::vector<int>({5, -60, 300, 2}));

  std::vector<std::vector<int>> walls;
  std::vector<std::string> wallNames;
  for (const auto& wt : WallTemplates) {
    walls.push_back({wt->tip, wt->x, wt->y, wt->pro, wt->hide, wt->Area});
    wallNames.push_back(wt->name);
  }
  EXPECT_EQ(walls, (std::vector<std::vector<int>>{
                       {1, 10, 20, 0, 0, 1}, {2, -1200, 30, 2, 1, 3}, {3, 40, 50, 0, 0, 1}}));
  EXPECT_EQ(wallNames, (std::vector<std::string>{"", "gate wall", ""}));

  auto items = Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(std::vector<int>({items[0]->tip, items[0]->x, items[0]->y, items[0]->id, items[0]->hide,
                              items[0]->Area}),
            std::vector<int>({26, 300, 400, 0, 0, 1}));
  EXPECT_EQ(std::vector<int>({items[1]->tip, items[1]->x, items[1]->y, items[1]->id, items[1]->hide,
                              items[1]->Area}),
            std::vector<int>({9, -2248, 500, 4, 2, 3}));
  EXPECT_EQ(items[1]->name, "to four");

  std::vector<std::vector<int>> zones;
  for (const auto& z : ZoneList) zones.push_back({z->tip, z->x, z->y, z->id, z->Area});
  EXPECT_EQ(zones, (std::vector<std::vector<int>>{{16, 10, 20, 1, 1}, {31, -51, 70, 3, 2}}));

  ASSERT_EQ(EnemyTemplates.Count(), 1);
  auto e = EnemyTemplates.First();
  EXPECT_EQ(e->tip, 2);
  EXPECT_FLOAT_EQ(e->x, -1174.0f);
  EXPECT_FLOAT_EQ(e->y, 90.0f);
  EXPECT_EQ(e->Area, 2);

  std::vector<std::vector<int>> areas;
  std::vector<std::string> areaNames;
  for (const auto& a : AreaList) {
    areas.push_back({a->n, a->x, a->y, a->size});
    areaNames.push_back(a->name);
  }
  EXPECT_EQ(areas, (std::vector<std::vector<int>>{
                       {1, 0, 240, 1500}, {2, -1124, 232, 1024}, {3, -2248, 232, 1024}}));
  EXPECT_EQ(areaNames, (std::vector<std::string>{"Meadow", "Cave", "Top"}));
  // No hero start item: the hero stays where he was.
  EXPECT_FLOAT_EQ(HeroX, 5.0f);
  EXPECT_FLOAT_EQ(HeroY, 6.0f);
}

// The smallest level the world compiler writes: no blocks, header 0 0 0,
// five unnamed enemy types, empty sections and one area named "a".
const uint8_t kGoldenMinimalLevel[] = {
    0,
    0,
    0,
    0,  // blocks
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,  // header
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,  // enemy type 1
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,  // 2
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,  // 3
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,  // 4
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,  // 5
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,  // five empty sections
    1,
    0,
    0,
    0,
    232,
    0,
    0,
    0,
    0,
    4,
    0,
    0,
    'a',
    '\n',  // one area
    // trailer: size 166, weighted sum 0xBF92
    166,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0x92,
    0xBF,
    0,
    0,
    0,
    0,
    0,
    0,
};

TEST_F(LevelRead, GoldenMinimalLevelVerifiesAndReads) {
  std::vector<uint8_t> file(std::begin(kGoldenMinimalLevel), std::end(kGoldenMinimalLevel));
  LevelWriter w;
  w.EmptyUpToAreas().Int(1).Int(232).Int(1024).Raw("a\n");
  EXPECT_EQ(w.Signed(), file);  // the test's writer agrees with the golden bytes
  EXPECT_EQ(VerifySignedBuffer(file), 2);
  ASSERT_TRUE(ReadContent(file));
  EXPECT_EQ(ScriptList.Count() + WallTemplates.Count() + ItemTemplates.Count() + ZoneList.Count(),
            0);
  ASSERT_EQ(AreaList.Count(), 1);
  EXPECT_EQ(AreaList.First()->y, 232);
  EXPECT_EQ(AreaList.First()->size, 1024);
  EXPECT_EQ(AreaList.First()->name, "a");
}

// The world compiler's worked vector: one hero start (300, 500) without its
// extension and one area "A1"; 180 bytes with this trailer.
TEST_F(LevelRead, TheCompilersWorkedVectorReads) {
  LevelWriter w;
  w.Int(0).Int(0).Int(0).Int(0);
  for (int t = 1; t <= 5; ++t) w.Int(0).Str("").Int(0).Int(0).Int(0);
  w.Int(0).Int(0).Int(1).Int(1).Int(300).Int(500).Byte(0).Int(0).Int(0);
  w.Int(1).Int(232).Int(1024).Raw("A1\n");
  std::vector<uint8_t> file = w.Signed();
  ASSERT_EQ(file.size(), 180u);
  const std::vector<uint8_t> trailer = {0xb4, 0, 0, 0, 0, 0, 0, 0, 0x50, 0x76, 0x01, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(file.end() - 16, file.end()), trailer);
  ASSERT_TRUE(ReadContent(file));
  EXPECT_FLOAT_EQ(HeroX, 300.0f);
  EXPECT_FLOAT_EQ(HeroY, 527.0f);
  ASSERT_EQ(AreaList.Count(), 1);
  EXPECT_EQ(AreaList.First()->name, "A1");
}

TEST_F(LevelRead, ItemRulesApplyAsEachItemIsRead) {
  Cup[3] = 1;
  SetRandomSourceForTest([] { return 0.5; });
  LevelWriter w;
  w.Int(0).Int(0).Int(0).Int(0);
  for (int t = 1; t <= 5; ++t) w.Int(0).Str("").Int(0).Int(0).Int(0);
  w.Int(0).Int(0);
  struct Item {
    int tip, x, y, id;
    std::string name;
  };
  std::vector<Item> in = {
      {1, 100, 200, 0, ""},  {1, 300, 400, 0, ""},    // hero starts: the last wins
      {8, 0, 0, 0, ""},      {24, 0, 0, 0, ""},       // prize box, bumper
      {10, 0, 0, 3, ""},     {10, 0, 0, 4, ""},       // cup 3 won, cup 4 not
      {10, 0, 0, 99, ""},    {49, 50, 60, 2, "bob"},  // cup id outside 1..25; spawner
      {55, 0, 0, 0, "31"},   {55, 0, 0, 0, "0"},      // text signs
      {55, 0, 0, 0, "none"}, {55, 0, 0, 0, "30"},
  };
  w.Int(static_cast<int>(in.size()));
  for (const auto& i : in) w.Int(i.tip).Int(i.x).Int(i.y).Byte(1).Int(i.id).Byte(0).Str(i.name);
  w.Int(0).Int(0).Int(0);
  ASSERT_TRUE(ReadContent(w.Signed()));
  SetRandomSourceForTest(nullptr);

  EXPECT_FLOAT_EQ(HeroX, 300.0f);
  EXPECT_FLOAT_EQ(HeroY, 427.0f);
  std::vector<std::string> kept;
  for (const auto& i : ItemTemplates)
    kept.push_back(IntToText(i->tip) + ":" + IntToText(i->id) + ":" + i->name + ":" +
                   IntToText(i->trig2));
  EXPECT_EQ(kept, (std::vector<std::string>{"1:0::0", "1:0::0", "8:0::31", "24:0::31", "10:4::0",
                                            "10:99::0", "55:0:27:0", "55:0:27:0", "55:0:27:0",
                                            "55:0:30:0"}));
  ASSERT_EQ(SubjectList.Count(), 1);  // the spawner made its character and went
  EXPECT_EQ(SubjectList.First()->name, "bob");
}

// A correctly signed file whose contents run past their data: the read stops
// there, keeps what was read whole, and never reads beyond the buffer.
TEST_F(LevelRead, ImpossibleCountsStopTheReadAndKeepWhatCameBefore) {
  struct Case {
    const char* what;
    std::function<void(LevelWriter&)> tail;  // after one whole wall
    int walls, items;
  };
  const Case cases[] = {
      {"huge item count", [](LevelWriter& w) { w.Int(1000000).Int(26).Int(1).Int(2).Byte(0); }, 1,
       1},
      {"item cut inside",
       [](LevelWriter& w) { w.Int(2).Int(26).Int(1).Int(2).Byte(0).Int(27).Int(5); }, 1, 1},
      {"huge name length",
       [](LevelWriter& w) {
         w.Int(1).Int(26).Int(1).Int(2).Byte(1).Int(0).Byte(0).Int(0x7fffffff).Raw("ab");
       },
       1, 0},
      {"count with no bytes", [](LevelWriter&) {}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLevelObjects();
    LevelWriter w;
    w.Int(0).Int(0).Int(0).Int(0);
    for (int t = 1; t <= 5; ++t) w.Int(0).Str("").Int(0).Int(0).Int(0);
    w.Int(0);                                 // pieces
    w.Int(1).Int(1).Int(10).Int(10).Byte(0);  // one wall
    c.tail(w);
    std::vector<int> calls;
    EXPECT_FALSE(ReadContent(w.Signed(), &calls));
    EXPECT_EQ(WallTemplates.Count(), c.walls);
    EXPECT_EQ(ItemTemplates.Count(), c.items);
    EXPECT_EQ(ZoneList.Count() + AreaList.Count(), 0);
    EXPECT_EQ(calls.size(), static_cast<size_t>(kLevelSectionCount));  // loaders still run
  }
}

TEST_F(LevelRead, NegativeCountsAndLengthsReadAsZero) {
  LevelWriter w;
  w.Int(-5).Int(0).Int(0).Int(0);
  w.Int(0).Int(-3).Int(0).Int(0).Int(0);  // a negative name length: ""
  for (int t = 2; t <= 5; ++t) w.Int(0).Str("").Int(0).Int(0).Int(0);
  w.Int(-1).Int(-1).Int(1).Int(26).Int(0).Int(0).Byte(0).Int(-7).Int(-7).Int(-2);
  ASSERT_TRUE(ReadContent(w.Signed()));
  EXPECT_EQ(ItemTemplates.Count(), 1);
  EXPECT_EQ(EnemyName[1], "");
  EXPECT_EQ(AreaList.Count(), 0);
}

// Area names are text lines: they end at LF or a 0 byte, and the end of the
// data reads as one empty last line, so an empty last name needs no line end.
TEST_F(LevelRead, AreaLinesEndAtLfOrZeroAndTheEndReadsAsOneEmptyLine) {
  struct Case {
    const char* what;
    int count;
    std::string lines;  // after the first area's y and size
    bool whole;
    std::vector<std::string> names;
  };
  const std::string mixed = std::string("one\r\ntw\0o\n", 10);
  const Case cases[] = {
      {"empty last name, no line end", 4, mixed, true, {"one", "tw", "o", ""}},
      {"the only area, empty and unended", 1, "", true, {""}},
      {"last name ends the data", 2, "one\ntwo", true, {"one", "two"}},
      {"a count beyond the data", 1000000, mixed, false, {"one", "tw", "o", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLevelObjects();
    LevelWriter w;
    w.EmptyUpToAreas().Int(c.count).Int(0).Int(0).Raw(c.lines);
    EXPECT_EQ(ReadContent(w.Signed()), c.whole);
    std::vector<std::string> names;
    for (const auto& a : AreaList) names.push_back(a->name);
    EXPECT_EQ(names, c.names);
  }
}

// A list of more area lines than the level can reach (each line one byte, a
// record of the list far more) is read up to the area of the least x a
// position can have, the one an item placed there lies in.
TEST_F(LevelRead, AnAreaListStopsAtTheLastAreaAPositionCanLieIn) {
  LevelWriter w;
  w.Int(0).Int(0).Int(0).Int(0);
  for (int t = 1; t <= 5; ++t) w.Int(0).Str("").Int(0).Int(0).Int(0);
  w.Int(0).Int(0);                                 // pieces, walls
  w.Int(1).Int(26).Int(INT_MIN).Int(500).Byte(0);  // a coin at the least x
  w.Int(0).Int(0);                                 // zones, enemies
  w.Int(2'000'000).Int(232).Int(1024).Raw(std::string(2'500'000, '\0'));
  ASSERT_TRUE(ReadContent(w.Signed()));
  ASSERT_EQ(ItemTemplates.Count(), 1);
  const int farthest = ItemTemplates.First()->Area;
  EXPECT_GT(farthest, 1'000'000);
  EXPECT_EQ(AreaList.Count(), farthest);
  EXPECT_EQ(AreaList.Last()->n, farthest);
  ClearLevelObjects();
}

}  // namespace
