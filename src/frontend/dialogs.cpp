// The modal dialogs: each runs a frame loop of its own, starts and ends with
// flushed input (so the key or click that ended it reaches nobody else) and
// keeps answering window close and focus every pass.
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/sound.h"
#include "frontend/dialogs.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"

namespace {

// The capture plate blinks white and black once a second, white first.
void DrawCapturePlate(int x, int y, int promptLine) {
  const double s = ScreenScale;
  SetDrawScale(s, s);
  SetColorRGB(255, 50, 50);
  DrawImageCell(Bar2Image, x, y, 0);
  if (RealMod(TimeMs() * 0.1, 100) < 50)
    SetColorRGB(255, 255, 255);
  else
    SetColorRGB(0, 0, 0);
  SetDrawScale(0.75 * s, 0.75 * s);
  DrawBitmapText(promptLine, "other", x, y, MenuSpacing(16), 0);
}

void EndDialog() {
  SetDrawScale(1, 1);
  ClearKeys();
  ClearMouse();
}

}  // namespace

int AskYesNo(const std::string& prompt) {
  const double s = ScreenScale;
  int selection = 0;  // starts at no: a hasty Enter never quits anything
  int result = 0;
  ClearKeys();
  ClearMouse();
  PlaySfx("win 2", 0);
  for (;;) {
    UpdateInputMode(0);
    SetDrawAlpha(1);
    SetDrawScale(s, s);
    SetColorRGB(255, 255, 255);
    DrawImageCell(SlotImage, 512 * s, 384 * s, 0);
    SetColorRGB(255, 0, 0);
    SetDrawScale(0.8 * s, 0.8 * s);
    DrawBitmapText(0, prompt, 535 * s, 425 * s, MenuSpacing(16), 1);
    SetMenuRowColor(1, selection, 0, 75, 255);
    DrawBitmapText(3, "other", 500 * s, 460 * s, MenuSpacing(16), 0);
    SetMenuRowColor(0, selection, 0, 75, 255);
    DrawBitmapText(4, "other", 575 * s, 460 * s, MenuSpacing(16), 0);

    if (KeyPressCount('Y') > 0) {
      result = 1;
      break;
    }
    if (KeyPressCount('N') > 0 || KeyPressCount(VK_ESCAPE) > 0) {
      result = 0;
      break;
    }
    if (KeyPressCount(VK_LEFT) > 0) {
      selection = 1 - selection;
      PlaySfx("list", 0);
    }
    if (KeyPressCount(VK_RIGHT) > 0) {
      selection = 1 - selection;
      PlaySfx("list", 0);
    }
    if (KeyPressCount(VK_RETURN) > 0) {
      result = selection == 1 ? 1 : 0;
      break;
    }
    if (InputMode == 1) {
      int hover = 0;
      if (PointerInMenuRect(480, 448, 60, 30)) {
        selection = 1;
        hover = 1;
      }
      if (PointerInMenuRect(562, 449, 60, 30)) {
        selection = 0;
        hover = 0;
      }
      // A click anywhere but on yes answers no.
      if (MousePressCount(1) > 0) {
        result = hover;
        break;
      }
    }
    HandleAppEvents();
    SetColorRGB(255, 255, 255);
    DrawGameCursor();
    FlipFrame(-1);
    ClearScreen();
  }
  EndDialog();
  return result;
}

std::string AskPlayerName(int slot) {
  const double s = ScreenScale;
  std::string name;
  ClearKeys();
  ClearMouse();
  for (;;) {
    UpdateInputMode(0);
    SetDrawScale(s, s);
    SetColorRGB(255, 255, 255);
    DrawImageCell(LogoImage, 512 * s, 384 * s, 0);
    SetColorRGB(255, 0, 0);
    DrawBitmapText(9, "other", 520 * s, 400 * s, MenuSpacing(18), 1);
    SetColorRGB(255, 255, 0);
    const char* caret = SinDeg(TimeMs()) > 0 ? "-" : " ";
    DrawBitmapText(0, name + caret, 523 * s, 440 * s, MenuSpacing(18), 0);
    if (KeyPressCount(VK_RETURN) > 0 || KeyPressCount(VK_ESCAPE) > 0) break;
    // One typed character a pass; only codes 32..255 become part of a name.
    name = EditTextInput(name);

    int hover = 0;
    if (InputMode == 1) {
      if (PointerInMenuRect(464, 476, 150, 50)) {
        SetColorRGB(255, 0, 0);
        hover = 1;
      } else {
        SetColorRGB(255, 255, 255);
      }
    }
    DrawImageCell(Bar2Image, 525 * s, 495 * s, 0);
    DrawBitmapText(5, "level", 525 * s, 495 * s, MenuSpacing(18), 0);
    HandleAppEvents();
    // Read every pass, so a click beside the button is not kept for later.
    if (MousePressCount(1) > 0 && hover == 1) break;
    DrawGameCursor();
    FlipFrame(-1);
    ClearScreen();
  }
  if (name.empty()) name = "player " + IntToText(slot);
  EndDialog();
  return name;
}

namespace {

// The key pressed this pass, 0 for none. Esc cannot be bound: it ends the
// capture. Several keys in one pass: the highest code wins.
int KeyPressedNow() {
  int pressed = 0;
  for (int vk = 1; vk <= 226; ++vk)
    if (vk != VK_ESCAPE && KeyPressCount(vk) > 0) pressed = vk;
  return pressed;
}

// The button pressed this pass, 0 for none; the highest wins.
int ButtonPressedNow() {
  int pressed = 0;
  for (int button = 1; button <= 3; ++button)
    if (MousePressCount(button) > 0) pressed = button;
  return pressed;
}

// Shows the plate with its prompt line until pressedNow gives a press (the
// new binding) or Esc keeps current.
int Capture(int x, int y, int current, int promptLine, int (*pressedNow)()) {
  int result = current;
  ClearKeys();
  ClearMouse();
  for (;;) {
    DrawCapturePlate(x, y, promptLine);
    if (const int pressed = pressedNow()) {
      result = pressed;
      break;
    }
    if (KeyPressCount(VK_ESCAPE) > 0) break;
    HandleAppEvents();
    // Not cleared: the options screen stays behind the blinking plate.
    FlipFrame(-1);
  }
  EndDialog();
  SetMousePos(x, y);
  return result;
}

}  // namespace

int CaptureKey(int x, int y, int current) { return Capture(x, y, current, 5, KeyPressedNow); }

int CaptureMouseButton(int x, int y, int current) {
  return Capture(x, y, current, 6, ButtonPressedNow);
}
