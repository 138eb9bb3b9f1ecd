// LoadLevel: a damaged or missing file keeps the loaded level, the set-up
// steps, and the item-image and enemy-picture bookkeeping across levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "world/level_fixture.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

class LevelLoad : public WorldTest {};

// A level of one area with one wall of kind 1 and the given items.
LevelWriter SmallLevel(int itemImageSet, const std::vector<std::array<int, 4>>& items) {
  LevelWriter w;
  w.Int(0).Int(0).Int(0).Int(itemImageSet);
  for (int t = 1; t <= 5; ++t) w.Int(0).Str("").Int(0).Int(0).Int(0);
  w.Int(0).Int(1).Int(1).Int(100).Int(500).Byte(0);
  w.Int(static_cast<int>(items.size()));
  for (const auto& i : items) w.Int(i[0]).Int(i[1]).Int(i[2]).Byte(1).Int(i[3]).Byte(0).Str("");
  w.Int(0).Int(0).Int(1).Int(232).Int(1024).Raw("area\n");
  return w;
}

TEST_F(LevelLoad, DamagedFileShowsTheNoticeAndKeepsTheLoadedLevel) {
  WriteLevel(1, SmallLevel(0, {{26, 10, 20, 0}}));
  LoadLevel(1);
  ASSERT_EQ(ItemTemplates.Count(), 1);
  ASSERT_TRUE(notices_.empty());

  std::string bad = SmallLevel(0, {{27, 10, 20, 0}, {28, 10, 20, 0}}).SignedText();
  bad[30] ^= 1;
  WorldFile("level/7.lvl", bad);
  LocalVars[3] = 9;
  LoadLevel(7);
  EXPECT_EQ(notices_, (std::vector<std::string>{"Error: level 7! Please, reinstall the game!"}));
  EXPECT_EQ(Level, 7);
  EXPECT_EQ(ResumeLevel, 7);
  EXPECT_EQ(LastLevel, 1);
  EXPECT_EQ(LocalVars[3], 0);
  ASSERT_EQ(ItemTemplates.Count(), 1);  // the old level's objects stay
  EXPECT_EQ(ItemTemplates.First()->tip, 26);
  EXPECT_EQ(WallTemplates.Count(), 1);

  // A further world names its pack; a missing file says nothing.
  Worlds[1][0] = "meadow";
  CurrentWorld = 1;
  LoadLevel(7);
  EXPECT_EQ(notices_.back(), "Error: level 7! Please, reinstall this game pack!");
  notices_.clear();
  LoadLevel(0);
  EXPECT_EQ(Level, 8);
  EXPECT_TRUE(notices_.empty());
  EXPECT_EQ(ItemTemplates.Count(), 1);
}

TEST_F(LevelLoad, ALoneFollowerStandsStillInItsFirstFrameOfTheLevel) {
  WriteLevel(1, SmallLevel(0, {{26, 10, 20, 0}}));
  LoadLevel(1);
  LeaveALeaderStep(400, 600);
  LoadLevel(1);
  auto follower = LoneFollower(500, 600);
  UpdateEnemies();
  EXPECT_FLOAT_EQ(follower->x, 500);
  EXPECT_FLOAT_EQ(follower->y, 600);
}

TEST_F(LevelLoad, LevelMinusOneAndTheNextLevel) {
  WriteLevel(-1, SmallLevel(0, {{42, 600, 700, 0}}));
  WriteLevel(4, SmallLevel(0, {{1, 800, 300, 0}}));
  Level = 3;
  LoadLevel(0);
  EXPECT_EQ(Level, 4);
  EXPECT_FLOAT_EQ(HeroX, 800.0f);
  EXPECT_FLOAT_EQ(HeroY, 327.0f);
  EXPECT_FLOAT_EQ(CameraY, 327.0f - 600.0f);
  LoadLevel(-1);
  EXPECT_EQ(Level, -1);
  ASSERT_EQ(ItemTemplates.Count(), 1);
  EXPECT_EQ(ItemTemplates.First()->tip, 42);
  EXPECT_NE(std::find(events_.begin(), events_.end(), "level -1"), events_.end());
}

