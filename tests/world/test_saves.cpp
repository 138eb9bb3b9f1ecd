// Profiles and their four signed copies.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/options.h"
#include "core/records.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "support/gfx_fixtures.h"
#include "support/records.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "world/world_state.h"

class Saves : public WorldFixture {
 protected:
  std::string Copy(int slot, int k) const {
    return "save/save " + std::to_string(slot) + "/save " + std::to_string(k);
  }
  SaveCopy ReadCopy(int slot, int k) const {
    SaveCopy s;
    EXPECT_TRUE(ReadSaveCopy(dir / Copy(slot, k), &s)) << Copy(slot, k);
    return s;
  }
  std::vector<std::string> FolderEntries(const std::string& rel) const {
    std::vector<std::string> out;
    TDirectoryPtr d = OpenDirectory(dir / rel);
    for (std::string e = NextDirEntry(d); !e.empty(); e = NextDirEntry(d))
      if (e != "." && e != "..") out.push_back(e);
    return out;
  }
  // A profile with something in every saved field, played in world 0.
  void MakeProfile(int slot) {
    SelectSlot(slot);
    PlayerName = "TEST";
    GameHour = 13;
    GameMin = 45;
    Rating = 50;
    Score = 1234;
    Gold = 7;
    Ticket = 2;
    for (int i = 0; i <= 7; ++i) ProfileStats[i] = 10 + i;
    Scene[0] = 1;
    Scene[249] = 1;
    Cup[1] = 1;
    Cup[25] = 1;
    RestoreWorldProgress();
    Life = 3;
    Treasure = 42;
    Great = 1;
    ResumeLevel = 2;
    HeroHp = 70;
    GetBag = -1;
    EnsureWorldState();
    auto ws = CurrentWorldState();
    ws->secret[100] = 2;
    ws->isle[100] = 1;
    ws->GLOB[0] = 5;
    ws->GLOB[100] = -1;
  }
  // Clears the game state as a new run would, keeping the folder and world.
  void Restart() {
    std::string data = DataPath;
    ResetStartupState();
    WorldProgressRestored = 0;
    DataPath = data;
    Loaded = 1;
    Worlds[0][0] = "demo";
    Worlds[0][1] = "Demo World";
    CurrentWorld = 0;
  }
};

// Little-endian writers of the test's own, so the golden copy does not lean
// on the writers under test.
static void Le(std::vector<uint8_t>& b, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
static void Str(std::vector<uint8_t>& b, const std::string& s) {
  Le(b, s.size(), 4);
  b.insert(b.end(), s.begin(), s.end());
}

TEST_F(Saves, CopyMatchesTheHandLaidLayout) {
  Worlds[0][1] = "Demo";
  MakeProfile(1);
  SaveGame();

  std::vector<uint8_t> g;
  Str(g, "TEST");
  for (uint32_t v : {13u, 45u, 50u, 1234u, 7u, 2u}) Le(g, v, 4);
  for (uint32_t v = 11; v <= 17; ++v) Le(g, v, 4);  // statistics 1..7
  for (int i = 0; i < 250; ++i) Le(g, i == 0 || i == 249 ? 1 : 0, 4);
  Le(g, 1, 4);  // one progress record
  Str(g, "Demo");
  for (uint32_t v : {3u, 42u, 1u, 0u, 2u, 70u, 0xFFFFFFFFu}) Le(g, v, 4);
  for (int n = 1; n <= 25; ++n) g.push_back(n == 1 || n == 25 ? 1 : 0);
  Le(g, 1, 4);  // one world-state record
  Str(g, "Demo");
  for (int i = 0; i <= 100; ++i) Le(g, i == 100 ? 2 : 0, 4);
  for (int i = 0; i <= 100; ++i) Le(g, i == 100 ? 1 : 0, 4);
  for (int i = 0; i <= 100; ++i) Le(g, i == 0 ? 5 : i == 100 ? 0xFFFFFFFFu : 0, 4);
  ASSERT_EQ(g.size() + 16, 2365u);

  std::vector<uint8_t> copy = Bytes(Copy(1, 0));
  ASSERT_EQ(copy.size(), 2365u);
  EXPECT_TRUE(std::equal(g.begin(), g.end(), copy.begin()));
  uint32_t sum = 0;
  for (size_t i = 0; i < g.size(); ++i) sum += static_cast<uint32_t>(i) * g[i];
  std::vector<uint8_t> trailer;
  Le(trailer, 2365, 8);
  Le(trailer, static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(sum))), 8);
  EXPECT_TRUE(std::equal(trailer.begin(), trailer.end(), copy.end() - 16));

  // Four identical copies and nothing else in the folder (no temporary left).
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Bytes(Copy(1, k)), copy) << k;
  std::vector<std::string> entries = FolderEntries("save/save 1");
  EXPECT_EQ(entries, (std::vector<std::string>{"save 0", "save 1", "save 2", "save 3"}));
  EXPECT_EQ(events.Count("save"), 1);
}

