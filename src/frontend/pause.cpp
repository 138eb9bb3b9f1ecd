// The pause menu over the dimmed level: continue, restart, back to the
// title. The frame loop draws the level first and treats Esc as continue.
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

constexpr int kPauseRows = 3;

struct PauseRow {
  int line;
  const char* set;
  int y;
  int spacing;
};
// Entry 0 is a filler so that the 1-based MenuCursor can index the table directly.
constexpr PauseRow kPauseRowLayout[kPauseRows + 1] = {
    {0, "", 0, 0}, {1, "menu", 420, 23}, {2, "menu", 456, 21}, {6, "title", 492, 18}};

// Strictly inside, as the pause menu tests its rows.
int PointerOnPauseRow(int i) {
  // Each band is 30 units high and centred on its row's text: row 1 spans 405 to 435 around y 420,
  // row 3 spans 477 to 507 around 492. Moving a row in kPauseRowLayout means moving its band here
  // too.
  const double s = ScreenScale;
  return MouseInRect(Int(420 * s), Int((369 + 36 * i) * s), Int(600 * s), Int((399 + 36 * i) * s));
}

void ActOnPauseRow(int row) {
  switch (row) {
    case 1:
      SetScreenMode(MODE_GAME);
      PlaySfx("select", 0);
      break;
    case 2:
      SetScreenMode(MODE_GAME);
      PlaySfx("fall", 0);
      LoadLevel(Level);
      break;
    case 3:
      SaveGame();
      SetScreenMode(MODE_PRETITLE);
      PlaySfx("select", 0);
      break;
    default:
      break;
  }
}

}  // namespace

void PauseMenuScreen() {
  const double s = ScreenScale;
  const int before = MenuCursor;
  SetColorRGB(255, 255, 255);
  SetDrawScale(s, s);
  DrawImageCell(LogoImage, 506 * s, 400 * s, 0);

  MoveMenuCursor(kPauseRows, PointerOnPauseRow);

  for (int i = 1; i <= kPauseRows; ++i) {
    const PauseRow& row = kPauseRowLayout[i];
    if (i == MenuCursor)
      SetColorRGB(255, 0, 175);
    else
      SetColorRGB(255, 255, 55);
    DrawBitmapText(row.line, row.set, 512 * s, row.y * s, MenuSpacing(row.spacing), 0);
  }

  // The cursor stays on its row after the pointer has left it, so a click is tested against that
  // row again; Space and Enter need no pointer.
  const bool click = MousePressCount(1) > 0 && PointerOnPauseRow(MenuCursor);
  // Both keys are read before the test, because a short-circuit inside it would leave one of them
  // unread.
  const int space = KeyPressCount(VK_SPACE);
  const int enter = KeyPressCount(VK_RETURN);
  if (click || space > 0 || enter > 0) ActOnPauseRow(MenuCursor);

  // MoveMenuCursor is silent, so comparing with the row at entry gives one sound per change, by
  // pointer or by key.
  if (MenuCursor != before) PlaySfx("list", 0);
  SetColorRGB(255, 255, 255);
  DrawGameCursor();
  SetDrawScale(1, 1);
}
