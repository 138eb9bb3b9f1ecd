// The built-in font and panels against the texts the screens set with them:
// the places and spacings of those texts are fixed, so it is the glyphs'
// ink that must keep neighbours apart, and the panels' pictures that must
// leave plain ground under the words they carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/core_state.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "render/text.h"
#include "support/gfx_fixtures.h"

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Picture ReadBuiltin(const std::string& name) {
  Picture p;
  EXPECT_TRUE(DecodeTestPngFile(std::string(ZALVORA_SOURCE_DIR) + "/assets/draw/" + name, &p.width,
                                &p.height, &p.rgba))
      << name;
  return p;
}

// A glyph's ink, in pixels left and right of its cell's centre (where the
// game's centred handle puts the drawing position).
struct Ink {
  int left = 0;
  int right = 0;
  bool any = false;
};

// Cells of `cell` pixels, ten to a row, as the game cuts the font.
std::vector<Ink> GlyphInk(const Picture& font, int cell) {
  std::vector<Ink> inks(50);
  for (int g = 0; g < 50; ++g) {
    const int cx = (g % 10) * cell;
    const int cy = (g / 10) * cell;
    for (int x = 0; x < cell; ++x)
      for (int y = 0; y < cell; ++y) {
        const uint8_t* p = font.At(cx + x, cy + y);
        const bool mask = p[0] == 255 && p[1] == 0 && p[2] == 0;
        if (p[3] == 0 || mask) continue;
        Ink& ink = inks[static_cast<size_t>(g)];
        if (!ink.any) ink = {cell / 2 - x, x + 1 - cell / 2, true};
        ink.left = std::max(ink.left, cell / 2 - x);
        ink.right = std::max(ink.right, x + 1 - cell / 2);
      }
  }
  return inks;
}

// The font's cell of a character, as the text drawing looks it up.
int Cell(char c) {
  if (c == ' ') return 0;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= '0' && c <= '9') return c - '0' + 27;
  const std::string signs = "-!</.,:%$'+=";
  const size_t at = signs.find(c);
  return at == std::string::npos ? 49 : 37 + static_cast<int>(at);
}

// Any two glyphs side by side keep their ink within the advance: the big
// font's tightest word is the title's "click to change player" line
// (spacing 13 at scale 0.75, 17 of its pixels), the small font's the
// scene's texts (12 pixels apart, unscaled).
TEST(MenuLettering, AnyTwoGlyphsFitTheTightestAdvanceOfTheirFont) {
  struct Row {
    const char* picture;
    int cell;
    int advance;
  };
  for (const Row& row : {Row{"font.png", 32, 17}, Row{"d_font.png", 16, 12}}) {
    SCOPED_TRACE(row.picture);
    const std::vector<Ink> inks = GlyphInk(ReadBuiltin(row.picture), row.cell);
    int widestLeft = 0, widestRight = 0;
    for (int g = 1; g < 50; ++g) {
      const Ink& ink = inks[static_cast<size_t>(g)];
      EXPECT_TRUE(ink.any) << "glyph " << g << " is blank";
      EXPECT_LE(ink.left + ink.right, row.advance) << "glyph " << g;
      widestLeft = std::max(widestLeft, ink.left);
      widestRight = std::max(widestRight, ink.right);
    }
    EXPECT_LE(widestLeft + widestRight, row.advance);
  }
}

// Lines of the shipped global text sets, read with the game's own loader.
std::string ShippedText(int line, const char* set) {
  const std::string savedDir = CurrentDirectory();
  TextSections.Clear();
  WorldTextSections.Clear();
  EXPECT_TRUE(ChangeDirectory(std::string(ZALVORA_SOURCE_DIR) + "/data"));
  LoadGlobalTexts();
  std::string text = GetText(line, set);
  TextSections.Clear();
  ChangeDirectory(savedDir);
  return text;
}

// A text as a screen draws it, on the 1024x768 canvas.
struct Words {
  std::string text;
  double x;
  int spacing;
  double scale;  // relative to the screen's
};

// Texts set on one line, from the screens' own places and spacings, drawn
// at each display size: every glyph's ink must end before the next glyph's
// begins, and where a label is followed by its value (the resolution row),
// at least half a glyph step of the value lies between them, so that the
// two read as words apart.
TEST(MenuLettering, ScreenTextsKeepTheirGlyphsApartAtEveryDisplaySize) {
  const std::vector<Ink> inks = GlyphInk(ReadBuiltin("font.png"), 32);
  const std::string resolutionLabel = ShippedText(5, "options");
  ASSERT_FALSE(resolutionLabel.empty());
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{640, 480}, Size{800, 600}, Size{1024, 768}}) {
    const double s = size.width / 1024.0;
    const std::string resolution = std::to_string(size.width) + " " + std::to_string(size.height);
    const std::vector<std::vector<Words>> lines = {
        {{resolutionLabel, 631, 18, 0.75}, {resolution, 780, 17, 0.75}},  // options
        {{"CHANGE PLAYER", 710, 21, 1}},                                  // options
        {{"CLICK TO CHANGE PLAYER", 795, 13, 0.75}},                      // title
        {{"HELLO, TESTER", 795, 16, 0.9}},                                // title
        {{"ENTER YOUR NAME", 520, 18, 1}},                                // name entry
        {{"EXIT GAME?", 535, 16, 0.8}},                                   // yes/no
        {{"PRESS A KEY", 280, 16, 0.75}},                                 // capture
        {{"MEADOW HERO", 235, 13, 0.55}},                                 // high scores
        {{"THE MEADOW", 512, 24, 1}},                                     // level caption
    };
    for (const std::vector<Words>& line : lines) {
      double inkEnd = -1e9;
      std::string before;
      for (size_t n = 0; n < line.size(); ++n) {
        const Words& w = line[n];
        const int spacing = static_cast<int>(w.spacing * s);
        const double k = w.scale * s;
        const double x0 = w.x * s - static_cast<double>(w.text.size()) * spacing * 0.5;
        double gap = n > 0 ? spacing * 0.5 : 0.0;
        for (size_t i = 0; i < w.text.size(); ++i) {
          const int g = Cell(w.text[i]);
          if (g == 0) continue;
          const double centre = x0 + static_cast<double>(i + 1) * spacing;
          const Ink& ink = inks[static_cast<size_t>(g)];
          EXPECT_LE(inkEnd + gap, centre - ink.left * k)
              << size.width << "x" << size.height << " \"" << w.text << "\": '" << w.text[i]
              << "' runs into '" << before << "'";
          inkEnd = centre + ink.right * k;
          before = w.text[i];
          gap = 0.0;
        }
      }
    }
  }
}

