// Links inside one level that the game follows only in play: a door to its
// twin, a pad to its twin, a teleport to its arrival point, a mover group
// along its path. A broken link does nothing in the game (the door only
// opens, the pad and the teleport stay put, the lift never moves), so the
// world is refused here where the fault still has its line.
#include <cstdlib>
#include <map>
#include <string>

#include "worldc.h"

namespace {

const int kMoverGroups = 11;  // groups 0..10

// Doors of kinds 2 to 6 pair with any door kind; pads only with their own.
int PairKind(int tip) {
  if (tip >= ITEM_DOOR_FIRST && tip <= ITEM_DOOR_LAST) return ITEM_DOOR;
  if (tip == ITEM_PAD || tip == ITEM_AUTO_PAD) return tip;
  return 0;
}

const char* PairWhat(int kind) {
  switch (kind) {
    case ITEM_DOOR:
      return "door pair ";
    case ITEM_PAD:
      return "teleport pad pair ";
    default:
      return "automatic teleport pad pair ";
  }
}

// A door standing on an exit door is the exit's picture: it only opens, and
// the zone ends the level, so it needs no twin.
bool AtExitDoor(const WcLevel& lv, const WcItem& it) {
  const int kNear = 32;
  for (auto& z : lv.zones)
    if (z.tip == ZONE_EXIT_DOOR && std::abs(z.x - it.x) <= kNear && std::abs(z.y - it.y) <= kNear)
      return true;
  return false;
}

void Pairs(const WcLevel& lv, WcDiag& d) {
  std::map<std::pair<int, int>, int> count;  // (pair kind, id) -> items
  for (auto& it : lv.items)
    if (int k = PairKind(it.tip)) ++count[{k, it.id}];
  for (auto& it : lv.items) {
    int k = PairKind(it.tip);
    if (k == ITEM_DOOR && AtExitDoor(lv, it)) continue;
    if (k && count[{k, it.id}] == 1)
      WcError(d, lv.file, it.line,
              PairWhat(k) + std::to_string(it.id) + " has only this one: its twin is missing");
  }
}

void Arrivals(const WcLevel& lv, WcDiag& d) {
  for (auto& it : lv.items) {
    if (it.tip != ITEM_TV && it.tip != ITEM_CHALLENGE) continue;
    bool found = false;
    for (auto& z : lv.zones) found = found || (z.tip == ZONE_ARRIVAL && z.id == it.id);
    if (!found)
      WcError(d, lv.file, it.line,
              std::string(it.tip == ITEM_TV ? "TV teleport" : "challenge teleport") +
                  " has no target: no \"zone arrival\" with id " + std::to_string(it.id));
  }
}

// A path needs two points to make a segment; what starts a group needs a path.
void Movers(const WcLevel& lv, WcDiag& d) {
  int points[kMoverGroups] = {};
  const WcZone* first[kMoverGroups] = {};
  for (auto& z : lv.zones)
    if (z.tip == ZONE_PATH && z.id >= 0 && z.id < kMoverGroups) {
      if (!first[z.id]) first[z.id] = &z;
      ++points[z.id];
    }
  for (int g = 0; g < kMoverGroups; ++g)
    if (points[g] == 1)
      WcError(
          d, lv.file, first[g]->line,
          "mover group " + std::to_string(g) + " has a path of one point; it needs two or more");
  for (auto& z : lv.zones) {
    bool starts = z.tip == ZONE_STARTER || z.tip == ZONE_USE_STARTER || z.tip == ZONE_EXIT_RIDE;
    if (starts && z.id >= 0 && z.id < kMoverGroups && points[z.id] == 0)
      WcError(d, lv.file, z.line,
              std::string("\"") + WcZoneKindName(z.tip) + "\" starts mover group " +
                  std::to_string(z.id) + ", which has no \"zone path\" points");
  }
}

}  // namespace

void WcCheckLevelLinks(const WcLevel& lv, WcDiag& d) {
  Pairs(lv, d);
  Arrivals(lv, d);
  Movers(lv, d);
}
