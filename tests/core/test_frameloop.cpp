// The frame loop, the screen modes and the "game" frame, one pass at a time.
#include <gtest/gtest.h>

#include <cstdint>

#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/resets.h"
#include "core/startup.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "support/event_log.h"
#include "world/world_state.h"

namespace {

// Drives the input mode, the screen modes and the game frame with injected input, one pass at a
// time. The code under test works on global state, so the fixture resets it before and after each
// test, and the tests then set just the globals they depend on. Time comes from the virtual clock,
// events records the mode changes and marks collects the timing hook's calls. Entering a screen
// mode clears keys and buttons, so input has to be injected after SetScreenMode.
class FrameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    // TearDown leaves the virtual clock on, so it may still be running from the test before; going
    // through off makes this test enter virtual mode anew.
    SetVirtualClock(false);
    SetVirtualClock(true);
    ResetStartupState();
    FillHeroAnimTable();
    ClearKeys();
    ClearMouse();
    // The hook captures this fixture, so TearDown must remove it before the object is destroyed.
    Hooks().onTiming = [this](const char* mark) { marks.push_back(mark); };
  }
  void TearDown() override {
    Hooks() = PlatformHooks{};
    ClearKeys();
    ClearMouse();
    ResetStartupState();
  }
  // A level in play: lives and health left, the game mode entered.
  void EnterPlay() {
    Life = 3;
    HeroHp = 70;  // the frame's health count-down would start a death at 0
    SetScreenMode("game");
    // Drops the entry into "game" from the log, so a test sees only what happens afterwards.
    events.clear();
  }
  EventLog events;
  // Marks passed to the timing hook, in order; a pass that draws a known screen adds "draw".
  std::vector<std::string> marks;
};

// ---------------------------------------------------------------------------
// Input mode
// ---------------------------------------------------------------------------

struct InputCase {
  // One call of UpdateInputMode: the state before it, the input held during it and the expected
  // outcome. The value of what names the row in a failure.
  const char* what;
  int startMode;
  int dx, dy;                // pointer move from the remembered point (512, 420)
  std::vector<int> keys;     // held
  std::vector<int> buttons;  // held
  // Passed to UpdateInputMode. With 0 the result stays 0 even while a button is held, though the
  // mode still changes.
  int wantAny;
  int mode;  // InputMode after
  int any;   // result
  int lastX, lastY;
};

