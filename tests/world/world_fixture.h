// A fresh game state with its own per-user folder, world 0 loaded under the
// title "Demo World", start-up finished, and the reported events recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/resets.h"
#include "platform/platform.h"
#include "support/event_log.h"
#include "support/temp_folder.h"
#include "world/world.h"
#include "world/world_state.h"

class WorldFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartupState();
    WorldProgressRestored = 0;
    DataPath = dir.Path() + "/";
    Loaded = 1;
    Worlds[0][0] = "demo";
    Worlds[0][1] = "Demo World";
    CurrentWorld = 0;
    savedHooks = Hooks();
    // A free slot asks for a name: the player confirms at once, typing none.
    Hooks().onFrame = [](int64_t) {
      InjectKey(VK_RETURN, true);
      InjectKey(VK_RETURN, false);
    };
  }
  void TearDown() override {
    Hooks() = savedHooks;
    ResetStartupState();
    WorldProgressRestored = 0;
  }

  std::vector<uint8_t> Bytes(const std::string& rel) const {
    std::string s = dir.Read(rel);
    return std::vector<uint8_t>(s.begin(), s.end());
  }
  void WriteBytes(const std::string& rel, const std::vector<uint8_t>& b) const {
    dir.Write(rel, std::string(b.begin(), b.end()));
  }

  TempFolder dir;
  EventLog events;
  PlatformHooks savedHooks;
};
