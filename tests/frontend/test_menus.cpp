// The title, profile and pause menus: cursor movement by keys and by pointer
// with wrap-around, what each row does, and deleting a profile.
#include <gtest/gtest.h>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "frontend/frontend.h"
#include "frontend/frontend_fixture.h"
#include "frontend/frontend_state.h"
#include "platform/platform.h"
#include "support/temp_folder.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

using MenuTest = FrontendTest;

// Calls the menu screens' handlers directly and checks what they leave in the shared globals and
// the event log. The table loops enter a mode, overwrite the cursor and input mode, inject a
// pointer position with a key or click, empty the log, call the handler once and compare.
// Questions are answered inside that one call, so the answers have to be queued with AfterFrames
// beforehand. The profile tests add a temporary data folder with a saved slot 2, so that deleting
// and choosing can be checked on disk as well as in memory.
struct Screen {
  const char* mode;
  void (*handler)();
};
const Screen kTitle = {"title", TitleScreen};
const Screen kPlayers = {"players", PlayersScreen};
const Screen kPause = {"main", PauseMenuScreen};

// The middle of row i of each menu, on the 1024x768 canvas.
int RowX(const Screen& s) { return s.handler == PlayersScreen ? 770 : 510; }
// Rows count from 1, so the constants lie one row above the first middle: title row 2 is 382 + 64
// = 446 and pause row 1 is 384 + 36 = 420, the heights the click cases use.
int RowY(const Screen& s, int i) {
  if (s.handler == TitleScreen) return 382 + 32 * i;
  if (s.handler == PlayersScreen) return 211 + 32 * i;
  return 384 + 36 * i;
}

struct NavCase {
  const char* what;
  Screen screen;
  // Window pixels per canvas pixel: 640 / 1024 = 0.625 and 800 / 1024 = 0.78125.
  float scale;
  int start;
  // 1 lets the pointer pick a row; 3 is keyboard mode, where hovering has no effect.
  int inputMode;
  int key;         // tapped, 0 none
  int pointerRow;  // pointer over the middle of this row, 0 elsewhere
  int cursor;      // MenuCursor after one frame
  int lists;       // "list" sounds
};