// Mode 1 is the mouse and 3 the keyboard. The pointer has to leave a square of 50 around the
// remembered point: from x 512, 562 changes nothing while 563 selects the mouse and becomes the
// new point. In mouse mode the point is not updated. Keys win over buttons when both are held, and
// Esc counts as input without changing the mode.
TEST_F(FrameLoop, InputModeFollowsPointerButtonsAndKeys) {
  const InputCase cases[] = {
      {"50 right stays", 3, 50, 0, {}, {}, 0, 3, 0, 512, 420},
      {"51 right switches", 3, 51, 0, {}, {}, 0, 1, 0, 563, 420},
      {"50 left stays", 3, -50, 0, {}, {}, 0, 3, 0, 512, 420},
      {"51 left switches", 3, -51, 0, {}, {}, 0, 1, 0, 461, 420},
      {"50 down stays", 3, 0, 50, {}, {}, 0, 3, 0, 512, 420},
      {"51 down switches", 3, 0, 51, {}, {}, 0, 1, 0, 512, 471},
      {"50 up stays", 3, 0, -50, {}, {}, 0, 3, 0, 512, 420},
      {"51 up switches", 3, 0, -51, {}, {}, 0, 1, 0, 512, 369},
      // One guard on the mode at entry: a diagonal move updates both.
      {"diagonal", 3, 60, -60, {}, {}, 0, 1, 0, 572, 360},
      {"mouse mode keeps the point", 1, 200, 200, {}, {}, 0, 1, 0, 512, 420},
      {"from no mode", 0, 51, 0, {}, {}, 0, 1, 0, 563, 420},
      {"left button", 3, 0, 0, {}, {1}, 1, 1, 1, 512, 420},
      {"right button", 3, 0, 0, {}, {2}, 1, 1, 1, 512, 420},
      {"middle button", 3, 0, 0, {}, {3}, 1, 1, 1, 512, 420},
      {"button without wantAny", 3, 0, 0, {}, {1}, 0, 1, 0, 512, 420},
      {"up arrow", 1, 0, 0, {VK_UP}, {}, 1, 3, 0, 512, 420},
      {"down arrow", 1, 0, 0, {VK_DOWN}, {}, 1, 3, 0, 512, 420},
      {"left arrow", 1, 0, 0, {VK_LEFT}, {}, 1, 3, 0, 512, 420},
      {"right arrow", 1, 0, 0, {VK_RIGHT}, {}, 1, 3, 0, 512, 420},
      {"bound keys are not arrows", 1, 0, 0, {'A'}, {}, 1, 1, 0, 512, 420},
      {"space", 1, 0, 0, {VK_SPACE}, {}, 1, 3, 1, 512, 420},
      {"enter", 1, 0, 0, {VK_RETURN}, {}, 1, 3, 1, 512, 420},
      {"esc in mouse mode", 1, 0, 0, {VK_ESCAPE}, {}, 1, 1, 1, 512, 420},
      {"esc in keyboard mode", 3, 0, 0, {VK_ESCAPE}, {}, 1, 3, 1, 512, 420},
      {"button and space: keyboard", 3, 0, 0, {VK_SPACE}, {1}, 1, 3, 1, 512, 420},
      {"button and arrow: keyboard", 1, 0, 0, {VK_UP}, {1}, 1, 3, 1, 512, 420},
      {"nothing", 0, 0, 0, {}, {}, 1, 0, 0, 512, 420},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClearKeys();
    ClearMouse();
    InputMode = c.startMode;
    LastMouseX = 512;
    LastMouseY = 420;
    // Relative to the remembered point, so dx and dy are the distances that the threshold sees.
    InjectMouseMove(512 + c.dx, 420 + c.dy);
    for (int vk : c.keys) InjectKey(vk, true);
    for (int b : c.buttons) InjectMouseButton(b, true);
    // Called once after all input is in place, so a held button and a held key compete within the
    // same call.
    EXPECT_EQ(UpdateInputMode(c.wantAny), c.any);
    EXPECT_EQ(InputMode, c.mode);
    EXPECT_EQ(LastMouseX, c.lastX);
    EXPECT_EQ(LastMouseY, c.lastY);
  }
}

// A pointer from outside at the 32-bit limits is bounded where it enters,
// and the input-mode square around a remembered point at the limits cannot
// wrap round.
TEST_F(FrameLoop, APointerAtThe32BitLimitsIsBoundedAndStillSelectsTheMouse) {
  // Opposite extremes on the two axes; the second row swaps them, so each axis meets both limits.
  const int limits[][2] = {{INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX}};
  for (const auto& p : limits) {
    InputMode = 3;
    LastMouseX = 512;
    LastMouseY = 420;
    InjectMouseMove(p[0], p[1]);
    EXPECT_EQ(MousePosX(), p[0] > 0 ? kPointerLimit : -kPointerLimit);
    EXPECT_EQ(MousePosY(), p[1] > 0 ? kPointerLimit : -kPointerLimit);
    UpdateInputMode(0);
    EXPECT_EQ(InputMode, 1);
    // The point remembered is the bounded position, not the raw value that was injected.
    EXPECT_EQ(LastMouseX, MousePosX());
    EXPECT_EQ(LastMouseY, MousePosY());

    // Now the remembered point sits at the opposite limit from the pointer. Subtracting 50 from
    // INT32_MIN in 32 bits would wrap, and the pointer could then seem to be inside the square.
    InputMode = 3;
    LastMouseX = p[1];
    LastMouseY = p[0];
    UpdateInputMode(0);
    EXPECT_EQ(InputMode, 1);
    // Setting the position directly must apply the same bound as injected movement.
    SetMousePos(p[0], p[1]);
    EXPECT_EQ(MousePosX(), p[0] > 0 ? kPointerLimit : -kPointerLimit);
  }
}

