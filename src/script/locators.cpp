// The object locator: where an object of the running level stands, by kind
// word and key.
#include <string>

#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// The first object of the list that matches, placed at its truncated x, y.
template <class T, class P>
bool PlaceFirst(const TList<T>& list, P matches) {
  for (const auto& o : list) {
    if (!matches(*o)) continue;
    TargetX = Int(o->x);
    TargetY = Int(o->y);
    return true;
  }
  return false;
}

}  // namespace

void GetXY(const std::string& kind, const std::string& key) {
  TargetFound = 0;
  bool found = false;
  if (kind == "hero") {
    TargetX = Int(HeroX);
    TargetY = Int(HeroY);
    return;
  }
  if (kind == "enem") {
    const int tip = TextToInt(key);
    found = PlaceFirst(EnemyList, [&](const EType& e) { return e.tip == tip; });
  } else if (kind == "subj") {
    found = PlaceFirst(SubjectList,
                       [&](const SbType& s) { return s.name == key && s.Area == CurrentArea; });
  } else if (kind == "wall") {
    found = PlaceFirst(WallList, [&](const WType& o) { return o.name == key; });
  } else if (kind == "trig") {
    const int tip = TextToInt(key);
    found =
        PlaceFirst(ZoneList, [&](const ZType& z) { return z.Area == CurrentArea && z.tip == tip; });
  } else if (kind == "part") {
    const int tip = TextToInt(key);
    found = PlaceFirst(ParticleList, [&](const PType& p) { return p.tip == tip; });
  } else if (kind == "use") {
    found = PlaceFirst(ItemList, [&](const IType& i) { return i.name == key; });
  } else if (kind == "bag") {
    const int id = TextToInt(key);
    found = PlaceFirst(ItemList, [&](const IType& i) { return i.tip == ITEM_BAG && i.id == id; });
  } else {
    TargetX = Int(EvalToken(kind));
    TargetY = Int(EvalToken(key));
    found = true;
  }
  if (found) TargetFound = 1;
}