TEST_F(Saves, EverySavedFieldComesBack) {
  MakeProfile(1);
  StoreWorldProgress();  // the record of world 0 comes first
  auto other = std::make_shared<PersType>();
  *other = PersType{"Other World", 5, 6, 7, 9, 33, 4};
  PersList.Append(other);
  Worlds[1][1] = "Other World";
  WSType otherState;
  otherState.world = "Other World";
  otherState.GLOB[50] = 77;
  WorldStateList.Append(std::make_shared<WSType>(otherState));
  SaveGame();

  Restart();
  SelectSlot(1);
  EXPECT_EQ(PlayerName, "TEST");
  EXPECT_EQ(ProfileNames[1], "TEST");
  EXPECT_EQ(SaveFile, DataPath + "save\\save 1");
  EXPECT_EQ(GameHour, 13);
  EXPECT_EQ(GameMin, 45);
  EXPECT_EQ(Rating, 50);
  EXPECT_EQ(Score, 1234);
  EXPECT_EQ(Gold, 7);
  EXPECT_EQ(Ticket, 2);
  EXPECT_EQ(ProfileStats[0], 0);  // a clock deadline, not saved
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(ProfileStats[i], 10 + i);
  EXPECT_EQ(Scene[0], 1);
  EXPECT_EQ(Scene[1], 0);
  EXPECT_EQ(Scene[249], 1);
  EXPECT_EQ(Cup[1], 1);
  EXPECT_EQ(Cup[2], 0);
  EXPECT_EQ(Cup[25], 1);
  ASSERT_EQ(PersList.Count(), 2);
  EXPECT_EQ(PersList.First()->WORLD, "Demo World");
  EXPECT_EQ(PersList.First()->TREASURE, 42);
  EXPECT_EQ(PersList.Last()->GET_BAGAGE, 4);
  EXPECT_EQ(PersList.Last()->HEALTH, 33);
  // The level of the record read last, until the world's own is restored.
  EXPECT_EQ(ResumeLevel, 9);
  ASSERT_EQ(WorldStateList.Count(), 2);
  auto ws = CurrentWorldState();
  ASSERT_TRUE(ws);
  EXPECT_EQ(ws->secret[100], 2);
  EXPECT_EQ(ws->isle[100], 1);
  EXPECT_EQ(ws->GLOB[0], 5);
  EXPECT_EQ(ws->GLOB[100], -1);
  EXPECT_EQ(WorldStateList.Last()->GLOB[50], 77);

  RestoreWorldProgress();
  EXPECT_EQ(Life, 3);
  EXPECT_EQ(Treasure, 42);
  EXPECT_EQ(Great, 1);
  EXPECT_EQ(ResumeLevel, 2);
  EXPECT_EQ(Level, 2);
  EXPECT_EQ(HeroHp, 70);
  EXPECT_EQ(GetBag, -1);
  EXPECT_EQ(LastWay, -1);
  EXPECT_EQ(Score, 1234);  // kept by the restore
}

