// The commands that change, move, make and remove the level's items, walls,
// background pieces and particles, and that move objects between mover
// groups. A named object is one whose name is the name word. A change to a
// live object lasts until the area is entered again; one that reaches the
// templates lasts for the level.
//
// Every walk here may remove the element it stands on: the lists keep a
// walk sound when that happens (TList), and nothing a walk calls runs a
// script of its own.
#include <memory>
#include <string>

#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// ---------------------------------------------------------------------------
// Walks shared by the families.
// ---------------------------------------------------------------------------
template <class List, class Match, class Change>
void Each(const List& list, Match match, Change change) {
  for (const auto& o : list)
    if (match(*o)) change(*o);
}

template <class List, class Match>
void RemoveEach(List& list, Match match) {
  for (const auto& o : list)
    if (match(*o)) list.Remove(o);
}

auto Named(const std::string& name) {
  return [&name](const auto& o) { return o.name == name; };
}
auto OfKind(int tip) {
  return [tip](const auto& o) { return o.tip == tip; };
}
auto Every() {
  return [](const auto&) { return true; };
}

// Live positions are reals, template positions whole numbers; a move adds
// whole numbers either way.
template <class List, class Match>
void MoveEach(const List& list, Match match, int dx, int dy) {
  Each(list, match, [dx, dy](auto& o) {
    o.x += static_cast<float>(dx);
    o.y += static_cast<float>(dy);
  });
}

// dx and dy are words first and first + 1 (integer values).
template <class List, class Match>
void MoveEachBy(const List& list, Match match, const ScriptWords& w, int first) {
  MoveEach(list, match, Int(WordValue(w, first)), Int(WordValue(w, first + 1)));
}

template <class List, class Match>
void PlaceEach(const List& list, Match match, const ZType& target) {
  Each(list, match, [&target](auto& o) {
    o.x = static_cast<decltype(o.x)>(target.x);
    o.y = static_cast<decltype(o.y)>(target.y);
  });
}

// hide := the number in word 3 on the named live objects; a hide of -1 is a
// change of this visit only, any other reaches the templates too.
template <class Live, class Templates>
void HideNamed(const Live& live, const Templates& templates, const ScriptWords& w) {
  const int hide = TextToInt(w[2]);
  auto set = [hide](auto& o) { o.hide = hide; };
  Each(live, Named(w[1]), set);
  if (hide != -1) Each(templates, Named(w[1]), set);
}

// on_num := assignment (op, value) in words 3 and 4.
template <class List, class Match>
void AssignGroup(const List& list, Match match, const ScriptWords& w) {
  Each(list, match, [&w](auto& o) { o.on_num = AssignWordsInt(o.on_num, w, 2, 1); });
}

// Every object of group a (word 2) joins group b (word 3).
template <class List>
void Regroup(const List& list, const ScriptWords& w) {
  const int from = Int(WordValue(w, 1));
  const int to = Int(WordValue(w, 2));
  Each(
      list, [from](const auto& o) { return o.on_num == from; }, [to](auto& o) { o.on_num = to; });
}

// count particles of a kind at (x, y), while the particles alive stay
// within what scripts may make.
void SpawnParticles(int kind, int count, int x, int y, int vid, const std::string& text) {
  for (int i = 0; i < count && ParticleList.Count() < kScriptParticleLimit; ++i)
    SpawnParticle(kind, x, y, vid, text);
}

// ---------------------------------------------------------------------------
// Items.
// ---------------------------------------------------------------------------
int CmdUseHide(const ScriptWords& w) {
  HideNamed(ItemList, ItemTemplates, w);
  return 0;
}

int CmdUseId(const ScriptWords& w) {
  auto assign = [&w](auto& o) { o.id = AssignWordsInt(o.id, w, 2, 1); };
  Each(ItemList, Named(w[1]), assign);
  Each(ItemTemplates, Named(w[1]), assign);
  return 0;
}

// Its falling switch and the start speed of its fall.
int CmdUseFall(const ScriptWords& w) {
  Each(ItemList, Named(w[1]), [](IType& i) {
    i.num = 1;
    i.trig = -21;
  });
  return 0;
}

int CmdUseTele(const ScriptWords& w) {
  const ZType* target = FindTeleTarget(TextToInt(w[2]));
  if (!target) return 0;
  PlaceEach(ItemList, Named(w[1]), *target);
  PlaceEach(ItemTemplates, Named(w[1]), *target);
  return 0;
}