// The screens differ when a key and a hovered row meet in one frame. Title and pause drop the key,
// so Down with the pointer on row 4 ends on 4; the profile list applies both, going from 1 to 7 by
// pointer and on to 8 by key.
TEST_F(MenuTest, CursorMovesByKeysAndPointerAndWrapsAround) {
  const NavCase cases[] = {
      {"title down", kTitle, 1, 1, 3, VK_DOWN, 0, 2, 1},
      {"title up from the top wraps", kTitle, 1, 1, 3, VK_UP, 0, 4, 1},
      {"title down from the bottom wraps", kTitle, 1, 4, 3, VK_DOWN, 0, 1, 1},
      {"title pointer selects a row", kTitle, 1, 1, 1, 0, 3, 3, 1},
      {"title pointer resting on the row", kTitle, 1, 3, 1, 0, 3, 3, 0},
      {"title keys ignored while hovering", kTitle, 1, 1, 1, VK_DOWN, 4, 4, 1},
      {"title keys work beside the rows", kTitle, 1, 1, 1, VK_DOWN, 0, 2, 1},
      {"title pointer ignored in keyboard mode", kTitle, 1, 1, 3, 0, 3, 1, 0},
      {"title pointer at 640x480", kTitle, 0.625f, 1, 1, 0, 2, 2, 1},
      {"title pointer at 800x600", kTitle, 0.78125f, 1, 1, 0, 4, 4, 1},
      {"players down", kPlayers, 1, 5, 3, VK_DOWN, 0, 6, 1},
      {"players up from slot 1 wraps", kPlayers, 1, 1, 3, VK_UP, 0, 10, 1},
      {"players down from slot 10 wraps", kPlayers, 1, 10, 3, VK_DOWN, 0, 1, 1},
      {"players pointer selects a slot", kPlayers, 1, 1, 1, 0, 7, 7, 1},
      // Both moves ask for "list"; the sound's cooldown lets one through.
      {"players keys still move while hovering", kPlayers, 1, 1, 1, VK_DOWN, 7, 8, 1},
      {"players pointer at 640x480", kPlayers, 0.625f, 1, 1, 0, 9, 9, 1},
      {"pause down", kPause, 1, 1, 3, VK_DOWN, 0, 2, 1},
      {"pause up from the top wraps", kPause, 1, 1, 3, VK_UP, 0, 3, 1},
      {"pause down from the bottom wraps", kPause, 1, 3, 3, VK_DOWN, 0, 1, 1},
      {"pause pointer selects a row", kPause, 1, 1, 1, 0, 3, 3, 1},
      {"pause keys ignored while hovering", kPause, 1, 1, 1, VK_UP, 2, 2, 1},
      {"pause pointer at 800x600", kPause, 0.78125f, 1, 1, 0, 2, 2, 1},
  };
  for (const NavCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Entering the mode comes first so that the case's own cursor and input mode replace anything
    // the mode change sets.
    SetScreenMode(c.screen.mode);
    ScreenScale = c.scale;
    MenuCursor = c.start;
    InputMode = c.inputMode;
    // The pointer is injected in window pixels, so the canvas position is scaled first: title row
    // 2 at 0.625 is (318.75, 278.75) before Int. Without a row the pointer goes to the corner,
    // which also moves it off the row of the previous case.
    if (c.pointerRow > 0)
      InjectMouseMove(Int(RowX(c.screen) * c.scale), Int(RowY(c.screen, c.pointerRow) * c.scale));
    else
      InjectMouseMove(5, 5);
    if (c.key) Tap(c.key);
    for (int& t : SfxTime) t = 0;  // no cooldown left from the last case
    // Emptied after the mode change, so the counts below cover the handler call alone.
    events.clear();
    c.screen.handler();
    EXPECT_EQ(MenuCursor, c.cursor);
    EXPECT_EQ(events.Count("sfx list"), c.lists);
    EXPECT_EQ(ScreenMode, c.screen.mode);
    // Input is global too; a key or pointer left over here would act in the next case.
    ClearKeys();
    ClearMouse();
  }
}

struct ClickCase {
  const char* what;
  Screen screen;
  int cursor;
  int x, y;  // pointer (window pixels)
  int key;   // tapped instead of a click when not 0
  int inputMode;
  const char* mode;   // ScreenMode after the frame
  // An empty string makes the test check the mode events instead of a sound.
  const char* sound;  // reported, or ""
};