// The key and button captures draw the shared plate at scale 1 on the row
// being bound (x 280) and their prompt, "other" line 5 or 6 of the shipped
// texts, at scale 0.75 and spacing 16 over it: the prompt's ink must stay on
// the plate's visible part across the band its glyphs cover, at every
// display size (the spacing truncated, the place rounded down as the options
// screen does).
TEST(MenuLettering, TheCapturePromptsStayOnTheirPlateAtEveryDisplaySize) {
  const std::string prompts[] = {ShippedText(5, "other"), ShippedText(6, "other")};

  const Picture plate = ReadBuiltin("bar2.png");
  const std::vector<Ink> inks = GlyphInk(ReadBuiltin("font.png"), 32);
  ASSERT_GT(plate.width, 0);
  // The plate's columns that show over every row of the glyphs' band (a cell
  // of 32 at scale 0.75 about the plate's middle row).
  int shownFrom = 0, shownTo = plate.width - 1;
  for (int y = plate.height / 2 - 12; y < plate.height / 2 + 12; ++y) {
    int first = plate.width, last = -1;
    for (int x = 0; x < plate.width; ++x) {
      const uint8_t* p = plate.At(x, y);
      const bool mask = p[0] == 0 && p[1] == 0 && p[2] == 0;
      if (p[3] == 0 || mask) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
    shownFrom = std::max(shownFrom, first);
    shownTo = std::min(shownTo, last);
  }
  for (const int width : {640, 800, 1024}) {
    const double s = width / 1024.0;
    const int x = static_cast<int>(280 * s);
    const double plateLeft = x + (shownFrom - plate.width / 2) * s;
    const double plateRight = x + (shownTo + 1 - plate.width / 2) * s;
    const int spacing = static_cast<int>(16 * s);
    const double k = 0.75 * s;
    for (const std::string& text : prompts) {
      ASSERT_FALSE(text.empty());
      const double x0 = x - static_cast<double>(text.size()) * spacing * 0.5;
      double inkLeft = 1e9, inkRight = -1e9;
      for (size_t i = 0; i < text.size(); ++i) {
        const int g = Cell(text[i]);
        if (g == 0) continue;
        const double centre = x0 + static_cast<double>(i + 1) * spacing;
        inkLeft = std::min(inkLeft, centre - inks[static_cast<size_t>(g)].left * k);
        inkRight = std::max(inkRight, centre + inks[static_cast<size_t>(g)].right * k);
      }
      EXPECT_GE(inkLeft, plateLeft)
          << width << " wide: \"" << text << "\" starts left of its plate";
      EXPECT_LE(inkRight, plateRight)
          << width << " wide: \"" << text << "\" ends right of its plate";
    }
  }
}

// The yes/no panel is drawn whole at the centre; its question (waving two
// pixels up and down) and its answers must fall on plain panel, not on a
// line or the sign.
TEST(MenuLettering, TheYesNoPanelLeavesItsWordsOnPlainGround) {
  const Picture slot = ReadBuiltin("slot.png");
  const Picture font = ReadBuiltin("font.png");
  ASSERT_GT(slot.width, 0);
  ASSERT_GT(font.width, 0);
  const int left = 512 - slot.width / 2;
  const int top = 384 - slot.height / 2;
  struct Band {
    const char* text;
    double x, y;
    int wave;
  };
  for (const Band& b :
       {Band{"EXIT GAME?", 535, 425, 2}, Band{"YES", 500, 460, 0}, Band{"NO", 575, 460, 0}}) {
    const int n = static_cast<int>(std::string(b.text).size());
    const double half = 16 * 0.8;  // a cell of 32 at scale 0.8
    const int x0 = static_cast<int>(b.x - n * 8 + 16 - half) - left;
    const int x1 = static_cast<int>(b.x + n * 8 + half) - left;
    const int y0 = static_cast<int>(b.y - half - b.wave) - top;
    const int y1 = static_cast<int>(b.y + half + b.wave) - top;
    ASSERT_GE(x0, 0);
    ASSERT_LE(x1, slot.width);
    int bright = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const uint8_t* p = slot.At(x, y);
        if (p[3] != 0 && std::max({p[0], p[1], p[2]}) > 128) ++bright;
      }
    EXPECT_EQ(bright, 0) << b.text;
  }
}

}  // namespace
