// World discovery (rows, order, the fatal errors) and world loading with its
// required files missing or damaged.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/core_state.h"
#include "platform/platform.h"
#include "world/level_fixture.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

class Worlds_ : public WorldTest {
 protected:
  void Pak(const std::string& folder, const std::string& text) {
    tmp_.Write("world/" + folder + "/data.pak", text);
  }
};
using WorldScan = Worlds_;
using WorldScanDeath = Worlds_;
using WorldLoad = Worlds_;

TEST_F(WorldScan, RowsFollowTheByteOrderOfTheFolderNames) {
  DeleteDirectory(tmp_ / "world/meadow");
  tmp_.Write("cup/3.png", MakePng(4, 4));
  Pak("a", "5\nFive\n");
  Pak("b", "0\nBase one\n");
  Pak("c", "9\nNine\n");
  Pak("d", "0\nBase two\n");  // a later base world replaces the earlier one
  tmp_.Write("world/e.txt", "a file, not a folder");
  ScanWorlds();
  EXPECT_EQ(Worlds[0][0], "d");
  EXPECT_EQ(Worlds[0][1], "Base two");
  EXPECT_EQ(Worlds[1][0], "a");
  EXPECT_EQ(Worlds[1][1], "Five");
  EXPECT_EQ(Worlds[2][0], "c");
  EXPECT_EQ(Worlds[3][0], "");
  EXPECT_TRUE(CupImages[3]);
  EXPECT_FALSE(CupImages[4]);
}

TEST_F(WorldScan, FurtherWorldsBeyondTheTableAreSkipped) {
  tmp_.Write("cup/x", "");
  for (int i = 10; i < 40; ++i) Pak("w" + IntToText(i), "1\nWorld " + IntToText(i) + "\n");
  ScanWorlds();
  EXPECT_EQ(Worlds[0][0], "meadow");
  EXPECT_EQ(Worlds[1][0], "w10");
  EXPECT_EQ(Worlds[19][0], "w28");
}

TEST_F(WorldScanDeath, EachFatalErrorWithItsTextAndExitCode) {
  // No "cup" folder.
  EXPECT_EXIT(ScanWorlds(), ::testing::ExitedWithCode(255), "Error: crush data!");
  tmp_.Write("cup/1.png", MakePng(2, 2));
  // A world folder without "data.pak".
  tmp_.Write("world/broken/readme", "");
  Hooks().onMessageBox = nullptr;  // headless: the notice goes to standard error
  EXPECT_EXIT(ScanWorlds(), ::testing::ExitedWithCode(0), "Error: broken\\\\data.pak Not found!");
  DeleteDirectory(tmp_ / "world/broken");
  // No base world.
  Pak("meadow", "3\nNot the base\n");
  EXPECT_EXIT(ScanWorlds(), ::testing::ExitedWithCode(0), "Error: crush world!");
  // No "world" folder at all.
  DeleteDirectory(tmp_ / "world");
  EXPECT_EXIT(ScanWorlds(), ::testing::ExitedWithCode(0), "Error: crush world!");
}

TEST_F(WorldLoad, RequiredFilesMissingLoadNothingAndFailNothing) {
  CurrentWorld = -1;
  LoadWorld(0);
  EXPECT_EQ(CurrentWorld, 0);
  EXPECT_EQ(BlobCount, 0);
  EXPECT_EQ(PackItemMode, 0);
  EXPECT_FALSE(PackItemImages[0]);
  EXPECT_EQ(UseNames[2], "no image!");
  EXPECT_EQ(UseNames[4], "");  // a slot a change of world leaves alone
  EXPECT_EQ(EnemyLoadedName[3], "no image!");
  EXPECT_EQ(LoadProgress, 100);
  // A level then loads the subject count 0 and the built-in item pictures.
  LevelWriter w;
  w.EmptyUpToAreas().Int(1).Int(232).Int(1024).Raw("a\n");
  WriteLevel(1, w);
  LoadLevel(1);
  EXPECT_EQ(SubjectKindCount, 0);
  EXPECT_TRUE(ImageLib[3][2]);
}

TEST_F(WorldLoad, WorldFilesFillTheirTables) {
  WorldFile("tile/pro.dat", "1/2\n2/1\nnoslash\n201/5\n-1/5\n7/$10\n");  // no "*" line: to the end
  WorldFile("bin/init.dat", "3\n");
  WorldFile("bin/0.png", MakePng(20, 10));
  WorldFile("bin/0.dat", "10\n10\n2\n");
  WorldFile("bin/1.png", MakePng(20, 10));  // without its descriptor
  WorldFile("blob/init.dat", "99999999\n");
  WorldFile("blob/2.png", MakePng(4, 4));
  WorldFile("veh/1.png", MakePng(30, 10));
  WorldFile("veh/1.dat", "10\n10\n3\n2\n");
  WorldFile("veh/1b.png", MakePng(4, 4));
  WorldFile("veh/2_coll.png", MakePng(4, 4));  // a mask without a body
  WorldFile("bag/0.png", MakePng(4, 4));
  WorldFile("item/5.png", MakePng(8, 4));
  WorldFile("item/5.dat", "4\n4\n2\n");
  WorldFile("item/5.hit", "");
  WorldFile("item/6.png", MakePng(8, 4));
  WorldFile("item/6.dat", "4\n4\n9\n");  // more cells than the picture holds
  WallKinds[150] = 3;
  CurrentWorld = -1;
  LoadWorld(0);
  EXPECT_EQ(WallKinds[1], 2);
  EXPECT_EQ(WallKinds[2], 1);
  EXPECT_EQ(WallKinds[7], 16);
  EXPECT_EQ(WallKinds[150], 0);
  EXPECT_EQ(PackItemMode, 3);
  EXPECT_TRUE(PackItemImages[0]);
  EXPECT_EQ(PackItemFrames[0], 1);
  EXPECT_FALSE(PackItemImages[1]);
  EXPECT_EQ(BlobCount, kMaxInitCount);
  EXPECT_TRUE(BlobImages[2]);
  EXPECT_FALSE(BlobImages[1]);
  EXPECT_EQ(VehicleFrames[1], 2);
  EXPECT_EQ(VehicleAnim[1], 2);
  EXPECT_TRUE(VehicleImages[1][1]);
  EXPECT_FALSE(VehicleImages[2][0]);
  EXPECT_TRUE(VehicleImages[2][2]);
  EXPECT_TRUE(BagImages[0]);
  EXPECT_EQ(SuperItemFrames[5], 1);
  EXPECT_EQ(SuperItemNeedsUse[5], 1);
  EXPECT_FALSE(SuperItemImages[6]);

  // The current world again: only "win" and the map signs.
  events_.clear();
  SoundOption = 1;
  WorldFile("tile/pro.dat", "1/9\n");
  LoadWorld(0);
  EXPECT_EQ(WallKinds[1], 2);
  EXPECT_NE(std::find(events_.begin(), events_.end(), "sfx win"), events_.end());
}

}  // namespace
