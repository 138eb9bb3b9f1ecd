// Window close and focus, the held-input tests that the pages, the logo show
// and the talk bubble poll, and the two drawing helpers every menu shares.
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/options.h"
#include "frontend/dialogs.h"
#include "frontend/frontend.h"
#include "frontend/frontend_state.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"

namespace {

// A confirmed close ends the program here, however deep in dialogs it came:
// nothing that called us resumes.
[[noreturn]] void QuitAfterClose() {
  SaveGame();
  SaveOptions();
  ShutdownGame();
  ExitProgram(0);
}

// The first confirming input held: Enter, Space, Esc, then the three mouse
// buttons, then (for the game keys) the four bound keys.
bool ConfirmingInputHeld(bool withGameKeys) {
  for (int vk : {VK_RETURN, VK_SPACE, VK_ESCAPE})
    if (IsKeyDown(vk)) return true;
  for (int button = 1; button <= 3; ++button)
    if (IsMouseDown(button)) return true;
  if (withGameKeys) {
    for (int vk : {KeyLeft, KeyRight, KeyUse, KeyJump})
      if (IsKeyDown(vk)) return true;
  }
  return false;
}

int WaitForConfirmingInput(bool withGameKeys) {
  if (ConfirmingInputHeld(withGameKeys)) {
    // The input that confirmed reaches nobody else.
    ClearKeys();
    ClearMouse();
    return 1;
  }
  HandleAppEvents();
  return 0;
}

}  // namespace

int HandleAppEvents() {
  // A logout, a shutdown or a kill asks nobody: it quits as a confirmed
  // close does, saving on the way.
  if (QuitSignalled()) QuitAfterClose();
  if (CloseRequested()) {
    // Once the window went inactive nobody may be there to answer.
    if (MusicPausedBySuspend == 1) QuitAfterClose();
    if (FullScreenOption == 0) {
      if (AskConfirm("Exit from the Game?", 0) == 1) QuitAfterClose();
    } else if (AskYesNo("EXIT GAME?") == 1) {
      QuitAfterClose();
    }
  }
  int result = 1;
  if (IsAppSuspended()) {
    result = 0;
    if (WorldMapMode == 0 && ScreenMode == MODE_GAME) SetScreenMode(MODE_MAIN);
  }
  if (result == 0 && MusicPausedBySuspend == 0) {
    MusicPausedBySuspend = 1;
    if (MusicChannel) ChannelPause(MusicChannel);
  }
  return result;
}

int ConfirmKeyDown() { return WaitForConfirmingInput(false); }

int AnyGameKeyDown() { return WaitForConfirmingInput(true); }

void SetMenuRowColor(int row, int cursor, int r, int g, int b) {
  if (row == cursor)
    SetColorRGB(255, 0, 0);
  else
    SetColorRGB(r, g, b);
}

void DrawGameCursor() {
  if (InputMode != 1 || CustomCursorOption == 0) return;
  SetColorRGB(255, 255, 255);
  // Pulses between 0.875 and 1.125 every 720 ms, whatever the resolution.
  double s = 1 + CosDeg(180 + TimeMs() * 0.5) * 0.125;
  SetDrawScale(s, s);
  DrawImageCell(CursorImage, MousePosX(), MousePosY(), 0);
  SetDrawScale(1, 1);
}

int MenuSpacing(double spacing) { return Int(spacing * ScreenScale); }

int PointerInMenuRect(int x, int y, int w, int h) {
  const double s = ScreenScale;
  return PointInRect(MousePosX(), MousePosY(), Int(x * s), Int(y * s), Int(w * s), Int(h * s));
}
