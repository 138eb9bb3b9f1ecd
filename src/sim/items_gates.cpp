// The items that move the hero or let him through: doors and their locks,
// ticket gates, the exit gate, hiding places, the teleports, the cab stand
// and the shop. Twins of doors and pads are looked up among the templates of
// the whole level, so a twin may lie in another area.
#include <string>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "render/text.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// PassDoor pairs doors by this range and their id, so the two ends of a passage may be different
// door kinds.
bool IsDoorKind(int kind) { return kind >= ITEM_DOOR_FIRST && kind <= ITEM_DOOR_LAST; }

void StopHero() {
  HeroSx = 0;
  HeroSy = 0;
  HeroNsx = 0;
}

// Key numbers outside the key set can never be held and show no key icon.
int KeyHintKind(int keyNumber) { return keyNumber >= 0 && keyNumber <= 2 ? keyNumber + 2 : 0; }

// The locks on door D; returns 1 when one of them held the door this frame.
int RunDoorLocks(const IType& door, ItemWalk& walk) {
  // A lock belongs to the door it overlaps, not to one named by an id, so moving either in the
  // level breaks the tie. The result stays 1 even when this press opens the lock; going through
  // takes another press.
  int locked = 0;
  for (const auto& lock : ItemList) {
    if (lock->tip != ITEM_LOCK) continue;
    if (!BoxesOverlap(RectImage, Int(lock->x), Int(lock->y), RectImage, Int(door.x), Int(door.y),
                      8))
      continue;
    locked = 1;
    const int held = At(HeroKeys, lock->id);
    // Raised on touch alone, before any press, whenever the key for this lock is not held.
    if (held == 0) walk.gateNeed = 1;
    if (HitUse != 1) continue;
    // Cleared whether or not the lock opens, so one press works on one lock of a door that has
    // several.
    HitUse = 0;
    if (held == 1 || TvMode == 1) {
      PlaySfx("lock", 0);
      ShowHeroText(3);
      // In the TV view the lock opens without a key, but ConsumeItemTemplate then keeps the
      // template, so only this live lock goes.
      ConsumeItemTemplate(lock->idx, lock->idy, lock->tip, lock->tip);
      // The number is copied first because the lock is not to be read once it has left the list.
      const int id = lock->id;
      ItemList.Remove(lock);
      SpawnKeyPieces(id);
    } else {
      PlaySfx("no", 0);
      ShowNeedHint(KeyHintKind(lock->id), 0);
      HighlightItemsOfKind(ITEM_KEY, lock->id);
    }
  }
  return locked;
}

// The use press at an unlocked door: through to its twin, or, without one,
// the door only opens around the hero.
void PassDoor(IType& door) {
  HeroSx = 0;
  HeroNsx = 0;
  for (const auto& t : ItemTemplates) {
    if (!IsDoorKind(t->tip) || t->id != door.id) continue;
    // idx and idy hold the place of the door's own template, so a match at any other place is the
    // twin. The first twin found wins and ends the search.
    if (t->x != door.idx || t->y != door.idy) {
      HitUse = 0;
      PlaySfx("open", 0);
      // Only the target is noted here; the hero himself is put at the near door, 5 pixels below
      // its origin, with HeroDoor set.
      DoorTargetX = t->x;
      DoorTargetY = t->y;
      DoorTargetArea = t->Area;
      HeroX = door.x;
      HeroY = door.y + 5;
      StopHero();
      HeroDoor = 1;
      door.trig = 1;
      return;
    }
    // Reached only for the door's own template. The search goes on afterwards, so a twin later in
    // the list still takes him through.
    if (static_cast<float>(t->x) == door.x && static_cast<float>(t->y) == door.y) {
      PlaySfx("open", 0);
      door.trig = 1;
      HeroX = door.x;
      StopHero();
    }
  }
}

// trig is the direction: 1 opens by 0.5 a frame, -1 closes by 0.1, five times slower, and 0 rests.
// Locks run before PassDoor because they may use up the press.
void UpdateDoor(IType& door, ItemWalk& walk) {
  if (door.trig == 1) door.a += 0.5f;
  if (door.trig == -1) door.a -= 0.1f;
  if (HeroTouchesItem(door)) {
    const int locked = RunDoorLocks(door, walk);
    if (HitUse == 1 && locked == 0) PassDoor(door);
  }
  // trig2 is set once the door has been fully open. Without it this test would stop a door that
  // has just begun to open, while its frame is still near 0.
  if (door.trig2 == 1 && Int(door.a) == 0) {
    door.trig2 = 0;
    door.trig = 0;
    PlaySfx("door", 0);
  }
  if (Int(door.a) > 7) {
    door.a = 7;
    door.trig = -1;
    door.trig2 = 1;
  }
}

