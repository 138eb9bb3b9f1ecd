// Keyboard, mouse and window state, fed through real SDL events.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Queues hand-made SDL events and checks what the platform layer reports after PollEvents has
// taken them in. The Inject functions and SetMousePos act without a poll, so their results are
// checked at once. Key, mouse and close state outlives a single test, and reading a press count, a
// typed character or a close request consumes it. The fixture therefore empties the event queue
// first and clears the state after, and the order of reads within a test matters.
void PushKey(SDL_Scancode sc, SDL_Keycode sym, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = sym;
  // SDL_PushEvent returns 1 only if the event was queued. A failed ASSERT leaves this helper, not
  // the test that called it.
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// The key code comes from SDL's current layout, so a test that needs a certain pairing of place
// and label passes both to the other overload.
void PushKey(SDL_Scancode sc, bool down, bool repeat = false) {
  PushKey(sc, SDL_GetKeyFromScancode(sc), down, repeat);
}

// A press carries its own pointer position, so the tests can move the pointer without a motion
// event.
void PushButton(Uint8 button, bool down, int x = 0, int y = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void PushText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event starts zeroed and the last byte is never written, so the text stays terminated.
  // Longer text is cut, possibly within a character.
  strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Presses counted on every code but the given ones (and reset by reading).
int OtherPresses(int a, int b = -1) {
  // The loop starts at 0, so -1 excludes nothing, and OtherPresses(-1) adds up every code.
  int n = 0;
  for (int vk = 0; vk < 256; ++vk)
    if (vk != a && vk != b) n += KeyPressCount(vk);
  return n;
}

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    // Polling comes before clearing: events still queued would otherwise set keys and buttons
    // again at the test's first poll.
    PollEvents();
    ClearKeys();
    ClearMouse();
    // Each read consumes a pending close, so this loops until none is left.
    while (CloseRequested()) {
    }
    InjectSuspend(false);
  }
  void TearDown() override {
    // Takes in whatever the test left queued, so that it is cleared here and not delivered to the
    // next test.
    PollEvents();
    ClearKeys();
    ClearMouse();
  }
};

struct KeyCase {
  SDL_Scancode scan;
  int vk;
};

TEST_F(InputTest, SystemKeysArriveAsVirtualKeyCodes) {
  // The codes are Windows virtual key codes in decimal. Letters and digits equal their ASCII
  // capitals and digits, F1 to F12 run from 112 to 123, and keypad digits start at 96. Return and
  // keypad Enter share 13.
  const KeyCase cases[] = {
      {SDL_SCANCODE_A, 65},
      {SDL_SCANCODE_M, 77},
      {SDL_SCANCODE_Z, 90},
      {SDL_SCANCODE_0, 48},
      {SDL_SCANCODE_1, 49},
      {SDL_SCANCODE_9, 57},
      {SDL_SCANCODE_F1, 112},
      {SDL_SCANCODE_F5, 116},
      {SDL_SCANCODE_F12, 123},
      {SDL_SCANCODE_KP_0, 96},
      {SDL_SCANCODE_KP_5, 101},
      {SDL_SCANCODE_KP_9, 105},
      {SDL_SCANCODE_KP_MULTIPLY, 106},
      {SDL_SCANCODE_KP_PLUS, 107},
      {SDL_SCANCODE_KP_MINUS, 109},
      {SDL_SCANCODE_KP_PERIOD, 110},
      {SDL_SCANCODE_KP_DIVIDE, 111},
      {SDL_SCANCODE_KP_ENTER, 13},
      {SDL_SCANCODE_RETURN, 13},
      {SDL_SCANCODE_ESCAPE, 27},
      {SDL_SCANCODE_SPACE, 32},
      {SDL_SCANCODE_BACKSPACE, 8},
      {SDL_SCANCODE_TAB, 9},
      {SDL_SCANCODE_LEFT, 37},
      {SDL_SCANCODE_UP, 38},
      {SDL_SCANCODE_RIGHT, 39},
      {SDL_SCANCODE_DOWN, 40},
      {SDL_SCANCODE_INSERT, 45},
      {SDL_SCANCODE_DELETE, 46},
      {SDL_SCANCODE_HOME, 36},
      {SDL_SCANCODE_END, 35},
      {SDL_SCANCODE_PAGEUP, 33},
      {SDL_SCANCODE_PAGEDOWN, 34},
      {SDL_SCANCODE_SEMICOLON, 186},
      {SDL_SCANCODE_EQUALS, 187},
      {SDL_SCANCODE_COMMA, 188},
      {SDL_SCANCODE_MINUS, 189},
      {SDL_SCANCODE_PERIOD, 190},
      {SDL_SCANCODE_SLASH, 191},
      {SDL_SCANCODE_GRAVE, 192},
      {SDL_SCANCODE_LEFTBRACKET, 219},
      {SDL_SCANCODE_BACKSLASH, 220},
      {SDL_SCANCODE_RIGHTBRACKET, 221},
      {SDL_SCANCODE_APOSTROPHE, 222},
      {SDL_SCANCODE_NONUSBACKSLASH, 226},
      {SDL_SCANCODE_CAPSLOCK, 20},
      {SDL_SCANCODE_PAUSE, 19},
      {SDL_SCANCODE_PRINTSCREEN, 44},
      {SDL_SCANCODE_SCROLLLOCK, 145},
      {SDL_SCANCODE_NUMLOCKCLEAR, 144},
      {SDL_SCANCODE_APPLICATION, 93},
      {SDL_SCANCODE_HELP, 47},
      {SDL_SCANCODE_CLEAR, 12},
      {SDL_SCANCODE_SELECT, 41},
      {SDL_SCANCODE_EXECUTE, 43},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.scan));
    PushKey(c.scan, true);
    PollEvents();
    EXPECT_TRUE(IsKeyDown(c.vk));
    EXPECT_EQ(KeyPressCount(c.vk), 1);
    EXPECT_EQ(KeyPressCount(c.vk), 0);  // the query consumed it
    // The key must count under its own code alone, so a mapping that also hits a second code fails
    // here.
    EXPECT_EQ(OtherPresses(c.vk), 0);
    PushKey(c.scan, false);
    PollEvents();
    EXPECT_FALSE(IsKeyDown(c.vk));
    ClearKeys();  // drop typed Enter and Backspace
  }
}

