// Game paths on disk: separators, the letter-case fallback, folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/platform.h"
#include "support/temp_folder.h"
#include "world/world.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, &bytes)) return "<unreadable>";
  return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> Listing(const std::string& path) {
  std::vector<std::string> names;
  TDirectoryPtr d = OpenDirectory(path);
  if (!d) return {"<none>"};
  for (std::string n; !(n = NextDirEntry(d)).empty();) names.push_back(n);
  EXPECT_EQ(NextDirEntry(d), "");  // stays at the end
  CloseDirectory(d);
  EXPECT_FALSE(d);
  return names;
}

// Restores the working folder when a test changed it.
struct KeepCwd {
  std::string saved = CurrentDirectory();
  ~KeepCwd() { ChangeDirectory(saved); }
};

TEST(Paths, BackslashesBecomeSlashes) {
  EXPECT_EQ(ResolvePath("no-such-dir\\sub\\file.txt"), "no-such-dir/sub/file.txt");
  EXPECT_EQ(ResolvePath("/no-such-root\\a/b"), "/no-such-root/a/b");
  EXPECT_EQ(ResolvePath(""), "");
}

TEST(Paths, LetterCaseFallbackComponentByComponent) {
  TempFolder t;
  t.Write("World/Meadow/Level/1.LVL", "level one");
  const std::string asWritten = t.Path() + "/world\\meadow\\level\\1.lvl";
  EXPECT_EQ(ResolvePath(asWritten), t / "World/Meadow/Level/1.LVL");
  EXPECT_EQ(PathKind(asWritten), 1);
  EXPECT_EQ(PathKind(t.Path() + "/WORLD\\MEADOW"), 2);
  EXPECT_EQ(ReadAll(asWritten), "level one");
  TStreamPtr s = OpenFileRead(asWritten);
  ASSERT_TRUE(s);
  EXPECT_EQ(ReadTextLine(s), "level one");

  // Relative to the working folder, as the game builds its paths.
  KeepCwd keep;
  ASSERT_TRUE(ChangeDirectory(t.Path()));
  EXPECT_EQ(ResolvePath("world\\meadow\\level\\1.lvl"), "World/Meadow/Level/1.LVL");
  EXPECT_EQ(ReadAll("world\\meadow\\level\\1.lvl"), "level one");
  EXPECT_EQ(ReadAll("./WORLD/meadow/../Meadow/level/1.lvl"), "level one");
  EXPECT_EQ(PathKind("world\\meadow\\level\\2.lvl"), 0);
  EXPECT_FALSE(OpenFileRead("world\\meadow\\levels\\1.lvl"));
}

TEST(Paths, ExactNameWinsAndTiesGoToByteOrder) {
  TempFolder t;
  t.Write("data/f", "lower");
  t.Write("Data/f", "capital");
  t.Write("dAta/f", "mixed");
  EXPECT_EQ(ReadAll(t / "data\\f"), "lower");
  EXPECT_EQ(ReadAll(t / "dAta\\f"), "mixed");
  EXPECT_EQ(ReadAll(t / "DATA\\F"), "capital");  // "Data" < "dAta" < "data"
}

TEST(Paths, CreatedPathsKeepTheExistingPrefix) {
  TempFolder t;
  t.Write("World/Meadow/keep", "");
  TStreamPtr w = OpenFileWrite(t.Path() + "/WORLD\\meadow\\New.Sav");
  ASSERT_TRUE(w);
  WriteByteString(w, "saved");
  CloseFileStream(w);
  EXPECT_EQ(t.Read("World/Meadow/New.Sav"), "saved");

  ASSERT_TRUE(MakeDirectory(t.Path() + "/world\\MEADOW\\Sub\\Deep"));
  EXPECT_EQ(PathKind(t / "World/Meadow/Sub/Deep"), 2);
  EXPECT_TRUE(MakeDirectory(t.Path() + "/world\\MEADOW\\Sub\\Deep"));  // already there
  ASSERT_TRUE(WriteFileAtomic(t.Path() + "/world\\meadow\\sub\\x.dat", "ab", 2));
  EXPECT_EQ(t.Read("World/Meadow/Sub/x.dat"), "ab");
  EXPECT_FALSE(MakeDirectory(t.Path() + "/World/Meadow/keep/below"));  // a file is in the way
}

// A script asks for the same name every frame: the match is made once and
// kept, until a world or a level loads (they drop the matches) or the game
// itself changes the folder tree.
TEST(Paths, CaseMatchesAreKeptUntilDroppedAndTheGamesOwnChangesDropThem) {
  TempFolder t;
  t.Write("Draw/Sky.PNG", "one");
  const std::string asked = t.Path() + "/draw\\sky.png";
  EXPECT_EQ(ResolvePath(asked), t / "Draw/Sky.PNG");
  // Renamed behind the game's back: the match stands...
  ASSERT_EQ(std::rename((t / "Draw/Sky.PNG").c_str(), (t / "Draw/SKY.png").c_str()), 0);
  EXPECT_EQ(ResolvePath(asked), t / "Draw/Sky.PNG");
  // ...until the matches are dropped, as loading a world or a level does.
  ForgetResolvedPaths();
  EXPECT_EQ(ResolvePath(asked), t / "Draw/SKY.png");
  EXPECT_EQ(ReadAll(asked), "one");

  // Each call that changes the tree drops them itself.
  ASSERT_TRUE(DeleteFile(asked));
  EXPECT_EQ(PathKind(asked), 0);
  ASSERT_TRUE(WriteFileAtomic(t.Path() + "/draw\\sky.pNG", "two", 3));
  EXPECT_EQ(ResolvePath(asked), t / "Draw/sky.pNG");
  EXPECT_EQ(ReadAll(asked), "two");
  const std::string cloud = t.Path() + "/draw\\cloud.png";
  EXPECT_EQ(PathKind(cloud), 0);
  ASSERT_TRUE(RenameFile(asked, t / "Draw/Cloud.PNG"));
  EXPECT_EQ(ReadAll(cloud), "two");
  const std::string fresh = t.Path() + "/draw\\new.txt";
  EXPECT_EQ(PathKind(fresh), 0);
  TStreamPtr w = OpenFileWrite(t / "Draw/New.TXT");
  ASSERT_TRUE(w);
  CloseFileStream(w);
  EXPECT_EQ(PathKind(fresh), 1);
}