// trig 0 waits until Fairy is used up, 1 raises anim past 500, then 2 and 3 swing it between 1200
// and 700 for good, 21 frames each way at 25 a frame.
void UpdateExitGate(IType& gate, ItemWalk&) {
  if (gate.trig == 0) {
    if (Fairy <= 0) gate.trig = 1;
  } else if (gate.trig == 1) {
    gate.anim += 20;
    if (gate.anim > 500) gate.trig = 2;
  } else if (gate.trig == 2) {
    gate.anim += 25;
    if (gate.anim > 1200) {
      gate.trig = 3;
      gate.anim = 1200;
    }
  } else if (gate.trig == 3) {
    gate.anim -= 25;
    if (gate.anim < 700) {
      gate.trig = 2;
      gate.anim = 700;
    }
  }
  // gate.a is the side the gate faces, not a frame; at exactly 0.5 it faces neither way and lets
  // nobody out.
  const bool facesRight = gate.a > 0.5f;
  const bool facesLeft = gate.a < 0.5f;
  if (!((facesRight && HeroDir == 1) || (facesLeft && HeroDir == -1))) return;
  if (!BoxesOverlap(RectImage, Int(HeroX), Int(HeroY), BigBoxImage, Int(gate.x), Int(gate.y), 8))
    return;
  if (Fairy > 0) return;
  // No press is needed: the hero walks out once he is within 40 pixels of the edge he faces. With
  // LevelRight at 2000 that means HeroX above 1960.
  const bool atEdge = (facesRight && HeroX > static_cast<float>(LevelRight) - 40) ||
                      (facesLeft && HeroX < static_cast<float>(LevelLeft) + 40);
  if (!atEdge) return;
  ExitId = gate.id;
  AutoLeft = 0;
  AutoRight = 0;
  if (facesRight) {
    AutoRight = 1;
  } else {
    AutoLeft = 1;
  }
  HeroHide = HERO_WALKING_OUT;
  HeroHideSaved = HERO_WALKING_OUT;
}

void UpdateHidingPlace(IType& place, ItemWalk&) {
  // Requiring HERO_NORMAL keeps a second hiding place from moving a hero who is already hidden
  // while the press is still set.
  if (HitUse != 1 || HeroHide != HERO_NORMAL || !HeroTouchesItem(place)) return;
  HeroX = place.x;
  HeroY = place.y;
  HeroHide = HERO_HIDDEN;
  StopHero();
  PlaySfx("hide", 0);
}

void UpdateCabStand(IType& stand, ItemWalk&) {
  // The hero must stand on the ground. The change to HERO_WAITING_CAB below also ends this test,
  // so the 500 points are given once per ride.
  if (HeroHide != HERO_NORMAL || HeroAct == ACT_AIR) return;
  if (!BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), BigBoxImage, Int(stand.x),
                    Int(stand.y + 25), 8))
    return;
  if (HitUse != 1) return;
  Score += 500;
  SpawnParticle(PARTICLE_CAB, Int(HeroX - 1024), Int(HeroY - 5), 0, "");
  HeroSx = 0;
  HeroSy = 0;
  SetHeroAct(ACT_IDLE, 1);
  SpawnParticle(PARTICLE_RING, Int(HeroX), Int(HeroY), 45, "");
  HeroHide = HERO_WAITING_CAB;
  HeroHideSaved = HERO_WAITING_CAB;
}

// The goods pop out at the shop; shop goods never touch a template.
void HandOverGoods(const IType& shop) {
  // trig2 packs kind and number together: ITEM_KEY + 2 gives a key with number 2, ITEM_SCRIPT + 5
  // a script item with id 5. Other values are plain kinds with id 0.
  const int goods = shop.trig2, x = Int(shop.x), y = Int(shop.y);
  if (goods >= ITEM_KEY && goods <= ITEM_KEY + 2) {
    SpawnItem(ITEM_KEY, x, y, 0, goods - ITEM_KEY, 0, 0);
  } else if (goods >= ITEM_SCRIPT && goods <= ITEM_SCRIPT + 20) {
    SpawnItem(ITEM_SCRIPT, x, y, ITEM_SHOP, goods - ITEM_SCRIPT, 0, 0);
  } else {
    SpawnItem(goods, x, y, 0, 0, 0, 0);
  }
}

