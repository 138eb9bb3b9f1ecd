// The cups screen: the 25 cups in a grid, what a won cup grants, and the
// high-score table while no cup is selected.
#include <algorithm>
#include <vector>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/text.h"
#include "sim/sim.h"
#include "world/world_state.h"

namespace {

// Draws and runs the cups screen, one call of CupsScreen per frame. ScreenFade serves here as the
// number of the selected cup, with 0 for none, and MenuCursor as the chosen button, 0 for back and
// 1 for the magic room. The grid pass draws the cups, takes a new selection from the mouse and
// shows the selected cup's text, which for a won cup comes from a script file. Positions are given
// in canvas units and multiplied by ScreenScale.
constexpr int kCups = 25;
// Script lines below this canvas row would fall off the screen.
constexpr int kLastVisibleSkillY = 800;

// The centre of cup n in window pixels.
int CupX(int n) { return Int((575 + 70 * ((n - 1) % 5)) * ScreenScale); }
// The integer division picks the row before any scaling. At scale 1, cup 7 is in column 1 and row
// 1, so its centre is (575 + 70, 250 + 64) = (645, 314).
int CupY(int n) { return Int((250 + 64 * ((n - 1) / 5)) * ScreenScale); }

// The box is a little smaller than the grid pitch of 70 by 64, so neighbours do not overlap: at
// scale 1 cup 1 spans rows 216 to 279 and cup 6, below it, starts at 280.
int PointerOnCup(int n) {
  const double s = ScreenScale;
  const int x = CupX(n);
  const int y = CupY(n);
  return PointInRect(MousePosX(), MousePosY(), Int(x - 34 * s), Int(y - 34 * s), Int(68 * s),
                     Int(63 * s));
}

struct SkillKey {
  const char* key;  // the first six characters of the script line
  int proLine;
  bool withValue;  // the value goes before the wording
};
// Each key must be exactly six characters, as it is compared with the whole six-character start of
// a line; the blank in "ninja " counts.
const SkillKey kSkillKeys[] = {
    {"d-jump", 2, false},  {"max-ox", 3, true},   {"shield", 4, true},  {"kung-f", 5, true},
    {"eye-sk", 8, false},  {"mich-s", 9, true},   {"mich-j", 10, true}, {"chi-sk", 11, false},
    {"ninja ", 12, false}, {"fall-m", 13, false},
};

void DrawSkillLines(int cup) {
  const double s = ScreenScale;
  std::vector<std::string> rows;
  if (!CupSkillLines(cup, &rows)) return;
  // 0.3 degrees per millisecond gives a full swing every 1200 ms, moving the text between x 225
  // and 245 before scaling.
  const double sway = SinDeg(TimeMs() * 0.3);
  SetColorRGB(0, 0, 255);
  for (size_t i = 0; i < rows.size(); ++i) {
    const double y = 290 + 25 * static_cast<double>(i + 1);
    // A line with an unknown key yields an empty row, which keeps its place as a gap instead of
    // pulling later rows up.
    if (!rows[i].empty())
      DrawBitmapText(0, rows[i], (235 + 10 * sway) * s, y * s, MenuSpacing(13), 0);
  }
}

// Safe to call on every frame of a hover: the sound plays only when the cursor really moves.
void ChooseButton(int cursor) {
  if (MenuCursor != cursor) {
    MenuCursor = cursor;
    PlaySfx("list", 0);
  }
}

}  // namespace

int MenuButtonHovered(int x, int y) {
  const double s = ScreenScale;
  return BoxesOverlap(SensorImage, MousePosX(), MousePosY(), BigBoxImage, Int(x * s), Int(y * s),
                      8);
}

// "shield 25" gives "25 ", and a line without a blank comes back whole. The added space separates
// the value from the wording that follows.
std::string GetTextAfterSpace(const std::string& line) {
  const int blank = Instr(line, " ");
  if (blank == 0) return line + " ";
  return Mid(line, blank + 1) + " ";
}

std::string CupSkillText(const std::string& line) {
  const std::string key = Left(line, 6);
  for (const SkillKey& k : kSkillKeys) {
    if (key != k.key) continue;
    const std::string wording = GetText(k.proLine, "pro");
    return k.withValue ? GetTextAfterSpace(line) + wording : wording;
  }
  return std::string();
}

// Returns false, with rows emptied, when the cup has no script file. At most 20 rows are read: the
// 20th sits at 290 + 25 * 20 = 790, and a 21st at 815 would pass the limit of 800.
bool CupSkillLines(int cup, std::vector<std::string>* rows) {
  rows->clear();
  TStreamPtr f = OpenFileRead(CurrentDirectory() + "/cup/" + IntToText(cup) + ".sss");
  if (!f) return false;
  // Rows past the bottom of the canvas would not be seen.
  while (!StreamAtEnd(f) && 290 + 25 * (static_cast<int>(rows->size()) + 1) <= kLastVisibleSkillY)
    rows->push_back(CupSkillText(ReadTextLine(f)));
  CloseFileStream(f);
  return true;
}