TEST_F(Saves, DamagedFirstCopyGivesWayToTheNext) {
  MakeProfile(1);
  Score = 111;
  SaveGame();
  std::vector<uint8_t> first = Bytes(Copy(1, 0));
  SaveCopy second = ReadCopy(1, 0);
  second.Score = 222;
  std::vector<uint8_t> secondBytes = EncodeSaveCopy(second);
  for (int k = 1; k <= 3; ++k) WriteBytes(Copy(1, k), secondBytes);

  const size_t progressCount = 4 + 4 + 24 + 28 + 1000;
  auto resigned = [](std::vector<uint8_t> body) {
    body.resize(body.size() + 16);
    SignBuffer(body);
    return body;
  };
  std::vector<uint8_t> body(first.begin(), first.end() - 16);
  std::vector<uint8_t> bigCount = body;
  bigCount[progressCount] = 0xE8;  // 1000 progress records
  bigCount[progressCount + 1] = 0x03;
  std::vector<uint8_t> flipped = first;
  flipped[200] ^= 0x01;
  std::vector<uint8_t> wrongSize = first;
  wrongSize[first.size() - 16] ^= 0x01;

  struct Case {
    const char* what;
    std::vector<uint8_t> copy0;  // empty: no file
    bool folder;
    int score;
  } cases[] = {
      {"intact", first, false, 111},
      {"one byte changed", flipped, false, 222},
      {"size wrong, sum right", wrongSize, false, 222},
      {"cut inside a world record, signed again",
       resigned(std::vector<uint8_t>(body.begin(), body.end() - 100)), false, 222},
      {"cut inside the cups, signed again",
       resigned(std::vector<uint8_t>(body.begin(), body.end() - 1212 - 8 - 4 - 4 - 10)), false,
       222},
      {"count beyond the data, signed again", resigned(bigCount), false, 222},
      {"missing", {}, false, 222},
      {"a folder", {}, true, 222},
  };
  for (const Case& c : cases) {
    DeleteFile(dir / Copy(1, 0));
    DeleteDirectory(dir / Copy(1, 0));
    if (!c.copy0.empty()) WriteBytes(Copy(1, 0), c.copy0);
    if (c.folder) MakeDirectory(dir / Copy(1, 0));
    Restart();
    LoadGame(1);
    EXPECT_EQ(Score, c.score) << c.what;
    EXPECT_EQ(PersList.Count(), 1) << c.what;  // nothing of the damaged copy was taken
    EXPECT_EQ(WorldStateList.Count(), 1) << c.what;
  }
}

TEST_F(Saves, SlotWithNoGoodCopyStartsEmpty) {
  MakeProfile(3);
  SaveGame();
  for (int k = 0; k <= 3; ++k) {
    std::vector<uint8_t> b = Bytes(Copy(3, k));
    b[10 + k] ^= 0xFF;
    WriteBytes(Copy(3, k), b);
  }
  Restart();
  SelectSlot(3);
  EXPECT_EQ(ProfileNames[3], "");
  EXPECT_EQ(PlayerName, "player 3");  // asked for, as for a free slot
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(Cup[1], 0);
  EXPECT_EQ(Scene[0], 0);
  EXPECT_EQ(PersList.Count(), 0);
  EXPECT_EQ(WorldStateList.Count(), 0);
  EXPECT_EQ(ResumeLevel, 1);
}

TEST_F(Saves, SlotNamesComeFromTheFirstGoodCopy) {
  MakeProfile(2);
  PlayerName = "Ann";
  SaveGame();
  MakeProfile(7);
  PlayerName = "Bob";
  SaveGame();
  std::vector<uint8_t> b = Bytes(Copy(7, 0));
  b[1] ^= 1;
  WriteBytes(Copy(7, 0), b);  // copy 1 still names the slot
  DeleteDirectory(dir / "save/save 1");

  ReadSlotNames();
  for (int slot = 1; slot <= 10; ++slot)
    EXPECT_EQ(ProfileNames[slot], slot == 2 ? "Ann" : slot == 7 ? "Bob" : "") << slot;
}

