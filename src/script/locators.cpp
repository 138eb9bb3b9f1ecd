// The locators: scripts find the objects of the running level by kind and
// key, measure between them and send the hero to the teleport targets.
// Lists are searched in their order; the first match answers.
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

// What a kind word and its key stand for.
enum Located {
  LOCATED_NONE,     // a kind of object, none of which matches
  LOCATED_HERO,     // the hero's position (never counts as found)
  LOCATED_OBJECT,   // the first matching object's position
  LOCATED_NO_KIND,  // the word names no kind of object
};

template <class List, class Match>
Located FirstOf(const List& list, Match match, int* x, int* y) {
  const auto* o = list.FindIf(match);
  if (!o) return LOCATED_NONE;
  *x = Int(o->x);
  *y = Int(o->y);
  return LOCATED_OBJECT;
}

// shownOnly: a subject counts only while it is shown (the distance).
Located Locate(const std::string& kind, const std::string& key, bool shownOnly, int* x, int* y) {
  if (kind == "hero") {
    *x = Int(HeroX);
    *y = Int(HeroY);
    return LOCATED_HERO;
  }
  if (kind == "enem") {
    const int tip = TextToInt(key);
    return FirstOf(
        EnemyList, [tip](const EType& e) { return e.tip == tip; }, x, y);
  }
  if (kind == "subj") {
    return FirstOf(
        SubjectList,
        [&](const SbType& s) {
          return s.name == key && s.Area == CurrentArea && (!shownOnly || s.Hide == 0);
        },
        x, y);
  }
  if (kind == "wall")
    return FirstOf(
        WallList, [&](const WType& w) { return w.name == key; }, x, y);
  if (kind == "trig") {
    const int tip = TextToInt(key);
    return FirstOf(
        ZoneList, [tip](const ZType& z) { return z.Area == CurrentArea && z.tip == tip; }, x, y);
  }
  if (kind == "part") {
    const int tip = TextToInt(key);
    return FirstOf(
        ParticleList, [tip](const PType& p) { return p.tip == tip; }, x, y);
  }
  if (kind == "use")
    return FirstOf(
        ItemList, [&](const IType& i) { return i.name == key; }, x, y);
  if (kind == "bag") {
    const int id = TextToInt(key);
    return FirstOf(
        ItemList, [id](const IType& i) { return i.tip == ITEM_BAG && i.id == id; }, x, y);
  }
  return LOCATED_NO_KIND;
}

// ---------------------------------------------------------------------------
// The commands.
// ---------------------------------------------------------------------------
int CmdDist(const ScriptWords& w) {
  MeasureDist(w[1], w[2], w[3], w[4]);
  return 0;
}

int CmdGetXY(const ScriptWords& w) {
  GetXY(w[1], w[2]);
  return 0;
}

// A target in another area enters that area, which rebuilds the live lists
// (and may run the "know" script); nothing here touches them afterwards.
int CmdHeroTele(const ScriptWords& w) {
  const ZType* target = FindTeleTarget(TextToInt(w[1]));
  if (!target) return 0;
  HeroX = static_cast<float>(target->x);
  HeroY = static_cast<float>(target->y);
  if (AreaAt(target->x) != CurrentArea) EnterArea();
  return 0;
}

const ScriptCommand kLocatorCommands[] = {
    {"dist", CmdDist},
    {"get-xy", CmdGetXY},
    {"hero-tele", CmdHeroTele},
};

}  // namespace

void GetXY(const std::string& kind, const std::string& key) {
  TargetFound = 0;
  int x = 0, y = 0;
  switch (Locate(kind, key, false, &x, &y)) {
    case LOCATED_HERO:
      TargetX = x;
      TargetY = y;
      break;
    case LOCATED_OBJECT:
      TargetX = x;
      TargetY = y;
      TargetFound = 1;
      break;
    case LOCATED_NO_KIND:  // a place given as two values
      TargetX = Int(EvalToken(kind));
      TargetY = Int(EvalToken(key));
      TargetFound = 1;
      break;
    default:
      break;
  }
}

void MeasureDist(const std::string& kind1, const std::string& key1, const std::string& kind2,
                 const std::string& key2) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (Locate(kind1, key1, true, &x1, &y1) == LOCATED_NO_KIND) x1 = y1 = 0;
  if (Locate(kind2, key2, true, &x2, &y2) == LOCATED_NO_KIND) x2 = y2 = 0;
  Dist = ManhattanDistance(x1, y1, x2, y2);
}

const ZType* FindTeleTarget(int target) {
  return ZoneList.FindIf(
      [target](const ZType& z) { return z.tip == ZONE_TELE_TARGET && z.id == target; });
}

std::span<const ScriptCommand> LocatorCommands() { return kLocatorCommands; }