TEST_F(FrameLoop, SystemPointerFollowsTheModeOnlyWithoutTheGameCursor) {
  CustomCursorOption = 0;
  InputMode = 3;
  // Starts hidden, so the visible pointer expected below can only come from the switch to mouse
  // mode.
  HidePointer();
  InjectMouseButton(1, true);
  UpdateInputMode(0);
  EXPECT_TRUE(PointerVisible());
  ClearMouse();
  InjectKey(VK_SPACE, true);
  UpdateInputMode(0);
  EXPECT_FALSE(PointerVisible());

  // With the game's own cursor chosen, the mode still changes to the mouse but the system pointer
  // stays hidden.
  CustomCursorOption = 1;
  ClearKeys();
  InjectMouseButton(1, true);
  UpdateInputMode(0);
  EXPECT_EQ(InputMode, 1);
  EXPECT_FALSE(PointerVisible());
}

// The edges themselves are outside: for 100 to 200, the coordinates 101 and 199 are the first and
// last that count.
TEST_F(FrameLoop, MouseInRectIsStrictOnEveryEdge) {
  struct Point {
    int x, y, inside;
  };
  const Point points[] = {{150, 150, 1}, {101, 150, 1}, {199, 150, 1}, {150, 101, 1},
                          {150, 199, 1}, {100, 150, 0}, {200, 150, 0}, {150, 100, 0},
                          {150, 200, 0}, {100, 100, 0}, {200, 200, 0}, {50, 150, 0}};
  for (const Point& p : points) {
    InjectMouseMove(p.x, p.y);
    EXPECT_EQ(MouseInRect(100, 100, 200, 200), p.inside) << p.x << "," << p.y;
  }
}

// ---------------------------------------------------------------------------
// Screen modes
// ---------------------------------------------------------------------------

struct EntryCase {
  // Expected effects of entering one mode. Fields that the entry must not touch hold kUnchanged,
  // the value planted before the call.
  const char* mode;
  const char* modeAfter;
  int menuCursor;  // kUnchanged when the entry leaves it
  int screenFade;
  // True when the entry places the hero at 500, 500 with act 14 for the preview.
  bool heroPreview;
  int heroZahvat;
  int tint;  // the grey level of DrawColor, kUnchanged when left
};
// Has to differ from the values that the entries write, such as 0, 8, 125 or 255; otherwise a
// write could pass for no change.
constexpr int kUnchanged = -99;

// Plants recognisable values, enters the mode and compares. "Game" with a capital is accepted as a
// mode name but runs no entry action, since names are matched exactly.
TEST_F(FrameLoop, EachModeRunsItsEntryAction) {
  const EntryCase cases[] = {
      {"cups", "cups", 0, kUnchanged, false, 1, kUnchanged},
      {"rating", "rating", kUnchanged, kUnchanged, false, 1, kUnchanged},
      {"help", "help", kUnchanged, kUnchanged, false, 1, kUnchanged},
      {"cutscene", "cutscene", kUnchanged, kUnchanged, false, 1, kUnchanged},
      {"wind", "wind", kUnchanged, kUnchanged, false, 1, kUnchanged},
      {"options", "options", 8, kUnchanged, true, 0, 255},
      {"mroom", "mroom", 0, kUnchanged, true, 1, 255},
      {"preplayers", "preplayers", kUnchanged, 200, false, 1, kUnchanged},
      {"players", "players", 4, kUnchanged, false, 1, kUnchanged},
      {"select", "game", kUnchanged, kUnchanged, false, 0, 255},  // the level load resets it
      {"gameover", "gameover", kUnchanged, 255, false, 1, kUnchanged},
      {"pretitle", "pretitle", kUnchanged, 255, false, 1, kUnchanged},
      {"title", "title", 1, kUnchanged, false, 1, kUnchanged},
      {"main", "main", 1, kUnchanged, false, 1, 125},
      {"game", "game", kUnchanged, kUnchanged, false, 1, 255},
      {"Game", "Game", kUnchanged, kUnchanged, false, 1, kUnchanged},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.mode);
    MenuCursor = kUnchanged;
    ScreenFade = kUnchanged;
    // Entering "players" puts the menu cursor on the current save slot, which is where the 4 in
    // its row comes from.
    SaveSlot = 4;
    HeroX = HeroY = -1;
    HeroAct = HeroMaxFrame = -1;
    HeroFrame = -1;
    // Planted as 1, so the 0 expected for "options" and "select" shows a real reset.
    HeroZahvat = 1;
    SetDrawColor(kUnchanged, kUnchanged, kUnchanged);
    LogoClock = 0;
    // Held input is planted so that the checks below can prove that entering clears both the press
    // counts and the held state.
    InjectKey(VK_SPACE, true);
    InjectMouseButton(1, true);
    events.clear();

    SetScreenMode(c.mode);
    EXPECT_EQ(ScreenMode, c.modeAfter);
    // Checks the first event, not the last: "select" logs its own mode and then "mode game" as it
    // hands over.
    EXPECT_EQ(events.front(), std::string("mode ") + c.mode);
    EXPECT_EQ(KeyPressCount(VK_SPACE), 0);
    EXPECT_FALSE(IsKeyDown(VK_SPACE));
    EXPECT_EQ(MousePressCount(1), 0);
    EXPECT_EQ(MenuCursor, c.menuCursor);
    EXPECT_EQ(ScreenFade, c.screenFade);
    if (c.heroPreview) {
      EXPECT_EQ(HeroX, 500.0f);
      EXPECT_EQ(HeroY, 500.0f);
      EXPECT_EQ(HeroAct, 14);
      EXPECT_EQ(HeroMaxFrame, 30);
      EXPECT_EQ(HeroFrame, 1.0f);
    } else if (std::string(c.mode) != "select") {  // "select" loads a level
      EXPECT_EQ(HeroX, -1.0f);
      EXPECT_EQ(HeroAct, -1);
    }
    EXPECT_EQ(HeroZahvat, c.heroZahvat);
    EXPECT_EQ(DrawColorR, c.tint);
    EXPECT_EQ(DrawColorG, c.tint);
    EXPECT_EQ(DrawColorB, c.tint);
    // "wind" stamps the clock on entry. The equality needs the virtual clock, as real time could
    // move on between the stamp and this line.
    EXPECT_EQ(LogoClock, std::string(c.mode) == "wind" ? TimeMs() : 0);
  }
  // "select" hands over to "game" itself.
  SetScreenMode("select");
  EXPECT_EQ(events.back(), "mode game");
}

