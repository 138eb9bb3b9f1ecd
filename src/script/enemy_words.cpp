// The enemy and boss words: the per-type tables of the level, the live
// enemies of the area and their templates, and the boss bar's values.
// Live changes last until the next area entry rebuilds the enemies; the
// words that also reach the templates last for the level.
#include <array>
#include <memory>
#include <string>

#include "core/records.h"
#include "platform/platform.h"
#include "render/text.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// Most enemy words take the type as a plain number (no variables there).
int TypeNumber(const ScriptWords& w) { return TextToInt(w[1]); }
int TypeValue(const ScriptWords& w) { return Int(WordValue(w, 1)); }

// fn on every live enemy of the type.
template <class Fn>
void EachLive(int type, Fn fn) {
  for (const auto& e : EnemyList)
    if (e->tip == type) fn(*e);
}

template <class Fn>
void EachTemplate(int type, Fn fn) {
  for (const auto& t : EnemyTemplates)
    if (t->tip == type) fn(*t);
}

std::shared_ptr<EType> FirstLive(int type) {
  for (const auto& e : EnemyList)
    if (e->tip == type) return e;
  return nullptr;
}

// ---------------------------------------------------------------------------
// The boss bar.
// ---------------------------------------------------------------------------
// Type (integer value), line (number), set (text): a line of the world's set.
int CmdBossName(const ScriptWords& w) {
  SetAt(BossName, TypeValue(w), GetText(NegInt(TextToInt(w[2])), w[3]));
  return 0;
}

// A boss type (not 0) also becomes the one the bar shows, with the hit
// points of its first live enemy when one is in the area.
int CmdBossPlace(const ScriptWords& w) {
  const int type = TypeValue(w);
  int* place = AtPtr(BossPlace, type);
  if (!place) return 0;
  *place = AssignWordsInt(*place, w, 2, 1);
  if (type == 0) return 0;
  BossHitKind = type;
  if (std::shared_ptr<EType> e = FirstLive(type)) CurrHp = e->hp;
  return 0;
}

int CmdBossMax(const ScriptWords& w) {
  const int type = TypeValue(w);
  if (!InRange(BossMax, type)) return 0;
  if (std::shared_ptr<EType> e = FirstLive(type)) SetAt(BossMax, type, e->hp);
  return 0;
}

// ---------------------------------------------------------------------------
// The per-type tables of the level.
// ---------------------------------------------------------------------------
template <std::array<int, 6>* Table>
int SetTypeTable(const ScriptWords& w) {
  if (int* v = AtPtr(*Table, TypeNumber(w))) *v = AssignWordsInt(*v, w, 2, 1);
  return 0;
}

// ---------------------------------------------------------------------------
// Live enemies of one type, and their templates.
// ---------------------------------------------------------------------------
// Type (number), target (number): the first teleport target with that id.
int CmdEnemTele(const ScriptWords& w) {
  const int type = TypeNumber(w);
  const ZType* z = FindTeleTarget(TextToInt(w[2]));
  if (!z) return 0;
  const float x = static_cast<float>(z->x), y = static_cast<float>(z->y);
  EachLive(type, [&](EType& e) { e.x = x, e.y = y; });
  EachTemplate(type, [&](REType& t) { t.x = x, t.y = y; });
  return 0;
}

// Hide -1 lasts only until the next area entry: the templates keep theirs.
int CmdEnemHide(const ScriptWords& w) {
  const int type = TypeNumber(w), hide = TextToInt(w[2]);
  EachLive(type, [&](EType& e) { e.hide = hide; });
  if (hide != -1) EachTemplate(type, [&](REType& t) { t.hide = hide; });
  return 0;
}

int CmdEnemEye(const ScriptWords& w) {
  EachLive(TypeValue(w), [&](EType& e) { e.CellEye = AssignWordsInt(e.CellEye, w, 2, 1); });
  return 0;
}

// A field of every live enemy of the type (type as a number, then op and
// value); the all- form takes every live enemy, op and value from words 2
// and 3.
template <int EType::*Field>
int SetLiveInt(const ScriptWords& w) {
  EachLive(TypeNumber(w), [&](EType& e) { e.*Field = AssignWordsInt(e.*Field, w, 2, 1); });
  return 0;
}

int CmdAllEnemHp(const ScriptWords& w) {
  for (const auto& e : EnemyList) e->hp = AssignWordsInt(e->hp, w, 1, 1);
  return 0;
}

