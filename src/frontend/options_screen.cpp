// The options screen: music volume with the hero on the slider, sound, full
// screen, resolution, the game's own cursor, the key and mouse bindings, the
// way to the profile list, the defaults and the way back to the title. Every
// change takes effect at once; the file is written when the screen is left
// for the title (here by the back row, in the frame loop by Esc and the right
// button).
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/options.h"
#include "core/records.h"
#include "core/sound.h"
#include "frontend/dialogs.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

namespace {

constexpr int kOptionRows = 14;
constexpr int kBackRow = 8;
constexpr int kFirstKeyRow = 9;
constexpr int kFirstButtonRow = 13;

struct OptionRow {
  int line;            // of the "options" set (the back row reads "title")
  int x, y;            // label
  int hx, hy, hw, hh;  // hover rectangle; the back row has a box test instead
};
// Rows 1..14 ([0] unused), in the order Up and Down walk them.
constexpr OptionRow kOptionRowLayout[kOptionRows + 1] = {
    {0, 0, 0, 0, 0, 0, 0},
    {2, 615, 250, 560, 225, 290, 40},
    {3, 614, 300, 560, 290, 290, 30},
    {4, 655, 350, 560, 340, 290, 30},
    {5, 631, 400, 560, 390, 290, 30},
    {6, 670, 450, 560, 430, 290, 30},
    {7, 710, 500, 560, 485, 290, 30},
    {8, 710, 550, 560, 535, 290, 35},
    {6, 505, 670, 0, 0, 0, 0},
    {10, 178, 225, 240, 215, 75, 20},
    {11, 185, 250, 240, 240, 75, 20},
    {12, 178, 275, 240, 265, 75, 20},
    {13, 170, 300, 240, 290, 75, 20},
    {15, 178, 385, 240, 375, 75, 20},
    {16, 170, 410, 240, 400, 75, 20},
};

// The binding a key or button row edits.
int* RowBinding(int row) {
  switch (row) {
    case 9:
      return &KeyLeft;
    case 10:
      return &KeyRight;
    case 11:
      return &KeyJump;
    case 12:
      return &KeyUse;
    case 13:
      return &MouseJumpButton;
    case 14:
      return &MouseUseButton;
    default:
      return nullptr;
  }
}

int PointerOnOptionRow(int row) {
  if (row == kBackRow) {
    const double s = ScreenScale;
    return BoxesOverlap(SensorImage, MousePosX(), MousePosY(), BigBoxImage, Int(505 * s),
                        Int(670 * s), 8);
  }
  const OptionRow& r = kOptionRowLayout[row];
  return PointerInMenuRect(r.hx, r.hy, r.hw, r.hh);
}

void DrawRowLabel(int row, int r, int g, int b, int spacing) {
  const double s = ScreenScale;
  const OptionRow& l = kOptionRowLayout[row];
  SetMenuRowColor(row, MenuCursor, r, g, b);
  DrawBitmapText(l.line, row == kBackRow ? "title" : "options", l.x * s, l.y * s,
                 MenuSpacing(spacing), 0);
}

void DrawSwitch(int y, bool on) {
  const double s = ScreenScale;
  DrawImageCell(ButtImage, 830 * s, y * s, 0);
  if (on) DrawImageCell(VImage, 830 * s, (y - 5) * s, 0);
}

// The little hero walks on the bar at the volume's place.
void DrawSliderHero() {
  const double s = ScreenScale;
  SetDrawScale(0.7 * s, 0.7 * s);
  SetColorRGB(255, 255, 255);
  HeroFrame += HeroFrame < 9 ? 0.15f : 0.075f;
  if (HeroFrame > HeroMaxFrame) HeroFrame = 20;
  DrawImageCell(HeroImage, (730 + MusicVolume) * s, 245 * s,
                At(HeroAnimTable, HeroAct + 1, Int(HeroFrame)));
}

void DrawOptionsScreen() {
  const double s = ScreenScale;
  SetColorRGB(255, 255, 255);
  SetDrawScale(s, s);
  DrawImageCell(MagicImage, 512 * s, 384 * s, 0);
  SetColorRGB(255, 0, 0);
  DrawBitmapText(1, "options", 720 * s, 185 * s, MenuSpacing(23), 1);

  SetDrawScale(0.75 * s, 0.75 * s);
  for (int row = 1; row <= 6; ++row) {
    DrawRowLabel(row, 0, 75, 255, 18);
    if (row == 4)
      DrawBitmapText(0, IntToText(ScreenWidth) + " " + IntToText(ScreenHeight), 780 * s, 400 * s,
                     MenuSpacing(17), 0);
  }
  SetDrawScale(s, s);
  DrawRowLabel(7, 0, 75, 255, 21);

  SetColorRGB(255, 0, 0);
  DrawBitmapText(9, "options", 230 * s, 185 * s, MenuSpacing(23), 1);
  DrawBitmapText(14, "options", 230 * s, 345 * s, MenuSpacing(23), 1);

  SetDrawScale(0.64 * s, 0.64 * s);
  SetColorRGB(255, 255, 255);
  for (int row = kFirstKeyRow; row <= kOptionRows; ++row)
    DrawImageCell(Bar2Image, 280 * s, kOptionRowLayout[row].y * s, 0);
  for (int row = kFirstKeyRow; row <= kOptionRows; ++row) {
    SetDrawScale(0.64 * s, 0.64 * s);
    DrawRowLabel(row, 255, 255, 255, 16);
    SetDrawScale(s, s);
    DrawImageCell(KeyboardImage, 280 * s, kOptionRowLayout[row].y * s,
                  GetKeyIconFrame(*RowBinding(row)));
  }

  SetDrawScale(s, s);
  DrawRowLabel(kBackRow, 0, 75, 255, 16);

  SetDrawScale(1.25 * s, 0.75 * s);
  SetMenuRowColor(1, MenuCursor, 55, 200, 255);
  DrawImageCell(Bar2Image, 780 * s, 250 * s, 0);

  SetDrawScale(s, s);
  SetColorRGB(255, 255, 255);
  DrawSwitch(300, SoundOption != 0);
  DrawSwitch(350, FullScreenOption != 0);
  DrawSwitch(450, CustomCursorOption == 1);

  DrawSliderHero();
  SetDrawScale(s, s);
}

void MoveOptionsCursor(int before) {
  if (InputMode == 1) {
    for (int row = 1; row <= kOptionRows; ++row)
      if (row != kBackRow && PointerOnOptionRow(row)) MenuCursor = row;
    if (PointerOnOptionRow(kBackRow)) MenuCursor = kBackRow;
    if (MenuCursor != before) PlaySfx("list", 0);
  }
  StepMenuCursor(kOptionRows, true);
  // Left and Right jump to the first key row and the first row.
  if (KeyPressCount(VK_LEFT) > 0) {
    MenuCursor = kFirstKeyRow;
    PlaySfx("list", 0);
  }
  if (KeyPressCount(VK_RIGHT) > 0) {
    MenuCursor = 1;
    PlaySfx("list", 0);
  }
}

void ActOnOptionRow(int row, bool byKey) {
  const double s = ScreenScale;
  switch (row) {
    case 1:
      if (byKey) {
        MusicVolume += 25;
        if (MusicVolume > 100) MusicVolume = 0;
      }
      HeroZahvat = 1;
      break;
    case 2:
      PlaySfx("teleport", 1);  // heard even while switching sound on
      SoundOption = 1 - SoundOption;
      break;
    case 3:
      FullScreenOption = 1 - FullScreenOption;
      ApplyDisplayMode();
      break;
    case 4:
      ResolutionOption += 1;
      if (ResolutionOption > 2) ResolutionOption = 0;
      ApplyDisplayMode();
      break;
    case 5:
      CustomCursorOption = 1 - (CustomCursorOption % 2);
      if (CustomCursorOption == 0)
        ShowPointer();
      else
        HidePointer();
      break;
    case 6:
      SetScreenMode(MODE_PREPLAYERS);
      break;
    case 7:
      ApplyOptions(50, 1, 1, 1, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, 1, 1, 2, 1, 2, 1);
      break;
    case kBackRow:
      SaveOptions();
      PlaySfx("unselect", 0);
      SetScreenMode(MODE_PRETITLE);
      break;
    default:
      if (int* binding = RowBinding(row)) {
        const int x = Int(280 * s), y = Int(kOptionRowLayout[row].y * s);
        *binding =
            row < kFirstButtonRow ? CaptureKey(x, y, *binding) : CaptureMouseButton(x, y, *binding);
      }
      break;
  }
}

// While the volume slider is held (on this screen HeroZahvat is the slider's
// grip, set by its row), the volume follows the pointer along the bar and
// reaches the music at once; 0 pauses the music.
void DragVolume(bool byKey) {
  if (HeroZahvat != 1) return;
  SetMusicVolume(byKey ? MusicVolume : Int(MousePosX() / ScreenScale - 730));
}

}  // namespace

void OptionsScreen() {
  const int before = MenuCursor;
  DrawOptionsScreen();
  MoveOptionsCursor(before);

  const bool click = MousePressCount(1) > 0;
  const int enter = KeyPressCount(VK_RETURN);
  const int space = KeyPressCount(VK_SPACE);
  const bool byKey = enter > 0 || space > 0;
  if (byKey || click) {
    PlaySfx("select", 0);
    ActOnOptionRow(MenuCursor, byKey);
  }
  DragVolume(byKey);
  if (!IsMouseDown(1)) HeroZahvat = 0;
}
