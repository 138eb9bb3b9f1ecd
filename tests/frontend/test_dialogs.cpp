// The modal dialogs, the held-input tests and window close and focus, driven
// in process (the quitting answers run through the runner, test_close.cpp).
#include <gtest/gtest.h>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/sound.h"
#include "core/startup.h"
#include "frontend/dialogs.h"
#include "frontend/frontend.h"
#include "frontend/frontend_fixture.h"
#include "frontend/frontend_state.h"
#include "platform/platform.h"
#include "sim/sim_state.h"

namespace {

using DialogTest = FrontendTest;
using Step = std::function<void()>;

void MoveTo(int x, int y) { InjectMouseMove(x, y); }

// Each step runs after one presented frame, so the length of steps is also the number of frames
// the question may last.
struct YesNoCase {
  const char* what;
  int inputMode;
  std::vector<Step> steps;  // after each presented frame of the question
  int answer;
};

TEST_F(DialogTest, YesNoAnswersByKeysAndPointer) {
  // The highlight starts on no, and the Left taps rule out lucky passes: one Left before N or Esc
  // puts it on yes, two before Y put it back on no, so the answer has to come from the key itself.
  // In the last case the highlight stays on yes after the pointer has left it.
  const YesNoCase cases[] = {
      {"Enter on a fresh question is no", 3, {[] { Tap(VK_RETURN); }}, 0},
      {"Y is yes", 3, {[] { Tap('Y'); }}, 1},
      {"Y wins whatever is highlighted",
       3,
       {[] { Tap(VK_LEFT); }, [] { Tap(VK_LEFT); }, [] { Tap('Y'); }},
       1},
      {"N is no", 3, {[] { Tap(VK_LEFT); }, [] { Tap('N'); }}, 0},
      {"Esc is no", 3, {[] { Tap(VK_LEFT); }, [] { Tap(VK_ESCAPE); }}, 0},
      {"Left toggles to yes", 3, {[] { Tap(VK_LEFT); }, [] { Tap(VK_RETURN); }}, 1},
      {"Right toggles too", 3, {[] { Tap(VK_RIGHT); }, [] { Tap(VK_RETURN); }}, 1},
      {"toggled twice is no again",
       3,
       {[] { Tap(VK_LEFT); }, [] { Tap(VK_RIGHT); }, [] { Tap(VK_RETURN); }},
       0},
      {"a click on yes", 1, {[] { MoveTo(510, 463); }, [] { Click(1); }}, 1},
      {"a click on no", 1, {[] { MoveTo(590, 463); }, [] { Click(1); }}, 0},
      {"a click anywhere else is no", 1, {[] { MoveTo(100, 100); }, [] { Click(1); }}, 0},
      {"hovering yes highlights it for Enter",
       1,
       {[] { MoveTo(510, 463); }, [] { MoveTo(100, 100); }, [] { Tap(VK_RETURN); }},
       1},
  };
  for (const YesNoCase& c : cases) {
    SCOPED_TRACE(c.what);
    InputMode = c.inputMode;
    // The pointer starts off both answers, since the case before may have left it on one of them,
    // as the click on no does at 590, 463.
    MoveTo(5, 5);
    // Keys pressed before the question do not answer it.
    Tap('Y');
    // Queued before the call, because AskYesNo presents its own frames and returns only with an
    // answer.
    AfterFrames(c.steps);
    int64_t before = FrameCount();
    EXPECT_EQ(AskYesNo("Delete ?"), c.answer);
    // The last step's input ends the question without one more frame: Left, Right, Enter takes
    // three.
    EXPECT_EQ(FrameCount() - before, static_cast<int64_t>(c.steps.size()));
    // Flushed: the answer reaches nobody else.
    EXPECT_EQ(KeyPressCount(VK_RETURN) + KeyPressCount('Y') + MousePressCount(1), 0);
  }
}

// In keyboard mode a pointer resting on yes selects nothing, and a click is
// no answer; the click's held button then selects mouse mode for later.
TEST_F(DialogTest, YesNoInKeyboardModeIgnoresARestingPointer) {
  MoveTo(510, 463);
  // With the last seen position equal to the present one, the pointer counts as resting on yes,
  // not as just moved there.
  LastMouseX = 510;
  LastMouseY = 463;
  InputMode = 3;
  // Enter takes the highlighted no in the second frame. Had the click counted, the answer would be
  // 1 after a single frame.
  AfterFrames({[] { Click(1); }, [] { Tap(VK_RETURN); }});
  EXPECT_EQ(AskYesNo("Delete ?"), 0);
  EXPECT_EQ(framesSeen, 2);
}

TEST_F(DialogTest, NameEntryTakesElevenCharactersAndFillsAnEmptyName) {
  struct NameCase {
    const char* what;
    std::string typed;
    int endKey;
    std::string name;
  };
  // The empty name is filled from the argument, so AskPlayerName(3) gives "player 3". Of the
  // twelve letters typed the L is dropped, and the tab vanishes without ending the entry.
  const NameCase cases[] = {
      {"a name", "Ann", VK_RETURN, "Ann"},
      {"Esc keeps what was typed", "Bo", VK_ESCAPE, "Bo"},
      {"nothing typed", "", VK_RETURN, "player 3"},
      {"a twelfth character is ignored", "ABCDEFGHIJKL", VK_RETURN, "ABCDEFGHIJK"},
      {"control characters never enter", "A\tB", VK_RETURN, "AB"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string typed = c.typed;
    int endKey = c.endKey;
    std::vector<Step> s = {[typed] {
      for (unsigned char ch : typed) InjectTypedChar(ch);
    }};
    // One idle frame for each typed character, so that all are taken before the end key even at
    // one a frame. The twelve letters make 1 + 12 + 1 = 14 steps.
    for (size_t i = 0; i < typed.size(); ++i) s.push_back([] {});
    s.push_back([endKey] { Tap(endKey); });
    AfterFrames(s);
    EXPECT_EQ(AskPlayerName(3), c.name);
  }
}

TEST_F(DialogTest, NameEntryEndsOnAClickOnItsButtonInMouseMode) {
  InputMode = 1;
  AfterFrames({[] { InjectTypedChar('Z'); }, [] { Click(1); },  // beside the button
               [] { MoveTo(530, 500); }, [] { Click(1); }});
  EXPECT_EQ(AskPlayerName(1), "Z");
  // The frame count is what proves the first click was ignored: ending there would also give "Z",
  // but after two frames.
  EXPECT_EQ(framesSeen, 4);
}

TEST_F(DialogTest, CapturesKeepTheBindingOnEscAndPutThePointerBack) {
  struct CaptureCase {
    const char* what;
    bool mouse;
    // A negative number is a key to tap, which lets a mouse capture receive Esc among its button
    // numbers.
    std::vector<int> pressed;  // in one frame
    int result;
  };
  // The 39 is the binding passed in, handed back when Esc comes alone. With several keys the
  // highest code is taken: right Shift is 161, above 'Z' at 90 and 'A' at 65.
  const CaptureCase cases[] = {
      {"a key", false, {'A'}, 'A'},
      {"Esc keeps the binding", false, {VK_ESCAPE}, 39},
      {"Esc with another key binds the key", false, {VK_ESCAPE, 'Q'}, 'Q'},
      {"the highest code wins", false, {'A', VK_RSHIFT, 'Z'}, VK_RSHIFT},
      {"a button", true, {2}, 2},
      {"the highest button wins", true, {1, 3}, 3},
      {"Esc keeps the button", true, {-VK_ESCAPE}, 39},
  };
  for (const CaptureCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> pressed = c.pressed;
    bool mouse = c.mouse;
    // The first frame passes without input; the case's presses then arrive together in the second,
    // so that the capture has to choose between them.
    AfterFrames({[] {},
                 [pressed, mouse] {
                   for (int p : pressed) {
                     if (p < 0)
                       Tap(-p);
                     else if (mouse)
                       Click(p);
                     else
                       Tap(p);
                   }
                 }});
    // Starting away from 300, 250 makes the position checks below show that the capture itself
    // moved the pointer.
    MoveTo(5, 5);
    int got = mouse ? CaptureMouseButton(300, 250, 39) : CaptureKey(300, 250, 39);
    EXPECT_EQ(got, c.result);
    EXPECT_EQ(MousePosX(), 300);
    EXPECT_EQ(MousePosY(), 250);
  }
}

TEST_F(DialogTest, HeldConfirmingInputIsFlushedOnceSeen) {
  struct HeldCase {
    const char* what;
    int key, button;
    // The expected results of ConfirmKeyDown and AnyGameKeyDown; the second accepts the confirming
    // inputs and the bound jump and use keys as well.
    int confirm, anyGame;
  };
  const HeldCase cases[] = {
      {"Enter", VK_RETURN, 0, 1, 1},
      {"Space", VK_SPACE, 0, 1, 1},
      {"Esc", VK_ESCAPE, 0, 1, 1},
      {"left button", 0, 1, 1, 1},
      {"middle button", 0, 3, 1, 1},
      {"the bound jump key", 'W', 0, 0, 1},
      {"the bound use key", 'S', 0, 0, 1},
      {"another key", 'Q', 0, 0, 0},
      {"nothing", 0, 0, 0, 0},
  };
  // Bound to letters that ConfirmKeyDown does not accept, so the two functions must differ on
  // them.
  KeyJump = 'W';
  KeyUse = 'S';
  for (bool game : {false, true}) {
    for (const HeldCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (game ? " (game keys)" : ""));
      if (c.key) InjectKey(c.key, true);
      if (c.button) InjectMouseButton(c.button, true);
      int got = game ? AnyGameKeyDown() : ConfirmKeyDown();
      EXPECT_EQ(got, game ? c.anyGame : c.confirm);
      if (got == 1) {
        // Nothing has released the input here, yet it must read as up: one hold is reported once
        // and cannot also confirm whatever comes next.
        EXPECT_FALSE(c.key && IsKeyDown(c.key));
        EXPECT_FALSE(c.button && IsMouseDown(c.button));
      }
      // An input that was not reported is still down, like 'Q', and would otherwise leak into the
      // next case.
      ClearKeys();
      ClearMouse();
    }
  }
}

// ---------------------------------------------------------------------------
// Window close and focus
// ---------------------------------------------------------------------------

TEST_F(DialogTest, LosingFocusPausesPlayButNotTheWorldMapNorTheMenus) {
  struct FocusCase {
    const char* what;
    const char* mode;
    int worldMap;
    const char* after;
  };
  // Play and the world map share the mode "game"; WorldMapMode alone decides whether losing focus
  // opens the pause menu, "main".
  const FocusCase cases[] = {
      {"play", "game", 0, "main"},
      {"the world map", "game", 1, "game"},
      {"the title", "title", 0, "title"},
      {"the pause menu", "main", 0, "main"},
  };
  RegisterBuiltinFiles();
  LoadBuiltinSounds();
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case ends with this still at 1, and the pause expected below happens only when it
    // starts from 0.
    MusicPausedBySuspend = 0;
    PlayMusic(0);
    ASSERT_TRUE(MusicChannel);
    ChannelResume(MusicChannel);
    SetScreenMode(c.mode);
    WorldMapMode = c.worldMap;
    EXPECT_EQ(HandleAppEvents(), 1);
    EXPECT_EQ(MusicPausedBySuspend, 0);
    InjectSuspend(true);
    // The result is 0 for as long as the window is suspended and 1 again once focus is back.
    EXPECT_EQ(HandleAppEvents(), 0);
    EXPECT_EQ(ScreenMode, c.after);
    EXPECT_EQ(MusicPausedBySuspend, 1);
    EXPECT_TRUE(ChannelPaused(MusicChannel));
    // Paused once: a channel resumed meanwhile is left alone.
    ChannelResume(MusicChannel);
    EXPECT_EQ(HandleAppEvents(), 0);
    EXPECT_FALSE(ChannelPaused(MusicChannel));
    InjectSuspend(false);
    EXPECT_EQ(HandleAppEvents(), 1);
    EXPECT_EQ(MusicPausedBySuspend, 1);  // the frame loop resumes and clears it
  }
}

