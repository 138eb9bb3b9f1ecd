// A fresh game state in the "game" screen, a world "demo" whose folder lies
// in a temporary working folder (script files are written there), sound on
// and the reported events recorded. Handlers put behind command words are
// given back after the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/core_state.h"
#include "core/records.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "support/event_log.h"
#include "support/records.h"
#include "support/temp_folder.h"
#include "world/world.h"
#include "world/world_state.h"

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

  // The script benchmark's way to add a block; the tests use the toolkit's
  // Add(ScriptList, Block(...)) directly.
  std::shared_ptr<SCType> AddBlock(const std::string& name, const std::vector<std::string>& lines) {
    return Add(ScriptList, Block(name, lines));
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
