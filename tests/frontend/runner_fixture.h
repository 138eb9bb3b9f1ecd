// Runs the headless runner on the built installation with a per-user folder
// of its own: an options file, a profile in slot 1 (so no name is asked) and
// a high-score table written first.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/temp_folder.h"
#include "world/world.h"

struct RunnerUser {
  TempFolder user;
  TempFolder work;  // input script, events, dump, shots

  // fullScreen and resolution as in the options file; the file is written
  // 4 bytes longer than the game writes it, so a rewrite shows.
  explicit RunnerUser(int fullScreen, int resolution = 2) {
    const int32_t options[15] = {50, 1, fullScreen, 1, 37,         39, 38, 40,
                                 1,  1, 2,          1, resolution, 1,  0};
    user.Write("options.dat", std::string(reinterpret_cast<const char*>(options), sizeof options));
    SaveCopy copy;
    copy.PlayerName = "Tester";
    std::vector<uint8_t> save = EncodeSaveCopy(copy);
    for (int k = 0; k <= 3; ++k)
      user.Write("save/save 1/save " + std::to_string(k), std::string(save.begin(), save.end()));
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

  // Slot 1's four copies replaced by this one.
  void WriteProfile(const SaveCopy& copy) const {
    std::vector<uint8_t> save = EncodeSaveCopy(copy);
    for (int k = 0; k <= 3; ++k)
      user.Write("save/save 1/save " + std::to_string(k), std::string(save.begin(), save.end()));
  }

  // Exit code of the runner (-1 when it did not exit normally).
  int Run(const std::string& input, const std::string& args) {
    work.Write("input.txt", input);
    std::string cmd = std::string("'") + ZALVORA_HEADLESS_EXE + "' --install '" + install +
                      "' --user '" + user.Path() + "' --input '" + (work / "input.txt") +
                      "' --events '" + (work / "events.txt") + "' --dump '" + (work / "dump.json") +
                      "' " + args + " >'" + stdoutFile + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // A number or string of the dump, as text ("" when absent).
  std::string Dump(const std::string& name) const {
    std::string json = work.Read("dump.json");
    size_t at = json.find("\"" + name + "\": ");
    if (at == std::string::npos) return "";
    at += name.size() + 4;
    return json.substr(at, json.find_first_of(",}", at) - at);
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
  std::string stdoutFile = "/dev/null";  // where the runner's output goes
  std::string install = ZALVORA_BUILD_DIR;
};
