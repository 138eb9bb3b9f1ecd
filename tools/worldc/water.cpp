// The water line against the walls of its area: the surface is drawn across
// the whole area over the walls, and a hero counts as under water once his
// centre is below the line. Ground that a hero stands on dry must show its
// top above the surface, and no ledge may hold a hanging hero under water
// (hanging, Left and Right do nothing: a player who does not find Up or
// Down drowns there).
#include <string>

#include "worldc.h"

namespace {

// A hero stands with his centre 20 above the top he stands on, and hangs
// from a ledge with it up to 12 below the ledge's top.
constexpr int kStandAbove = 20, kHangBelow = 12;

struct Tile {
  WcBox box;
  const WcWall* wall;
};

bool Inside(const std::vector<Tile>& tiles, int x, int y) {
  for (const Tile& t : tiles)
    if (t.box.left <= x && x < t.box.right && t.box.top <= y && y < t.box.bottom) return true;
  return false;
}

// A ledge: an end of the wall's top with open air beside and above it,
// inside the area (the area's edges hold nobody beyond them).
bool HasLedge(const std::vector<Tile>& tiles, const Tile& t, int left, int right) {
  for (int x : {t.box.left - 1, t.box.right}) {
    if (x < left || x >= right) continue;
    if (!Inside(tiles, x, t.box.top + 1) && !Inside(tiles, x, t.box.top - 1)) return true;
  }
  return false;
}

}  // namespace

void WcCheckWaterLine(const WcLevel& lv, const std::map<int, std::pair<int, int>>& tileSizes,
                      WcDiag& d) {
  for (const WcZone& z : lv.zones) {
    if (z.tip != ZONE_WATER) continue;
    const int area = WcAreaAt(z.x), water = z.y;
    const int left = WcAreaLeft(area);
    const int right = left + (area == 1 && !lv.areas.empty() ? lv.areas[0].size : 1024);
    std::vector<Tile> tiles;
    for (const WcWall& wl : lv.walls) {
      auto size = tileSizes.find(wl.tip);
      if (wl.hide > 1 || size == tileSizes.end() || WcAreaAt(wl.x) != area) continue;
      const int w = size->second.first, h = size->second.second;
      tiles.push_back({{wl.x - w / 2, wl.y - h / 2, wl.x - w / 2 + w, wl.y - h / 2 + h}, &wl});
    }
    const std::string line =
        " (water line " + std::to_string(water) + " at line " + std::to_string(z.line) + ")";
    for (const Tile& t : tiles) {
      const int top = t.box.top;
      if (Inside(tiles, (t.box.left + t.box.right) / 2, top - 1)) continue;  // buried
      std::string fault;
      if (top > water && top <= water + kStandAbove)
        fault = "the water surface is drawn over its top " + std::to_string(top) +
                ", though a hero standing on it is out of the water";
      else if (HasLedge(tiles, t, left, right) && top + kHangBelow > water)
        fault = top <= water ? "a hero hanging from its ledge (top " + std::to_string(top) +
                                   ") hangs with his centre under the water line"
                             : "its ledge (top " + std::to_string(top) +
                                   ") lies under water, where a sinking swimmer catches it";
      if (!fault.empty()) WcError(d, lv.file, t.wall->line, "wall: " + fault + line);
    }
  }
}