// Counts passes until the mode changes (at most limit).
int PassesUntilModeChanges(int limit) {
  // The result counts from 1, so a change in the very first pass gives 1; -1 means that the limit
  // was reached.
  std::string start = ScreenMode;
  for (int pass = 1; pass <= limit; ++pass) {
    RunFramePass();
    if (ScreenMode != start) return pass;
  }
  return -1;
}

TEST_F(FrameLoop, FadesHandOverOnTheFrameAfterPassingZero) {
  SetScreenMode("pretitle");
  // The counts fit a fade step of 6. From 255, pass 43 reaches 255 - 258 = -3 and pass 44 changes
  // the mode; from 200, pass 34 reaches -4 and pass 35 changes it.
  EXPECT_EQ(PassesUntilModeChanges(100), 44);
  EXPECT_EQ(ScreenMode, "title");
  EXPECT_EQ(ScreenFade, 0);
  SetScreenMode("preplayers");
  EXPECT_EQ(PassesUntilModeChanges(100), 35);
  EXPECT_EQ(ScreenMode, "players");
  EXPECT_EQ(ScreenFade, 0);
}

TEST_F(FrameLoop, GameOverWaitsForItsFadeThenContinuesOnAHeldInput) {
  SetScreenMode("gameover");
  InjectKey(VK_SPACE, true);  // held from the first frame on
  EXPECT_EQ(PassesUntilModeChanges(100), 44);
  EXPECT_EQ(ScreenMode, "game");
  EXPECT_EQ(ScreenFade, 0);

  // Without an input it stays.
  SetScreenMode("gameover");
  // Entering the mode again cleared the held Space. The 80 passes are well beyond the 44 that the
  // fade needs, so the screen is really waiting for input.
  EXPECT_EQ(PassesUntilModeChanges(80), -1);
  EXPECT_EQ(ScreenFade, 0);
}