void UpdateShop(IType& shop, ItemWalk& walk) {
  // A stocked shop swings over frames 0 to 9, an empty one over 0 to 6.
  const float top = shop.trig2 > 0 ? 9.0f : 6.0f;
  shop.a += 0.25f * static_cast<float>(shop.anim);
  if (shop.a > top) {
    shop.a = top;
    shop.anim = -1;
  }
  if (shop.a < 0) {
    shop.a = 0;
    shop.anim = 1;
  }
  if (shop.trig2 <= 0 || !HeroTouchesItem(shop)) return;
  const int price = GetShopPrice(shop.trig2);
  if (HitUse == 1) {
    if (Gold >= price) {
      PlaySfx("change", 0);
      HitUse = 0;
      // This must come before trig2 is cleared below, since the goods are read from it.
      HandOverGoods(shop);
      Gold -= price;
      SpawnParticle(PARTICLE_FLOAT_TEXT, Int(HeroX), Int(HeroY), 0,
                    "-" + std::to_string(price) + " " + GetText(10, "text"));
      SpawnSparkles(shop, 25);
      // A great treasure is sold once, so both the live shop and its template are emptied; other
      // goods stay on sale.
      if (shop.trig2 == ITEM_GREAT) {
        shop.a = 0;
        shop.anim = 1;
        shop.trig2 = 0;
        SetItemTemplate(Int(shop.x), Int(shop.y), ITEM_SHOP, 0, -1);
      }
    } else {
      PlaySfx("no", 0);
      HighlightItemsOfKind(ITEM_GOLD, 0);
    }
  }
  ShowNeedHint(1, price);
  walk.gateNeed = 1;
}

void UpdateTvTeleport(IType& tv, ItemWalk& walk) {
  // Here anim is a direction, not a frame: 0 lets a rise to 4, and 4 lets it fall back to 0.
  if (tv.anim == 0) {
    if (tv.a < 4) {
      tv.a += 0.1f;
    } else {
      tv.anim = 4;
      tv.a = 4;
    }
  } else if (tv.anim == 4) {
    if (tv.a > 0) {
      tv.a -= 0.1f;
    } else {
      tv.anim = 0;
      tv.a = 0;
    }
  }
  if (++tv.trig2 > 80) tv.trig2 = 0;
  if (HitUse != 1 || !HeroTouchesItem(tv)) return;
  for (const auto& z : ZoneList) {
    if (z->tip != ZONE_ARRIVAL || z->id != tv.id) continue;
    // The place he left is saved before the move overwrites it. With no arrival zone of this id,
    // nothing changes and TvMode stays as it was.
    TvSavedX = Int(HeroX);
    TvSavedY = Int(HeroY);
    HeroX = static_cast<float>(z->x);
    HeroY = static_cast<float>(z->y);
    TvMode = 1;
    walk.areaChange = 1;
    return;
  }
}

void UpdateChallengeTeleport(IType& gate, ItemWalk& walk) {
  if (HitUse != 1) return;
  if (!BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), RectImage, Int(gate.x), Int(gate.y + 27),
                    8))
    return;
  for (const auto& z : ZoneList) {
    if (z->tip != ZONE_ARRIVAL || z->id != gate.id) continue;
    SavedX = HeroX;
    SavedY = HeroY;
    HeroX = static_cast<float>(z->x);
    HeroY = static_cast<float>(z->y);
    walk.areaChange = 1;
  }
}

void UpdateTeleportPad(IType& pad, ItemWalk& walk) {
  pad.a += 0.25f;
  if (pad.a > 9) pad.a = 0;
  if (HitUse != 1 || !HeroTouchesItem(pad)) return;
  for (const auto& t : ItemTemplates) {
    if (t->tip != ITEM_PAD || t->id != pad.id) continue;
    // The pad's own template is passed over, so a pad without a twin does nothing.
    if (t->x == pad.idx && t->y == pad.idy) continue;
    FallStartY = 4000;
    PointerResetFlag = 1;
    PlaySfx("teleport", 0);
    HeroX = static_cast<float>(t->x);
    HeroY = static_cast<float>(t->y + 15);
    SpawnParticle(PARTICLE_HIGHLIGHT, Int(HeroX), Int(HeroY), 0, "");
    // Without this, the twin pad, if updated later in the same frame, would find him on it with
    // the press still set and send him back.
    HitUse = 0;
    if (t->Area != CurrentArea) walk.areaChange = 1;
    for (int i = 0; i < 5; ++i) {
      const double x = HeroX + RandomReal(-15, 15);
      const double y = HeroY + RandomReal(-15, 15);
      SpawnParticle(PARTICLE_TRAIL, Int(x), Int(y), 0, "");
    }
  }
}

