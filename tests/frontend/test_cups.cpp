// The cups screen and the magic room: choosing a cup by pointer, the two
// buttons by keys and pointer, a won cup's skill lines worded from "pro", the
// high-score and statistics rows with their dots, and the play-time counter.
#include <gtest/gtest.h>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/records.h"
#include "frontend/frontend.h"
#include "frontend/frontend_fixture.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"
#include "support/gfx_fixtures.h"
#include "support/temp_folder.h"
#include "world/world_state.h"

namespace {

class CupsTest : public FrontendTest {
 protected:
  // The base runs first because it resets the startup state; the pictures and texts are then put
  // on top of that.
  void SetUp() override {
    FrontendTest::SetUp();
    SensorImage = BoxImage(2, 2);
    BigBoxImage = BoxImage(100, 100);
    auto pro = std::make_shared<TXType>();
    pro->name = "pro";
    // Entry 0 only fills the place, so that the index here equals the index in mass, which is
    // filled from 1.
    const char* lines[] = {"",           "SKILLS:",      "DOUBLE JUMP", "OXYGEN",    "% SHIELD",
                           "KUNG-FU",    "NOT WON YET",  "FIND IT",     "EAGLE EYE", "RUN SPEED",
                           "JUMP POWER", "WALL BREAKER", "NINJA DASH",  "SAFE FALLS"};
    for (int i = 1; i <= 13; ++i) pro->mass[i] = lines[i];
    TextSections.Append(pro);
  }
  void TearDown() override {
    TextSections.Clear();
    FrontendTest::TearDown();
  }
  // Called after a case has set its mode and input, so that only sounds from the call under test
  // are counted.
  void Fresh() {
    for (int& t : SfxTime) t = 0;  // no cooldown left from the case before
    events.clear();
  }
  // The centre of cup n on the 1024x768 canvas.
  static int CupX(int n) { return 575 + 70 * ((n - 1) % 5); }
  // The grid has five columns, 70 apart, and rows 64 apart, with n counted from 1. Cup 7 gives (6
  // % 5, 6 / 5) = (1, 1), so its centre is (645, 314); cup 25 lies at (855, 506).
  static int CupY(int n) { return 250 + 64 * ((n - 1) / 5); }
};

struct PickCase {
  const char* what;
  float scale;
  int selected;  // ScreenFade before
  int dx, dy;    // pointer offset from the centre of cup 7 (canvas pixels)
  bool held;
  int after;
  int touches;
};

// Columns are 70 apart, so 35 to the right of cup 7 is the midpoint, which neither neighbour
// takes, while 34 still counts. Rows are closer: 30 below cup 7 is 34 above the centre of cup 12,
// which is selected.
TEST_F(CupsTest, AHeldButtonOverACupSelectsItWithATouch) {
  const PickCase cases[] = {
      {"held on the cup", 1, 0, 0, 0, true, 7, 1},
      {"not held", 1, 0, 0, 0, false, 0, 0},
      {"already selected", 1, 7, 0, 0, true, 7, 0},
      {"replaces another cup", 1, 3, 0, 0, true, 7, 1},
      {"right edge included", 1, 0, 34, 0, true, 7, 1},
      // The gap between two cups belongs to neither.
      {"between two cups", 1, 0, 35, 0, true, 0, 0},
      {"no gap to the cup below", 1, 0, 0, 30, true, 12, 1},
      {"at 640x480", 0.625f, 0, 10, 10, true, 7, 1},
      {"a selection out of range is clamped", 1, 99, 500, 500, false, 25, 0},
      {"and one below 0", 1, -4, 500, 500, false, 0, 0},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenScale = c.scale;
    InputMode = 1;
    // The offset is added after scaling, so it counts window pixels. At 0.625 the centre of cup 7
    // becomes (403, 196) and the pointer goes to (413, 206).
    InjectMouseMove(Int(CupX(7) * c.scale) + c.dx, Int(CupY(7) * c.scale) + c.dy);
    SetScreenMode("cups");    // flushes the input
    ScreenFade = c.selected;  // kept across visits
    // The button goes down only after the mode change, whose flush would otherwise drop it.
    InjectMouseButton(1, c.held);
    Fresh();
    CupsScreen();
    EXPECT_EQ(ScreenFade, c.after);
    EXPECT_EQ(events.Count("sfx touch"), c.touches);
    EXPECT_EQ(ScreenMode, "cups");
    ClearMouse();
  }
}

TEST_F(CupsTest, ASweepingHeldButtonSelectsEachCupInTurn) {
  SetScreenMode("cups");
  InputMode = 1;
  InjectMouseButton(1, true);
  // The button is pressed once and stays down while the pointer moves. Cup 13 comes twice and is
  // silent the second time, so five steps give four touches.
  for (int n : {11, 12, 13, 13, 8}) {
    InjectMouseMove(CupX(n), CupY(n));
    AdvanceVirtualClock(500);
    CupsScreen();
    EXPECT_EQ(ScreenFade, n);
  }
  EXPECT_EQ(events.Count("sfx touch"), 4);
}

// The key in held stays down during the call, while press is a full tap or click made before it.
// This covers both ways of reading input: the state of a key and a finished press.
struct ButtonCase {
  const char* what;
  int cursor;
  int inputMode;
  int x, y;   // pointer, canvas pixels
  int held;   // key held, 0 none
  int press;  // 1 left click, else a key tapped, 0 nothing
  int after;  // MenuCursor
  const char* mode;
  int lists, selects;
};

// MenuCursor 0 is the back button and 1 the magic room; InputMode 3 is keyboard mode and 1 follows
// the pointer. A list sound marks a change of cursor, so Right on the right button is silent, and
// a click on the unselected button gives both list and select. Esc leaves the cursor as it was.
TEST_F(CupsTest, TheTwoButtonsFollowKeysAndPointerAndAct) {
  const ButtonCase cases[] = {
      {"Right held moves to the magic room", 0, 3, 5, 5, VK_RIGHT, 0, 1, "cups", 1, 0},
      {"Left held moves back", 1, 3, 5, 5, VK_LEFT, 0, 0, "cups", 1, 0},
      {"Right on the right button stays", 1, 3, 5, 5, VK_RIGHT, 0, 1, "cups", 0, 0},
      {"hovering the magic room button", 0, 1, 750, 670, 0, 0, 1, "cups", 1, 0},
      {"hovering inside the inset square", 1, 1, 505 + 40, 670 - 40, 0, 0, 0, "cups", 1, 0},
      {"just outside the square", 1, 1, 505 + 46, 670, 0, 0, 1, "cups", 0, 0},
      {"hovering ignored in keyboard mode", 0, 3, 750, 670, 0, 0, 0, "cups", 0, 0},
      {"Enter on back", 0, 3, 5, 5, 0, VK_RETURN, 0, "pretitle", 0, 1},
      // The magic room starts with its own cursor at 0.
      {"Enter on the magic room", 1, 3, 5, 5, 0, VK_RETURN, 0, "mroom", 0, 1},
      {"click on the magic room", 0, 1, 750, 670, 0, 1, 0, "mroom", 1, 1},
      {"click on back", 1, 1, 505, 670, 0, 1, 0, "pretitle", 1, 1},
      {"click beside the buttons", 1, 1, 300, 300, 0, 1, 1, "cups", 0, 0},
      // In keyboard mode a click counts only over the selected button.
      {"keyboard-mode click off the button", 1, 3, 505, 670, 0, 1, 1, "cups", 0, 0},
      {"Esc leaves silently", 1, 3, 5, 5, 0, VK_ESCAPE, 1, "pretitle", 0, 0},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetScreenMode("cups");
    MenuCursor = c.cursor;
    ScreenFade = 0;
    InputMode = c.inputMode;
    InjectMouseMove(c.x, c.y);
    if (c.held) InjectKey(c.held, true);
    // The values 1 and 2 are free to mean mouse buttons because as virtual key codes they stand
    // for the mouse buttons too, not for keyboard keys.
    if (c.press == 1)
      Click(1);
    else if (c.press)
      Tap(c.press);
    Fresh();
    CupsScreen();
    EXPECT_EQ(MenuCursor, c.after);
    EXPECT_EQ(ScreenMode, c.mode);
    EXPECT_EQ(events.Count("sfx list"), c.lists);
    EXPECT_EQ(events.Count("sfx select"), c.selects);
    // Holds for the cases that leave the screen as well: CupsScreen by itself plays no unselect.
    EXPECT_EQ(events.Count("sfx unselect"), 0);
    ClearKeys();
    ClearMouse();
  }
}

// These exits are tested through RunFramePass, not by calling CupsScreen directly. Esc is the
// contrast: it reaches the same screen, but without the sound.
TEST_F(CupsTest, SpaceAndTheRightButtonLeaveThroughTheFrameLoopWithUnselect) {
  for (int way : {0, 1, 2}) {
    SCOPED_TRACE(way);
    SetScreenMode("cups");
    InputMode = 3;
    InjectMouseMove(5, 5);
    if (way == 0) Tap(VK_SPACE);
    if (way == 1) Click(2);
    if (way == 2) Tap(VK_ESCAPE);
    Fresh();
    RunFramePass();
    EXPECT_EQ(ScreenMode, "pretitle");
    EXPECT_EQ(events.Count("sfx unselect"), way == 2 ? 0 : 1);
    ClearKeys();
    ClearMouse();
  }
}

// Six characters are just enough to tell mich-speed from mich-jump. The match respects case, and a
// shorter line such as "d-jum" gives no text. Some skills, such as d-jump, drop the value: "d-jump
// 1" still reads DOUBLE JUMP.
TEST_F(CupsTest, SkillLinesAreWordedByTheFirstSixCharacters) {
  struct Case {
    const char* line;
    const char* text;
  };
  const Case cases[] = {
      {"d-jump", "DOUBLE JUMP"},
      {"d-jump 1", "DOUBLE JUMP"},
      {"max-oxid 1200", "1200 OXYGEN"},
      {"shield 30", "30 % SHIELD"},
      {"kung-fu 3", "3 KUNG-FU"},
      {"eye-skill", "EAGLE EYE"},
      {"mich-speed 2.5", "2.5 RUN SPEED"},
      {"mich-jump 7", "7 JUMP POWER"},
      {"chi-skill", "WALL BREAKER"},
      {"ninja 1", "NINJA DASH"},
      // The key's blank is part of it.
      {"ninja", ""},
      {"fall-master", "SAFE FALLS"},
      // A line without a blank gives itself as the value.
      {"shield", "shield % SHIELD"},
      {"d-jum", ""},
      {"Shield 30", ""},
      {"", ""},
      {"score 100", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(CupSkillText(c.line), c.text);
  }
  // The split is at the first blank, and the result ends in a blank so that the wording can follow
  // directly: "30 " and "% SHIELD" make "30 % SHIELD". Without a blank the whole text comes back,
  // which explains the "shield % SHIELD" case above.
  EXPECT_EQ(GetTextAfterSpace("a b c"), "b c ");
  EXPECT_EQ(GetTextAfterSpace("word"), "word ");
  EXPECT_EQ(GetTextAfterSpace(" lead"), "lead ");
  EXPECT_EQ(GetTextAfterSpace(""), " ");
}

// Unknown lines keep an empty row, so rows stay in step with the script's lines, and the final
// newline adds none. An empty script succeeds with no rows and a missing one returns false; both
// clear what the caller's list held.
TEST_F(CupsTest, AWonCupsScriptGivesOneRowPerLineAndAMissingOneNone) {
  TempFolder install;
  install.Write("cup/4.sss", "shield 30\nunknown line\nninja\r\nd-jump\n");
  install.Write("cup/5.sss", "");
  const std::string before = CurrentDirectory();
  // The scripts are looked up relative to the current directory. That belongs to the whole
  // process, so the old one is put back at the end for the tests that follow.
  ASSERT_TRUE(ChangeDirectory(install.Path()));
  std::vector<std::string> rows{"stale"};
  EXPECT_TRUE(CupSkillLines(4, &rows));
  EXPECT_EQ(rows, (std::vector<std::string>{"30 % SHIELD", "", "", "DOUBLE JUMP"}));
  EXPECT_TRUE(CupSkillLines(5, &rows));
  EXPECT_TRUE(rows.empty());
  rows = {"stale"};
  EXPECT_FALSE(CupSkillLines(6, &rows));
  EXPECT_TRUE(rows.empty());
  // Drawing a won cup, one not won and a missing script never fails.
  Cup[4] = 1;
  // Cup 4 is won and has a script, 5 is not won, and 6 has no script at all. Nothing is compared
  // here; the calls only have to return.
  for (int n : {4, 5, 6}) {
    ScreenFade = n;
    CupsScreen();
    DrawCupInfo(n);
  }
  DrawCupInfo(0);
  ASSERT_TRUE(ChangeDirectory(before));
}

// The dots fill what both texts leave of the width: 23 - 3 - 3 = 17 for the first case. At 10 + 13
// there is no room for a dot, and at 11 + 13 the row grows to 24, as neither text is cut.
TEST_F(CupsTest, RowsAreFilledWithDotsToTheirWidth) {
  struct Case {
    const char* left;
    const char* right;
    int width;
    const char* text;
  };
  const Case cases[] = {
      {"ABC", "100", 23, "ABC.................100"},
      {"NAME567890", "1234567890123", 23, "NAME5678901234567890123"},
      {"NAME5678901", "1234567890123", 23, "NAME56789011234567890123"},
      {"NAME56789", "1234567890123", 23, "NAME56789.1234567890123"},
      {"", "", 5, "....."},
      {"WINS", "", 19, "WINS..............."},
      {"                   ", "", 19, "                   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DottedRow(c.left, c.right, c.width), c.text);
  }
  HighScoreNames[1] = "LONG NAME OF A PLAYER";
  HighScoreValues[1] = 1000000;
  HighScoreNames[10] = "ANN";
  HighScoreValues[10] = 0;
  // The name has 21 characters and the value 7, so the row is 28 long instead of 23. Row 11, not
  // filled here, reads as an empty name with value 0.
  EXPECT_EQ(HiScoreRowText(1), "LONG NAME OF A PLAYER1000000");
  EXPECT_EQ(HiScoreRowText(10), "ANN...................0");
  EXPECT_EQ(HiScoreRowText(11), "......................0");
}

// ProfileStats[0] holds the time after which the next second may be counted, and ProfileStats[1]
// the seconds counted. The test is strict: exactly 1000 ms later nothing is added, one more
// millisecond adds 1. After a pause of 60000 ms the first call adds a single second and the next
// one none.
TEST_F(CupsTest, PlayTimeCountsAtMostOneSecondPerCall) {
  ProfileStats[0] = 0;
  ProfileStats[1] = 0;
  TickPlayTime();
  EXPECT_EQ(ProfileStats[1], 1);
  EXPECT_EQ(ProfileStats[0], TimeMs() + 1000);
  TickPlayTime();
  AdvanceVirtualClock(1000);
  TickPlayTime();  // due only after the full second
  EXPECT_EQ(ProfileStats[1], 1);
  AdvanceVirtualClock(1);
  TickPlayTime();
  EXPECT_EQ(ProfileStats[1], 2);
  // Time without calls is not counted.
  AdvanceVirtualClock(60000);
  TickPlayTime();
  TickPlayTime();
  EXPECT_EQ(ProfileStats[1], 3);
}

// Days are written without padding and the other parts with two digits: 3725 = 1 * 3600 + 2 * 60 +
// 5 gives 0:01:02:05.
TEST_F(CupsTest, PlayTimeReadsDaysHoursMinutesSeconds) {
  EXPECT_EQ(PlayTimeText(0), "0:00:00:00");
  EXPECT_EQ(PlayTimeText(59), "0:00:00:59");
  EXPECT_EQ(PlayTimeText(3725), "0:01:02:05");
  EXPECT_EQ(PlayTimeText(86400), "1:00:00:00");
  EXPECT_EQ(PlayTimeText(12 * 86400 + 23 * 3600 + 59 * 60 + 9), "12:23:59:09");
}

TEST_F(CupsTest, StatisticsValues) {
  PlayerName = "Ann";
  for (int n : {1, 7, 25}) Cup[n] = 1;
  Rating = 42;
  Score = 12345;
  Gold = 7;
  Ticket = 2;
  // The next second is due 500 ms from now, so asking for row 8 in the loop leaves the count at
  // 58. The counters from index 2 on show up in rows 9, 10 and 13 to 16.
  ProfileStats = {TimeMs() + 500, 58, 3, 4, 5, 6, 77, 8};
  const char* expected[17] = {"",  "Ann", "3/25", "42%", "12345", "7", "2",  "", "0:00:00:58",
                              "3", "4",   "",     "",    "5",     "6", "77", "8"};
  for (int row = 1; row <= 16; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(GetStatValue(row), expected[row]);
  }
  // Rows outside 1 to 16 give an empty text.
  EXPECT_EQ(GetStatValue(0), "");
  EXPECT_EQ(GetStatValue(17), "");
  // The time row ticks the counter, so the page keeps counting.
  AdvanceVirtualClock(501);
  // Reading this row changes state: 501 ms is just past the due time, so the call itself raises
  // the count from 58 to 59.
  EXPECT_EQ(GetStatValue(8), "0:00:00:59");
  EXPECT_EQ(ProfileStats[1], 59);

  auto stat = std::make_shared<TXType>();
  stat->name = "stat";
  for (int i = 1; i <= 14; ++i) stat->mass[i] = "L" + IntToText(i);
  TextSections.Append(stat);
  // Rows are 19 wide: 2 for the label, 14 dots and 3 for the name. Row 7 comes out as blanks
  // without dots, even though mass[7] holds a label.
  EXPECT_EQ(StatRowText(1), "L1..............Ann");
  EXPECT_EQ(StatRowText(2), "L2.............3/25");
  EXPECT_EQ(StatRowText(7), "                   ");  // a blank row
}

TEST_F(CupsTest, TheMagicRoomCountsTimeAndGoesBackToTheCups) {
  SetScreenMode("mroom");
  InputMode = 3;
  InjectMouseMove(5, 5);
  ProfileStats[0] = 0;
  ProfileStats[1] = 0;
  // Each step of 1001 ms passes the due time by one millisecond, so five frames count exactly five
  // seconds.
  for (int frame = 0; frame < 5; ++frame) {
    AdvanceVirtualClock(1001);
    RunFramePass();
  }
  EXPECT_EQ(ScreenMode, "mroom");
  EXPECT_EQ(ProfileStats[1], 5);

  struct Case {
    const char* what;
    int inputMode;
    int x, y;
    int press;  // 1 left click, 2 right click, else a key
    const char* mode;
    int unselects;
  };
  // Back answers a click in keyboard mode too, unlike the buttons of the cups screen, and does so
  // silently. No way out of this room plays the select sound.
  const Case cases[] = {
      {"Esc leaves silently", 3, 5, 5, VK_ESCAPE, "cups", 0},
      {"Enter leaves", 3, 5, 5, VK_RETURN, "cups", 1},
      {"Space leaves", 3, 5, 5, VK_SPACE, "cups", 1},
      {"the right button leaves", 3, 5, 5, 2, "cups", 1},
      {"a click on back", 1, 505, 670, 1, "cups", 0},
      {"back hovered in keyboard mode", 3, 505, 670, 1, "cups", 0},
      {"a click elsewhere", 1, 300, 300, 1, "mroom", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetScreenMode("mroom");
    InputMode = c.inputMode;
    // The remembered point is set to where the pointer will be, so the frame pass sees no mouse
    // movement that could change the input mode of the case.
    LastMouseX = c.x;
    LastMouseY = c.y;
    InjectMouseMove(c.x, c.y);
    if (c.press == 1 || c.press == 2)
      Click(c.press);
    else
      Tap(c.press);
    Fresh();
    RunFramePass();
    EXPECT_EQ(ScreenMode, c.mode);
    EXPECT_EQ(events.Count("sfx unselect"), c.unselects);
    EXPECT_EQ(events.Count("sfx select"), 0);
    ClearKeys();
    ClearMouse();
  }
}

// Both screens are called directly, one call per step. The return puts the cursor back on 0 but
// leaves ScreenFade alone, and the last CupsScreen call shows that drawing the screen again keeps
// cup 9 as well.
TEST_F(CupsTest, TheSelectedCupSurvivesAVisitOfTheMagicRoom) {
  SetScreenMode("cups");
  ScreenFade = 9;
  MenuCursor = 1;
  InputMode = 3;
  Tap(VK_RETURN);
  CupsScreen();
  ASSERT_EQ(ScreenMode, "mroom");
  Tap(VK_ESCAPE);
  MagicRoomScreen();
  ASSERT_EQ(ScreenMode, "cups");
  EXPECT_EQ(MenuCursor, 0);
  CupsScreen();
  EXPECT_EQ(ScreenFade, 9);
}

}  // namespace
