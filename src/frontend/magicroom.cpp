// The magic room: the profile's statistics beside the high scores, and the
// played-time counter behind its time row.
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/records.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + IntToText(v); }

// Adds the entries rather than testing them, so the sum is a count of cups only while each entry
// is 0 or 1.
int WonCups() {
  int won = 0;
  for (int n = 1; n <= 25; ++n) won += At(Cup, n);
  return won;
}

}  // namespace

std::string DottedRow(const std::string& left, const std::string& right, int width) {
  const int used = static_cast<int>(left.size() + right.size());
  // The test keeps the count from going negative: std::string takes it as an unsigned size, so -1
  // would ask for a huge string and throw. With 5 and 4 characters and width 19 it gives 10 dots.
  const int dots = used < width ? width - used : 0;
  return left + std::string(dots, '.') + right;
}

std::string StatRowText(int row) {
  const std::string label = GetStatLabel(row);
  return DottedRow(label, GetStatValue(row), 19);
}

std::string HiScoreRowText(int row) {
  return DottedRow(At(HighScoreNames, row), IntToText(At(HighScoreValues, row)), 23);
}

std::string PlayTimeText(int seconds) {
  // Days are neither padded nor wrapped, the other fields are: 90061 gives 1:01:01:01.
  const int days = seconds / 86400;
  const int hours = (seconds / 3600) % 24;
  const int minutes = (seconds / 60) % 60;
  return IntToText(days) + ":" + TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" +
         TwoDigits(seconds % 60);
}

void TickPlayTime() {
  const int now = TimeMs();
  // Slot 0 holds the time the next second is due, slot 1 the seconds played. A call adds one
  // second at most and sets the next due time from now, so a long gap between calls counts as a
  // single second.
  if (ProfileStats[0] < now) {
    ProfileStats[1] += 1;
    ProfileStats[0] = now + 1000;
  }
}

std::string GetStatValue(int row) {
  switch (row) {
    case 1:
      return PlayerName;
    case 2:
      return IntToText(WonCups()) + "/25";
    case 3:
      return IntToText(Rating) + "%";
    case 4:
      return IntToText(Score);
    case 5:
      return IntToText(Gold);
    case 6:
      return IntToText(Ticket);
    case 8:
      TickPlayTime();
      return PlayTimeText(ProfileStats[1]);
    case 9:
      return IntToText(ProfileStats[2]);
    case 10:
      return IntToText(ProfileStats[3]);
    case 13:
      return IntToText(ProfileStats[4]);
    case 14:
      return IntToText(ProfileStats[5]);
    case 15:
      return IntToText(ProfileStats[6]);
    case 16:
      return IntToText(ProfileStats[7]);
    // Rows 7, 11 and 12 have no value and end up here; StatRowText then fills the space after
    // their label with dots.
    default:
      return std::string();
  }
}

void DrawStats() {
  const double s = ScreenScale;
  SetDrawScale(s, s);
  SetColorRGB(255, 0, 200);
  DrawBitmapText(3, "magic", 730 * s, 190 * s, MenuSpacing(25), 1);
  SetDrawScale(0.55 * s, 0.55 * s);
  for (int row = 1; row <= 16; ++row) {
    // No colour is set in this loop: StatRowText runs before the draw call it is an argument of,
    // so the tint its label sets applies to this row.
    DrawBitmapText(0, StatRowText(row), 730 * s, (210 + 20 * row) * s, MenuSpacing(14), 0);
  }
  SetDrawScale(s, s);
  SetColorRGB(255, 255, 255);
  DrawGameCursor();
}

void DrawHiScores() {
  const double s = ScreenScale;
  SetDrawScale(s, s);
  SetColorRGB(255, 0, 200);
  DrawBitmapText(1, "score", 235 * s, 190 * s, MenuSpacing(25), 1);
  SetDrawScale(0.55 * s, 0.55 * s);
  for (int i = 1; i <= 10; ++i) {
    SetColorRGB(0, 150, 255);
    DrawBitmapText(0, HiScoreRowText(i), 235 * s, (220 + 21 * i) * s, MenuSpacing(13), 0);
  }
  SetDrawScale(1, 1);
  SetColorRGB(255, 255, 255);
}

void MagicRoomScreen() {
  const double s = ScreenScale;
  SetColorRGB(255, 255, 255);
  SetDrawScale(s, s);
  DrawImageCell(MagicImage, 512 * s, 384 * s, 0);
  const bool hover = MenuButtonHovered(505, 670);
  SetColorRGB(255, 0, 0);
  // The press count is read before hover is tested, so a click beside the button is also read in
  // this frame.
  if (MousePressCount(1) > 0 && hover) SetScreenMode(MODE_CUPS);
  DrawBitmapText(4, "magic", 505 * s, 670 * s, MenuSpacing(19), hover ? 1 : 0);
  DrawHiScores();
  // Drawn after the scores because it ends with the cursor, which must lie on top.
  DrawStats();
  if (KeyPressCount(VK_ESCAPE) > 0) SetScreenMode(MODE_CUPS);
}