// Checks the mode reached and its trace in the log. The click cases reuse the row middles, such as
// y 446 for title row 2, while key cases park the pointer at (5, 5) so that only the selected row
// can explain the result.
TEST_F(MenuTest, RowsActOnClickEnterAndSpace) {
  const ClickCase cases[] = {
      {"title click on cups", kTitle, 2, 530, 446, 0, 1, "cups", "sfx select"},
      {"title Enter on options", kTitle, 3, 5, 5, VK_RETURN, 3, "options", "sfx select"},
      {"title Space on cups", kTitle, 2, 5, 5, VK_SPACE, 3, "cups", "sfx select"},
      {"title click outside every row", kTitle, 2, 100, 700, 0, 1, "title", ""},
      // In keyboard mode the click tests the selected row only.
      {"title click on another row", kTitle, 2, 530, 478, 0, 3, "title", ""},
      {"title click on the greeting", kTitle, 3, 800, 100, 0, 1, "preplayers", ""},
      {"pause click on continue", kPause, 1, 510, 420, 0, 1, "game", "sfx select"},
      {"pause Enter on restart", kPause, 2, 5, 5, VK_RETURN, 3, "game", "sfx fall"},
      {"pause Space on exit", kPause, 3, 5, 5, VK_SPACE, 3, "pretitle", "sfx select"},
      {"pause click beside the rows", kPause, 1, 100, 100, 0, 1, "main", ""},
      // Strictly inside: the row's top edge is not part of it.
      {"pause click on an edge", kPause, 1, 510, 405, 0, 3, "main", ""},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetScreenMode(c.screen.mode);
    MenuCursor = c.cursor;
    InputMode = c.inputMode;
    InjectMouseMove(c.x, c.y);
    if (c.key)
      Tap(c.key);
    else
      Click(1);
    for (int& t : SfxTime) t = 0;
    events.clear();
    c.screen.handler();
    EXPECT_EQ(ScreenMode, c.mode);
    // A silent case still has to prove what happened: the greeting must log "mode preplayers"
    // once, while a click that hits nothing must log no mode event, which also catches a screen
    // that enters its own mode again.
    if (*c.sound) {
      EXPECT_EQ(events.Count(c.sound), 1);
    } else {
      // One side is made a std::string so that the texts are compared and not the pointers.
      bool stays = std::string(c.mode) == c.screen.mode;
      EXPECT_EQ(events.Count("mode " + std::string(c.mode)), stays ? 0 : 1);
    }
    ClearKeys();
    ClearMouse();
  }
}

// Asks the exit question twice in one test. No must leave the cursor, QuitGame and the disk as
// they were; Yes must save and set QuitGame while the mode is still "title".
TEST_F(MenuTest, TitleExitAnsweredNoLeavesTheTitleAndYesEndsAfterThePass) {
  TempFolder user;
  // Set before the save folder is made, so that the files written on Yes land in the temporary
  // folder.
  DataPath = user.Path() + "/";
  EnsureSaveFolder();
  Loaded = 1;
  SetScreenMode("title");
  MenuCursor = 4;
  InputMode = 3;
  Tap(VK_RETURN);
  // Queued before the handler runs, because TitleScreen returns only with the question answered.
  AfterFrames({[] { Tap('N'); }});
  TitleScreen();
  EXPECT_EQ(ScreenMode, "title");
  EXPECT_EQ(MenuCursor, 4);
  EXPECT_EQ(QuitGame, 0);
  EXPECT_EQ(user.Read("options.dat"), "<missing>");

  // No left the cursor on row 4, so Enter alone asks again.
  Tap(VK_RETURN);
  AfterFrames({[] { Tap('Y'); }});
  TitleScreen();
  EXPECT_EQ(QuitGame, 1);
  EXPECT_EQ(ScreenMode, "title");
  // Saved: the high scores and the options are on disk.
  EXPECT_EQ(user.Read("options.dat").size(), 56u);
  EXPECT_NE(user.Read("save/HiScore.dat"), "<missing>");
}

// ---------------------------------------------------------------------------
// The profile list
// ---------------------------------------------------------------------------

class ProfilesTest : public FrontendTest {
 protected:
  // The order matters: DataPath must point at the temporary folder and the four files of slot 2
  // must exist before "preplayers" reads the names.
  void SetUp() override {
    FrontendTest::SetUp();
    DataPath = user.Path() + "/";
    Loaded = 1;
    SaveCopy copy;
    copy.PlayerName = "Ann";
    std::vector<uint8_t> bytes = EncodeSaveCopy(copy);
    for (int k = 0; k <= 3; ++k)
      user.Write("save/save 2/save " + std::to_string(k), std::string(bytes.begin(), bytes.end()));
    SetScreenMode("preplayers");  // reads the names
    SaveSlot = 2;
    SetScreenMode("players");
    InputMode = 3;
  }
  // PathKind gives 2 for a folder, which is what a used slot is on disk.
  bool SlotTwoOnDisk() const { return PathKind(user / "save/save 2") == 2; }
  TempFolder user;
};

