// The bitmap font: 50 glyphs in two sizes, drawn one cell per character.
#include <algorithm>
#include <array>
#include <cmath>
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

// How far a cell drawn at a point reaches to the left and right of it, at
// the draw scale; a turned cell stays within the circle through its corner
// farthest from the handle. A pixel to spare each side for rounding.
static void CellReach(const TImagePtr& image, double* left, double* right) {
  double sx = 1, sy = 1;
  GetDrawScale(&sx, &sy);
  const double hx = ImageAnchorX(image), hy = ImageAnchorY(image);
  const double w = ImageCellWidth(image), h = ImageCellHeight(image);
  double a = -hx * sx, b = (w - hx) * sx;
  if (std::fmod(GetDrawRotation(), 360.0) != 0.0) {
    const double rx = std::max(std::abs(hx), std::abs(w - hx)) * std::abs(sx);
    const double ry = std::max(std::abs(hy), std::abs(h - hy)) * std::abs(sy);
    a = -std::hypot(rx, ry);
    b = -a;
  }
  *left = std::min(a, b) - 1;
  *right = std::max(a, b) + 1;
}

// The glyphs k (from 0) drawn at base + k * step whose cells can reach the
// canvas: [*first, *last], empty when *first > *last. A line of millions of
// characters costs only what its few visible glyphs cost.
static void VisibleGlyphs(const TImagePtr& image, double base, double step, size_t count,
                          size_t* first, size_t* last) {
  double left = 0, right = 0;
  CellReach(image, &left, &right);
  const double width = DisplayWidth();
  // Glyph k is visible when base + k * step + right >= 0 and
  // base + k * step + left <= width.
  double lo = 0, hi = static_cast<double>(count) - 1;
  if (step > 0) {
    lo = std::ceil((-right - base) / step);
    hi = std::floor((width - left - base) / step);
  } else if (step < 0) {
    lo = std::ceil((width - left - base) / step);
    hi = std::floor((-right - base) / step);
  } else if (!(base + right >= 0 && base + left <= width)) {
    lo = 1, hi = 0;
  }
  lo = std::max(lo, 0.0);
  hi = std::min(hi, static_cast<double>(count) - 1);
  *first = 1, *last = 0;
  if (!(lo <= hi)) return;  // none, and so for a position that is no number
  *first = static_cast<size_t>(lo);
  *last = static_cast<size_t>(hi);
}

void DrawBitmapText(int index, const std::string& set, float x, float y, int spacing, int style) {
  if (style != 0 && style != 1 && style != 2 && style != 4) return;
  const std::string text = GetText(index, set);
  const double n = static_cast<double>(text.size());
  const double step = spacing;
  const double t = TimeMs();
  const double savedAlpha = GetDrawAlpha();
  const double x0 = style == 4 ? x - step : x - n * step * 0.5;
  const double shift = style == 4 ? n * step * 0.5 - step * 0.5 : 0;
  size_t first = 0, last = 0;
  VisibleGlyphs(style == 2 ? SmallFontImage : FontImage, x0 + step - shift, step, text.size(),
                &first, &last);
  for (size_t k = first; k <= last && k < text.size(); ++k) {
    const int g = GlyphCell(static_cast<unsigned char>(text[k]));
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
        SetDrawAlpha(SinDeg(i * 40 - t * 0.8) + 1.55);
        DrawImageCell(FontImage, gx - shift, y, g);
        break;
    }
  }
  if (style == 4) SetDrawAlpha(savedAlpha);
}