TEST_F(FrameLoop, TheCupScreenReturnsToTheGameAfterThreeAndAHalfSeconds) {
  LastCupId = 1000;  // no such cup picture: nothing is drawn
  SetScreenMode("wind");
  const int start = LogoClock;
  int before = 0;
  // The pass limit ends the loop if the screen never leaves; the mode check after it then fails.
  for (int pass = 0; pass < 400 && ScreenMode == "wind"; ++pass) {
    // Taken before the pass, because running a pass may move the virtual clock on.
    int elapsed = TimeMs() - start;
    RunFramePass();
    if (ScreenMode == "wind") {
      EXPECT_LE(elapsed, 3500);
      before = elapsed;
    } else {
      EXPECT_GT(elapsed, 3500);
    }
  }
  EXPECT_EQ(ScreenMode, "game");
  // The last pass that stayed must lie within 100 ms of the limit. Without this, a clock moving in
  // big jumps would satisfy the checks above without testing the limit closely.
  EXPECT_GT(before, 3400);
}

struct LeaveCase {
  // A row presses at most one key and one button during a single pass. Where mode and modeAfter
  // are equal, the input must be ignored.
  const char* mode;
  int key;     // 0: none
  int button;  // 0: none
  const char* modeAfter;
};

TEST_F(FrameLoop, ScreensLeaveOnTheirKeys) {
  const LeaveCase cases[] = {
      {"cups", VK_ESCAPE, 0, "pretitle"},
      {"cups", VK_RETURN, 0, "pretitle"},
      {"cups", VK_SPACE, 0, "pretitle"},
      {"cups", 0, 2, "pretitle"},
      {"cups", 0, 1, "cups"},
      {"mroom", VK_ESCAPE, 0, "cups"},
      {"mroom", VK_RETURN, 0, "cups"},
      {"mroom", VK_SPACE, 0, "cups"},
      {"mroom", 0, 2, "cups"},
      {"options", VK_ESCAPE, 0, "pretitle"},
      {"options", 0, 2, "pretitle"},
      {"options", VK_RETURN, 0, "pretitle"},  // the back row is selected on entry
      {"main", VK_ESCAPE, 0, "game"},
      {"main", VK_RETURN, 0, "game"},  // the first row, continue
      {"main", 0, 2, "main"},
      {"title", VK_ESCAPE, 0, "title"},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.key) + "/" +
                 std::to_string(c.button));
    SetScreenMode(c.mode);
    // Removes the event of the entry itself, so the count below covers the pass alone.
    events.clear();
    if (c.key) InjectKey(c.key, true);
    if (c.button) InjectMouseButton(c.button, true);
    RunFramePass();
    EXPECT_EQ(ScreenMode, c.modeAfter);
    // One press leaves once.
    int modeChanges = 0;
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix; the result adds 0 or 1.
    for (const std::string& e : events) modeChanges += e.rfind("mode ", 0) == 0;
    EXPECT_EQ(modeChanges, std::string(c.mode) == c.modeAfter ? 0 : 1);
    ClearKeys();
    ClearMouse();
  }
}

TEST_F(FrameLoop, EveryPassPresentsEvenForAnUnknownMode) {
  // Assigned directly, so no entry action runs and the name reaches the frame pass as it is.
  ScreenMode = "Title";  // modes are matched exactly
  int64_t frame = FrameCount();
  RunFramePass();
  EXPECT_EQ(FrameCount(), frame + 1);
  EXPECT_TRUE(marks.empty());
  ScreenMode = "title";
  RunFramePass();
  EXPECT_EQ(FrameCount(), frame + 2);
  EXPECT_EQ(marks, std::vector<std::string>{"draw"});
}

TEST_F(FrameLoop, PointerResetFlagLastsExactlyOneFurtherPass) {
  // The flag goes from 1 to 2 in the first pass and to 0 in the second, so code can still see it
  // set during one more pass.
  PointerResetFlag = 1;
  RunFramePass();
  EXPECT_EQ(PointerResetFlag, 2);
  RunFramePass();
  EXPECT_EQ(PointerResetFlag, 0);
  RunFramePass();
  EXPECT_EQ(PointerResetFlag, 0);
}

// ---------------------------------------------------------------------------
// The game frame
// ---------------------------------------------------------------------------

struct DashCase {
  // The flags jump and water are the hero's state before the dash, and dy is the change expected
  // in HeroSy, where negative is upwards.
  int jump, water;
  float dy;
};