// The new type applies to the live enemies first, then to the templates,
// each from its own type.
int CmdEnemTip(const ScriptWords& w) {
  const int type = TypeNumber(w);
  EachLive(type, [&](EType& e) { e.tip = AssignWordsInt(e.tip, w, 2, 1); });
  EachTemplate(type, [&](REType& t) { t.tip = AssignWordsInt(t.tip, w, 2, 1); });
  return 0;
}

// Every live enemy turns and sets off at the walking speed of its facing.
int CmdAllEnemDir(const ScriptWords& w) {
  for (const auto& e : EnemyList) {
    e->dir = AssignWordsInt(e->dir, w, 1, 1);
    e->sx = static_cast<float>(2.5 * e->dir);
  }
  return 0;
}

int CmdEnemFrame(const ScriptWords& w) {
  EachLive(TypeNumber(w),
           [&](EType& e) { e.frame = static_cast<float>(AssignWords(e.frame, w, 2, 1)); });
  return 0;
}

// Removal goes through the lists' own Remove, so an enemy taken away while
// some walk stands on it stays valid until that visit ends.
int CmdEnemDel(const ScriptWords& w) {
  const int type = TypeNumber(w);
  for (const auto& e : EnemyList)
    if (e->tip == type) EnemyList.Remove(e);
  for (const auto& t : EnemyTemplates)
    if (t->tip == type) EnemyTemplates.Remove(t);
  return 0;
}

int CmdAllEnemDel(const ScriptWords&) {
  EnemyList.Clear();
  EnemyTemplates.Clear();
  return 0;
}

int CmdEnemFreeze(const ScriptWords& w) {
  EachLive(TypeNumber(w), [](EType& e) { e.freeze = 1; });
  return 0;
}

// Type (integer value), place kind, place key: a live enemy with the type's
// hit points at the located point, and no template, so it is gone at the
// next area entry.
int CmdEnemNew(const ScriptWords& w) {
  const int type = TypeValue(w);
  if (type < 0 || type > 5) return 0;
  GetXY(w[2], w[3]);
  if (TargetFound == 1) SpawnEnemy(TargetX, TargetY, type, At(EnemyHp, type), 0);
  return 0;
}

int CmdAllEnemOnNum(const ScriptWords& w) {
  const int a = Int(WordValue(w, 1)), b = Int(WordValue(w, 2));
  for (const auto& e : EnemyList)
    if (e->on_num == a) e->on_num = b;
  return 0;
}

void MoveBy(EType& e, int dx, int dy) {
  e.x = static_cast<float>(e.x + static_cast<double>(dx));
  e.y = static_cast<float>(e.y + static_cast<double>(dy));
}

int CmdEnemAllMove(const ScriptWords& w) {
  const int dx = Int(WordValue(w, 1)), dy = Int(WordValue(w, 2));
  for (const auto& e : EnemyList) MoveBy(*e, dx, dy);
  return 0;
}

int CmdEnemMove(const ScriptWords& w) {
  const int dx = Int(WordValue(w, 2)), dy = Int(WordValue(w, 3));
  EachLive(TypeNumber(w), [&](EType& e) { MoveBy(e, dx, dy); });
  return 0;
}

const ScriptCommand kEnemyCommands[] = {
    {"boss-name", CmdBossName},
    {"boss-place", CmdBossPlace},
    {"boss-max", CmdBossMax},
    {"enem-tele", CmdEnemTele},
    {"enem-hide", CmdEnemHide},
    {"enem-eye", CmdEnemEye},
    {"enem-ai", SetTypeTable<&EnemAi>},
    {"enem-shot", SetTypeTable<&EnemShot>},
    {"enem-coll", SetTypeTable<&EnemColl>},
    {"enem-hp", SetLiveInt<&EType::hp>},
    {"all-enem-hp", CmdAllEnemHp},
    {"enem-tip", CmdEnemTip},
    {"enem-dir", SetLiveInt<&EType::dir>},
    {"all-enem-dir", CmdAllEnemDir},
    {"enem-frame", CmdEnemFrame},
    {"enem-del", CmdEnemDel},
    {"all-enem-del", CmdAllEnemDel},
    {"enem-freeze", CmdEnemFreeze},
    {"enem-new", CmdEnemNew},
    {"enem-on-num", SetLiveInt<&EType::on_num>},
    {"all-enem-on-num", CmdAllEnemOnNum},
    {"enem-all-move", CmdEnemAllMove},
    {"enem-move", CmdEnemMove},
};

}  // namespace

std::span<const ScriptCommand> EnemyCommands() { return kEnemyCommands; }