TEST_F(Saves, SelectingAFreeSlotMakesItsFolderAndAsksTheName) {
  Score = 50;
  Gold = 5;
  Cup[4] = 1;
  Life = 0;
  SelectSlot(6);
  EXPECT_EQ(PathKind(dir / "save/save 6"), 2);
  EXPECT_EQ(SaveSlot, 6);
  EXPECT_EQ(PlayerName, "player 6");
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(Gold, 0);
  EXPECT_EQ(Cup[4], 0);
  EXPECT_EQ(Life, 3);
  EXPECT_EQ(GetBag, -1);
  EXPECT_EQ(HeroHp, 70);
}

TEST_F(Saves, WithoutAWorldOnlyTheHighScoresAreWritten) {
  SelectSlot(1);
  CurrentWorld = -1;
  SaveGame();
  EXPECT_EQ(PathKind(dir / "save/HiScore.dat"), 1);
  EXPECT_TRUE(FolderEntries("save/save 1").empty());
  EXPECT_EQ(events.Count("save"), 0);

  // Before start-up is complete not even those.
  DeleteFile(dir / "save/HiScore.dat");
  CurrentWorld = 0;
  Loaded = 0;
  SaveGame();
  EXPECT_EQ(PathKind(dir / "save/HiScore.dat"), 0);
  EXPECT_TRUE(FolderEntries("save/save 1").empty());
}

TEST_F(Saves, DeletedProfileFolderIsNotMadeAgain) {
  MakeProfile(4);
  SaveGame();
  ASSERT_TRUE(DeleteDirectory(dir / "save/save 4"));
  events.clear();
  SaveGame();
  EXPECT_EQ(PathKind(dir / "save/save 4"), 0);
  EXPECT_EQ(PathKind(dir / "save/HiScore.dat"), 1);
  EXPECT_EQ(events.Count("save"), 0);
}

TEST_F(Saves, SelectingAProfileAndQuittingKeepsItsWorldRecord) {
  MakeProfile(1);
  Life = 5;
  Treasure = 42;
  Great = 3;
  ResumeLevel = 4;
  HeroHp = 20;
  GetBag = 2;
  SaveGame();
  const std::vector<uint8_t> stored = Bytes(Copy(1, 0));

  // Another run: the profile is selected, and the game is quit from the
  // title before any play (the counters hold the reset values).
  Restart();
  SelectSlot(1);
  EXPECT_EQ(Life, 3);
  SaveGame();
  EXPECT_EQ(Bytes(Copy(1, 0)), stored);

  // Once its progress was restored, play is saved as usual.
  RestoreWorldProgress();
  EXPECT_EQ(Life, 5);
  EXPECT_EQ(GetBag, 2);
  Treasure = 43;
  SaveGame();
  EXPECT_EQ(ReadCopy(1, 0).Progress.at(0).TREASURE, 43);

  // Selecting the profile again closes the window again.
  SelectSlot(1);
  Treasure = 0;
  SaveGame();
  EXPECT_EQ(ReadCopy(1, 0).Progress.at(0).TREASURE, 43);
}

TEST_F(Saves, ABagPickedUpInPlayIsStillCarriedAfterSavingAndLoading) {
  MakeProfile(2);
  RectImage = BoxImage(40, 40);
  HeroX = 500;
  HeroY = 800;
  HeroDir = -1;
  Add(ItemList, {.x = 500, .y = 800, .tip = ITEM_BAG, .id = 7});
  HitUse = 1;
  PickUpBag();
  ASSERT_EQ(GetBag, 7);
  SaveGame();

  Restart();
  SelectSlot(2);
  RestoreWorldProgress();
  EXPECT_EQ(GetBag, 7);
  ItemList.Clear();
  HitUse = 1;
  ThrowBag();
  ASSERT_EQ(ItemList.Count(), 1);
  EXPECT_EQ(ItemList.First()->tip, ITEM_BAG);
  EXPECT_EQ(ItemList.First()->id, 7);
  EXPECT_EQ(GetBag, -1);
}