// Cup 0 stands for a selected cup that is not won and shows a fixed text instead of the skills.
void DrawCupInfo(int cup) {
  const double s = ScreenScale;
  SetDrawScale(s, s);
  SetColorRGB(255, 0, 200);
  if (cup != 0) {
    DrawBitmapText(cup, "rare", 235 * s, 190 * s, MenuSpacing(23), 1);
    SetDrawScale(0.55 * s, 0.55 * s);
    SetColorRGB(0, 0, 0);
    DrawBitmapText(1, "pro", 235 * s, 250 * s, MenuSpacing(13), 0);
    DrawSkillLines(cup);
  } else {
    SetDrawScale(0.55 * s, 0.55 * s);
    SetColorRGB(0, 0, 0);
    DrawBitmapText(6, "pro", 235 * s, 250 * s, MenuSpacing(13), 1);
    DrawBitmapText(7, "pro", 235 * s, 290 * s, MenuSpacing(13), 0);
  }
  // The call comes from inside the grid loop, so full scale and white must be restored for the
  // cups still to be drawn.
  SetDrawScale(s, s);
  SetColorRGB(255, 255, 255);
}

void CupsScreen() {
  const double s = ScreenScale;
  SetColorRGB(255, 255, 255);
  SetDrawScale(s, s);
  DrawImageCell(MagicImage, 512 * s, 384 * s, 0);
  // Other screens leave fade values such as 200 or 255 in ScreenFade; the clamp turns those into
  // 25, a valid cup number.
  ScreenFade = std::clamp(ScreenFade, 0, kCups);

  for (int n = 1; n <= kCups; ++n) {
    const int x = CupX(n);
    const int y = CupY(n);
    const bool won = At(Cup, n) != 0;
    const TImagePtr& picture = At(CupImages, n);
    // A won cup whose picture is absent falls back to the same image as a cup not won.
    DrawImageCell(won && picture ? picture : ColonImage, x, y, 0);
    // The button may be held for many frames; the last condition lets the selection and its sound
    // happen once.
    if (IsMouseDown(1) && PointerOnCup(n) && n != ScreenFade) {
      ScreenFade = n;
      PlaySfx("touch", 0);
    }
    if (n == ScreenFade) {
      DrawImageCell(PhotoImage, x, y, 0);
      DrawCupInfo(won ? n : 0);
    }
  }

  if (IsKeyDown(VK_LEFT) && MenuCursor == 1) {
    MenuCursor = 0;
    PlaySfx("list", 0);
  }
  if (IsKeyDown(VK_RIGHT) && MenuCursor == 0) {
    MenuCursor = 1;
    PlaySfx("list", 0);
  }

  SetMenuRowColor(0, MenuCursor, 0, 75, 255);
  DrawBitmapText(6, "title", 505 * s, 670 * s, MenuSpacing(19), 0);
  SetMenuRowColor(1, MenuCursor, 1, 75, 255);
  DrawBitmapText(3, "magic", 750 * s, 670 * s, MenuSpacing(16), 0);

  SetColorRGB(255, 0, 0);
  DrawBitmapText(1, "magic", 720 * s, 185 * s, MenuSpacing(23), 1);
  SetDrawScale(0.5 * s, 0.5 * s);
  DrawBitmapText(2, "magic", 720 * s, 550 * s, MenuSpacing(12), 0);
  SetDrawScale(s, s);

  const bool onBack = MenuButtonHovered(505, 670);
  const bool onRoom = MenuButtonHovered(750, 670);
  // Hovering moves the cursor only in input mode 1, so in other modes a resting pointer does not
  // undo a choice made with the arrow keys.
  if (InputMode == 1) {
    if (onBack) ChooseButton(0);
    if (onRoom) ChooseButton(1);
  }

  // SetScreenMode also empties the key and mouse queues, so a Return or click queued along with
  // Escape does not trigger a button below.
  if (KeyPressCount(VK_ESCAPE) > 0) SetScreenMode(MODE_PRETITLE);

  const bool byClick = MousePressCount(1) > 0;
  const bool byKey = KeyPressCount(VK_RETURN) > 0;
  // Return acts on the chosen button wherever the pointer is; a click also needs the pointer on
  // that button.
  if (MenuCursor == 0 && (byKey || (byClick && onBack))) {
    PlaySfx("select", 0);
    SetScreenMode(MODE_PRETITLE);
  } else if (MenuCursor == 1 && (byKey || (byClick && onRoom))) {
    PlaySfx("select", 0);
    SetScreenMode(MODE_MROOM);
  }

  SetColorRGB(255, 255, 255);
  // The grid only ever sets ScreenFade to 1 through 25, so the high scores give way once a cup is
  // touched.
  if (ScreenFade == 0) DrawHiScores();
  DrawGameCursor();
}