TEST_F(LevelLoad, ItemsGoIntoEveryContainerTheyLieOn) {
  LevelWriter w = SmallLevel(0, {{8, 100, 100, 0},   // prize box
                                 {17, 110, 140, 0},  // a second container under the coin
                                 {26, 105, 120, 0},  // coin on both
                                 {24, 500, 100, 0},
                                 {39, 510, 110, 2},  // key 2 on the bumper
                                 {43, 900, 100, 0},
                                 {53, 900, 100, 3},  // script item 3
                                 {8, 1300, 100, 0},
                                 {27, 1319, 100, 0},   // just out of reach
                                 {7, 1300, 100, 0}});  // a kind that never moves
  ASSERT_NO_FATAL_FAILURE(WriteLevel(2, w));
  LoadLevel(2);
  std::vector<std::string> got;
  for (const auto& i : ItemTemplates) got.push_back(IntToText(i->tip) + ":" + IntToText(i->trig2));
  // Prize boxes and bumpers start with a random content that a match replaces.
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(got[0], "8:26");
  EXPECT_EQ(got[1], "17:26");
  EXPECT_EQ(got[2], "24:41");
  EXPECT_EQ(got[3], "43:56");
  EXPECT_EQ(got[4].substr(0, 2), "8:");
  EXPECT_EQ(got[5].substr(0, 3), "27:");
  EXPECT_EQ(got[6], "7:0");
}

// Seeded crowds of items and containers, many of them overlapping and many
// exactly edge to edge, against the plain rule: every item that fits, in
// list order, against every container; each container it touches takes it
// and it leaves the list. Hero boxes of several sizes, down to none at all.
TEST_F(LevelLoad, ContainersAreFilledAsEveryItemAgainstEveryContainerWould) {
  const int fits[] = {11, 12, 26, 30, 35, 39, 53};
  const int containers[] = {8, 17, 24, 43};
  struct Row {
    int boxW, boxH;  // 0: no hero box
    int spread;      // positions over [-spread, spread) on a 3-pixel lattice
  } rows[] = {{26, 56, 400}, {26, 56, 1500}, {8, 8, 60}, {9, 30, 90}, {5, 5, 60}, {0, 0, 60}};
  for (const Row& row : rows) {
    const std::string what = IntToText(row.boxW) + "x" + IntToText(row.boxH);
    if (row.boxW > 0) {
      tmp_.Write("hero_box.png", MakePng(row.boxW, row.boxH));
      HeroBoxImage = LoadImageFile("hero_box.png");
    } else {
      HeroBoxImage = nullptr;
    }
    std::mt19937 rng(static_cast<uint32_t>(row.boxW * 1000 + row.spread));
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    ItemTemplates.Clear();
    for (int i = 0; i < 600; ++i) {
      const int sort = pick(10);
      const int tip = sort < 5 ? fits[pick(7)] : sort < 9 ? containers[pick(4)] : 7;
      Add(ItemTemplates, {.x = 3 * (pick(2 * row.spread / 3) - row.spread / 3),
                          .y = 3 * (pick(2 * row.spread / 3) - row.spread / 3),
                          .tip = tip,
                          .id = pick(5),
                          .trig2 = 1000 + i});
    }
    // The plain rule on copies, in list order.
    std::vector<RIType> want;
    for (const auto& t : ItemTemplates) want.push_back(*t);
    std::vector<bool> gone(want.size(), false);
    for (size_t a = 0; a < want.size(); ++a) {
      const int kind = want[a].tip;
      if (!(kind == 11 || kind == 12 || (kind >= 26 && kind <= 39) || kind == 53)) continue;
      for (RIType& b : want) {
        if (!(b.tip == 8 || b.tip == 17 || b.tip == 24 || b.tip == 43)) continue;
        if (!BoxesOverlap(HeroBoxImage, want[a].x, want[a].y, HeroBoxImage, b.x, b.y, 8)) continue;
        b.trig2 = kind == 39 || kind == 53 ? kind + want[a].id : kind;
        gone[a] = true;
      }
    }
    PutItemsInContainers();
    std::vector<std::string> got, expected;
    for (const auto& t : ItemTemplates)
      got.push_back(IntToText(t->x) + "," + IntToText(t->y) + " " + IntToText(t->tip) + ":" +
                    IntToText(t->trig2));
    int filled = 0;
    for (size_t k = 0; k < want.size(); ++k) {
      if (gone[k]) continue;
      const RIType& t = want[k];
      expected.push_back(IntToText(t.x) + "," + IntToText(t.y) + " " + IntToText(t.tip) + ":" +
                         IntToText(t.trig2));
      filled += t.trig2 < 1000;
    }
    EXPECT_EQ(got, expected) << what;
    // The crowds are what they are meant to be: the usual box fills many
    // containers, the smallest some, one below the margin and none nothing.
    EXPECT_TRUE(row.boxW >= 8 ? filled > 10 : filled == 0) << what << ": " << filled;
  }
  ItemTemplates.Clear();
}

