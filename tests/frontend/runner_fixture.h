// Runs the headless runner on the built installation with a per-user folder
// of its own: an options file, a profile in slot 1 (so no name is asked) and
// a high-score table written first. The installation is the built one
// without its logo list (see support/logo_show.h): frames count from the end
// of the logo show, unless the test asks for the logo show itself.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/records.h"
#include "support/logo_show.h"
#include "support/temp_folder.h"
#include "world/world.h"
#include "worldc.h"

struct RunnerUser {
  TempFolder user;
  TempFolder work;     // input script, events, dump, shots
  TempFolder install;  // the built world, texts and cups, linked

  // fullScreen and resolution as in the options file; the file is written
  // 4 bytes longer than the game writes it, so a rewrite shows.
  explicit RunnerUser(int fullScreen, int resolution = 2) {
    const std::string built = ZALVORA_BUILD_DIR;
    for (const char* folder : {"world", "lang", "cup"})
      EXPECT_EQ(symlink((built + "/" + folder).c_str(), (install / folder).c_str()), 0);
    const int32_t options[15] = {50, 1, fullScreen, 1, 37,         39, 38, 40,
                                 1,  1, 2,          1, resolution, 1,  0};
    user.Write("options.dat", std::string(reinterpret_cast<const char*>(options), sizeof options));
    WriteProfile({});
    HiScoreNameTable names;
    HiScoreValueTable values{};
    for (int row = 1; row <= 10; ++row) {
      names[row] = "Row";
      values[row] = 1000 * (11 - row);
    }
    std::vector<uint8_t> table = EncodeHiScores(names, values);
    user.Write("save/HiScore.dat", std::string(table.begin(), table.end()));
    hiScoreInode = Inode("save/HiScore.dat");
  }

  // The profile in slot 1 ("Tester"), every copy alike; progress lists the
  // worlds' records (world title, level to resume at, ...).
  void WriteProfile(const std::vector<PersType>& progress) {
    SaveCopy copy;
    copy.PlayerName = "Tester";
    copy.Progress = progress;
    WriteProfile(copy);
  }
  // Slot 1 holds a profile `name` resuming world `world` at `level` with
  // three lives and 70 health.
  void WriteProfileAt(const std::string& name, const std::string& world, int level) const {
    SaveCopy copy;
    copy.PlayerName = name;
    copy.Progress = {{.WORLD = world, .LIFE = 3, .LEVEL = level, .HEALTH = 70, .GET_BAGAGE = -1}};
    WriteProfile(copy);
  }
  // Slot 1's four copies replaced by this one.
  void WriteProfile(const SaveCopy& copy) const {
    std::vector<uint8_t> save = EncodeSaveCopy(copy);
    for (int k = 0; k <= 3; ++k)
      user.Write("save/save 1/save " + std::to_string(k), std::string(save.begin(), save.end()));
  }
  // The built logo show plays; frames count from the program's start.
  void WithLogoShow() {
    EXPECT_EQ(
        symlink((std::string(ZALVORA_BUILD_DIR) + "/logo").c_str(), (install / "logo").c_str()), 0);
    shift = 0;
  }
  // Level n of the demo world is the one compiled from source (the world is
  // copied for it).
  void OwnLevel(int n, const std::string& source) {
    unlink((install / "world").c_str());
    EXPECT_TRUE(CopyDirectory(std::string(ZALVORA_BUILD_DIR) + "/world", install / "world"));
    WcDiag d;
    Bytes level = WcCompileLevelText(source, "levels/" + std::to_string(n) + ".txt", d);
    EXPECT_TRUE(d.errors.empty());
    install.Write("world/meadow/level/" + std::to_string(n) + ".lvl",
                  std::string(level.begin(), level.end()));
  }