// HeroSy starts at 1, so the rows end at 12, 8, -8 and 19. In the air and in water at once, the
// two changes add up: 11 + 7 = 18. The plain jump equals MichJump negated.
TEST_F(FrameLoop, DashDivesSinksOrJumpsAndShootsSideways) {
  const DashCase cases[] = {{1, 0, 11.0f}, {0, 1, 7.0f}, {0, 0, -9.0f}, {1, 1, 18.0f}};
  for (const DashCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.jump) + "/" + std::to_string(c.water));
    Ninja = 1;
    HitUse = 1;
    HeroHide = HeroDoor = LaunchLock = JumpForm = 0;
    GetBag = -1;
    MichJump = 9.0f;
    MichSpeed = 4.0f;
    HeroDir = -1;
    HeroJump = c.jump;
    HeroInWater = c.water;
    HeroSx = 3.0f;
    HeroSy = 1.0f;
    UseKeyDash();
    EXPECT_FLOAT_EQ(HeroSy, 1.0f + c.dy);
    EXPECT_EQ(HeroSx, 0.0f);
    // The sign follows HeroDir, which is -1 here.
    EXPECT_FLOAT_EQ(HeroNsx, -10.0f);
    EXPECT_EQ(LaunchLock, 20);
    EXPECT_EQ(JumpForm, 1);
    EXPECT_EQ(HeroJump, 1);
    // The dash leaves the use press in place for other code to read.
    EXPECT_EQ(HitUse, 1);
  }
}

TEST_F(FrameLoop, DashNeedsTheSkillAFreeHeroAndNoLock) {
  struct Blocker {
    const char* what;
    // Points at the global to override, so one table can cover unrelated variables.
    int* field;
    int value;
  };
  // Each row breaks one condition on top of a state that allows the dash. GetBag counts from 0, so
  // 0 already means a bag and -1 means none.
  const Blocker blockers[] = {
      {"carrying a bag", &GetBag, 0}, {"in a door", &HeroDoor, 1}, {"no skill", &Ninja, 0},
      {"skill 2", &Ninja, 2},         {"locked", &LaunchLock, 1},  {"no use press", &HitUse, 0},
      {"hidden", &HeroHide, 1},
  };
  for (const Blocker& b : blockers) {
    SCOPED_TRACE(b.what);
    // Restored for each row, or the blocker of the row before would still be in force and hide a
    // missing check.
    Ninja = 1;
    HitUse = 1;
    HeroHide = HeroDoor = LaunchLock = HeroJump = 0;
    GetBag = -1;
    MichJump = 9.0f;
    HeroSy = 1.0f;
    *b.field = b.value;
    UseKeyDash();
    EXPECT_EQ(HeroSy, 1.0f);
    // In the "locked" row the lock was planted as 1 and must stay so; in the others a dash would
    // have set it to 20.
    EXPECT_EQ(LaunchLock, b.field == &LaunchLock ? 1 : 0);
    EXPECT_EQ(HeroJump, 0);
  }
}

TEST_F(FrameLoop, EscAndEnterPauseTheGame) {
  for (int vk : {VK_ESCAPE, VK_RETURN}) {
    // Repeated for each key, because the previous round ended in "main"; entering "game" also
    // clears the key held before.
    EnterPlay();
    InjectKey(vk, true);
    RunGameFrame();
    EXPECT_EQ(ScreenMode, "main") << vk;
    EXPECT_EQ(DrawColorR, 125);
  }
}

TEST_F(FrameLoop, EscOnTheWorldMapDoesNothing) {
  EnterPlay();
  // Set after EnterPlay, with both pause keys pressed in the same frame.
  WorldMapMode = 1;
  InjectKey(VK_ESCAPE, true);
  InjectKey(VK_RETURN, true);
  RunGameFrame();
  EXPECT_EQ(ScreenMode, "game");
  // The presses were read and are gone.
  EXPECT_EQ(KeyPressCount(VK_ESCAPE), 0);
  EXPECT_EQ(KeyPressCount(VK_RETURN), 0);
}

