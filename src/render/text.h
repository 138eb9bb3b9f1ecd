// The text sets: the global sets of "lang\" and the current world's, read by
// line (text.cpp). What every subsystem that shows a text needs of the renderer.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

// Lines of one set: lines 1 to 30 of the set, read from lines 2 to 31 of its
// file (line 1 of a set file is a comment).
constexpr int kTextSetLines = 30;
// At most this many sets are read from one id file; the rest are ignored.
constexpr int kMaxTextSets = 1000;

// Appends the sets listed in "lang\id.sss" to TextSections. A missing id file
// gives no sets and a missing set file an empty set; nothing is reported.
void LoadGlobalTexts();
// Replaces WorldTextSections by the sets of the world Worlds[CurrentWorld][0]
// ("world\<folder>\lang\"); no current world leaves the list empty.
void LoadWorldTexts();
// Line index of the global set (index > 0) or line -index of the current
// world's set (index < 0) named set; the first set of that name answers.
// Index 0 gives set itself; an unknown set or a line beyond 30 gives "".
std::string GetText(int index, const std::string& set);

// The first set of that name in sets, or null.
template <class Set>
std::shared_ptr<Set> FirstSetNamed(const TList<Set>& sets, const std::string& name) {
  for (const auto& set : sets)
    if (set->name == name) return set;
  return nullptr;
}
