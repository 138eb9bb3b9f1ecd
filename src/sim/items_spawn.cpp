// Items made at run time, the falling of popped items and the templates that
// keep a collected item gone.
#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// Kinds that pop out of containers and shops with a random animation phase.
bool PopsWithRandomFrame(int kind) { return kind >= ITEM_COIN_FIRST && kind <= ITEM_GREAT; }

void StartPopping(IType& item, float frame) {
  item.num = 1;
  item.trig = -21;  // rises first, slowing by one each frame
  item.anim = 1;
  item.a = frame;
}

}  // namespace

void SpawnItem(int kind, int x, int y, int sourceKind, int id, int sx, int sy) {
  auto item = std::make_shared<IType>();
  item->tip = kind;
  item->x = static_cast<float>(x);
  item->y = static_cast<float>(y);
  item->idx = x;
  item->idy = y;
  item->id = id;
  item->idtip = sourceKind != 0 ? sourceKind : kind;
  if (PopsWithRandomFrame(kind)) {
    StartPopping(*item, static_cast<float>(RandomReal(At(ItemFrames, kind) - 1, 0)));
  } else if (kind == ITEM_GOLD) {
    StartPopping(*item, static_cast<float>(RandomReal(0, 11)));
  } else if (kind == ITEM_KEY) {
    StartPopping(*item, static_cast<float>(RandomReal(0, 7)));
  } else if (kind == ITEM_LIFE || kind == ITEM_TICKET || kind == ITEM_SCRIPT) {
    StartPopping(*item, 0);
  } else if (kind == ITEM_BAG) {
    item->sx = static_cast<float>(sx);
    item->sy = static_cast<float>(sy);
  }
  ItemList.Append(item);
}

void ConsumeItemTemplate(int x, int y, int sourceKind, int kind) {
  // Shop goods have no template: the shop sells them again.
  if (KeepTemplates == 1 || sourceKind == ITEM_SHOP) return;
  if (sourceKind != kind) {
    // It came out of a container: the container is empty from now on.
    SetItemTemplate(x, y, sourceKind, 0, -1);
    return;
  }
  if (TvMode == 1) return;
  for (const auto& t : ItemTemplates) {
    if (t->tip == kind && t->x == x && t->y == y) {
      ItemTemplates.Remove(t);
      return;
    }
  }
}

int ProbeItemGround(int speed, int state, int x, int y) {
  // The speed goes in as the vertical speed, so one-way platforms stop only a
  // falling item.
  if (CollideWalls(SensorImage, x, y + speed + 25, speed, 0, 0) == 0) return state;
  return state == 1 ? -1 : 0;
}

int ItemFallStep(IType& item, float factor) {
  // Items built from templates rest where they were placed.
  if (item.num == 0) return 0;
  if (item.trig < 10) item.trig += 1;
  int next = ProbeItemGround(item.trig, item.num, Int(item.x), Int(item.y));
  if (next != item.num && next == -1) item.trig = 5;  // one more short drop, then rest
  item.num = next;
  if (item.num != 0) item.y += static_cast<float>(item.trig) * factor;
  return item.y > 1000 ? 1 : 0;
}
