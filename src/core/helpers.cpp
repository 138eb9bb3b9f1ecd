// Small operations shared by the frame, the simulation and the scripts: the
// area of an x coordinate, the game clock, the hint fades, the counter
// limits, the challenge countdown, the highlight rings, shop prices and the
// push-back speed of hits.
#include <cstdlib>

#include "core/core_state.h"
#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

int AreaAt(int x) {
  if (x >= -50) return 1;
  // Areas lie side by side towards negative x, 1124 pixels apart; in 64 bits
  // so that any x from a level or a script is safe.
  return static_cast<int>(std::llabs(static_cast<int64_t>(x) - 1073) / 1124 + 1);
}

void TickGameClock() {
  // One minute per call at most: a stalled frame does not make the clock jump.
  if (static_cast<int64_t>(GameClockTick) + 500 <= TimeMs()) {
    GameClockTick = TimeMs();
    GameMin += 1;
  }
  if (GameMin > 59) {
    GameMin = 0;
    GameHour += 1;
  }
  if (GameHour > 23) GameHour = 0;
}

void UpdateHelpHintFade() {
  if (HeroHide != HERO_NORMAL) HelpHintDir = -1;
  if (HelpHintDir == 1 && HelpHintAlpha < 0.75f)
    HelpHintAlpha = static_cast<float>(HelpHintAlpha + 0.025);
  else if (HelpHintDir == -1 && HelpHintAlpha > 0)
    HelpHintAlpha = static_cast<float>(HelpHintAlpha - 0.025);
  // The zone update has to ask again next frame.
  HelpHintDir = -1;
}

void ClampRating() {
  if (Rating > 100) Rating = 100;
  if (Rating < 0) Rating = 0;
}

void AddCountdownSeconds(int n) {
  // A countdown that has already run out stays at 0:00 rather than counting
  // on below it.
  if (n < 0 && CountdownMinutes <= 0 && CountdownSeconds <= 0) {
    CountdownMinutes = 0;
    CountdownSeconds = 0;
    return;
  }
  int step = n < 0 ? -1 : 1;
  for (int i = AbsInt(n); i > 0; --i) {
    CountdownSeconds += step;
    if (CountdownSeconds < 0) {
      CountdownSeconds = 59;
      CountdownMinutes -= 1;
    }
    if (CountdownSeconds > 59) {
      CountdownSeconds = 0;
      CountdownMinutes += 1;
    }
    if (CountdownMinutes <= 0 && CountdownSeconds <= 0) {
      CountdownMinutes = 0;
      CountdownSeconds = 0;
      break;
    }
  }
}

void TickQuake() {
  if (Quake > 0) Quake -= 1;
}

void UpdateHideIndicator() {
  if (static_cast<int64_t>(IdleClockStart) + 750 < TimeMs()) HeroIdle = 1;
  if (HeroIdle == 1 && HeroHide == HERO_HIDDEN) {
    HideIndicatorLevel = HideIndicatorLevel + 5 > 100 ? 100 : HideIndicatorLevel + 5;
  } else {
    HideIndicatorLevel = HideIndicatorLevel - 5 < 0 ? 0 : HideIndicatorLevel - 5;
  }
  // Wrapped so that a long session cannot overflow it; the cosine does not see it.
  BobAngle = (BobAngle - 11) % 360;
  HideBob = Int(CosDeg(BobAngle + 180.0) * 5);
}

void ShowNeedHint(int kind, int value) {
  NeedHintKind = kind;
  if (value != 0) NeedHintValue = value;
  NeedHintShown = 1;
}

void HideNeedHint() { NeedHintShown = 0; }

void UpdateNeedHintFade() {
  if (NeedHintShown) {
    if (NeedHintAlpha < 1) NeedHintAlpha = static_cast<float>(NeedHintAlpha + 0.05);
    if (NeedHintAlpha >= 1) NeedHintAlpha = 1;
  } else {
    NeedHintAlpha = static_cast<float>(NeedHintAlpha - 0.05);
    if (NeedHintAlpha <= 0) NeedHintAlpha = 0;
  }
}

static bool IsHighlighted(const IType& item, int kind, int id) {
  if (kind == ITEM_TICKET)
    return item.tip == ITEM_TICKET || (item.tip == ITEM_SHOP && item.trig2 == ITEM_TICKET);
  if (kind == ITEM_KEY)
    return (item.tip == ITEM_KEY && item.id == id) ||
           (item.tip == ITEM_SHOP && static_cast<int64_t>(item.trig2) - ITEM_KEY == id);
  return item.tip == kind;
}

void HighlightItemsOfKind(int kind, int id) {
  for (const auto& item : ItemList) {
    if (!IsHighlighted(*item, kind, id)) continue;
    SpawnParticle(PARTICLE_HIGHLIGHT, Int(item->x), Int(item->y), 0, "");
  }
}

void ClampCounters() {
  if (Life > 99) Life = 99;
  if (Treasure > 99) {
    Treasure = 0;
    Life += 1;
    PlaySfx("1 up", 0);
    // A floating text looks its line up itself: line 5 of the set "text".
    SpawnParticle(PARTICLE_FLOAT_TEXT, Int(HeroX), Int(HeroY), 5, "text");
  }
  if (Great > 99) Great = 99;
  if (Gold > 99) Gold = 99;
}

void SetItemTemplate(int x, int y, int kind, int content, int hide) {
  for (const auto& t : ItemTemplates) {
    if (t->x != x || t->y != y || t->tip != kind) continue;
    t->trig2 = content;
    if (hide != -1) t->hide = hide;
    return;
  }
}

int GetShopPrice(int kind) {
  if (kind >= ITEM_SCRIPT && kind <= ITEM_SCRIPT + 20) return 25;  // script items 0..20
  if (kind == ITEM_COIN) return 95;
  if (kind == ITEM_LIFE) return 5;
  return 1;
}

int RandomKnockback(int a, int b, int c) {
  // Equal positions push towards negative x.
  if (a > b) return Int(RandomReal(3, 5) - c);
  return Int(RandomReal(-5, -3) - c);
}