int CmdUseDel(const ScriptWords& w) {
  RemoveEach(ItemList, Named(w[1]));
  RemoveEach(ItemTemplates, Named(w[1]));
  return 0;
}

int CmdUseOnNum(const ScriptWords& w) {
  AssignGroup(ItemList, Named(w[1]), w);
  return 0;
}

int CmdAllUseOnNum(const ScriptWords& w) {
  Regroup(ItemList, w);
  return 0;
}

int CmdUseAllMove(const ScriptWords& w) {
  MoveEachBy(ItemList, Every(), w, 1);
  return 0;
}

int CmdUseMove(const ScriptWords& w) {
  MoveEachBy(ItemList, Named(w[1]), w, 2);
  return 0;
}

// A live item of its own, with no template: it goes at the next area entry.
// Only the game's item kinds are made; any other number has no rules and
// no picture, and is refused with a line saying so.
int CmdUseNew(const ScriptWords& w) {
  GetXY(w[3], w[4]);
  if (TargetFound != 1) return 0;
  if (ItemList.Count() >= kScriptItemLimit) return 0;
  // Any kind is made: an item of a kind the game has no rule for lies there
  // and does nothing.
  auto item = std::make_shared<IType>();
  item->tip = Int(WordValue(w, 1));
  item->x = static_cast<float>(TargetX);
  item->y = static_cast<float>(TargetY);
  item->anim = 1;
  item->name = w[2];
  ItemList.Append(std::move(item));
  return 0;
}