TEST_F(Saves, RestoringTheWorldProgress) {
  SelectSlot(1);
  Score = 900;
  Gold = 3;
  // No record yet: the reset values, level 1.
  RestoreWorldProgress();
  EXPECT_EQ(Life, 3);
  EXPECT_EQ(ResumeLevel, 1);
  EXPECT_EQ(Level, 0);
  EXPECT_EQ(Score, 900);
  EXPECT_EQ(Gold, 3);
  StoreWorldProgress();
  ASSERT_EQ(PersList.Count(), 1);
  EXPECT_EQ(PersList.First()->WORLD, "Demo World");

  struct Case {
    int life, health;
    int expectLife, expectHealth, expectScore, expectTreasure;
  } cases[] = {
      {2, 30, 2, 30, 900, 8},                           // as stored
      {1, 30, 1, 30, 900, 8},                           // the last life is still a life
      {0, 30, 3, 70, 0, 0},                             // no lives left: a fresh run
      {-4, 10, 3, 70, 0, 0},  {2, 500, 2, 70, 900, 8},  // health is kept in 0..70
      {2, -3, 2, 0, 900, 8},
  };
  for (const Case& c : cases) {
    auto p = PersList.First();
    p->LIFE = c.life;
    p->HEALTH = c.health;
    p->TREASURE = 8;
    p->LEVEL = -1;
    Score = 900;
    RestoreWorldProgress();
    EXPECT_EQ(Life, c.expectLife) << c.life << " " << c.health;
    EXPECT_EQ(HeroHp, c.expectHealth) << c.life << " " << c.health;
    EXPECT_EQ(Score, c.expectScore) << c.life << " " << c.health;
    EXPECT_EQ(Treasure, c.expectTreasure) << c.life << " " << c.health;
    EXPECT_EQ(ResumeLevel, -1);
    EXPECT_EQ(Level, -1);
  }
}

TEST_F(Saves, FirstRunCopiesTheShippedSaveFolderOnce) {
  TempFolder install;
  install.Write("save/save 2/save 0", "shipped");
  std::string cwd = CurrentDirectory();
  ASSERT_TRUE(ChangeDirectory(install.Path()));
  DataPath = dir.Path() + "/user/deep/";
  EnsureSaveFolder();
  EXPECT_EQ(dir.Read("user/deep/save/save 2/save 0"), "shipped");

  install.Write("save/save 3/save 0", "later");
  EnsureSaveFolder();  // the folder exists: no second copy
  EXPECT_EQ(PathKind(dir / "user/deep/save/save 3"), 0);

  // Without a shipped folder the save folder is still made.
  TempFolder bare;
  ASSERT_TRUE(ChangeDirectory(bare.Path()));
  DataPath = dir.Path() + "/other/";
  EnsureSaveFolder();
  EXPECT_EQ(PathKind(dir / "other/save"), 2);
  ASSERT_TRUE(ChangeDirectory(cwd));
}

TEST_F(Saves, NothingTouchesTheDiskWhileSavingIsOff) {
  TempFolder install;
  std::string cwd = CurrentDirectory();
  ASSERT_TRUE(ChangeDirectory(install.Path()));
  DataPath = "";
  EnsureSaveFolder();
  SelectSlot(1);
  RestoreWorldProgress();
  SaveGame();
  EXPECT_EQ(PathKind("save"), 0);
  EXPECT_EQ(PlayerName, "player 1");
  ASSERT_TRUE(ChangeDirectory(cwd));
}

TEST_F(Saves, OnlyTheFourthCopyWholeStillGivesTheProfile) {
  MakeProfile(2);
  Score = 4444;
  SaveGame();
  for (int k = 0; k <= 2; ++k) {
    std::vector<uint8_t> damaged = Bytes(Copy(2, k));
    damaged[100] ^= 0x5A;
    WriteBytes(Copy(2, k), damaged);
  }
  Restart();
  ReadSlotNames();
  EXPECT_EQ(ProfileNames[2], "TEST");
  LoadGame(2);
  EXPECT_EQ(Score, 4444);
}

