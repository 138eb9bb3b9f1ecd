// Text sets: named groups of up to 30 lines, global ones from "lang" and the
// current world's from its own "lang" folder.
#include <memory>
#include <string>

#include "core/records.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "render/text.h"
#include "world/world_state.h"

// A set name becomes part of a file path, and the id files are data anyone
// can edit: a name that could leave the folder is not opened.
static bool IsSafePathName(const std::string& name) {
  if (name.find_first_of(std::string("/\\:\0", 4)) != std::string::npos) return false;
  return name.find("..") == std::string::npos;
}

// Fills lines 1 to 30 of a set from its file; line 1 of the file is a
// comment. A file that cannot be opened leaves the lines empty.
template <class Set>
static void ReadTextSet(Set& set, const std::string& path) {
  TStreamPtr file = OpenFileRead(path);
  if (!file) return;
  ReadTextLine(file);
  for (int line = 1; line <= kTextSetLines; ++line) {
    if (StreamAtEnd(file)) break;
    set.mass[line] = ReadTextLine(file);
  }
  CloseFileStream(file);
}

// Every line of the id file names one set, an empty line included; its file
// is folder + name + ".sss".
template <class Set>
static void ReadTextSets(TList<Set>& sets, const std::string& folder) {
  TStreamPtr ids = OpenFileRead(folder + "id.sss");
  if (!ids) return;
  for (int count = 0; count < kMaxTextSets && !StreamAtEnd(ids); ++count) {
    auto set = std::make_shared<Set>();
    sets.Append(set);
    set->name = ReadTextLine(ids);
    if (IsSafePathName(set->name)) ReadTextSet(*set, folder + set->name + ".sss");
  }
  CloseFileStream(ids);
}

void LoadGlobalTexts() { ReadTextSets(TextSections, "lang\\"); }

void LoadWorldTexts() {
  for (const auto& set : WorldTextSections) {
    for (int line = 1; line <= kTextSetLines; ++line) set->mass[line].clear();
    WorldTextSections.Remove(set);
  }
  const std::string& folder = At(Worlds, CurrentWorld, 0);
  if (folder.empty() || !IsSafePathName(folder)) return;
  ReadTextSets(WorldTextSections, "world\\" + folder + "\\lang\\");
}

template <class Set>
static std::string LineOf(const TList<Set>& sets, const std::string& name, int line) {
  for (const auto& set : sets)
    if (set->name == name) return set->mass[line];
  return std::string();
}

std::string GetText(int index, const std::string& set) {
  if (index == 0) return set;
  if (index > kTextSetLines || index < -kTextSetLines) return std::string();
  if (index > 0) return LineOf(TextSections, set, index);
  return LineOf(WorldTextSections, set, -index);
}
