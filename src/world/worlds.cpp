// World discovery at start-up: the world table and the cup pictures.
#include "core/records.h"
#include "platform/platform.h"
#include "world/world.h"
#include "world/world_state.h"

static constexpr int kWorldRows = 20;
static constexpr int kCupCount = 25;

std::string WorldPath(const std::string& rest) {
  return "world\\" + At(Worlds, CurrentWorld, 0) + "\\" + rest;
}

int ReadInitCount(const std::string& dir) {
  TStreamPtr s = OpenFileRead(dir + "init.dat");
  if (!s) return 0;
  int n = ReadFirstNumber(s);
  CloseFileStream(s);
  return n;
}

// The folders under "world", in byte order of their names (the listing
// gives that order, so rows do not depend on the file system).
static std::vector<std::string> ListWorldFolders(const TDirectoryPtr& dir) {
  std::vector<std::string> names;
  for (std::string name = NextDirEntry(dir); !name.empty(); name = NextDirEntry(dir)) {
    if (name == "." || name == "..") continue;
    if (PathKind("world\\" + name) != 2) continue;
    names.push_back(name);
  }
  return names;
}

[[noreturn]] static void FatalNotice(const std::string& text) {
  NoticeBox(text, 1);
  ExitProgram(0);
}

void ScanWorlds() {
  TDirectoryPtr dir = OpenDirectory(CurrentDirectory() + "/world");
  if (!dir) FatalNotice("Error: crush world!");
  std::vector<std::string> names = ListWorldFolders(dir);
  CloseDirectory(dir);

  bool haveBase = false;
  int nextRow = 1;
  for (const std::string& name : names) {
    std::string pak = "world\\" + name + "\\data.pak";
    if (PathKind(pak) != 1) FatalNotice("Error: " + name + "\\data.pak Not found!");
    TStreamPtr s = OpenFileRead(pak);
    int flag = 0;
    std::string title;
    ReadWorldPak(s, &flag, &title);
    CloseFileStream(s);
    int row;
    if (flag == 0) {
      row = 0;  // a later base world replaces an earlier one
      haveBase = true;
    } else if (nextRow < kWorldRows) {
      row = nextRow++;
    } else {
      continue;  // the table is full
    }
    Worlds[static_cast<size_t>(row)][0] = name;
    Worlds[static_cast<size_t>(row)][1] = title;
  }
  // Without a base world nothing could be played.
  if (!haveBase) FatalNotice("Error: crush world!");

  TDirectoryPtr cups = OpenDirectory(CurrentDirectory() + "/cup");
  if (!cups) RaiseRuntimeError("Error: crush data!");
  CloseDirectory(cups);
  for (int i = 1; i <= kCupCount; ++i) {
    std::string path = CurrentDirectory() + "/cup/" + IntToText(i) + ".png";
    if (PathKind(path) == 1) CupImages[static_cast<size_t>(i)] = LoadImageFile(path);
  }
}
