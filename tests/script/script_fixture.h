// A fresh game state in the "game" screen, a world "demo" whose folder lies
// in a temporary working folder (script files are written there), sound on
// and the reported events recorded. Handlers put behind command words are
// given back after the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "script/script.h"
#include "support/event_log.h"
#include "support/temp_folder.h"
#include "world/world.h"

class ScriptFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartupState();
    ClearScriptCaches();
    oldDir = CurrentDirectory();
    ASSERT_TRUE(ChangeDirectory(dir.Path()));
    Worlds[0][0] = "demo";
    Worlds[0][1] = "Demo World";
    CurrentWorld = 0;
    ScreenMode = "game";
    SoundOption = 1;
    savedHooks = Hooks();
  }
  void TearDown() override {
    for (auto it = swapped.rbegin(); it != swapped.rend(); ++it)
      ReplaceScriptCommandForTest(it->first, it->second);
    ChangeDirectory(oldDir);
    Hooks() = savedHooks;
    ResetStartupState();
    ClearScriptCaches();
  }

  // A file of the world folder ("item/1.sss", "bin/know.sss", ...).
  void WorldFile(const std::string& rel, const std::string& text) {
    dir.Write("world/demo/" + rel, text);
  }

  // Appends a block with its lines as the level reader stores them (a
  // blank appended to every non-empty line that lacks one).
  std::shared_ptr<SCType> AddBlock(const std::string& name, const std::vector<std::string>& lines) {
    auto b = std::make_shared<SCType>();
    b->name[0] = name;
    for (size_t i = 0; i < lines.size() && i < 24; ++i) {
      std::string l = lines[i];
      if (!l.empty() && l.back() != ' ') l += ' ';
      b->name[i + 1] = l;
    }
    ScriptList.Append(b);
    return b;
  }

  void Swap(const std::string& word, ScriptHandler h) {
    ScriptHandler old = ReplaceScriptCommandForTest(word, h);
    ASSERT_NE(old, nullptr) << word;
    swapped.emplace_back(word, old);
  }

  TempFolder dir;
  std::string oldDir;
  EventLog events;
  PlatformHooks savedHooks;
  std::vector<std::pair<std::string, ScriptHandler>> swapped;
};
