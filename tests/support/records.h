// Records for the tests, built by field name and appended to their list:
//   Add(ItemList, {.x = 510, .y = 300, .tip = 54})
// Fields keep their declared order (the designated initialisers must follow
// it); the ones not named keep their record's defaults.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/helpers.h"
#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

// Appends the record to the list and hands back the list's own copy.
template <class T>
std::shared_ptr<T> Add(TList<T>& list, T record = T{}) {
  auto p = std::make_shared<T>(std::move(record));
  list.Append(p);
  return p;
}

// A template filed under the area that holds its x, as the level reader files
// templates and zones.
template <class T>
std::shared_ptr<T> AddToArea(TList<T>& list, T record) {
  record.Area = AreaAt(Int(record.x));
  return Add(list, std::move(record));
}

// An item template and the live item an area entry builds from it: moving,
// with the template's kind, position and id, keyed to the template.
inline std::shared_ptr<IType> AddPlaced(RIType tmpl) {
  auto t = Add(ItemTemplates, std::move(tmpl));
  return Add(ItemList, {.x = static_cast<float>(t->x),
                        .y = static_cast<float>(t->y),
                        .tip = t->tip,
                        .anim = 1,
                        .id = t->id,
                        .idtip = t->tip,
                        .idx = t->x,
                        .idy = t->y});
}

// A script block with its lines as the level reader stores them (a blank
// appended to every non-empty line that lacks one; at most 24 lines).
inline SCType Block(const std::string& name, const std::vector<std::string>& lines) {
  SCType b;
  b.name[0] = name;
  for (size_t i = 0; i < lines.size() && i < 24; ++i) {
    std::string l = lines[i];
    if (!l.empty() && l.back() != ' ') l += ' ';
    b.name[i + 1] = l;
  }
  return b;
}
