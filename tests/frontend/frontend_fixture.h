// A fresh game state for the menu screens and dialogs, driven in process:
// the reported events are recorded and a dialog's own frames can be answered
// by a list of steps, one run after each presented frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/resets.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "support/event_log.h"

class FrontendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    SetVirtualClock(false);
    SetVirtualClock(true);
    ResetStartupState();
    ScreenScale = 1.0f;
    SoundOption = 1;
    FullScreenOption = 1;
    ClearKeys();
    ClearMouse();
    InjectMouseMove(0, 0);  // where the remembered point of the input mode is
    InjectSuspend(false);
    Hooks().onFrame = [this](int64_t) {
      ++framesSeen;
      if (next < steps.size()) {
        steps[next++]();
      } else if (framesSeen > 600) {
        // A dialog that never ends would hang the suite: fail and get out.
        ADD_FAILURE() << "a dialog is still open after 600 frames";
        InjectKey(VK_ESCAPE, true);
        InjectKey(VK_ESCAPE, false);
      }
    };
  }
  void TearDown() override {
    // Every hook a test may have set but the event log's, which the log
    // itself puts back when it goes (a case may run TearDown and SetUp again).
    Hooks().onFrame = nullptr;
    Hooks().onMessageBox = nullptr;
    Hooks().onTiming = nullptr;
    ClearKeys();
    ClearMouse();
    InjectSuspend(false);
    ResetStartupState();
  }

  // Steps answering the frames a dialog presents, in order.
  void AfterFrames(std::vector<std::function<void()>> s) {
    steps = std::move(s);
    next = 0;
    framesSeen = 0;
  }
  static void Tap(int vk) {
    InjectKey(vk, true);
    InjectKey(vk, false);
  }
  static void Click(int button) {
    InjectMouseButton(button, true);
    InjectMouseButton(button, false);
  }

  EventLog events;
  std::vector<std::function<void()>> steps;
  size_t next = 0;
  int framesSeen = 0;
};