TEST_F(DialogTest, ARefusedCloseChangesNothing) {
  SetScreenMode("game");
  FullScreenOption = 0;
  int boxes = 0;
  Hooks().onMessageBox = [&boxes](const std::string& text, int flag) {
    ++boxes;
    EXPECT_EQ(text, "Exit from the Game?");
    EXPECT_EQ(flag, 0);
    // Zero is the refusal, so the close must leave the mode as it was.
    return 0;
  };
  InjectClose();
  EXPECT_EQ(HandleAppEvents(), 1);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(ScreenMode, "game");
  // The request was used up: the next pass asks nothing.
  EXPECT_EQ(HandleAppEvents(), 1);
  EXPECT_EQ(boxes, 1);

  // Full screen asks in the game's own question.
  FullScreenOption = 1;
  InjectClose();
  AfterFrames({[] { Tap('N'); }});
  EXPECT_EQ(HandleAppEvents(), 1);
  EXPECT_EQ(boxes, 1);
  // This sound marks the opening of the game's own question, while the unchanged box count shows
  // that the system's message box stayed out of it.
  EXPECT_EQ(events.Count("sfx win 2"), 1);
  EXPECT_EQ(ScreenMode, "game");
}

TEST_F(DialogTest, ACloseDuringAQuestionAsksASecondOneInsideTheFirst) {
  // Full screen makes the close ask through the game's question instead of a message box, so both
  // questions read the same queued keys. Without the inner one, N would answer the outer question
  // with 0 after two frames.
  FullScreenOption = 1;
  // Frame 1: the window's close control; the inner question then takes N and
  // the outer one, unchanged, Y.
  AfterFrames({[] { InjectClose(); }, [] { Tap('N'); }, [] { Tap('Y'); }});
  EXPECT_EQ(AskYesNo("Delete ?"), 1);
  EXPECT_EQ(framesSeen, 3);
}

}  // namespace
