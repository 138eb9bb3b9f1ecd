// The options screen: walking the rows, the volume by key and by dragging the
// hero, the switches, the display rows, the defaults, the bindings through
// the captures, and the two ways out (only the way to the title writes).
#include <gtest/gtest.h>

#include <cstring>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/options.h"
#include "core/sound.h"
#include "core/startup.h"
#include "frontend/frontend.h"
#include "frontend/frontend_fixture.h"
#include "platform/platform.h"
#include "sim/sim_state.h"
#include "support/temp_folder.h"

namespace {

// Drives the options screen through its global state: a test picks a row with MenuCursor, injects
// a key, click or pointer position, runs Frame and reads the option back. Where an option has an
// outside effect, the music channel, the display or the system pointer is checked too, since a
// changed number alone would not prove it was applied. SetUp enters the mode in keyboard mode with
// DataPath on a temporary folder, so a test that needs the pointer to choose rows sets InputMode
// to 1 itself. Captures run inside a single Frame call and need their answer queued first.
class OptionsScreenTest : public FrontendTest {
 protected:
  // The animation table is filled before the mode is entered, because entering poses the hero.
  // InputMode follows the mode change so that keyboard mode is what the tests start with.
  void SetUp() override {
    FrontendTest::SetUp();
    DataPath = user.Path() + "/";
    Loaded = 1;
    FillHeroAnimTable();
    SetScreenMode("options");
    InputMode = 3;
  }
  // One frame of the screen with the cooldown of every sound spent.
  void Frame() {
    for (int& t : SfxTime) t = 0;
    OptionsScreen();
  }
  // The files are registered before the sounds are loaded from them. This has to stay a void
  // function, because ASSERT_TRUE returns from the function it stands in.
  void StartMusic() {
    RegisterBuiltinFiles();
    LoadBuiltinSounds();
    PlayMusic(0);
    ASSERT_TRUE(MusicChannel);
  }
  TempFolder user;
};

TEST_F(OptionsScreenTest, EntrySelectsTheBackRowAndPosesTheHero) {
  EXPECT_EQ(MenuCursor, 8);
  EXPECT_EQ(HeroAct, 14);
  EXPECT_EQ(HeroMaxFrame, 30);
  EXPECT_EQ(HeroZahvat, 0);
  // The hero loops the end of his idle act while the screen stays.
  for (int i = 0; i < 400; ++i) Frame();
  EXPECT_GE(HeroFrame, 20.0f);
  // HeroMaxFrame is 30; the extra 0.1 is slack for the fractional frame counter.
  EXPECT_LE(HeroFrame, 30.1f);
}

struct NavCase {
  const char* what;
  int start;
  int inputMode;
  int key;     // tapped, 0 none
  int px, py;  // pointer, canvas pixels at 1024x768
  int cursor;  // after one frame
  int lists;   // "list" sounds
};

// Rows run from 1, the slider, to 14, with 8 as the back row, 9 to 12 the keys and 13 and 14 the
// mouse buttons. Up and Down wrap between 1 and 14, while Left goes to 9 and Right to 1 from
// whichever row the cases start on.
TEST_F(OptionsScreenTest, RowsWalkByKeysAndPointerWithWrapAround) {
  const NavCase cases[] = {
      {"down from the back row to the first key", 8, 3, VK_DOWN, 5, 5, 9, 1},
      {"down from the last row wraps", 14, 3, VK_DOWN, 5, 5, 1, 1},
      {"up from the first row wraps", 1, 3, VK_UP, 5, 5, 14, 1},
      {"up", 5, 3, VK_UP, 5, 5, 4, 1},
      {"left jumps to the first key", 3, 3, VK_LEFT, 5, 5, 9, 1},
      {"right jumps to the slider", 12, 3, VK_RIGHT, 5, 5, 1, 1},
      {"right on the slider still sounds", 1, 3, VK_RIGHT, 5, 5, 1, 1},
      {"pointer on the resolution row", 8, 1, 0, 700, 400, 4, 1},
      {"pointer on the jump key", 8, 1, 0, 280, 275, 11, 1},
      {"pointer on the use button", 8, 1, 0, 250, 410, 14, 1},
      {"pointer on the defaults row's lower edge", 1, 1, 0, 600, 570, 7, 1},
      {"pointer resting on its row", 4, 1, 0, 700, 400, 4, 0},
      {"pointer beside every row keeps the cursor", 3, 1, 0, 5, 5, 3, 0},
      {"pointer ignored in keyboard mode", 8, 3, 0, 700, 400, 8, 0},
      // The key moves on from the hovered row in the same frame.
      {"key after hovering", 8, 1, VK_DOWN, 700, 400, 5, 1},
  };
  for (const NavCase& c : cases) {
    SCOPED_TRACE(c.what);
    MenuCursor = c.start;
    InputMode = c.inputMode;
    InjectMouseMove(c.px, c.py);
    if (c.key) Tap(c.key);
    events.clear();
    Frame();
    EXPECT_EQ(MenuCursor, c.cursor);
    // In the last case the pointer moves 8 to 4 and the key moves 4 to 5, yet one sound is
    // expected for the frame.
    EXPECT_EQ(events.Count("sfx list"), c.lists);
    EXPECT_EQ(ScreenMode, "options");
    ClearKeys();
    ClearMouse();
  }
}

TEST_F(OptionsScreenTest, PointerOnTheBackButtonSelectsItLast) {
  RegisterBuiltinFiles();
  for (int step : {15, 16}) LoadCataloguePictures(step);
  InputMode = 1;
  MenuCursor = 1;
  InjectMouseMove(505, 670);
  Frame();
  EXPECT_EQ(MenuCursor, 8);
  ScreenScale = 0.625f;
  // Moved off row 8 again, so that the next 8 can only come from the pointer.
  MenuCursor = 1;
  InjectMouseMove(Int(505 * 0.625), Int(670 * 0.625));
  Frame();
  EXPECT_EQ(MenuCursor, 8);
  // Read back at this scale, the point is (505 / 0.625, 670 / 0.625) = (808, 1072), below the 768
  // rows of the canvas.
  InjectMouseMove(505, 670);  // off the button at this scale
  MenuCursor = 1;
  Frame();
  EXPECT_EQ(MenuCursor, 1);
}

// A step adds 25, and a result above 100 becomes 0 instead of stopping at 100. That is why 75
// still reaches 100 but 85, whose next step would be 110, goes silent.
TEST_F(OptionsScreenTest, VolumeStepsByKeyAndWrapsPastTheTop) {
  StartMusic();
  MenuCursor = 1;
  MusicVolume = 50;
  for (int expected : {75, 100, 0, 25, 50}) {
    Tap(VK_RETURN);
    Frame();
    EXPECT_EQ(MusicVolume, expected);
    // Applied to the music in the same frame; the drag ends at once.
    EXPECT_EQ(ChannelPaused(MusicChannel), expected == 0);
    // The channel takes 0 to 1, so a volume of 75 must arrive as 0.75.
    EXPECT_NEAR(ChannelVolume(MusicChannel), expected * 0.01, 1e-6);
    EXPECT_EQ(HeroZahvat, 0);
  }
  MusicVolume = 60;
  Tap(VK_SPACE);
  Frame();
  EXPECT_EQ(MusicVolume, 85);
  Tap(VK_SPACE);
  Frame();
  EXPECT_EQ(MusicVolume, 0);
}

// The volume is the pointer's canvas x minus 730, limited to 0 to 100: 770 gives 40, 600 gives 0
// and 1000 gives 100. Once the hero is held, the pointer's height no longer matters, as the moves
// to y 700 and y 100 show.
TEST_F(OptionsScreenTest, DraggingTheHeroFollowsThePointerWhileTheButtonIsHeld) {
  StartMusic();
  InputMode = 1;
  MusicVolume = 50;
  InjectMouseMove(770, 250);
  // Held down and not clicked, because the drag has to last over several frames.
  InjectMouseButton(1, true);
  Frame();
  EXPECT_EQ(MenuCursor, 1);
  EXPECT_EQ(HeroZahvat, 1);
  EXPECT_EQ(MusicVolume, 40);
  // Left of the bar: silent and paused; right of it: full.
  InjectMouseMove(600, 700);
  Frame();
  EXPECT_EQ(MusicVolume, 0);
  EXPECT_TRUE(ChannelPaused(MusicChannel));
  InjectMouseMove(1000, 100);
  Frame();
  EXPECT_EQ(MusicVolume, 100);
  EXPECT_FALSE(ChannelPaused(MusicChannel));
  EXPECT_NEAR(ChannelVolume(MusicChannel), 1.0, 1e-6);
  // The frame that sees the release still follows the pointer, then lets go.
  InjectMouseButton(1, false);
  InjectMouseMove(780, 250);
  Frame();
  EXPECT_EQ(MusicVolume, 50);
  EXPECT_EQ(HeroZahvat, 0);
  // Would mean volume 30 if the hero were still held; 50 must stay.
  InjectMouseMove(760, 250);
  Frame();
  EXPECT_EQ(MusicVolume, 50);
  // At 640x480 the pointer is read back on the 1024x768 canvas.
  ScreenScale = 0.625f;
  // Canvas x 760 becomes window x 475, which divides back to exactly 760 and so to volume 30.
  InjectMouseMove(Int((730 + 30) * 0.625), Int(250 * 0.625));
  InjectMouseButton(1, true);
  Frame();
  EXPECT_EQ(MusicVolume, 30);
  InjectMouseButton(1, false);
}

TEST_F(OptionsScreenTest, SoundSwitchPlaysTheTeleportEvenFromOff) {
  MenuCursor = 2;
  SoundOption = 0;
  Tap(VK_RETURN);
  Frame();
  EXPECT_EQ(SoundOption, 1);
  EXPECT_EQ(events.Count("sfx teleport"), 1);
  Tap(VK_RETURN);
  Frame();
  EXPECT_EQ(SoundOption, 0);
  // The log is not emptied between the presses, so these are totals for both. The teleport is
  // heard on switching off as well as on, while "select" depends on the switch being on when Enter
  // is pressed.
  EXPECT_EQ(events.Count("sfx teleport"), 2);
  EXPECT_EQ(events.Count("sfx select"), 1);  // the second one came with sound on
}

TEST_F(OptionsScreenTest, DisplayRowsReopenTheDisplay) {
  // Starts at 1024x768 in a window and opens the display that way, so that the first press on the
  // resolution row already has to wrap to 640x480.
  ResolutionOption = 2;
  FullScreenOption = 0;
  ApplyDisplayMode();
  struct Step {
    int row;
    int width, height;
    bool fullScreen;
  };
  // The steps build on one another and cannot be reordered: row 4 goes to the next size and keeps
  // the window state, row 3 flips the window state and keeps the size.
  const Step steps[] = {
      {4, 640, 480, false}, {4, 800, 600, false}, {4, 1024, 768, false},
      {3, 1024, 768, true}, {4, 640, 480, true},  {3, 640, 480, false},
  };
  for (const Step& st : steps) {
    MenuCursor = st.row;
    Tap(VK_RETURN);
    Frame();
    EXPECT_EQ(ScreenWidth, st.width);
    EXPECT_EQ(ScreenHeight, st.height);
    EXPECT_EQ(DisplayWidth(), st.width);
    EXPECT_EQ(DisplayIsFullScreen(), st.fullScreen);
    EXPECT_EQ(FullScreenOption, st.fullScreen ? 1 : 0);
  }
}

// The two are opposites: the system pointer shows exactly while the own cursor is off.
TEST_F(OptionsScreenTest, OwnCursorRowTogglesTheSystemPointer) {
  MenuCursor = 5;
  CustomCursorOption = 1;
  Tap(VK_RETURN);
  Frame();
  EXPECT_EQ(CustomCursorOption, 0);
  EXPECT_TRUE(PointerVisible());
  Tap(VK_RETURN);
  Frame();
  EXPECT_EQ(CustomCursorOption, 1);
  EXPECT_FALSE(PointerVisible());
}

TEST_F(OptionsScreenTest, DefaultsKeepFullScreenAndTheProfileSlot) {
  for (int fullScreen : {0, 1}) {
    SCOPED_TRACE(fullScreen);
    // The values set here differ from the defaults expected below, so a setting the defaults row
    // forgot would show. Full screen and SaveSlot are the exceptions that must survive.
    MusicVolume = 10;
    SoundOption = 0;
    FullScreenOption = fullScreen;
    BlendOption = 0;
    KeyLeft = 'A';
    KeyRight = 'D';
    KeyJump = 'W';
    KeyUse = 'S';
    KeyExtra = 9;
    MouseJumpButton = 3;
    MouseUseButton = 1;
    SaveSlot = 7;
    ResolutionOption = 0;
    CustomCursorOption = 0;
    // Opens the display at the small size first; the later width of 1024 then proves that the
    // defaults row reopened it.
    ApplyDisplayMode();
    MenuCursor = 7;
    Tap(VK_RETURN);
    Frame();
    EXPECT_EQ(MusicVolume, 50);
    EXPECT_EQ(SoundOption, 1);
    EXPECT_EQ(FullScreenOption, fullScreen);
    EXPECT_EQ(DisplayIsFullScreen(), fullScreen == 1);
    EXPECT_EQ(BlendOption, 1);
    EXPECT_EQ(KeyLeft, VK_LEFT);
    EXPECT_EQ(KeyRight, VK_RIGHT);
    EXPECT_EQ(KeyJump, VK_UP);
    EXPECT_EQ(KeyUse, VK_DOWN);
    EXPECT_EQ(KeyExtra, 1);
    EXPECT_EQ(MouseJumpButton, 1);
    EXPECT_EQ(MouseUseButton, 2);
    EXPECT_EQ(SaveSlot, 7);
    EXPECT_EQ(ResolutionOption, 2);
    EXPECT_EQ(ScreenWidth, 1024);
    EXPECT_EQ(DisplayWidth(), 1024);
    EXPECT_EQ(CustomCursorOption, 1);
    EXPECT_EQ(ScreenMode, "options");
  }
}

struct BindCase {
  const char* what;
  int row;
  int answerKey;     // tapped in the capture, 0 none
  int answerButton;  // clicked in the capture, 0 none
  // Points at the global the row changes, so one loop can check keys and buttons alike.
  int* binding;
  int expected;
};

TEST_F(OptionsScreenTest, BindingRowsCaptureAKeyOrAButton) {
  const BindCase cases[] = {
      {"walk left", 9, 'A', 0, &KeyLeft, 'A'},
      {"walk right", 10, 'D', 0, &KeyRight, 'D'},
      {"jump, a key another binding uses", 11, VK_DOWN, 0, &KeyJump, VK_DOWN},
      {"use", 12, VK_SPACE, 0, &KeyUse, VK_SPACE},
      {"Esc keeps the key", 9, VK_ESCAPE, 0, &KeyLeft, VK_LEFT},
      {"mouse jump", 13, 0, 3, &MouseJumpButton, 3},
      {"mouse use", 14, 0, 1, &MouseUseButton, 1},
      {"Esc keeps the button", 14, VK_ESCAPE, 0, &MouseUseButton, 2},
  };
  for (const BindCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Bindings start from the defaults in every case, which is what the Esc cases expect to find
    // unchanged. It also makes Down the use key, so the jump case really does capture a key
    // already taken.
    KeyLeft = VK_LEFT;
    KeyRight = VK_RIGHT;
    KeyJump = VK_UP;
    KeyUse = VK_DOWN;
    MouseJumpButton = 1;
    MouseUseButton = 2;
    ScreenScale = 0.625f;
    MenuCursor = c.row;
    Tap(VK_RETURN);
    const int key = c.answerKey, button = c.answerButton;
    // Runs inside Frame, while the capture opened by Enter is waiting for its answer.
    AfterFrames({[key, button] {
      if (key) Tap(key);
      if (button) Click(button);
    }});
    Frame();
    EXPECT_EQ(*c.binding, c.expected);
    // One frame passed inside the capture: it ended as soon as it had its answer.
    EXPECT_EQ(framesSeen, 1);
    // Put back at the cap: (280, y) at this scale, truncated.
    static const int kCapY[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 225, 250, 275, 300, 385, 410};
    EXPECT_EQ(MousePosX(), Int(280 * 0.625));
    // The table is indexed by row, with zeros for rows that have no cap. Row 9 has y 225, and 225
    // * 0.625 = 140.625 becomes 140.
    EXPECT_EQ(MousePosY(), Int(kCapY[c.row] * 0.625));
    EXPECT_EQ(MenuCursor, c.row);
    EXPECT_EQ(ScreenMode, "options");
  }
}

TEST_F(OptionsScreenTest, OnlyTheWayToTheTitleWritesTheOptions) {
  // Differs from the default of 50, so finding 75 in the file later shows that the current value
  // was written.
  MusicVolume = 75;
  MenuCursor = 6;
  Tap(VK_RETURN);
  Frame();
  EXPECT_EQ(ScreenMode, "preplayers");
  EXPECT_EQ(user.Read("options.dat"), "<missing>");

  // Entering again puts the cursor back on row 8, the way to the title, which the click below
  // relies on.
  SetScreenMode("options");
  EXPECT_EQ(MenuCursor, 8);
  events.clear();
  InputMode = 1;
  InjectMouseMove(5, 5);
  Click(1);  // acts on the selected row wherever the pointer is
  Frame();
  EXPECT_EQ(ScreenMode, "pretitle");
  EXPECT_EQ(events.Count("sfx select"), 1);
  EXPECT_EQ(events.Count("sfx unselect"), 1);
  const std::string bytes = user.Read("options.dat");
  // Stops the test on a wrong size, so the copy below never reads past the data.
  ASSERT_EQ(bytes.size(), 56u);
  int32_t volume = 0;
  // The volume is the first four bytes of the file, read in the machine's own byte order.
  std::memcpy(&volume, bytes.data(), 4);
  EXPECT_EQ(volume, 75);
}

}  // namespace