TEST_F(InputTest, LettersFollowTheLayoutAndFallBackToThePosition) {
  // The key at the place of Q that the layout labels A reads as A.
  PushKey(SDL_SCANCODE_Q, SDLK_a, true);
  // A key of a non-Latin layout reads as the letter at its place.
  PushKey(SDL_SCANCODE_F, 0x0430, true);
  PollEvents();
  EXPECT_EQ(KeyPressCount('A'), 1);
  EXPECT_EQ(KeyPressCount('F'), 1);
  // The layout's letter wins over the position, so the press at Q's place counts as A only.
  EXPECT_EQ(KeyPressCount('Q'), 0);
  // An event with only a key code is placed by SDL's own table.
  PushKey(SDL_SCANCODE_UNKNOWN, SDLK_F3, true);
  PollEvents();
  EXPECT_EQ(KeyPressCount(114), 1);
}

struct SideCase {
  SDL_Scancode left, right;
  int leftVk, rightVk, shared;
};

TEST_F(InputTest, LeftAndRightModifiersAreApartAndShareTheCommonCode) {
  // The left and right codes are followed by the code both sides share, which is down while either
  // side is.
  const SideCase cases[] = {
      {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, 160, 161, 16},
      {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL, 162, 163, 17},
      {SDL_SCANCODE_LALT, SDL_SCANCODE_RALT, 164, 165, 18},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.shared);
    PushKey(c.left, true);
    PollEvents();
    EXPECT_TRUE(IsKeyDown(c.leftVk));
    EXPECT_FALSE(IsKeyDown(c.rightVk));
    EXPECT_TRUE(IsKeyDown(c.shared));
    EXPECT_EQ(KeyPressCount(c.leftVk), 1);
    EXPECT_EQ(KeyPressCount(c.shared), 1);
    EXPECT_EQ(OtherPresses(c.leftVk, c.shared), 0);

    PushKey(c.right, true);
    PollEvents();
    EXPECT_EQ(KeyPressCount(c.rightVk), 1);
    EXPECT_EQ(KeyPressCount(c.shared), 1);  // either side going down is a press
    PushKey(c.left, false);
    PollEvents();
    EXPECT_FALSE(IsKeyDown(c.leftVk));
    EXPECT_TRUE(IsKeyDown(c.shared));  // the right one is still held
    PushKey(c.right, false);
    PollEvents();
    EXPECT_FALSE(IsKeyDown(c.shared));
    // Both presses were read above, so a zero total shows that the releases were not counted.
    EXPECT_EQ(OtherPresses(-1), 0);
  }
}

