// The title menu and its fade-in: play, cups, options and exit, and a click
// on the greeting that opens the profile list.
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/options.h"
#include "core/runner.h"
#include "core/sound.h"
#include "frontend/dialogs.h"
#include "frontend/frontend.h"
#include "frontend/frontend_state.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/text.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

constexpr int kTitleRows = 4;

struct TitleRow {
  int y;
  double scale;
  int spacing;
};
// Rows 1..4 ([0] unused): the first row is the big one.
constexpr TitleRow kTitleRowLayout[kTitleRows + 1] = {
    {0, 0, 0}, {416, 1.2, 22}, {453, 0.95, 19}, {485, 0.95, 19}, {517, 0.95, 19}};

// The hover and click rectangle of title row i.
int PointerOnTitleRow(int i) { return PointerInMenuRect(420, 367 + 32 * i, 220, 30); }

// Acts on a 1-based row, for both clicks and keys. Exit is the one row that asks first, and any
// answer but 1 leaves the title running with nothing saved.
void ActOnTitleRow(int row) {
  switch (row) {
    case 1:
      StartPlayFromTitle();
      break;
    case 2:
      PlaySfx("select", 0);
      SetScreenMode(MODE_CUPS);
      break;
    case 3:
      SetScreenMode(MODE_OPTIONS);
      PlaySfx("select", 0);
      break;
    case 4:
      if (AskYesNo("EXIT GAME?") == 1) {
        SaveGame();
        SaveOptions();
        QuitGame = 1;  // the frame loop ends after this pass
      }
      break;
    default:
      break;
  }
}

}  // namespace

// Steps off one end come back at the other: with 4 rows, 0 gives 4 and 5 gives 1. It is no modulo,
// so 7 gives 1 as well.
int WrapMenuCursor(int cursor, int rows) {
  if (cursor < 1) return rows;
  if (cursor > rows) return 1;
  return cursor;
}

// Lets the pointer choose the row while InputMode is 1, and falls back to the arrow keys when it
// is on none. The callback gets rows 1 to `rows`; if rectangles overlapped, the highest row would
// win, as the loop does not stop at a hit. No sound is played here: callers compare MenuCursor
// before and after.
void MoveMenuCursor(int rows, int (*pointerOnRow)(int row)) {
  bool hovering = false;
  if (InputMode == 1) {
    for (int i = 1; i <= rows; ++i) {
      if (pointerOnRow(i)) {
        MenuCursor = i;
        hovering = true;
      }
    }
  }
  if (!hovering) {
    StepMenuCursor(rows, false);
  } else {
    // Read and dropped: a press made while hovering is not kept for later.
    KeyPressCount(VK_UP);
    KeyPressCount(VK_DOWN);
  }
}

// Moves at most one row per key and call, however many presses were counted. Wrapping waits until
// both keys are handled, so Up and Down together cancel out even on row 1. Pass sound as false
// when the caller plays its own on a change.
void StepMenuCursor(int rows, bool sound) {
  if (KeyPressCount(VK_UP) > 0) {
    MenuCursor -= 1;
    if (sound) PlaySfx("list", 0);
  }
  if (KeyPressCount(VK_DOWN) > 0) {
    MenuCursor += 1;
    if (sound) PlaySfx("list", 0);
  }
  MenuCursor = WrapMenuCursor(MenuCursor, rows);
}

void PreTitleScreen() {
  const double s = ScreenScale;
  const int f = ScreenFade;
  const int grey = 255 - f;
  SetDrawScale(s, s);
  SetColorRGB(grey, grey, grey);
  DrawImageCell(MenuBackImage, 512 * s, 384 * s, 0);
  DrawImageCell(LogoImage, 506 * s, (390 - 2 * f) * s, 0);
  // Row 2 stays in place; the others swirl in around it.
  for (int i = 1; i <= kTitleRows; ++i) {
    // The offset shrinks with f and is gone at 0. For row 1 at f = 60 the angle is 30 degrees,
    // which puts it near x 460, y 446 instead of 512, 416.
    double x = 512 + CosDeg(f * 0.5) * f * (i - 2);
    double y = 384 + 32 * i - SinDeg(f * 0.5) * f * (i - 2);
    DrawBitmapText(i + 2, "title", x * s, y * s, MenuSpacing(20 - f * 0.5), 0);
  }
  DrawGameCursor();
}

void TitleScreen() {
  const double s = ScreenScale;
  const int before = MenuCursor;
  SetDrawScale(s, s);
  SetColorRGB(255, 255, 255);
  DrawImageCell(MenuBackImage, 512 * s, 384 * s, 0);
  SetDrawAlpha(0.5);
  DrawImageCell(TalkImage, 800 * s, 100 * s, 0);
  SetDrawAlpha(1);

  SetColorRGB(255, 0, 0);
  SetDrawScale(0.9 * s, 0.9 * s);
  DrawBitmapText(0, GetText(1, "title") + PlayerName, 795 * s, 80 * s, MenuSpacing(16), 1);
  SetDrawScale(0.75 * s, 0.75 * s);
  SetColorRGB(0, 255, 0);
  DrawBitmapText(2, "title", 795 * s, 120 * s, MenuSpacing(13), 0);

  SetDrawScale(s, s);
  SetColorRGB(255, 255, 255);
  DrawImageCell(LogoImage, 506 * s, 395 * s, 0);

  MoveMenuCursor(kTitleRows, PointerOnTitleRow);

  // This panel sits behind the first row, so it has to be drawn before the text loop.
  SetDrawAlpha(0.5);
  SetDrawScale(0.64 * s, 0.37 * s);
  DrawImageCell(TalkImage, 521 * s, 415 * s, 0);
  SetDrawAlpha(1);

  for (int i = 1; i <= kTitleRows; ++i) {
    const TitleRow& row = kTitleRowLayout[i];
    int style = 0;
    // Selection is tested first, so a selected row 1 loses its green for the highlight colour.
    if (i == MenuCursor) {
      SetColorRGB(255, 0, 175);
      style = 1;
    } else if (i == 1) {
      SetColorRGB(0, 255, 0);
    } else {
      SetColorRGB(255, 255, 55);
    }
    SetDrawScale(row.scale * s, row.scale * s);
    DrawBitmapText(i + 2, "title", 512 * s, row.y * s, MenuSpacing(row.spacing), style);
  }
  SetDrawScale(s, s);

  // One click does one thing at most: the greeting's rectangle ends at y 150, while the first
  // row's starts at 399.
  if (MousePressCount(1) > 0) {
    if (PointerOnTitleRow(MenuCursor)) ActOnTitleRow(MenuCursor);
    // The greeting opens the profile list whatever row is selected.
    if (PointerInMenuRect(600, 45, 375, 105)) SetScreenMode(MODE_PREPLAYERS);
  }
  if (MenuCursor != before) PlaySfx("list", 0);
  const int space = KeyPressCount(VK_SPACE);
  const int enter = KeyPressCount(VK_RETURN);
  if (space > 0 || enter > 0) ActOnTitleRow(MenuCursor);

  SetColorRGB(255, 255, 255);
  DrawGameCursor();
}
