// The bitmap font: 50 glyphs in two sizes, drawn one cell per character.
#include <array>
#include <string>

#include "core/core_state.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/text.h"

// The last of the 50 cells: 0 is the space, 1-26 the letters, 27-36 the digits and 37-48 the
// signs.
static constexpr int kFallbackGlyph = 49;

static constexpr std::array<int, 256> MakeGlyphTable() {
  std::array<int, 256> table{};
  for (int& cell : table) cell = kFallbackGlyph;
  table[' '] = 0;
  for (int i = 0; i < 26; ++i) {
    table['A' + i] = 1 + i;
    table['a' + i] = 1 + i;
  }
  for (int i = 0; i < 10; ++i) table['0' + i] = 27 + i;
  // The order is the cell order, '-' at 37 to '=' at 48; a thirteenth sign would land on the
  // fallback cell.
  const char signs[] = "-!</.,:%$'+=";
  for (int i = 0; signs[i] != 0; ++i) table[static_cast<unsigned char>(signs[i])] = 37 + i;
  return table;
}

static constexpr std::array<int, 256> kGlyphTable = MakeGlyphTable();

int GlyphCell(int code) { return kGlyphTable[static_cast<unsigned>(code) & 255u]; }

void DrawBitmapText(int index, const std::string& set, float x, float y, int spacing, int style) {
  if (style != 0 && style != 1 && style != 2 && style != 4) return;
  const std::string text = GetText(index, set);
  const double n = static_cast<double>(text.size());
  const double step = spacing;
  const double t = TimeMs();
  const double savedAlpha = GetDrawAlpha();
  // Three characters at step 10 land at x-5, x+5 and x+15 here; style 4 shifts them below to x-10,
  // x and x+10, truly centred.
  const double x0 = style == 4 ? x - step : x - n * step * 0.5;
  for (size_t k = 0; k < text.size(); ++k) {
    const int g = GlyphCell(static_cast<unsigned char>(text[k]));
    // A space draws nothing but still takes its step, since places come from k.
    if (g == 0) continue;
    const double i = static_cast<double>(k + 1);
    const double gx = x0 + i * step;
    switch (style) {
      case 0:
        DrawImageCell(FontImage, gx, y, g);
        break;
      case 1:
        DrawImageCell(FontImage, gx, y - 2 * SinDeg(i * 90 - t * 0.5), g);
        break;
      case 2:
        DrawImageCell(SmallFontImage, gx, y, g);
        break;
      case 4:
        // Ranges from 0.55 to 2.55, so a glyph never fades out fully; neighbours are 40 degrees
        // apart.
        SetDrawAlpha(SinDeg(i * 40 - t * 0.8) + 1.55);
        DrawImageCell(FontImage, gx - (n * step * 0.5 - step * 0.5), y, g);
        break;
    }
  }
  if (style == 4) SetDrawAlpha(savedAlpha);
}
