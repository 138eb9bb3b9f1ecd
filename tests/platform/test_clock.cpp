// The virtual clock, the frame hook, reported events and message boxes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"
#include "support/event_log.h"

namespace {

// Drives the platform's clock and hooks frame by frame and checks what they report. Tests move
// time with PlatformEndFrame or AdvanceVirtualClock and read it back with TimeMs, starting from a
// restarted virtual clock. The hooks are shared by the whole process and several tests fill them
// with lambdas that refer to their own locals, so TearDown puts back an empty set.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    // Restart the virtual clock so the frame steps begin at a known phase.
    SetVirtualClock(false);
    SetVirtualClock(true);
  }
  void TearDown() override { Hooks() = PlatformHooks{}; }
};

TEST_F(ClockTest, VirtualClockStepsInExactThirdsOfFrames) {
  ASSERT_EQ(TimeMs(), 1000000);
  std::vector<int> steps;
  int32_t last = TimeMs();
  for (int i = 0; i < 6; ++i) {
    PlatformEndFrame(-1);
    steps.push_back(TimeMs() - last);
    last = TimeMs();
  }
  // A frame lasts 1000/60 ms and TimeMs shows the running total rounded down: 16, 33, 50, 66, 83,
  // 100. The differences are therefore 16, 17, 17, repeating.
  EXPECT_EQ(steps, (std::vector<int>{16, 17, 17, 16, 17, 17}));
  // Sixty frames are one second exactly: no drift.
  for (int i = 6; i < 60; ++i) PlatformEndFrame(0);
  EXPECT_EQ(TimeMs(), 1001000);
}

TEST_F(ClockTest, SleepDoesNotMoveTheVirtualClockButAdvanceDoes) {
  int32_t t = TimeMs();
  SleepMs(500);
  SleepMs(1);
  EXPECT_EQ(TimeMs(), t);
  AdvanceVirtualClock(250);
  EXPECT_EQ(TimeMs(), t + 250);
  AdvanceVirtualClock(-40);  // time never runs backwards
  EXPECT_EQ(TimeMs(), t + 250);
}

TEST_F(ClockTest, RealClockStartsPastOneMillionAndNeverGoesBack) {
  SetVirtualClock(false);
  int32_t a = TimeMs();
  int32_t b = TimeMs();
  SetVirtualClock(true);
  EXPECT_GE(a, 1000000);
  EXPECT_GE(b, a);
}

TEST_F(ClockTest, FrameHookSeesIncreasingFramesAndThatFramesEvents) {
  std::vector<int64_t> frames;
  std::vector<bool> closeSeen;
  Hooks().onFrame = [&](int64_t frame) {
    frames.push_back(frame);
    closeSeen.push_back(CloseRequested());
  };
  int64_t start = FrameCount();
  PlatformEndFrame(-1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PlatformEndFrame(-1);  // the system events are drained before the hook runs
  PlatformEndFrame(1);
  ASSERT_EQ(frames.size(), 3u);
  // The count goes up before the hook runs, so the first call already sees start + 1.
  EXPECT_EQ(frames[0], start + 1);
  EXPECT_EQ(frames[1], start + 2);
  EXPECT_EQ(frames[2], start + 3);
  EXPECT_EQ(FrameCount(), start + 3);
  // A close request lasts for one frame: the third frame drains no quit event and reads false
  // again.
  EXPECT_EQ(closeSeen, (std::vector<bool>{false, true, false}));
}

TEST_F(ClockTest, InputInjectedFromTheHookIsSeenByTheNextFrame) {
  Hooks().onFrame = [](int64_t) { InjectKey(VK_SPACE, true); };
  ClearKeys();
  PlatformEndFrame(-1);
  Hooks().onFrame = nullptr;
  EXPECT_TRUE(IsKeyDown(VK_SPACE));
  // ClearKeys ran before the frame, so the single press can only come from the hook.
  EXPECT_EQ(KeyPressCount(VK_SPACE), 1);
  ClearKeys();
}

TEST_F(ClockTest, MessageBoxesReportAndAskTheHook) {
  EventLog events;
  std::vector<std::pair<std::string, int>> asked;
  int answer = 0;
  Hooks().onMessageBox = [&](const std::string& text, int flag) {
    asked.push_back({text, flag});
    return answer;
  };
  EXPECT_EQ(AskConfirm("Exit from the Game?", 0), 0);
  // The hook captured answer by reference, so this changes its next reply.
  answer = 1;
  EXPECT_EQ(AskConfirm("Again?", 1), 1);
  answer = 7;  // anything but OK is Cancel
  EXPECT_EQ(AskConfirm("Odd", 0), 0);
  NoticeBox("Error: crush world!", 1);
  ReportEvent("sfx coin");
  // Questions and notices are both logged with the prefix "notice ", in call order, while
  // ReportEvent's text is logged as given.
  EXPECT_EQ(events,
            (std::vector<std::string>{"notice Exit from the Game?", "notice Again?", "notice Odd",
                                      "notice Error: crush world!", "sfx coin"}));
  // NoticeBox goes through the hook as well, which makes four calls.
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0], (std::pair<std::string, int>{"Exit from the Game?", 0}));
  EXPECT_EQ(asked[3], (std::pair<std::string, int>{"Error: crush world!", 1}));
}

TEST_F(ClockTest, HeadlessBoxesWithoutAHookAnswerOkOnStandardError) {
  ASSERT_TRUE(IsHeadless());
  ::testing::internal::CaptureStderr();
  int answer = AskConfirm("Exit from the Game?", 0);
  // The byte 0xE9 must reach standard error unchanged, not re-encoded.
  NoticeBox("Caf\xe9 closed", 1);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, 1);
  EXPECT_NE(err.find("Exit from the Game?"), std::string::npos);
  EXPECT_NE(err.find("Caf\xe9 closed"), std::string::npos);
}

}  // namespace
