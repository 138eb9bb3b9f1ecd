// Items that lie on a container go into it when a level starts. Every item
// is tested only against the containers near it: a level of thousands of
// items would otherwise test each against each.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "world/world.h"
#include "world/world_state.h"

static constexpr int kContainerMargin = 8;

static bool FitsInContainer(int kind) {
  return kind == ITEM_LIFE || kind == ITEM_TICKET ||
         (kind >= ITEM_COIN_FIRST && kind <= ITEM_KEY) || kind == ITEM_SCRIPT;
}

static bool IsContainer(int kind) {
  return kind == ITEM_PRIZE_BOX || kind == ITEM_SPRING_BOX || kind == ITEM_BUMPER ||
         kind == ITEM_SHOP;
}

// What a container holds: the item kind, keys and script items by their id.
static int ContentCode(const RIType& item) {
  if (item.tip != ITEM_KEY && item.tip != ITEM_SCRIPT) return item.tip;
  int64_t code = static_cast<int64_t>(item.tip) + item.id;
  return static_cast<int>(std::clamp<int64_t>(code, INT_MIN, INT_MAX));
}

// The containers by the grid cell of their box's top left corner. Every box
// is the hero box's size, w x h, so two touch only when their left edges lie
// at most w apart and their tops at most h: with cells of that size an item
// need look at the 3 x 3 cells around its own. Any cell numbering that never
// decreases along an axis finds them all: the division's rounding toward
// zero only makes the cells at 0 wider.
namespace {
struct PlacedContainer {
  int64_t col, row;
  TouchBox box;
  RIType* item;
};
struct ContainerGrid {
  int64_t cellW = 1, cellH = 1;
  std::vector<PlacedContainer> byCell;  // sorted by (col, row)
};
}  // namespace

static bool CellBefore(const PlacedContainer& a, const PlacedContainer& b) {
  return a.col != b.col ? a.col < b.col : a.row < b.row;
}

static ContainerGrid GridOfContainers(int64_t w, int64_t h) {
  ContainerGrid g;
  g.cellW = std::max<int64_t>(w, 1);
  g.cellH = std::max<int64_t>(h, 1);
  ItemTemplates.Visit([&](RIType& b) {
    if (!IsContainer(b.tip)) return;
    TouchBox box = BoxAt(HeroBoxImage, b.x, b.y, kContainerMargin);
    g.byCell.push_back({box.left / g.cellW, box.top / g.cellH, box, &b});
  });
  std::stable_sort(g.byCell.begin(), g.byCell.end(), CellBefore);
  return g;
}

// Fills every container the item's box touches; false when there is none.
static bool FillContainersUnder(const ContainerGrid& g, const RIType& a, int64_t w, int64_t h) {
  const TouchBox box = BoxAt(HeroBoxImage, a.x, a.y, kContainerMargin);
  bool filled = false;
  for (int64_t col = (box.left - w) / g.cellW; col <= (box.left + w) / g.cellW; ++col) {
    const PlacedContainer from{col, (box.top - h) / g.cellH, {}, nullptr};
    const PlacedContainer to{col, (box.top + h) / g.cellH, {}, nullptr};
    auto it = std::lower_bound(g.byCell.begin(), g.byCell.end(), from, CellBefore);
    for (; it != g.byCell.end() && !CellBefore(to, *it); ++it) {
      if (!BoxesTouch(box, it->box)) continue;
      it->item->trig2 = ContentCode(a);
      filled = true;
    }
  }
  return filled;
}

// Each item is tested in list order, so a container under several items
// holds the last of them; an item on several containers fills each.
void PutItemsInContainers() {
  // A box smaller than the margin, or no hero box at all, touches nothing.
  const TouchBox probe = BoxAt(HeroBoxImage, 0, 0, kContainerMargin);
  if (probe.present && probe.width >= 0 && probe.height >= 0) {
    const ContainerGrid grid = GridOfContainers(probe.width, probe.height);
    std::unordered_set<const RIType*> moved;
    ItemTemplates.Visit([&](RIType& a) {
      if (FitsInContainer(a.tip) && FillContainersUnder(grid, a, probe.width, probe.height))
        moved.insert(&a);
    });
    if (!moved.empty()) ItemTemplates.RemoveIf([&](const RIType& a) { return moved.count(&a); });
  }
  EnterArea();
}
