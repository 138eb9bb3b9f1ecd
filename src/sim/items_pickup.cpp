// The pick-ups: quest items, cups, lives, tickets, coins, health, great
// treasures, gold and keys, with their counters, scores, texts and sparkles.
// In the TV view most of them only sparkle and vanish, keeping their
// templates for the real visit.
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "render/text.h"
#include "script/script.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

bool IsCoin(int kind) { return kind >= ITEM_COIN_FIRST && kind <= ITEM_COIN_LAST; }
bool IsHealth(int kind) { return kind >= ITEM_HEALTH_FIRST && kind <= ITEM_HEALTH_LAST; }

void Animate(IType& item) {
  int kind = item.tip;
  if (kind == ITEM_QUEST) {
    item.a += 0.1f;
    if (Int(item.a) > At(PackItemFrames, 0)) item.a = 0;
  } else if (kind == ITEM_LIFE || kind == ITEM_TICKET) {
    item.a += 0.15f;
    if (item.a > 4) item.a = 0;
  } else if (IsCoin(kind)) {
    PingPong(item, 0.2f, static_cast<float>(At(ItemFrames, kind) - 1));
  } else if (IsHealth(kind)) {
    PingPong(item, 0.15f, static_cast<float>(At(ItemFrames, kind) - 1));
  } else if (kind == ITEM_GREAT) {
    PingPong(item, 0.2f, 6);
  } else if (kind == ITEM_GOLD) {
    PingPong(item, 0.25f, 11);
  } else if (kind == ITEM_LOCK) {
    PingPong(item, 0.25f, 5);
  } else if (kind == ITEM_KEY) {
    PingPong(item, 0.25f, 7);
  }
}

void Consume(const IType& item) { ConsumeItemTemplate(item.idx, item.idy, item.idtip, item.tip); }

// A floating text shown as built (value 0) at a point.
void ShowTextAt(int x, int y, const std::string& text) {
  SpawnParticle(PARTICLE_FLOAT_TEXT, x, y, 0, text);
}

int RandomCoinScore() { return RandomInt(5, 25) * 100; }

// Health items: the points they give and the text they show.
struct HealthGift {
  int hp;
  const char* text;
};
constexpr HealthGift kHealthGifts[] = {
    {2, "+2%"}, {4, "+5%"}, {7, "+10%"}, {10, "+15%"}, {15, "+20%"},
};

// Counted in area 1 of a coin quest; every further coin there announces the
// open exit again.
void CoinQuestRule(const IType& coin) {
  if (QuestMode != 1) return;
  if (coin.idtip == coin.tip && CurrentArea == 1) Fairy -= 1;
  if (Fairy <= 0 && CurrentArea == 1) {
    SpawnParticle(PARTICLE_HIGHLIGHT, ExitPointX, ExitPointY, 0, "");
    PlaySfx("enter", 0);
    ShowHeroText(8);
  }
}

void TakeCoin(const IType& coin) {
  if (TvMode != 1) {
    Treasure += 1;
    ProfileStats[6] += 1;
    Score += RandomCoinScore();
    Consume(coin);
    CoinQuestRule(coin);
  }
  SpawnSparkles(coin, 7);
  PlaySfx("coin", 0);
}

void TakeHealth(const IType& item) {
  if (TvMode != 1) {
    const HealthGift& gift = kHealthGifts[item.tip - ITEM_HEALTH_FIRST];
    Score += RandomCoinScore();
    Consume(item);
    ChangeHeroHp(gift.hp, 0);
    ShowTextAt(Int(item.x), Int(item.y), gift.text);
  }
  SpawnSparkles(item, 7);
  PlaySfx("unball", 0);
}

void TakeLife(const IType& item) {
  if (TvMode != 1) {
    Life += 1;
    Score += 1000;
    ShowHeroText(5);
    Consume(item);
  }
  SpawnSparkles(item, 17);
  PlaySfx("1 up", 0);
}

void TakeTicket(const IType& item) {
  ShowHeroText(6);
  if (TvMode != 1) {
    Ticket += 1;
    Score += 1000;
    Consume(item);
  }
  SpawnSparkles(item, 17);
  PlaySfx("win 2", 0);
}

void TakeGreatTreasure(const IType& item) {
  if (TvMode != 1) {
    Great += 1;
    ShowHeroText(9);
    Score += 50000;
    ProfileStats[4] += 1;
    Consume(item);
    AddSecret(Level);
  }
  PlaySfx("fairy", 0);
  SpawnSparkles(item, 15);
}