TEST_F(LevelLoad, QuestTargetsOfAreaOne) {
  auto item = [](int tip, int x, int id) {
    auto i = std::make_shared<RIType>();
    i->tip = tip;
    i->x = x;
    i->id = id;
    i->Area = AreaAt(x);
    ItemTemplates.Append(i);
  };
  item(7, 0, 0);
  item(7, 0, 1);
  item(7, -2000, 0);  // area 2
  item(26, 0, 0);
  item(30, 0, 0);
  CountQuestTargets();
  EXPECT_EQ(QuestMode, 0);
  EXPECT_EQ(Fairy, 1);

  auto zone = std::make_shared<ZType>();
  zone->tip = 16;
  zone->id = 1;
  zone->Area = 1;
  ZoneList.Append(zone);
  CountQuestTargets();
  EXPECT_EQ(Fairy, 2);

  zone->id = 2;
  EnemColl[1] = 4;
  EnemColl[2] = 5;
  EnemColl[0] = 4;  // not a type
  for (int tip : {1, 2, 3, 0, 9}) {
    auto e = std::make_shared<REType>();
    e->tip = tip;
    e->Area = 1;
    EnemyTemplates.Append(e);
  }
  CountQuestTargets();
  EXPECT_EQ(QuestMode, 2);
  EXPECT_EQ(Fairy, 2);
}

TEST_F(LevelLoad, MoverPathsAndEntryPlacement) {
  auto zone = [](int tip, int x, int y, int id) {
    auto z = std::make_shared<ZType>();
    z->tip = tip;
    z->x = x;
    z->y = y;
    z->id = id;
    ZoneList.Append(z);
    return z;
  };
  auto a = zone(31, 0, 0, 1);
  auto other = zone(31, 50, 50, 2);
  auto b = zone(31, 100, 0, 1);
  auto bad = zone(31, 0, 0, 11);
  zone(31, 9, 9, 11);
  SpeedOn[1] = 60;
  LinkMoverPaths();
  EXPECT_EQ(a->ang, -90);
  EXPECT_FLOAT_EQ(a->dist, 100.0f / 60.0f);
  EXPECT_EQ(b->ang, 0);  // the last point keeps its values
  EXPECT_EQ(other->dist, 0.0f);
  EXPECT_EQ(bad->dist, 0.0f);  // a group outside the speed table is left alone

  auto exitDoor = zone(29, 700, 800, 5);
  zone(29, 1, 1, 0);
  auto gate = std::make_shared<IType>();
  gate->tip = 9;
  gate->id = 5;
  gate->x = 300;
  gate->y = 400;
  ItemList.Append(gate);
  LastLevel = 5;
  struct Case {
    int way;
    float x, y;
  };
  for (const Case& c : {Case{1, 300, 400}, Case{2, 700, 800}, Case{-1, 1, 2}, Case{7, 1, 2}}) {
    HeroX = 1;
    HeroY = 2;
    LastWay = c.way;
    PlaceHeroAtEntry();
    EXPECT_FLOAT_EQ(HeroX, c.x) << c.way;
    EXPECT_FLOAT_EQ(HeroY, c.y) << c.way;
  }
  (void)exitDoor;
}

TEST_F(LevelLoad, ItemImageSlotsAcrossTwoLevels) {
  WorldFile("use/init1.dat",
            "26/coin\n26/coin\n3/bigdoor\n2/missing\n12/../coin\n13/a\\b\n14/c:d\nnoslash\n"
            "101/coin\n*\n15/coin\n");
  WorldFile("use/coin.png", MakePng(40, 20));
  WorldFile("use/coin.dat", "20\n20\n2\n");
  WorldFile("use/bigdoor.png", MakePng(10, 10));
  WorldFile("use/bigdoor.dat", "20\n20\n2\n");  // does not fit its picture
  WriteLevel(1, SmallLevel(1, {}));
  WriteLevel(2, SmallLevel(0, {}));
  CurrentWorld = -1;
  LoadWorld(0);  // marks the slots for a fresh load

  LoadLevel(1);
  TImagePtr coin = ImageLib[3][26];
  ASSERT_TRUE(coin);
  EXPECT_EQ(ImageCellCount(coin), 2);
  EXPECT_EQ(ItemFrames[26], 1);
  EXPECT_EQ(UseNames[26], "coin");
  // Missing, unfitting and hostile names: the built-in picture, and "".
  for (int slot : {2, 3, 12, 13, 14}) {
    EXPECT_EQ(UseNames[static_cast<size_t>(slot)], "") << slot;
    EXPECT_TRUE(ImageLib[3][static_cast<size_t>(slot)]) << slot;
  }
  EXPECT_EQ(ItemFrames[2], 8);
  EXPECT_EQ(ItemFrames[8], 0);  // the chest's 10 cells count 0
  EXPECT_EQ(ItemFrames[9], 13);
  EXPECT_EQ(UseNames[15], "");
  EXPECT_FALSE(ImageLib[3][10]);  // no built-in picture
  EXPECT_TRUE(ImageLib[3][54]);

  // The same list again loads nothing anew.
  LoadItemImages(1);
  EXPECT_EQ(ImageLib[3][26], coin);

  // A level without overrides gives every overridden slot its built-in back.
  LoadLevel(2);
  EXPECT_NE(ImageLib[3][26], coin);
  EXPECT_EQ(ImageCellCount(ImageLib[3][26]), 7);
  EXPECT_EQ(ItemFrames[26], 7);
  EXPECT_EQ(UseNames[26], "");
}

