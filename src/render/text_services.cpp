// Small text services of the screens: typed-text editing, the default
// high-score table, the statistics labels and the key-cap pictures.
#include <array>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "render/text.h"

std::string EditTextInput(const std::string& text) {
  const int c = NextTypedChar();
  std::string result = text;
  if (c == VK_BACK) {
    if (!result.empty()) result.pop_back();
  } else if (c >= 32 && c <= 255) {
    // A save stores one byte per character; control codes (Enter among
    // them) never become part of a name.
    if (static_cast<int>(result.size()) < kMaxTypedText) result.push_back(static_cast<char>(c));
  }
  return result;
}

// Statistics rows: the "stat" line shown (0: a spacer of 19 blanks) and the
// colour the row sets, which the rows after it keep (r < 0: unchanged).
struct StatRow {
  int line;
  int r, g, b;
};
static constexpr StatRow kStatRows[16 + 1] = {
    {0, -1, 0, 0},  {1, 255, 0, 0}, {2, 0, 55, 255}, {3, -1, 0, 0},    {4, -1, 0, 0},
    {5, -1, 0, 0},  {6, -1, 0, 0},  {0, -1, 0, 0},   {7, 255, 0, 0},   {8, 155, 55, 0},
    {9, -1, 0, 0},  {0, -1, 0, 0},  {10, 255, 0, 0}, {11, 0, 55, 255}, {12, -1, 0, 0},
    {13, -1, 0, 0}, {14, -1, 0, 0},
};

std::string GetStatLabel(int row) {
  auto stat = FirstSetNamed(TextSections, "stat");
  if (!stat || row < 1 || row > 16) return std::string();
  const StatRow& r = kStatRows[row];
  if (r.r >= 0) SetColorRGB(r.r, r.g, r.b);
  return r.line == 0 ? std::string(19, ' ') : stat->mass[r.line];
}

// Key codes (Windows virtual keys, and mouse buttons 1 to 3) and the
// KeyboardImage cells of their caps: codes first..last show cells cell,
// cell + 1, ...
struct KeyCapRange {
  int first, last, cell;
};
static constexpr KeyCapRange kKeyCaps[] = {
    {1, 3, 0},        // mouse buttons left, right, middle
    {8, 9, 3},        // Backspace, Tab
    {12, 13, 5},      // Clear, Enter
    {32, 32, 7},      // Space
    {33, 46, 8},      // Page Up .. Delete
    {48, 57, 22},     // digits
    {65, 90, 32},     // letters
    {96, 107, 58},    // keypad digits, multiply, add
    {109, 111, 70},   // keypad subtract, decimal point, divide
    {112, 123, 73},   // F1 .. F12
    {192, 192, 85},   // grave accent
    {189, 189, 86},   // minus
    {187, 187, 87},   // equals
    {219, 219, 88},   // left bracket
    {221, 221, 89},   // right bracket
    {226, 226, 90},   // the extra key beside left Shift
    {186, 186, 91},   // semicolon
    {222, 222, 92},   // apostrophe
    {188, 188, 93},   // comma
    {190, 190, 94},   // full stop
    {191, 191, 95},   // slash
    {160, 165, 96},   // left/right Shift, Ctrl, Alt
    {19, 19, 102},    // Pause
    {20, 20, 103},    // Caps Lock
    {47, 47, 104},    // Help
    {108, 108, 105},  // keypad separator
    {93, 93, 106},    // Applications key
    {144, 144, 107},  // Num Lock
    {145, 145, 108},  // Scroll Lock
};
static constexpr int kBlankKeyCap = 109;

int GetKeyIconFrame(int code) {
  for (const KeyCapRange& k : kKeyCaps)
    if (code >= k.first && code <= k.last) return k.cell + (code - k.first);
  return kBlankKeyCap;
}