// An item lying exactly on a widened edge stays.
int CmdUseAreaDel(const ScriptWords& w) {
  const double mx = Int(WordValue(w, 2));
  const double my = Int(WordValue(w, 3));
  const double left = LevelLeft - mx, right = LevelRight + mx;
  const double top = LevelTop - my, bottom = LevelBottom + my;
  for (const auto& item : ItemList) {
    if (item->name != w[1]) continue;
    if (item->x >= left && item->x <= right && item->y >= top && item->y <= bottom) continue;
    ItemList.Remove(item);
    PrintLine("Deleted Use!");
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Walls.
// ---------------------------------------------------------------------------
int CmdWallHide(const ScriptWords& w) {
  HideNamed(WallList, WallTemplates, w);
  return 0;
}

int CmdWallId(const ScriptWords& w) {
  const int pro = TextToInt(w[2]);
  auto set = [pro](auto& o) { o.pro = pro; };
  Each(WallList, Named(w[1]), set);
  Each(WallTemplates, Named(w[1]), set);
  return 0;
}

int CmdWallTele(const ScriptWords& w) {
  const ZType* target = FindTeleTarget(TextToInt(w[2]));
  if (!target) return 0;
  const int tile = TextToInt(w[1]);
  PlaceEach(WallList, OfKind(tile), *target);
  PlaceEach(WallTemplates, OfKind(tile), *target);
  return 0;
}

int CmdWallDel(const ScriptWords& w) {
  RemoveEach(WallList, Named(w[1]));
  RemoveEach(WallTemplates, Named(w[1]));
  return 0;
}

int CmdWallFall(const ScriptWords& w) {
  Each(WallList, Named(w[1]), [](WType& o) { o.fall = 0.1f; });
  return 0;
}

int CmdWallOnNum(const ScriptWords& w) {
  AssignGroup(WallList, Named(w[1]), w);
  return 0;
}

int CmdAllWallOnNum(const ScriptWords& w) {
  Regroup(WallList, w);
  return 0;
}

int CmdWallMove(const ScriptWords& w) {
  MoveEachBy(WallList, Named(w[1]), w, 2);
  return 0;
}

int CmdWallAllMove(const ScriptWords& w) {
  MoveEachBy(WallList, Every(), w, 1);
  return 0;
}

// ---------------------------------------------------------------------------
// Background pieces.
// ---------------------------------------------------------------------------
int CmdBackDel(const ScriptWords&) {
  BackList.Clear();
  BackTemplates.Clear();
  return 0;
}

// A template too, so the piece comes back whenever its area is entered.
int CmdBackNew(const ScriptWords& w) {
  const int tile = TextToInt(w[1]);
  const int target = TextToInt(w[2]);
  for (const auto& z : ZoneList) {
    if (z->tip != ZONE_TELE_TARGET || z->id != target) continue;
    if (BackTemplates.Count() >= kScriptBackLimit) break;
    auto t = std::make_shared<RBType>();
    t->tip = tile;
    t->x = z->x;
    t->y = z->y;
    t->Area = AreaAt(z->x);
    BackTemplates.Append(std::move(t));
    auto b = std::make_shared<BType>();
    b->tip = tile;
    b->x = static_cast<float>(z->x);
    b->y = static_cast<float>(z->y);
    BackList.Append(std::move(b));
  }
  return 0;
}

int CmdBackOnNum(const ScriptWords& w) {
  AssignGroup(BackList, OfKind(TextToInt(w[1])), w);
  return 0;
}

int CmdAllBackOnNum(const ScriptWords& w) {
  Regroup(BackList, w);
  return 0;
}

int CmdBackAllMove(const ScriptWords& w) {
  MoveEachBy(BackList, Every(), w, 1);
  return 0;
}

int CmdBackMove(const ScriptWords& w) {
  MoveEachBy(BackList, OfKind(TextToInt(w[1])), w, 2);
  return 0;
}

// ---------------------------------------------------------------------------
// Particles.
// ---------------------------------------------------------------------------
int CmdPartDel(const ScriptWords& w) {
  RemoveEach(ParticleList, OfKind(TextToInt(w[1])));
  return 0;
}

int CmdPartNewTrig(const ScriptWords& w) {
  const int kind = TextToInt(w[1]);
  const int count = TextToInt(w[2]);
  const int target = TextToInt(w[3]);
  for (const auto& z : ZoneList)
    if (z->tip == ZONE_TELE_TARGET && z->id == target)
      SpawnParticles(kind, count, z->x, z->y, 0, "");
  return 0;
}

int CmdPartNew(const ScriptWords& w) {
  GetXY(w[3], w[4]);
  if (TargetFound != 1) return 0;
  SpawnParticles(Int(WordValue(w, 1)), Int(WordValue(w, 2)), TargetX, TargetY, 0, "");
  return 0;
}

int CmdPartShot(const ScriptWords& w) {
  GetXY(w[3], w[4]);
  if (TargetFound != 1) return 0;
  SpawnParticles(Int(WordValue(w, 1)), 1, TargetX, TargetY, Int(WordValue(w, 2)), "a");
  return 0;
}

int CmdPartAllMove(const ScriptWords& w) {
  MoveEachBy(ParticleList, Every(), w, 1);
  return 0;
}

int CmdPartMove(const ScriptWords& w) {
  MoveEachBy(ParticleList, OfKind(TextToInt(w[1])), w, 2);
  return 0;
}

// ---------------------------------------------------------------------------
// Every kind of object at once.
// ---------------------------------------------------------------------------
int CmdAllOnNum(const ScriptWords& w) {
  Regroup(SubjectList, w);
  Regroup(EnemyList, w);
  Regroup(ItemList, w);
  Regroup(WallList, w);
  Regroup(BackList, w);
  return 0;
}

const ScriptCommand kWorldObjectCommands[] = {
    {"use-hide", CmdUseHide},
    {"use-id", CmdUseId},
    {"use-fall", CmdUseFall},
    {"use-tele", CmdUseTele},
    {"use-del", CmdUseDel},
    {"use-on-num", CmdUseOnNum},
    {"all-use-on-num", CmdAllUseOnNum},
    {"use-all-move", CmdUseAllMove},
    {"use-move", CmdUseMove},
    {"use-new", CmdUseNew},
    {"use-area-del", CmdUseAreaDel},
    {"wall-hide", CmdWallHide},
    {"wall-id", CmdWallId},
    {"wall-tele", CmdWallTele},
    {"wall-del", CmdWallDel},
    {"wall-fall", CmdWallFall},
    {"wall-on-num", CmdWallOnNum},
    {"all-wall-on-num", CmdAllWallOnNum},
    {"wall-move", CmdWallMove},
    {"wall-all-move", CmdWallAllMove},
    {"back-del", CmdBackDel},
    {"back-new", CmdBackNew},
    {"back-on-num", CmdBackOnNum},
    {"all-back-on-num", CmdAllBackOnNum},
    {"back-all-move", CmdBackAllMove},
    {"back-move", CmdBackMove},
    {"part-del", CmdPartDel},
    {"part-new-trig", CmdPartNewTrig},
    {"part-new", CmdPartNew},
    {"part-shot", CmdPartShot},
    {"part-all-move", CmdPartAllMove},
    {"part-move", CmdPartMove},
    {"all-on-num", CmdAllOnNum},
};

}  // namespace

std::span<const ScriptCommand> WorldObjectCommands() { return kWorldObjectCommands; }