namespace {

int g_killAt = 0;
int g_stagesSeen = 0;
void KillAtStage(int) {
  if (++g_stagesSeen == g_killAt) _exit(0);
}

// Runs body in a child process and gives its exit code (-1 when it did not
// exit): what the child does to the game state stays out of this process.
int InChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void SaveEverything() {
  SaveOptions();
  SaveGame();
}

// Makes the writes in a child killed at their n-th write moment (every
// temporary file made, fsync done and rename done counts); false when the
// writes were over before that moment.
bool KilledAt(int n) {
  return InChild([n] {
           g_killAt = n;
           g_stagesSeen = 0;
           SetWriteStageHookForTest(KillAtStage);
           SaveEverything();
           return 3;
         }) == 0;
}

}  // namespace

// A program killed at any moment of a write leaves every file as it was or
// as it was being written, never a mixture; the next start finds the profile
// and clears away the temporary file the write was making.
TEST_F(Saves, AKillAtAnyMomentOfAWriteLeavesOldOrNewAndTheNextStartClearsTheDebris) {
  MakeProfile(1);
  Score = 111;
  SoundOption = 0;
  SaveEverything();
  std::vector<std::string> files = {"options.dat", "save/HiScore.dat"};
  for (int k = 0; k <= 3; ++k) files.push_back(Copy(1, k));
  std::vector<std::string> before, after;
  for (const std::string& f : files) before.push_back(dir.Read(f));
  Score = 5000000;
  SoundOption = 1;
  HighScoreNames[1] = "NEW";
  HighScoreValues[1] = 5000000;
  ASSERT_FALSE(KilledAt(1000));
  for (const std::string& f : files) after.push_back(dir.Read(f));
  for (size_t i = 0; i < files.size(); ++i) ASSERT_NE(before[i], after[i]) << files[i];

  auto debris = [&] {
    int n = 0;
    for (const char* folder : {"", "save", "save/save 1"})
      for (const std::string& e : FolderEntries(folder))
        if (e.find(".tmp") != std::string::npos) ++n;
    return n;
  };
  enum { kDebrisLeft = 1, kNameLost = 2, kScoreWrong = 4 };
  int moments = 0;
  for (int n = 1; n < 1000; ++n) {
    for (size_t i = 0; i < files.size(); ++i) dir.Write(files[i], before[i]);
    if (!KilledAt(n)) break;
    ++moments;
    SCOPED_TRACE("killed at write moment " + std::to_string(n));
    for (size_t i = 0; i < files.size(); ++i) {
      const std::string now = dir.Read(files[i]);
      EXPECT_TRUE(now == before[i] || now == after[i]) << files[i];
    }
    // A kill after a temporary file was made and before its rename leaves it.
    EXPECT_EQ(debris(), n % 3 == 0 ? 0 : 1);
    const int findings = InChild([&] {
      Restart();
      EnsureSaveFolder();
      SelectSlot(1);
      return (debris() != 0 ? kDebrisLeft : 0) | (PlayerName != "TEST" ? kNameLost : 0) |
             (Score != 111 && Score != 5000000 ? kScoreWrong : 0);
    });
    EXPECT_EQ(findings, 0) << "1 debris left, 2 name lost, 4 score neither old nor new";
  }
  // The options, the high scores and the four copies: three moments each.
  EXPECT_EQ(moments, 3 * 6);
}

// Only the game's own temporary names of writers that are gone are removed:
// another running writer's file, a look-alike and a link stay.
TEST_F(Saves, TheDebrisCleanupTouchesNothingElse) {
  const std::string live = ".HiScore.dat.tmp" + std::to_string(getppid()) + "-1";
  dir.Write("save/.HiScore.dat.tmp999999999-1", "stale");
  dir.Write("save/" + live, "live writer");
  dir.Write("save/HiScore.dat.tmp999999999-1", "no dot");
  dir.Write("save/.notes.tmp999999999-x", "not a count");
  dir.Write("outside/target", "keep");
  ASSERT_EQ(symlink((dir / "outside/target").c_str(), (dir / "save/.link.tmp999999999-2").c_str()),
            0);
  EnsureSaveFolder();
  std::vector<std::string> left = FolderEntries("save");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{live, ".link.tmp999999999-2", ".notes.tmp999999999-x",
                                            "HiScore.dat.tmp999999999-1"}));
  EXPECT_EQ(dir.Read("outside/target"), "keep");
}