// Gold counts in the TV view too. Its id is only the amount it shows.
void TakeGold(IType& item) {
  if (item.id == 0) item.id = 1;
  ShowTextAt(Int(HeroX), Int(HeroY), "+" + IntToText(item.id) + " " + GetText(10, "text"));
  Gold += 1;
  Score += 5000;
  ProfileStats[5] += 1;
  Consume(item);
  PlaySfx("coin 2", 0);
  SpawnSparkles(item, 15);
}

void TakeKey(const IType& item) {
  ShowHeroText(11);
  if (TvMode != 1) {
    Score += 25000;
    SetAt(HeroKeys, item.id, 1);
    ProfileStats[7] += 1;
    Consume(item);
  }
  PlaySfx("key", 0);
  SpawnSparkles(item, 15);
}

// The quest script may load a level or enter an area, so the item is done
// with before it runs.
void TakeQuestItem(const IType& item) {
  int x = Int(item.x);
  int y = Int(item.y);
  bool runScript = QuestMode == 0;
  if (runScript && CurrentArea == 1) Fairy -= 1;
  SpawnSparkles(item, 15);
  if (TvMode != 1) Consume(item);
  if (runScript) RunQuestScript(x, y);
}

// The cup is won and flown to the "wind" screen; its skills apply at once.
void TakeCup(const std::shared_ptr<IType>& cup) {
  SetAt(Cup, cup->id, 1);
  LastCupId = cup->id;
  Consume(*cup);
  SpawnSparkles(*cup, 45);
  ItemList.Remove(cup);
  ShowHeroText(4);
  SetScreenMode(MODE_WIND);
  ApplyCupScripts();
}

bool CupTouched(const IType& cup) {
  return BoxesOverlap(RectImage, Int(HeroX), Int(HeroY), RectImage, Int(cup.x), Int(cup.y), 8) != 0;
}

float FallFactor(int kind) { return kind == ITEM_GOLD || kind == ITEM_SCRIPT ? 0.25f : 0.4f; }

bool Falls(int kind) {
  return kind == ITEM_QUEST || kind == ITEM_CUP || kind == ITEM_LIFE || kind == ITEM_TICKET ||
         (kind >= ITEM_COIN_FIRST && kind <= ITEM_GOLD) || kind == ITEM_KEY;
}

}  // namespace

int HeroTouchesItem(const IType& item) {
  return BoxesOverlap(HeroBoxImage, Int(HeroX), Int(HeroY), RectImage, Int(item.x), Int(item.y), 8);
}

void SpawnSparkles(const IType& item, int count) {
  for (int i = 0; i < count; ++i) SpawnParticle(PARTICLE_SPARK, Int(item.x), Int(item.y), 0, "");
}

void PingPong(IType& item, float step, float top) {
  item.a += step * static_cast<float>(item.anim);
  if (item.a > top) {
    item.a = top;
    item.anim = -item.anim;
  }
  if (item.a < 0) {
    item.a = 0;
    item.anim = -item.anim;
  }
}

void ShowHeroText(int line) {
  SpawnParticle(PARTICLE_FLOAT_TEXT, Int(HeroX), Int(HeroY), line, "text");
}

int UpdatePickUpItem(const std::shared_ptr<IType>& item) {
  IType& it = *item;
  int kind = it.tip;
  Animate(it);
  int fellOut = 0;
  if (Falls(kind)) fellOut = ItemFallStep(it, FallFactor(kind));
  // A cup is never lost below the level.
  if (kind == ITEM_CUP) fellOut = 0;

  // Quest items and cups can be taken while they still rise.
  if (kind == ITEM_QUEST) {
    if (!HeroTouchesItem(it)) return fellOut;
    TakeQuestItem(it);
    return 1;
  }
  if (kind == ITEM_CUP) {
    if (CupTouched(it)) TakeCup(item);
    return 0;
  }
  if (!Falls(kind) || it.trig < 0 || !HeroTouchesItem(it)) return fellOut;
  if (IsCoin(kind)) {
    TakeCoin(it);
  } else if (IsHealth(kind)) {
    TakeHealth(it);
  } else if (kind == ITEM_LIFE) {
    TakeLife(it);
  } else if (kind == ITEM_TICKET) {
    TakeTicket(it);
  } else if (kind == ITEM_GREAT) {
    TakeGreatTreasure(it);
  } else if (kind == ITEM_GOLD) {
    TakeGold(it);
  } else if (kind == ITEM_KEY) {
    // A key whose number the hero holds stays where it is.
    if (At(HeroKeys, it.id) != 0 && TvMode != 1) return fellOut;
    TakeKey(it);
  }
  return 1;
}