TEST_F(FrameLoop, EscInTheTvViewReturnsTheHeroInsteadOfPausing) {
  EnterPlay();
  TvMode = 1;
  // The place to which the hero returns; it differs from the current position on both axes, so a
  // restore of one alone is noticed.
  TvSavedX = 300;
  TvSavedY = -200;
  HeroX = 900.0f;
  HeroY = 100.0f;
  HeroHide = HeroHideSaved = 1;
  HeroDoor = 2;
  InjectKey(VK_ESCAPE, true);
  RunGameFrame();
  EXPECT_EQ(ScreenMode, "game");
  EXPECT_EQ(TvMode, 0);
  EXPECT_EQ(HeroX, 300.0f);
  EXPECT_EQ(HeroY, -200.0f);
  EXPECT_EQ(HeroHide, 0);
  EXPECT_EQ(HeroHideSaved, 0);
  EXPECT_EQ(HeroDoor, 0);
}

TEST_F(FrameLoop, NoLivesLeftSwitchesToGameOverAndTheFrameStillCompletes) {
  EnterPlay();
  Life = 0;
  AreaEnterDelay = 5;
  HeroColl = 1;
  // The frame resets the fade for play. A final value of 255 shows that the game-over entry ran
  // later; in the other order its fade would be lost.
  ScreenFade = 40;
  RunGameFrame();
  EXPECT_EQ(ScreenMode, "gameover");
  EXPECT_EQ(ScreenFade, 255);  // the entry ran after the frame's own reset
  // The countdown still ran, so losing the last life does not cut the frame short.
  EXPECT_EQ(AreaEnterDelay, 4);
  EXPECT_EQ(HeroColl, 0);
  EXPECT_EQ(marks, std::vector<std::string>{"draw"});
}

TEST_F(FrameLoop, ExitDoorFramesAdvanceTheHeroUntilTheRide) {
  EnterPlay();
  HeroHide = 8;
  HeroMaxFrame = 1;
  HeroFrame = 0.0f;
  LastWay = 0;
  // Each frame adds 0.164. Six give 0.984, still below HeroMaxFrame of 1; the seventh gives 1.148
  // and starts the ride.
  for (int i = 0; i < 6; ++i) RunGameFrame();
  EXPECT_NEAR(HeroFrame, 6 * 0.164, 1e-4);
  EXPECT_EQ(LastWay, 0);
  RunGameFrame();
  EXPECT_EQ(LastWay, 2);
}

TEST_F(FrameLoop, FrozenHeroThawsWhenTheCounterRunsOut) {
  EnterPlay();
  HeroHide = 7;
  HeroIce = 1;
  // The first frame takes the counter from 1 to 0 but keeps the hero frozen; the next one finds 0
  // and releases him.
  RunGameFrame();
  EXPECT_EQ(HeroHide, 7);
  EXPECT_EQ(HeroIce, 0);
  RunGameFrame();
  EXPECT_EQ(HeroHide, 0);
  EXPECT_EQ(HeroIce, 0);
}

TEST_F(FrameLoop, StunnedHeroLosesThePressesOfThatFrame) {
  EnterPlay();
  // Binds the movement keys explicitly, so the injected arrow is a control that the hero would
  // react to.
  KeyLeft = VK_LEFT;
  KeyJump = VK_UP;
  // Two, so that the stun is still running after the frame has counted it down to 1.
  HeroStar = 2;
  InjectKey(VK_LEFT, true);
  InjectMouseButton(1, true);
  RunGameFrame();
  EXPECT_EQ(HeroStar, 1);
  EXPECT_EQ(KeyPressCount(VK_LEFT), 0);
  EXPECT_EQ(MousePressCount(1), 0);
  EXPECT_TRUE(IsKeyDown(VK_LEFT));  // held keys stay held
}

TEST_F(FrameLoop, WalkingOutOfTheLevelStartsTheExitRide) {
  EnterPlay();
  LevelLeft = 0;
  LevelRight = 1000;
  HeroHide = 4;
  // The ride starts beyond a margin of 20 past LevelRight: 1019 is still inside it and 1021 is
  // not.
  HeroX = 1019.0f;
  RunGameFrame();
  EXPECT_EQ(LastWay, 0);
  HeroX = 1021.0f;
  // Non-zero speeds are planted to show that starting the ride stops the hero on both axes.
  HeroSx = HeroSy = 5.0f;
  RunGameFrame();
  EXPECT_EQ(LastWay, 1);
  EXPECT_EQ(HeroSx, 0.0f);
  EXPECT_EQ(HeroSy, 0.0f);
}

}  // namespace
