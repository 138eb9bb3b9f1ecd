// Signs must read whole: the game draws a sign's text 100 pixels left of and
// 50 below the sign, in the small font, under the walls and the water
// surface. A sign placed as if its text stood on it is easily lost inside a
// cliff, under the waves or past the edge the camera stops at.
#include <cstdint>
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

namespace {

int LineNumber(const std::string& name) {
  int line = 0;
  for (char ch : name) line = ch >= '0' && ch <= '9' && line < 1000 ? line * 10 + (ch - '0') : -1;
  return name.empty() ? -1 : line;
}

WcBox TileBox(const WcWall& wl, const std::pair<int, int>& size) {
  const int w = size.first, h = size.second;
  return {wl.x - w / 2, wl.y - h / 2, wl.x - w / 2 + w, wl.y - h / 2 + h};
}

// The hero who stands at a map sign to use it stands on the first floor
// under it (he touches the sign from up to 40 above its centre); his box
// is 26 x 56 with its centre 20 above the floor's top.
bool HeroAtSign(const WcLevel& lv, const WcItem& it,
                const std::map<int, std::pair<int, int>>& tileSizes, WcBox& hero) {
  int floor = INT32_MAX;
  for (const WcWall& wl : lv.walls) {
    auto size = tileSizes.find(wl.tip);
    if (wl.hide > 1 || size == tileSizes.end()) continue;
    const WcBox tile = TileBox(wl, size->second);
    if (tile.left <= it.x && it.x < tile.right && tile.top >= it.y - 40 && tile.top < floor)
      floor = tile.top;
  }
  if (floor == INT32_MAX) return false;
  hero = {it.x - 13, floor - 48, it.x + 13, floor + 8};
  return true;
}

// One text drawn in the level: on screen at every display, clear of the
// walls and the water surface drawn over it.
void CheckText(const WcLevel& lv, const WcItem& it, const std::string& what, const WcBox& box,
               const std::map<int, std::pair<int, int>>& tileSizes, WcDiag& d) {
  const int area = WcAreaAt(it.x);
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
    if (Overlap(box, TileBox(wl, size->second))) {
      WcError(d, lv.file, it.line,
              what + " lies under the wall at line " + std::to_string(wl.line) + ", drawn over it");
      break;
    }
  }
  for (const WcZone& z : lv.zones) {
    if (z.tip != ZONE_WATER || WcAreaAt(z.x) != area) continue;
    const WcBox band{box.left, z.y + kWaveTop, box.right, z.y + kWaveBottom};
    if (Overlap(box, band))
      WcError(d, lv.file, it.line,
              what + " lies under the water surface of line " + std::to_string(z.line) + " (rows " +
                  std::to_string(band.top) + ".." + std::to_string(band.bottom) + ")");
  }
}

}  // namespace

void WcCheckSignsInView(const WcLevel& lv, const std::vector<std::string>& board,
                        const std::vector<std::string>& worldMap,
                        const std::map<int, std::pair<int, int>>& tileSizes, WcDiag& d) {
  for (const WcItem& it : lv.items) {
    const bool map = it.tip == ITEM_MAP_SIGN;
    if (it.tip != ITEM_TEXT_SIGN && !map) continue;
    const std::vector<std::string>& set = map ? worldMap : board;
    const int line = LineNumber(it.name);
    if (line < 1 || line >= static_cast<int>(set.size())) continue;  // reported elsewhere
    const std::string& text = set[line];
    const int n = static_cast<int>(text.size());
    // A map sign's name is drawn as a sign's text 100 right of and 10 above it.
    const WcBox box = map ? WcSignTextBox(it.x + 100, it.y - 10, n) : WcSignTextBox(it.x, it.y, n);
    const std::string what = std::string(map ? "map sign name" : "sign") + " \"" + text +
                             "\" (text at " + BoxText(box) + ")";
    CheckText(lv, it, what, box, tileSizes, d);
    WcBox hero;
    if (map && HeroAtSign(lv, it, tileSizes, hero) && Overlap(box, hero))
      WcError(d, lv.file, it.line,
              what + " lies behind the hero who stands at the sign to use it, at " + BoxText(hero));
  }
}