struct DeleteCase {
  const char* what;
  int slot;      // MenuCursor
  int shiftKey;  // held, 0 none
  int key;       // tapped instead of a click when not 0
  // With 0, a frame passing inside the handler counts as a failure.
  int answer;    // key answering a question, 0 when none may come
  bool deleted;  // slot 2 gone from disk and from the list
  const char* mode;
};

TEST_F(ProfilesTest, DeletingNeedsRightShiftAClickAUsedSlotAndYes) {
  const DeleteCase cases[] = {
      {"right Shift, click, yes", 2, VK_RSHIFT, 0, 'Y', true, "players"},
      {"right Shift, click, no", 2, VK_RSHIFT, 0, 'N', false, "players"},
      {"right Shift with Enter does nothing", 2, VK_RSHIFT, VK_RETURN, 0, false, "players"},
      {"right Shift with Space does nothing", 2, VK_RSHIFT, VK_SPACE, 0, false, "players"},
      {"right Shift, click on a free slot", 3, VK_RSHIFT, 0, 0, false, "players"},
      {"left Shift, click chooses the slot", 2, VK_LSHIFT, 0, 0, false, "pretitle"},
      {"a plain click chooses the slot", 2, 0, 0, 0, false, "pretitle"},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already run SetUp once, so tearing down first keeps the calls paired, and
    // its own final TearDown matches the last SetUp here. The temporary folder outlives this;
    // SetUp brings a deleted slot back by writing its files again.
    TearDown();
    SetUp();
    events.clear();
    MenuCursor = c.slot;
    if (c.shiftKey) InjectKey(c.shiftKey, true);
    if (c.key)
      Tap(c.key);
    else
      Click(1);
    const int answer = c.answer;
    // Runs only if a frame passes inside PlayersScreen, that is, if a question is open. An
    // unexpected question is reported and then closed with N, so that the handler can return.
    AfterFrames({[answer] {
      if (answer == 0) ADD_FAILURE() << "a question was asked";
      Tap(answer ? answer : 'N');
    }});
    PlayersScreen();
    EXPECT_EQ(events.Count("sfx win 2"), c.answer ? 1 : 0);  // the question opened
    EXPECT_EQ(ScreenMode, c.mode);
    EXPECT_EQ(SlotTwoOnDisk(), !c.deleted);
    // The name list in memory must follow the disk within the same call.
    EXPECT_EQ(ProfileNames[2], c.deleted ? "" : "Ann");
    if (std::string(c.mode) == "pretitle") {
      EXPECT_EQ(SaveSlot, 2);
      EXPECT_EQ(PlayerName, "Ann");
    }
    // The Shift key was pressed without a release, so it would still be held in the next case.
    if (c.shiftKey) InjectKey(c.shiftKey, false);
  }
}

TEST_F(ProfilesTest, ListCannotBeLeftWithEscOrTheRightButton) {
  Tap(VK_ESCAPE);
  Click(2);
  PlayersScreen();
  EXPECT_EQ(ScreenMode, "players");
}

// Slot 5 has no files, so Enter opens the name question instead of loading. The whole dialogue
// runs inside one PlayersScreen call, and the new slot must have its folder when that call
// returns.
TEST_F(ProfilesTest, ChoosingAFreeSlotAsksTheNameAndMakesTheProfile) {
  MenuCursor = 5;
  Tap(VK_RETURN);
  // The letters go in at the first step and Enter at the fourth; the empty steps let frames pass
  // between them.
  AfterFrames({[] {
                 for (char ch : std::string("Bo")) InjectTypedChar(ch);
               },
               [] {}, [] {}, [] { Tap(VK_RETURN); }});
  PlayersScreen();
  EXPECT_EQ(ScreenMode, "pretitle");
  EXPECT_EQ(SaveSlot, 5);
  EXPECT_EQ(PlayerName, "Bo");
  EXPECT_EQ(PathKind(user / "save/save 5"), 2);
}

}  // namespace
