// Signs must read whole: the game draws a sign's text 100 pixels left of and
// 50 below the sign, in the small font, under the walls and the water
// surface. A sign placed as if its text stood on it is easily lost inside a
// cliff, under the waves or past the edge the camera stops at.
#include <string>
#include <vector>

#include "worldc.h"

namespace {

// The displays the options offer; the camera stops at the area's edges on
// each, so a smaller one may see less of an area's corners.
const struct { int w, h; } kDisplays[] = {{640, 480}, {800, 600}, {1024, 768}};

// The water surface picture is 96 rows drawn centred 45 below the water line
// across the whole area.
constexpr int kWaveTop = -3, kWaveBottom = 93;

bool Overlap(const WcBox& a, const WcBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string BoxText(const WcBox& b) {
  return "(" + std::to_string(b.left) + ".." + std::to_string(b.right) + ", " +
         std::to_string(b.top) + ".." + std::to_string(b.bottom) + ")";
}

// The part of area n the camera can show on a display of w x h: it never
// looks past the left and top edges, nor past the right and the bottom
// (y 1000), and the right and bottom win on a display larger than the area.
WcBox Visible(const WcLevel& lv, int n, int w, int h) {
  const int left = WcAreaLeft(n);
  const int size = n == 1 && !lv.areas.empty() ? lv.areas[0].size : 1024;
  const int top = n == 1 && !lv.areas.empty() ? lv.areas[0].y : 232;
  const int right = left + size, bottom = 1000;
  return {std::min(left, right - w), std::min(top, bottom - h), right, bottom};
}

}  // namespace

WcBox WcSignTextBox(int x, int y, int chars) {
  // Glyph k (1..n) of 16x16 is centred at x - 100 - 6n + 12k, y + 50.
  const int cx = x - 100, cy = y + 50;
  return {cx - 6 * chars + 4, cy - 8, cx + 6 * chars + 8, cy + 8};
}

void WcCheckSignsInView(const WcLevel& lv, const std::vector<std::string>& board,
                        const std::map<int, std::pair<int, int>>& tileSizes, WcDiag& d) {
  for (const WcItem& it : lv.items) {
    if (it.tip != ITEM_TEXT_SIGN || it.name.empty()) continue;
    int line = 0;
    for (char ch : it.name)
      line = ch >= '0' && ch <= '9' && line < 1000 ? line * 10 + (ch - '0') : -1;
    if (line < 1 || line >= static_cast<int>(board.size())) continue;  // reported elsewhere
    const std::string& text = board[line];
    const WcBox box = WcSignTextBox(it.x, it.y, static_cast<int>(text.size()));
    const int area = WcAreaAt(it.x);
    const std::string what = "sign \"" + text + "\" (text at " + BoxText(box) + ")";
    for (const auto& disp : kDisplays) {
      const WcBox seen = Visible(lv, area, disp.w, disp.h);
      if (box.left < seen.left || box.right > seen.right || box.top < seen.top ||
          box.bottom > seen.bottom || box.right - box.left > disp.w) {
        WcError(d, lv.file, it.line,
                what + " runs off the screen at " + std::to_string(disp.w) + "x" +
                    std::to_string(disp.h) + ", which shows " + BoxText(seen) + " of area " +
                    std::to_string(area));
        break;
      }
    }
    for (const WcWall& wl : lv.walls) {
      auto size = tileSizes.find(wl.tip);
      if (wl.hide > 1 || size == tileSizes.end() || WcAreaAt(wl.x) != area) continue;
      const int w = size->second.first, h = size->second.second;
      const WcBox tile{wl.x - w / 2, wl.y - h / 2, wl.x - w / 2 + w, wl.y - h / 2 + h};
      if (Overlap(box, tile)) {
        WcError(
            d, lv.file, it.line,
            what + " lies under the wall at line " + std::to_string(wl.line) + ", drawn over it");
        break;
      }
    }
    for (const WcZone& z : lv.zones) {
      if (z.tip != ZONE_WATER || WcAreaAt(z.x) != area) continue;
      const WcBox band{box.left, z.y + kWaveTop, box.right, z.y + kWaveBottom};
      if (Overlap(box, band))
        WcError(d, lv.file, it.line,
                what + " lies under the water surface of line " + std::to_string(z.line) +
                    " (rows " + std::to_string(band.top) + ".." + std::to_string(band.bottom) +
                    ")");
    }
  }
}
