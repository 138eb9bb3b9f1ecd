// The profile list: ten slots sliding in, then choosing, creating and (with
// right Shift) deleting a profile. The list has no way back: only choosing a
// slot leaves it.
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "frontend/dialogs.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

constexpr int kSlots = 10;

// Slots 1, 5 and 9 come from 720 + 4F, slots 3 and 7 from 720 - 2F, the even
// ones from 720 + F.
void DrawSlotList(int f) {
  const double s = ScreenScale;
  for (int i = 1; i <= kSlots; ++i) {
    SetMenuRowColor(i, MenuCursor, 0, 75, 255);
    double x = 720 + f + 3 * f * SinDeg(90 * i);
    double y = 210 + 32 * i;
    const std::string& name = At(ProfileNames, i);
    if (name.empty())
      DrawImageCell(NewSlotImage, x * s, y * s, 0);
    else
      DrawBitmapText(0, name, x * s, y * s, MenuSpacing(20), 0);
  }
}

// The small line at the bottom; it slides in from below during the fade.
void DrawBottomLine(int f) {
  const double s = ScreenScale;
  SetDrawScale(0.5 * s, 0.5 * s);
  SetColorRGB(0, 0, 0);
  DrawBitmapText(2, "player", 512 * s, 750 * s + 2 * f, MenuSpacing(10), 0);
}

// Only a slot folder of the current per-user folder is ever removed.
void DeleteProfile(int slot) {
  if (slot < 1 || slot > kSlots) return;
  std::string folder = SlotFolder(slot);
  if (!folder.empty()) DeleteDirectory(folder);
  SetAt(ProfileNames, slot, std::string());
}

}  // namespace

void PrePlayersScreen() {
  const double s = ScreenScale;
  const int f = ScreenFade;
  const int grey = 255 - f;
  SetDrawScale(s, s);
  SetColorRGB(grey, grey, grey);
  DrawImageCell(MagicImage, 512 * s, 384 * s, 0);
  SetColorRGB(255, 0, 0);
  DrawBitmapText(1, "player", 720 * s, 185 * s, MenuSpacing(20 - 2 * f), 1);
  DrawSlotList(f);
  DrawHiScores();
  DrawBottomLine(f);
}

void PlayersScreen() {
  const double s = ScreenScale;
  const int before = MenuCursor;
  SetDrawScale(s, s);
  SetColorRGB(255, 255, 255);
  DrawImageCell(MagicImage, 512 * s, 384 * s, 0);
  SetColorRGB(255, 0, 0);
  DrawBitmapText(1, "player", 720 * s, 185 * s, MenuSpacing(20), 1);
  SetDrawScale(s, s);
  DrawSlotList(0);
  DrawHiScores();
  DrawBottomLine(0);

  if (InputMode == 1) {
    for (int i = 1; i <= kSlots; ++i) {
      if (PointerInMenuRect(620, 195 + 32 * i, 300, 32)) {
        MenuCursor = i;
        break;
      }
    }
    if (MenuCursor != before) PlaySfx("list", 0);
  }
  StepMenuCursor(kSlots, true);

  // A click anywhere activates the slot under the cursor, the one last
  // hovered.
  const bool byClick = MousePressCount(1) > 0;
  const int space = KeyPressCount(VK_SPACE);
  const int enter = KeyPressCount(VK_RETURN);
  if (byClick || space > 0 || enter > 0) {
    PlaySfx("select", 0);
    if (!IsKeyDown(VK_RSHIFT)) {
      SelectSlot(MenuCursor);
      PlaySfx("select", 0);
      SetScreenMode(MODE_PRETITLE);
    } else if (byClick && !At(ProfileNames, MenuCursor).empty()) {
      // Right Shift with Enter or Space never deletes.
      if (AskYesNo("Delete ?") == 1) DeleteProfile(MenuCursor);
    }
  }

  SetColorRGB(255, 255, 255);
  DrawGameCursor();
}