  // Exit code of the runner (-1 when it did not exit normally).
  int Run(const std::string& input, const std::string& args) {
    work.Write("input.txt", ShiftInputFrames(input, shift));
    std::string cmd = std::string("'") + ZALVORA_HEADLESS_EXE + "' --install '" + install.Path() +
                      "' --user '" + user.Path() + "' --input '" + (work / "input.txt") +
                      "' --events '" + (work / "events.txt") + "' --dump '" + (work / "dump.json") +
                      "' " + ShiftFrameArgs(args, shift) + " >'" + stdoutFile + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A number or string of the dump, as text ("" when absent); "frames"
  // counts from the end of the logo show. "Name[i]" is element i of an
  // array (strings keep their quotes).
  std::string Dump(const std::string& name) const {
    std::string json = work.Read("dump.json");
    const size_t bracket = name.find('[');
    if (bracket != std::string::npos && name.back() == ']')
      return DumpElement(json, name.substr(0, bracket), std::atoi(name.c_str() + bracket + 1));
    size_t at = json.find("\"" + name + "\": ");
    if (at == std::string::npos) return "";
    at += name.size() + 4;
    std::string value = json.substr(at, json.find_first_of(",}", at) - at);
    if (name == "frames") value = std::to_string(UnshiftedFrame(std::atoi(value.c_str()), shift));
    return value;
  }
  // Element `index` of the flat array `name` ("" when there is none); a
  // comma inside a string does not end the element.
  static std::string DumpElement(const std::string& json, const std::string& name, int index) {
    size_t at = json.find("\"" + name + "\": [");
    if (at == std::string::npos || index < 0) return "";
    at += name.size() + 5;
    std::string element;
    bool quoted = false;
    for (int n = 0; at < json.size(); ++at) {
      const char c = json[at];
      if (quoted && c == '\\' && at + 1 < json.size()) {
        if (n == index) element += json.substr(at, 2);
        ++at;
        continue;
      }
      if (c == '"') quoted = !quoted;
      if (!quoted && (c == ',' || c == ']')) {
        if (n == index) return element;
        if (c == ']') return "";
        ++n;
        continue;
      }
      if (n == index) element += c;
    }
    return "";
  }
  bool HasEvent(const std::string& e) const {
    std::string log = "\n" + work.Read("events.txt");
    size_t at = 0;
    while ((at = log.find(" " + e + "\n", at)) != std::string::npos) {
      size_t lineStart = log.rfind('\n', at);
      if (log.find_first_not_of("0123456789", lineStart + 1) == at) return true;
      ++at;
    }
    return false;
  }
  // The frame (as the test counts it) of the first event e at frame from or
  // later; -1 when there is none.
  int EventFrame(const std::string& e, int from = 0) const {
    std::istringstream in(work.Read("events.txt"));
    std::string line;
    while (std::getline(in, line)) {
      const size_t blank = line.find(' ');
      if (blank == std::string::npos || line.substr(blank + 1) != e) continue;
      const int frame = UnshiftedFrame(std::atoi(line.c_str()), shift);
      if (frame >= from) return frame;
    }
    return -1;
  }
  // The options file as the game writes it (14 values), not as written here.
  bool OptionsRewritten() const { return user.Read("options.dat").size() == 56; }
  bool HiScoresRewritten() const { return Inode("save/HiScore.dat") != hiScoreInode; }
  // How many times the game wrote the profile ("save" events).
  int SaveCount() const {
    std::string log = "\n" + work.Read("events.txt");
    int n = 0;
    for (size_t at = 0; (at = log.find(" save\n", at)) != std::string::npos; ++at) ++n;
    return n;
  }
  ino_t Inode(const std::string& rel) const {
    struct stat st {};
    return stat((user / rel).c_str(), &st) == 0 ? st.st_ino : 0;
  }

  ino_t hiScoreInode = 0;
  int shift = kEmptyLogoShowFrames;      // frames of the logo show the test does not count
  std::string stdoutFile = "/dev/null";  // where the runner's output goes
};