TEST_F(InputTest, PressesCountUntilReadAndRepeatsAreNoPresses) {
  // All seven key-downs and releases before the repeats wait for a single poll, so presses shorter
  // than one poll must still be counted: three full strokes and one held press make 4, and the two
  // repeats add none.
  for (int i = 0; i < 3; ++i) {
    PushKey(SDL_SCANCODE_J, true);
    PushKey(SDL_SCANCODE_J, false);
  }
  PushKey(SDL_SCANCODE_J, true);
  PushKey(SDL_SCANCODE_J, true, true);
  PushKey(SDL_SCANCODE_J, true, true);
  PollEvents();
  EXPECT_EQ(KeyPressCount('J'), 4);
  EXPECT_EQ(KeyPressCount('J'), 0);
  EXPECT_TRUE(IsKeyDown('J'));
  // A bare Shift sent by a script stands for the left one.
  InjectKey(VK_SHIFT, true);
  EXPECT_TRUE(IsKeyDown(VK_LSHIFT));
  EXPECT_EQ(KeyPressCount(VK_SHIFT), 1);
  InjectKey(VK_SHIFT, false);
  EXPECT_FALSE(IsKeyDown(VK_SHIFT));
}

TEST_F(InputTest, ClearKeysDropsHeldKeysUntilANewKeyDown) {
  PushKey(SDL_SCANCODE_LEFT, true);
  PushKey(SDL_SCANCODE_RSHIFT, true);
  PushText("ab");
  PollEvents();
  // Drops three things at once: the held keys, the unread press counts and the typed text.
  ClearKeys();
  EXPECT_FALSE(IsKeyDown(VK_LEFT));
  // Right Shift was the key held, so clearing it must clear the shared code too.
  EXPECT_FALSE(IsKeyDown(VK_SHIFT));
  EXPECT_EQ(KeyPressCount(VK_LEFT), 0);
  EXPECT_EQ(NextTypedChar(), 0);
  // The key is still physically down: its auto-repeat does not bring it back.
  PushKey(SDL_SCANCODE_LEFT, true, true);
  PollEvents();
  EXPECT_FALSE(IsKeyDown(VK_LEFT));
  EXPECT_EQ(KeyPressCount(VK_LEFT), 0);
  // Released and pressed again, it reads as held once more.
  PushKey(SDL_SCANCODE_LEFT, false);
  // The release before it makes this a new press and not more of the hold that was cleared.
  PushKey(SDL_SCANCODE_LEFT, true);
  PollEvents();
  EXPECT_TRUE(IsKeyDown(VK_LEFT));
  EXPECT_EQ(KeyPressCount(VK_LEFT), 1);
}

TEST_F(InputTest, TypedCharactersAreLatin1WithBackspaceAndEnter) {
  // The literal is split before b because a hex escape takes every hex digit that follows, and b
  // is one. The two bytes after a decode to 0xE9, while the three-byte euro sign is dropped whole.
  PushText(
      "a\xc3\xa9\xe2\x82\xac"
      "b");  // a, e acute, the euro sign (beyond Latin-1), b
  // Backspace enters the text as 8. Its auto-repeat adds another 8, although a repeat is not
  // counted as a press, and the release adds nothing.
  PushKey(SDL_SCANCODE_BACKSPACE, true);
  PushKey(SDL_SCANCODE_BACKSPACE, true, true);  // held Backspace repeats in text fields
  PushKey(SDL_SCANCODE_BACKSPACE, false);
  // 0xFF cannot start a UTF-8 character, and the final 0xC3 lacks the byte that should follow it.
  // The Z between them must survive.
  PushText(
      "\xff"
      "Z\xc3");  // stray bytes are dropped
  PushKey(SDL_SCANCODE_RETURN, true);
  PushKey(SDL_SCANCODE_KP_ENTER, true);
  PollEvents();
  // Injected after the poll, so it queues behind everything typed above.
  InjectTypedChar(0xFC);
  InjectTypedChar(7);    // control characters are not text
  InjectTypedChar(300);  // beyond a byte
  // NextTypedChar returns 0 when the queue is empty, which ends the loop.
  std::vector<int> got;
  while (int c = NextTypedChar()) got.push_back(c);
  EXPECT_EQ(got, (std::vector<int>{'a', 0xE9, 'b', 8, 8, 'Z', 13, 13, 0xFC}));
}

TEST_F(InputTest, CodesAndButtonsOutOfRangeReadZero) {
  InjectKey(0, true);
  InjectKey(256, true);
  InjectKey(-5, true);
  InjectMouseButton(0, true);
  InjectMouseButton(4, true);
  // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
  // in an int.
  for (int vk : {-1, 256, 1000, -2147483647 - 1}) {
    EXPECT_EQ(KeyPressCount(vk), 0);
    EXPECT_FALSE(IsKeyDown(vk));
  }
  for (int b : {-1, 0, 4, 99}) {
    EXPECT_EQ(MousePressCount(b), 0);
    EXPECT_FALSE(IsMouseDown(b));
  }
  // This covers code 0 as well, so InjectKey(0, true) must have counted nothing, and 256 and -5
  // must not have wrapped into the table as 0 and 251.
  EXPECT_EQ(OtherPresses(-1), 0);
}