TEST_F(LevelLoad, EnemyPicturesByName) {
  WorldFile("monstr/bat.png", MakePng(64, 32));
  WorldFile("monstr/bat.dat", "32\n32\n2\n1\n");
  WorldFile("monstr/still.png", MakePng(8, 8));
  WorldFile("monstr/wide.png", MakePng(8, 8));
  WorldFile("monstr/wide.dat", "16\n8\n1\n0\n");
  WorldFile("x.png", MakePng(8, 8));  // outside "monstr"
  const char* names[] = {"", "bat", "still", "wide", "../x"};
  for (size_t t = 1; t <= 5; ++t) {
    EnemyName[t] = names[t - 1];
    EnemyLoadedName[t] = "no image!";
  }
  LoadEnemyImages();
  EXPECT_EQ(EnemyName[1], "absolute no image!");
  EXPECT_EQ(EnemyImages[1], HeroBoxImage);
  EXPECT_EQ(EnemyPingPong[1], -1);
  EXPECT_EQ(EnemyFrames[2], 1);
  EXPECT_EQ(EnemyPingPong[2], 1);
  EXPECT_TRUE(EnemyImages[3]);
  EXPECT_EQ(EnemyFrames[3], 0);
  EXPECT_EQ(EnemyPingPong[3], -1);
  EXPECT_EQ(EnemyName[4], "absolute no image!");  // a descriptor wider than its picture
  EXPECT_EQ(EnemyName[5], "absolute no image!");  // a name that leaves the folder
  EXPECT_EQ(EnemyImages[5], HeroBoxImage);

  // An unchanged name keeps its picture; a changed one is loaded again.
  TImagePtr bat = EnemyImages[2];
  EnemyName[3] = "bat";
  LoadEnemyImages();
  EXPECT_EQ(EnemyImages[2], bat);
  EXPECT_EQ(EnemyFrames[3], 1);
}

TEST_F(LevelLoad, SubjectPicturesAndSettingsFromTheDataBlocks) {
  WorldFile("subj/init.dat", "6\n");
  for (int v : {3, 5}) WorldFile("subj/" + IntToText(v) + ".png", MakePng(20, 10));
  WorldFile("subj/3.dat", "10\n10\n2\n");
  auto block = [](const std::string& name, std::vector<std::string> lines) {
    auto b = std::make_shared<SCType>();
    b->name[0] = name;
    for (size_t i = 0; i < lines.size(); ++i) b->name[i + 1] = lines[i];
    ScriptList.Append(b);
  };
  block("art", {"3 ", "0 ", "5 "});
  block("art2", {"5 "});
  block("init", {"bob/0.5/2/ ", "ann/0.25/3 ", "bob/x/x/1/2/3/4.9/1.5/2.5/40/6/7/8/ "});
  LoadSubjectImages();
  EXPECT_EQ(SubjectKindCount, 6);
  ASSERT_EQ(SubjectImages.size(), 7u);
  EXPECT_TRUE(SubjectImages[3]);
  EXPECT_EQ(SubjectFrames[3], 1);
  EXPECT_FALSE(SubjectImages[5]);  // after the 0 nothing more is read

  for (const char* n : {"bob", "ann"}) {
    auto s = std::make_shared<SbType>();
    s->name = n;
    SubjectList.Append(s);
  }
  block("init", {"bob/0.5/2/ "});
  ApplySubjectInit();
  auto bob = SubjectList.First();
  auto ann = SubjectList.Last();
  EXPECT_FLOAT_EQ(bob->AnimSp, 0.5f);
  EXPECT_EQ(bob->AnimTip, 2);
  EXPECT_EQ(bob->ToHero, 1);
  EXPECT_EQ(bob->Coll, 2);
  EXPECT_EQ(bob->Follow, 3);
  EXPECT_EQ(bob->AI, 4);
  EXPECT_FLOAT_EQ(bob->Mass, 1.5f);
  EXPECT_FLOAT_EQ(bob->Maxs, 2.5f);
  EXPECT_EQ(bob->HP, 40);
  EXPECT_EQ(bob->Shot, 6);
  EXPECT_FLOAT_EQ(ann->AnimSp, 0.25f);
  EXPECT_EQ(ann->AnimTip, 0);  // without its "/" the field does not count
}

}  // namespace