// A pad whose hide names a level acts only in that level.
void UpdateAutoPad(IType& pad, ItemWalk& walk) {
  if (!BoxesOverlap(RectImage, Int(HeroX), Int(HeroY), RectImage, Int(pad.x), Int(pad.y), 8))
    return;
  // Set on every touch, even when the pad belongs to another level or the hero has just arrived.
  walk.onPad = 1;
  if (OnAutoTeleport != 0 || !(pad.hide == 0 || pad.hide == Level)) return;
  for (const auto& t : ItemTemplates) {
    if (t->tip != ITEM_AUTO_PAD || t->id != pad.id) continue;
    if (static_cast<float>(t->x) == pad.x && static_cast<float>(t->y) == pad.y) continue;
    // Holds back the arrival pad, which he now touches; nothing in this function clears it.
    OnAutoTeleport = 1;
    HeroX = static_cast<float>(t->x);
    HeroY = static_cast<float>(t->y);
    if (t->Area != CurrentArea) walk.areaChange = 1;
  }
}

// An open ticket gate swings up to its last frame and stays there.
void UpdateTicketGate(IType& gate, ItemWalk&) {
  // anim turns 1 when UpdateTicketGates takes a ticket; the swing then lasts about 50 frames.
  if (gate.anim != 1 || gate.a >= 9) return;
  gate.a += 0.18f;
  if (gate.a > 9) gate.a = 9;
}

struct GateRule {
  int first, last;
  void (*update)(IType&, ItemWalk&);
};

// UpdateGateItem takes the first row whose inclusive range holds the kind, so ranges must not
// overlap.
constexpr GateRule kGateRules[] = {
    {ITEM_DOOR_FIRST, ITEM_DOOR_LAST, UpdateDoor},
    {ITEM_EXIT, ITEM_EXIT, UpdateExitGate},
    {ITEM_HIDE_FIRST, ITEM_HIDE_LAST, UpdateHidingPlace},
    {ITEM_CAB_STAND, ITEM_CAB_STAND, UpdateCabStand},
    {ITEM_SHOP, ITEM_SHOP, UpdateShop},
    {ITEM_TV, ITEM_TV, UpdateTvTeleport},
    {ITEM_CHALLENGE, ITEM_CHALLENGE, UpdateChallengeTeleport},
    {ITEM_TICKET_GATE, ITEM_TICKET_GATE, UpdateTicketGate},
    {ITEM_PAD, ITEM_PAD, UpdateTeleportPad},
    {ITEM_AUTO_PAD, ITEM_AUTO_PAD, UpdateAutoPad},
};

}  // namespace

int UpdateTicketGates() {
  // Becomes 1 as soon as the hero touches a closed gate, pressed or not.
  int result = 0;
  for (const auto& gate : ItemList) {
    // Gates already opened are skipped, so passing one again costs no second ticket.
    if (gate->tip != ITEM_TICKET_GATE || gate->anim != 0) continue;
    if (!BoxesOverlap(BigBoxImage, Int(gate->x), Int(gate->y), HeroBoxImage, Int(HeroX), Int(HeroY),
                      8))
      continue;
    result = 1;
    if (HitUse != 1) continue;
    HitUse = 0;
    if (Ticket > 0) {
      PlaySfx("enter", 0);
      Ticket -= 1;
      gate->anim = 1;
      ShowHeroText(1);
    } else {
      ShowNeedHint(5, 0);
      PlaySfx("no", 0);
      HighlightItemsOfKind(ITEM_TICKET, 0);
    }
  }
  return result;
}

// Items of kinds outside the table are left untouched.
void UpdateGateItem(IType& item, ItemWalk& walk) {
  for (const GateRule& rule : kGateRules) {
    if (item.tip < rule.first || item.tip > rule.last) continue;
    rule.update(item, walk);
    return;
  }
}
