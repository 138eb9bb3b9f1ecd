// Damaged and hostile files in the per-user folder and in the installation,
// through the headless runner: garbage options, folders and links in place of
// files, truncated and hostile saves and levels, "../" and NUL in names. The
// game plays on (or ends with its own message), writes nothing outside the
// per-user folder and leaves the installation as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "frontend/runner_fixture.h"
#include "platform/platform.h"
#include "support/temp_folder.h"
#include "support/tree_snapshot.h"
#include "world/world.h"
#include "worldc.h"

namespace {

namespace fs = std::filesystem;

// Names that would land beside the per-user folder or the installation if
// a path were built from them as they stand.
const std::string kEscape = "zalvora-escape-" + std::to_string(getpid());

struct Hostile {
  RunnerUser r{0};
  // Another name for the runner's own installation folder, so damage planted through it is what
  // the game loads.
  const TempFolder& install = r.install;  // copied, not linked: it may be damaged
  TempFolder outside;                     // what the links point at

  Hostile() {
    for (const char* folder : {"world", "lang", "cup"}) {
      // The runner's folders are links into the build. unlink takes away the link and not its
      // target, and the copy put in its place can be damaged without touching the build that other
      // tests use.
      unlink((install / folder).c_str());
      EXPECT_TRUE(CopyDirectory(std::string(ZALVORA_BUILD_DIR) + "/" + folder, install / folder));
    }
  }
  void Link(const std::string& rel, const std::string& target) const {
    // Whatever stands at the path goes first, because create_symlink fails on an existing name.
    // The parent folder must already be there.
    fs::remove_all(r.user / rel);
    fs::create_symlink(target, r.user / rel);
  }
  void Folder(const std::string& rel) const {
    // The file has to go before a folder can take its name; missing parents are created too.
    fs::remove_all(r.user / rel);
    fs::create_directories(r.user / rel);
  }
  void Profile(const std::string& name, const std::string& worldTitle, int level) const {
    r.WriteProfileAt(name, worldTitle, level);
  }
  // The number only picks the file to replace. The source must compile, since the level is meant
  // to be well formed with hostile contents; a damaged file is a case of its own.
  void Level(int n, const std::string& source) const {
    WcDiag d;
    Bytes level = WcCompileLevelText(source, "levels/1.txt", d);
    EXPECT_FALSE(level.empty());
    install.Write("world/meadow/level/" + std::to_string(n) + ".lvl",
                  std::string(level.begin(), level.end()));
  }
};

// Eight walls 256 apart run from x 128 to 1920 and, at 256 wide, give ground over the whole 2048
// of the area, so the hero does not fall while the script runs.
const std::string kLevelHead =
    "itemset 1\n"
    "area y=232 size=2048 name=\"../" +
    kEscape +
    "\"\n"
    "wall 5 128 968 count=8 dx=256\n"
    "item start 120 880\n";

struct HostileCase {
  const char* what;
  // Runs before the snapshots are taken, so the planted damage belongs to the state that must stay
  // unchanged.
  std::function<void(Hostile&)> plant;
  const char* input;  // besides --start
};

const HostileCase kCases[] = {
    {"options of garbage",
     [](Hostile& h) { h.r.user.Write("options.dat", std::string(56, '\xff')); }, ""},
    {"options cut short",
     [](Hostile& h) { h.r.user.Write("options.dat", std::string("\x32\0\0", 3)); }, ""},
    {"options a folder", [](Hostile& h) { h.Folder("options.dat"); }, ""},
    {"options a link out of the folder",
     [](Hostile& h) {
       // The target really exists, so a write that followed the link would change it and show in
       // the snapshot of the outside folder.
       h.outside.Write("options.dat", "abc");
       h.Link("options.dat", h.outside / "options.dat");
     },
     ""},
    {"high scores a folder", [](Hostile& h) { h.Folder("save/HiScore.dat"); }, ""},
    {"high scores a link out of the folder",
     [](Hostile& h) {
       h.outside.Write("HiScore.dat", "garbage");
       h.Link("save/HiScore.dat", h.outside / "HiScore.dat");
     },
     ""},
    {"every save copy truncated",
     [](Hostile& h) {
       // All four copies are cut to 9 bytes, leaving no whole one to fall back on.
       for (int k = 0; k <= 3; ++k) {
         std::string rel = "save/save 1/save " + std::to_string(k);
         h.r.user.Write(rel, h.r.user.Read(rel).substr(0, 9));
       }
     },
     "10 type Tester\n"},
    {"save copies folders",
     [](Hostile& h) {
       for (int k = 0; k <= 3; ++k) h.Folder("save/save 1/save " + std::to_string(k));
     },
     "10 type Tester\n"},
    {"save copies links out of the folder",
     [](Hostile& h) {
       for (int k = 0; k <= 3; ++k) {
         const std::string rel = "save/save 1/save " + std::to_string(k);
         // The save is read before Link removes it, so each link leads to the real contents and
         // differs from a normal copy only in being a link.
         h.outside.Write("copy " + std::to_string(k), h.r.user.Read(rel));
         h.Link(rel, h.outside / ("copy " + std::to_string(k)));
       }
     },
     ""},
    {"profile named with ../", [](Hostile& h) { h.Profile("../../" + kEscape, "Meadow Isle", 1); },
     ""},
    {"profile named with NUL",
     [](Hostile& h) { h.Profile(std::string("a\0/../", 6) + kEscape, "Meadow Isle", 1); }, ""},
    {"world title with ../", [](Hostile& h) { h.Profile("Tester", "../../" + kEscape, 1); }, ""},
    {"level number far out", [](Hostile& h) { h.Profile("Tester", "Meadow Isle", 2147483647); },
     ""},
    {"level number far below",
     [](Hostile& h) { h.Profile("Tester", "Meadow Isle", -2147483647 - 1); }, ""},
    {"level file truncated",
     [](Hostile& h) {
       std::string level = h.install.Read("world/meadow/level/1.lvl");
       h.install.Write("world/meadow/level/1.lvl", level.substr(0, level.size() / 2));
     },
     ""},
    {"level file a folder",
     [](Hostile& h) {
       // The file is removed first, as a folder cannot be created over it.
       fs::remove(h.install / "world/meadow/level/1.lvl");
       fs::create_directories(h.install / "world/meadow/level/1.lvl");
     },
     ""},
    {"world folder a link, world title with ../",
     [](Hostile& h) {
       h.install.Write("world/meadow/data.pak", "0\n../../" + kEscape + "\n");
       // The link stays inside the installation and makes the same world, with its hostile title,
       // appear under a second folder name.
       fs::create_directory_symlink(h.install / "world/meadow", h.install / "world/linked");
     },
     ""},
    {"level scripts naming files with ../ and NUL",
     [](Hostile& h) {
       // The script asks for a sound and a piece of music by climbing names, then for the level
       // with the largest 32-bit number.
       h.Level(1, kLevelHead +
                      "script main\n"
                      "sound ../../" +
                      kEscape +
                      "\n"
                      "music ../../" +
                      kEscape +
                      "\n"
                      "load-lvl 2147483647\n"
                      "end\n");
     },
     ""},
};

TEST(HostileFiles, NothingWrittenOutsideTheUserFolderAndTheInstallationUnchanged) {
  for (const HostileCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so no damage carries over to the next.
    Hostile h;
    c.plant(h);
    const TreeSnapshot install = SnapshotTree(h.install.Path());
    const TreeSnapshot outside = SnapshotTree(h.outside.Path());
    // The case's own lines come first because their frame, 10, lies before 200. Then Right is held
    // and Up tapped, so that a level which did load is also played.
    const int code = h.r.Run(std::string(c.input) + "200 key-down 39\n260 key-tap 38\n",
                             "--start --frames 400 --seed 5");
    // Other exit codes pass, since the game may end with its own message.
    EXPECT_GE(code, 0);
    EXPECT_NE(code, 1);  // the sanitizers' exit code
    EXPECT_EQ(SnapshotTree(h.install.Path()), install);
    EXPECT_EQ(SnapshotTree(h.outside.Path()), outside);
    // Climbing names land at different heights: "../../x" taken from the folder itself ends beside
    // its parent, but from a subfolder such as save it ends beside the folder. Both places are
    // searched, and the process id in the name keeps other runs from being mistaken for this one.
    for (const std::string& root : {h.r.user.Path(), h.install.Path()}) {
      fs::path parent = fs::path(root).parent_path();
      EXPECT_FALSE(fs::exists(parent / kEscape)) << parent;
      EXPECT_FALSE(fs::exists(parent.parent_path() / kEscape)) << parent.parent_path();
    }
  }
}

}  // namespace
