// World rendering, HUD and text: the text sets, the bitmap font and the
// small text services of the screens.
#pragma once

#include <string>

#include "core/core.h"

// ---------------------------------------------------------------------------
// Text sets (text.cpp)
// ---------------------------------------------------------------------------
// Lines of one set: lines 1 to 30 of the set, read from lines 2 to 31 of its
// file (line 1 of a set file is a comment).
constexpr int kTextSetLines = 30;
// At most this many sets are read from one id file; the rest are ignored.
constexpr int kMaxTextSets = 1000;

// Appends the sets listed in "lang\id.sss" to TextSections. A missing id file
// gives no sets and a missing set file an empty set; nothing is reported.
void LoadGlobalTexts();
// Replaces WorldTextSections by the sets of the world Worlds[CurrentWorld][0]
// ("world\<folder>\lang\"); no current world leaves the list empty.
void LoadWorldTexts();
// Line index of the global set (index > 0) or line -index of the current
// world's set (index < 0) named set; the first set of that name answers.
// Index 0 gives set itself; an unknown set or a line beyond 30 gives "".
std::string GetText(int index, const std::string& set);

// ---------------------------------------------------------------------------
// Bitmap font (font.cpp)
// ---------------------------------------------------------------------------
// Cell of FontImage and SmallFontImage for a character code (its low byte):
// 0 blank, 1-26 letters of either case, 27-36 digits, 37-48 the signs
// "-!</.,:%$'+=", 49 for every other character.
int GlyphCell(int code);
// Draws GetText(index, set) centred on x, glyph i at x - n * spacing / 2 +
// i * spacing. Styles: 0 plain, 1 wave, 2 small font, 4 pulsing alpha (half a
// spacing further left, alpha restored afterwards); any other draws nothing.
void DrawBitmapText(int index, const std::string& set, float x, float y, int spacing, int style);

// ---------------------------------------------------------------------------
// Text services of the screens (text_services.cpp)
// ---------------------------------------------------------------------------
// Longest text EditTextInput builds.
constexpr int kMaxTypedText = 11;
// One editing step: takes at most one typed character (NextTypedChar).
// Backspace drops the last character; codes 32 to 255 are appended while the
// text is shorter than 11; other codes are ignored.
std::string EditTextInput(const std::string& text);
// Fills the empty high-score rows with the names of "score" lines 2 to 11 and
// the default values, then writes the table (SaveHiScores) in every case.
void FillDefaultHiScores();
// Label of row 1 to 16 of the statistics page from the set "stat"; some rows
// set the drawing colour, which carries over to the rows after them.
std::string GetStatLabel(int row);
// Cell of KeyboardImage for a key code or mouse button 1 to 3; 109 (a blank
// key cap) for any code the picture has no cap for.
int GetKeyIconFrame(int code);

// ---------------------------------------------------------------------------
// Scene rendering
// ---------------------------------------------------------------------------
// Draws one whole picture of the running level with its HUD.
void DrawScene();
