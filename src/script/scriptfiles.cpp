// Script files of the world and of the cups, the cutscene and help pages.
//
// A script file is read again at every run so that each run sees what the
// file holds now; its lines are cut again only when its bytes changed (the
// comparison of the bytes is what decides, never a file time).
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "world/world_state.h"

namespace {

struct FileLines {
  std::vector<uint8_t> bytes;     // the file as last read
  std::vector<ScriptLine> lines;  // its lines, cut
};

std::unordered_map<std::string, std::shared_ptr<const FileLines>> gFileLines;
constexpr size_t kMaxKeptFiles = 256;

// A line ends at LF, at a 0 byte or at the end of the file; CR is dropped;
// a line that does not end with a blank gets one.
void CutFile(FileLines* f) {
  const std::vector<uint8_t>& b = f->bytes;
  std::string line;
  for (size_t i = 0; i < b.size();) {
    line.clear();
    for (; i < b.size() && b[i] != '\n' && b[i] != 0; ++i)
      if (b[i] != '\r') line += static_cast<char>(b[i]);
    if (i < b.size()) ++i;
    if (line.empty() || line.back() != ' ') line += ' ';
    f->lines.emplace_back();
    PrepareScriptLine(line, &f->lines.back());
  }
}

// The lines of the file at path as it is now; null when there is no such
// file (a folder counts as missing). The kept lines are never changed in
// place, so a run that is still going keeps the lines it started with.
std::shared_ptr<const FileLines> ReadScriptFile(const std::string& path) {
  if (PathKind(path) != 1) return nullptr;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, &bytes)) return nullptr;
  auto found = gFileLines.find(path);
  if (found != gFileLines.end() && found->second->bytes == bytes) return found->second;
  if (gFileLines.size() >= kMaxKeptFiles) gFileLines.clear();
  auto fresh = std::make_shared<FileLines>();
  fresh->bytes = std::move(bytes);
  CutFile(fresh.get());
  gFileLines[path] = fresh;
  return fresh;
}

// "world\<folder>\" of the current world; "" without one.
std::string WorldFolderPath() {
  const std::string& folder = At(Worlds, CurrentWorld, 0);
  return folder.empty() ? std::string() : "world\\" + folder + "\\";
}

// Every line runs, results are ignored, there is no screen test.
void RunWholeFile(const std::string& path) {
  std::shared_ptr<const FileLines> f = ReadScriptFile(path);
  if (!f) return;
  SkipDepth = 0;
  for (const ScriptLine& line : f->lines) RunPreparedLine(line);
}

// The runners that must not start inside themselves: script data could
// otherwise recurse without end (a "know" script that enters an area, a cup
// script that loads a level, a "draw" script that opens a talk bubble).
std::vector<std::string> gActiveBinScripts;

}  // namespace

int RunItemScript(int n) {
  std::string world = WorldFolderPath();
  if (world.empty()) return 0;
  std::shared_ptr<const FileLines> f = ReadScriptFile(world + "item\\" + IntToText(n) + ".sss");
  if (!f) return 0;
  SkipDepth = 0;
  for (const ScriptLine& line : f->lines) {
    if (RunPreparedLine(line) != 0) return 1;
    if (ScreenMode != MODE_GAME) return 0;
  }
  return 0;
}

void RunQuestScript(int x, int y) {
  BinX = static_cast<float>(x);
  BinY = static_cast<float>(y);
  std::string world = WorldFolderPath();
  if (world.empty()) return;
  std::shared_ptr<const FileLines> f = ReadScriptFile(world + "bin\\q.sss");
  if (!f) return;
  SkipDepth = 0;
  for (const ScriptLine& line : f->lines) {
    RunPreparedLine(line);
    if (ScreenMode != MODE_GAME) return;
  }
}

void RunVehicleScript(int n, int kind) {
  const char* suffix = kind == 0 ? "_k.sss" : kind == 1 ? "_m.sss" : kind == 3 ? "_a.sss" : nullptr;
  std::string world = WorldFolderPath();
  if (!suffix || world.empty()) return;
  RunWholeFile(world + "veh\\" + IntToText(n) + suffix);
}

void RunBinScript(const std::string& name) {
  for (const std::string& active : gActiveBinScripts)
    if (active == name) return;
  std::string world = WorldFolderPath();
  if (world.empty()) return;
  gActiveBinScripts.push_back(name);
  RunWholeFile(world + "bin\\" + name + ".sss");
  gActiveBinScripts.pop_back();
}

void ApplyCupScripts() {
  if (CupScriptsActive) return;
  CupScriptsActive = 1;
  MaxOxid = 900;
  DJump = 0;
  Abbyss = 0;
  ChiSkill = 0;
  EyeSkill = 0;
  Shield = 0;
  KungFu = 1;
  MichJump = 6.0f;
  MichSpeed = 1.64f;
  Ninja = 0;
  FallMaster = 0;
  for (int i = 1; i <= 25; ++i)
    if (At(Cup, i) != 0) RunWholeFile(CurrentDirectory() + "/cup/" + IntToText(i) + ".sss");
  CupScriptsActive = 0;
}

void ShowCutscene(int n) {
  CutsceneImage.reset();
  CollectGarbage();
  std::string world = WorldFolderPath();
  std::string path = world + "cutscene\\" + IntToText(n) + ".jpg";
  if (!world.empty() && PathKind(path) == 1) {
    SetTransparentColor(0, 0, 0);
    CutsceneImage = LoadImageFile(path, IMAGE_DEFAULT);
  }
  // A picture that is missing, or that cannot be read, shows the touch box.
  if (!CutsceneImage) CutsceneImage = HeroBoxImage;
  SetAt(Scene, n, 1);
  SetScreenMode(MODE_CUTSCENE);
}

void ShowHelp(const std::string& name) {
  HelpText = name;
  SetScreenMode(MODE_HELP);
}

void ClearScriptCaches() {
  gFileLines.clear();
  ClearBlockLineCache();
}
