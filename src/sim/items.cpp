// The item walk of one "game" frame, the items that start scripts, and the
// discovery of hidden things near the hero.
#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "script/script.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

bool IsGateKind(int kind) {
  return (kind >= ITEM_DOOR_FIRST && kind <= ITEM_DOOR_LAST) || kind == ITEM_EXIT ||
         (kind >= ITEM_HIDE_FIRST && kind <= ITEM_HIDE_LAST) ||
         (kind >= ITEM_CAB_STAND && kind <= ITEM_AUTO_PAD);
}

bool IsSpringKind(int kind) {
  return kind == ITEM_PRIZE_BOX || (kind >= ITEM_SPRING_BOX && kind <= ITEM_BALLS) ||
         kind == ITEM_BAG;
}

// Runs the level block named by the item once each time the hero steps onto
// it. The latch is set first: the block may enter an area or load a level,
// and the item is not looked at again after that.
void UpdateTrigger(IType& item) {
  if (item.hide != 0) return;
  int touched = HeroTouchesItem(item);
  if (touched && item.trig == 0) {
    item.trig = 1;
    RunNamedScript(item.name);
  } else if (!touched && item.trig == 1) {
    item.trig = 0;
  }
}

// The world's item script id; a non-zero result removes the item for good.
// Returns 1 when the item is to be removed at the end of its turn.
int UpdateScriptItem(const std::shared_ptr<IType>& item) {
  IType& it = *item;
  int frames = At(SuperItemFrames, it.id);
  if (frames > 0) {
    it.a += 0.25f;
    if (Int(it.a) > frames) it.a = 0;
  }
  int fellOut = ItemFallStep(it, 0.25f);
  // The template key is kept aside: the script may replace the level's lists.
  const int x = it.idx, y = it.idy, source = it.idtip, kind = it.tip;
  const int loads = LevelLoadCount;
  int ran = 0, result = 0;
  int touched = HeroTouchesItem(it);
  if (it.trig >= 0 && touched) {
    if (At(SuperItemNeedsUse, it.id) == 0) {
      if (it.trig2 == 0) {
        it.trig2 = 1;
        ran = 1;
        result = RunItemScript(it.id);
      }
    } else if (HitUse == 1) {
      HitUse = 0;
      ran = 1;
      result = RunItemScript(it.id);
    }
  } else if (!touched && it.trig2 == 1) {
    it.trig2 = 0;
  }
  // After a script that loaded a level the key may name a template of the
  // new level. An area entry keeps the level's templates: the item's own is
  // still there to consume.
  if (ran && LevelLoadCount != loads) return 0;
  if (result == 0 && fellOut == 0) return 0;
  ConsumeItemTemplate(x, y, source, kind);
  return 1;
}

// The box both sides of a discovery use.
int NearHero(float x, float y) {
  return BoxesOverlap(BigBoxImage, Int(HeroX), Int(HeroY), BigBoxImage, Int(x), Int(y), 8);
}

void DiscoveryBurstAtWall(const WType& wall) {
  for (int i = 0; i < 25; ++i) {
    int x = Int(wall.x + static_cast<float>(RandomInt(-20, 20)));
    int y = Int(wall.y + static_cast<float>(RandomInt(-20, 20)));
    SpawnParticle(PARTICLE_GLITTER, x, y, 0, "");
  }
}

}  // namespace

void UpdateItems() {
  ItemWalk walk;
  walk.gateNeed = UpdateTicketGates();
  PickUpBag();
  for (const auto& item : ItemList) {
    if (item->hide == 2) continue;
    int kind = item->tip;
    int collect = 0;
    if (kind == ITEM_TRIGGER) {
      UpdateTrigger(*item);
    } else if (kind == ITEM_SCRIPT) {
      collect = UpdateScriptItem(item);
    } else if (IsGateKind(kind)) {
      UpdateGateItem(*item, walk);
    } else if (IsSpringKind(kind)) {
      UpdateSpringItem(*item, walk);
    } else {
      collect = UpdatePickUpItem(item);
    }
    if (collect) ItemList.Remove(item);
    if (walk.stop) break;
  }
  OnAutoTeleport = walk.onPad;
  if (walk.areaChange == 1) EnterArea();
  if (walk.gateNeed == 0) HideNeedHint();
}

void DiscoverHidden() {
  for (const auto& item : ItemList) {
    if (item->hide != 1 || !NearHero(item->x, item->y)) continue;
    item->hide = 0;
    PlaySfx("discover", 0);
    for (int i = 0; i < 25; ++i) SpawnParticle(PARTICLE_GLITTER, Int(item->x), Int(item->y), 0, "");
    // Found for good: the area shows it again on the next entry.
    SetItemTemplate(Int(item->x), Int(item->y), item->tip, item->trig2, 0);
    SpawnParticle(PARTICLE_FLOAT_TEXT, Int(item->x), Int(item->y), 2, "text");
  }
  // Hidden walls show themselves on this visit only.
  for (const auto& wall : WallList) {
    if (wall->hide != 1 || !NearHero(wall->x, wall->y)) continue;
    wall->hide = 0;
    PlaySfx("discover", 0);
    DiscoveryBurstAtWall(*wall);
  }
  for (const auto& wall : WallList) {
    if (wall->pro != 3 || !NearHero(wall->x, wall->y)) continue;
    DiscoveryBurstAtWall(*wall);
    PlaySfx("discover", 0);
    WallList.Remove(wall);
  }
}