TEST(Paths, PathKindAndFileOperations) {
  TempFolder t;
  t.Write("a.txt", "A");
  EXPECT_EQ(PathKind(t / "a.txt"), 1);
  EXPECT_EQ(PathKind(t.Path()), 2);
  EXPECT_EQ(PathKind(t / "missing"), 0);
  ASSERT_EQ(mkfifo((t / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(PathKind(t / "pipe"), 0);
  EXPECT_FALSE(OpenFileRead(t / "pipe"));  // refused without blocking
  EXPECT_FALSE(OpenFileRead(t.Path()));    // a folder is no file

  EXPECT_TRUE(RenameFile(t / "A.TXT", t / "b.txt"));
  EXPECT_EQ(PathKind(t / "a.txt"), 0);
  EXPECT_EQ(t.Read("b.txt"), "A");
  EXPECT_FALSE(DeleteFile(t.Path()));  // a folder is no file
  EXPECT_TRUE(DeleteFile(t / "B.txt"));
  EXPECT_FALSE(DeleteFile(t / "b.txt"));
}

TEST(Paths, DirectoryListingIsSortedWithDotEntriesFirst) {
  TempFolder t;
  for (const char* n : {"b", "-dash", "a", "B", "zz"}) t.Write(n, "");
  ASSERT_TRUE(MakeDirectory(t / "sub"));
  EXPECT_EQ(Listing(t.Path()),
            (std::vector<std::string>{".", "..", "-dash", "B", "a", "b", "sub", "zz"}));
  EXPECT_EQ(Listing(t / "sub"), (std::vector<std::string>{".", ".."}));
  EXPECT_EQ(Listing(t / "zz"), std::vector<std::string>{"<none>"});
  EXPECT_EQ(Listing(t / "missing"), std::vector<std::string>{"<none>"});
  EXPECT_EQ(NextDirEntry(nullptr), "");
}

TEST(Paths, CopyDirectoryIsRecursive) {
  TempFolder t;
  t.Write("save/save 1/save 0", "slot");
  t.Write("save/HiScore.dat", "scores");
  ASSERT_TRUE(MakeDirectory(t / "save/empty"));
  ASSERT_TRUE(CopyDirectory(t / "save", t / "user/data/save"));
  EXPECT_EQ(t.Read("user/data/save/save 1/save 0"), "slot");
  EXPECT_EQ(t.Read("user/data/save/HiScore.dat"), "scores");
  EXPECT_EQ(PathKind(t / "user/data/save/empty"), 2);
  EXPECT_FALSE(CopyDirectory(t / "missing", t / "x"));
  EXPECT_EQ(PathKind(t / "x"), 0);
  // Into its own tree: refused, and nothing is left behind.
  EXPECT_FALSE(CopyDirectory(t / "save", t / "save/inner"));
  EXPECT_EQ(PathKind(t / "save/inner"), 0);
}

TEST(Paths, DeleteDirectoryDoesNotFollowLinks) {
  TempFolder t;
  t.Write("outside/precious", "keep me");
  t.Write("profile/save 0", "x");
  t.Write("profile/deep/er/file", "y");
  ASSERT_EQ(symlink((t / "outside").c_str(), (t / "profile/link").c_str()), 0);
  ASSERT_EQ(symlink((t / "outside/precious").c_str(), (t / "profile/deep/flink").c_str()), 0);
  EXPECT_TRUE(DeleteDirectory(t / "PROFILE"));
  EXPECT_EQ(PathKind(t / "profile"), 0);
  EXPECT_EQ(t.Read("outside/precious"), "keep me");
  // A link to a folder is not itself a folder to delete.
  ASSERT_EQ(symlink((t / "outside").c_str(), (t / "alias").c_str()), 0);
  EXPECT_FALSE(DeleteDirectory(t / "alias"));
  EXPECT_EQ(t.Read("outside/precious"), "keep me");
  EXPECT_FALSE(DeleteDirectory(t / "missing"));
  EXPECT_FALSE(DeleteDirectory(t / "outside/precious"));
}

TEST(Paths, WorkingAndProgramFolders) {
  TempFolder t;
  KeepCwd keep;
  ASSERT_TRUE(MakeDirectory(t / "Install"));
  ASSERT_TRUE(ChangeDirectory(t / "install"));
  char real[4096];
  ASSERT_TRUE(realpath((t / "Install").c_str(), real));
  EXPECT_EQ(CurrentDirectory(), real);
  EXPECT_FALSE(ChangeDirectory(t / "missing"));
  EXPECT_EQ(CurrentDirectory(), real);

  std::string exe = ExecutableDirectory();
  EXPECT_EQ(PathKind(exe), 2);
  EXPECT_EQ(PathKind(exe + "/zalvora_tests"), 1);
}

}  // namespace