TEST_F(InputTest, MouseButtonsAreMappedLeftRightMiddle) {
  struct {
    Uint8 sdl;
    // SDL numbers the middle button 2 and the right one 3, while the game has right as 2 and
    // middle as 3, so the numbers cannot be passed straight through.
    int game;
  } cases[] = {{SDL_BUTTON_LEFT, 1}, {SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 3}};
  for (auto c : cases) {
    SCOPED_TRACE(c.game);
    PushButton(c.sdl, true, 120, 45);
    PushButton(c.sdl, false);
    PushButton(c.sdl, true, 130, 55);
    PollEvents();
    EXPECT_EQ(MousePressCount(c.game), 2);
    EXPECT_EQ(MousePressCount(c.game), 0);
    for (int other = 1; other <= 3; ++other) {
      EXPECT_EQ(IsMouseDown(other), other == c.game);
      EXPECT_EQ(MousePressCount(other), 0);
    }
    // The position is that of the latest press. It is read before the last release, which carries
    // 0, 0.
    EXPECT_EQ(MousePosX(), 130);
    EXPECT_EQ(MousePosY(), 55);
    PushButton(c.sdl, false);
    PollEvents();
    EXPECT_FALSE(IsMouseDown(c.game));
  }
  PushButton(SDL_BUTTON_X1, true);  // extra buttons mean nothing to the game
  PollEvents();
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(MousePressCount(b), 0);
}

TEST_F(InputTest, MouseMovesAndSetMousePosReportsAtOnce) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 300;
  e.motion.y = 200;
  SDL_PushEvent(&e);
  PollEvents();
  EXPECT_EQ(MousePosX(), 300);
  EXPECT_EQ(MousePosY(), 200);
  // No poll follows, so the new position has to be stored by the call itself.
  SetMousePos(512, 420);
  EXPECT_EQ(MousePosX(), 512);
  EXPECT_EQ(MousePosY(), 420);
  InjectMouseMove(7, 9);
  EXPECT_EQ(MousePosX(), 7);
  EXPECT_EQ(MousePosY(), 9);
}

TEST_F(InputTest, ClearMouseDropsButtonsUntilANewPress) {
  PushButton(SDL_BUTTON_LEFT, true);
  PollEvents();
  ClearMouse();
  EXPECT_FALSE(IsMouseDown(1));
  EXPECT_EQ(MousePressCount(1), 0);
  // The release comes first so that the next event is a fresh press, as with the cleared keys.
  PushButton(SDL_BUTTON_LEFT, false);
  PushButton(SDL_BUTTON_LEFT, true);
  PollEvents();
  EXPECT_TRUE(IsMouseDown(1));
  EXPECT_EQ(MousePressCount(1), 1);
}

TEST_F(InputTest, CloseIsConsumedWhenRead) {
  // Relies on SetUp having used up any close request left from before.
  EXPECT_FALSE(CloseRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PollEvents();
  EXPECT_TRUE(CloseRequested());
  EXPECT_FALSE(CloseRequested());
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  PollEvents();
  EXPECT_TRUE(CloseRequested());
  EXPECT_FALSE(CloseRequested());
  InjectClose();
  EXPECT_TRUE(CloseRequested());
  EXPECT_FALSE(CloseRequested());
}

TEST_F(InputTest, FocusAndMinimiseSuspendTheApp) {
  // The steps build on each other, so their order matters. Lost focus and minimising are separate
  // causes: after losing focus and being minimised, restoring removes only one of them, and the
  // app stays suspended until focus returns.
  struct {
    Uint8 event;
    bool suspended;
  } steps[] = {
      {SDL_WINDOWEVENT_FOCUS_LOST, true},    {SDL_WINDOWEVENT_FOCUS_GAINED, false},
      {SDL_WINDOWEVENT_MINIMIZED, true},     {SDL_WINDOWEVENT_RESTORED, false},
      {SDL_WINDOWEVENT_FOCUS_LOST, true},    {SDL_WINDOWEVENT_MINIMIZED, true},
      {SDL_WINDOWEVENT_RESTORED, true},  // still without focus
      {SDL_WINDOWEVENT_FOCUS_GAINED, false},
  };
  for (auto s : steps) {
    PushWindowEvent(s.event);
    PollEvents();
    EXPECT_EQ(IsAppSuspended(), s.suspended) << int(s.event);
  }
  InjectSuspend(true);
  EXPECT_TRUE(IsAppSuspended());
  InjectSuspend(false);
  EXPECT_FALSE(IsAppSuspended());
}

TEST_F(InputTest, PointerVisibility) {
  HidePointer();
  EXPECT_FALSE(PointerVisible());
  // Leaves the pointer visible for the tests that run later.
  ShowPointer();
  EXPECT_TRUE(PointerVisible());
}

}  // namespace
