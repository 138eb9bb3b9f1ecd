// The kind vocabularies of the level format, so sources can say "coin" or
// "exit" instead of 26 or 9, and the area geometry.
#include <cstddef>
#include <cstdlib>

#include "worldc.h"

// The names come from the game's own kind lists, one row a kind.
struct NamedKind {
  int kind;
  const char* name;
};

static const NamedKind kItemKinds[] = {
#define ITEM_KIND(id, n, name) {n, name},
#include "../../src/core/vocab/item_kinds.inc"
#undef ITEM_KIND
};

static const NamedKind kZoneKinds[] = {
#define ZONE_KIND(id, n, name) {n, name},
#include "../../src/core/vocab/zone_kinds.inc"
#undef ZONE_KIND
};

template <size_t N>
static int FindKind(const NamedKind (&table)[N], const std::string& name) {
  for (const NamedKind& k : table)
    if (name == k.name) return k.kind;
  return 0;
}

template <size_t N>
static const char* KindName(const NamedKind (&table)[N], int kind) {
  for (const NamedKind& k : table)
    if (k.kind == kind) return k.name;
  return "";
}

int WcItemKindByName(const std::string& name) { return FindKind(kItemKinds, name); }
int WcZoneKindByName(const std::string& name) { return FindKind(kZoneKinds, name); }
const char* WcItemKindName(int kind) { return KindName(kItemKinds, kind); }
const char* WcZoneKindName(int kind) { return KindName(kZoneKinds, kind); }

// Area 1 for x of -50 or more, else |x - 1073| / 1124 + 1, truncated.
int WcAreaAt(int x) {
  if (x >= -50) return 1;
  return static_cast<int>(std::llabs(static_cast<long long>(x) - 1073) / 1124 + 1);
}

int WcAreaLeft(int n) { return -(n - 1) * 1124; }
