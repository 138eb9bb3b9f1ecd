// The level file: its sections read from a verified buffer into the script
// blocks, the enemy-type table, the templates, the zones and the areas.
//
// Each section stops at the first count or length that runs past the data;
// what was read whole before that point stays, and the later sections are
// not read.
#include <algorithm>
#include <climits>

#include "core/helpers.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

static constexpr int kBlockStrings = 25;

std::string LevelPath(int n) { return WorldPath("level\\" + IntToText(n) + ".lvl"); }

// A count: false when it runs past the data; negative counts read as 0.
static bool ReadCount(ByteReader& r, int* n) {
  int v = ReadInt(r);
  *n = v < 0 ? 0 : v;
  return !r.failed;
}

// The extension of a wall or item: flag 1 brings an Int, a Byte and a Str.
static void ReadExtension(ByteReader& r, int* value, int* hide, std::string* name) {
  if (ReadByte(r) != 1) return;
  *value = ReadInt(r);
  *hide = ReadByte(r);
  *name = ReadStr(r);
}

static bool ReadScriptBlocks(ByteReader& r, int*) {
  int count;
  if (!ReadCount(r, &count)) return false;
  for (int b = 0; b < count; ++b) {
    auto block = std::make_shared<SCType>();
    for (int i = 0; i < kBlockStrings; ++i) {
      std::string& s = block->name[static_cast<size_t>(i)];
      s = ReadStr(r);
      // Lines are stored with one blank at their end, where the runner
      // cuts the last word.
      if (i > 0 && !s.empty() && s.back() != ' ') s += ' ';
    }
    if (r.failed) return false;
    ScriptList.Append(block);
  }
  return true;
}

static bool ReadHeader(ByteReader& r, int* itemImageSet) {
  ReadInt(r);
  ReadInt(r);
  int set = ReadInt(r);
  if (r.failed) return false;
  *itemImageSet = set;
  return true;
}

static bool ReadEnemyTypes(ByteReader& r, int*) {
  for (size_t t = 1; t <= 5; ++t) {
    int ai = ReadInt(r);
    std::string name = ReadStr(r);
    int shot = ReadInt(r);
    int coll = ReadInt(r);
    int hp = ReadInt(r);
    if (r.failed) return false;
    EnemAi[t] = ai;
    EnemyName[t] = name;
    EnemShot[t] = shot;
    EnemColl[t] = coll;
    EnemyHp[t] = hp;
    BossPlace[t] = 0;
    BossName[t].clear();
    BossMax[t] = 0;
  }
  return true;
}

static bool ReadBackPieces(ByteReader& r, int*) {
  int count;
  if (!ReadCount(r, &count)) return false;
  for (int i = 0; i < count; ++i) {
    auto b = std::make_shared<RBType>();
    b->tip = ReadInt(r);
    b->x = ReadInt(r);
    b->y = ReadInt(r);
    if (r.failed) return false;
    b->Area = AreaAt(b->x);
    BackTemplates.Append(b);
  }
  return true;
}

static bool ReadWalls(ByteReader& r, int*) {
  int count;
  if (!ReadCount(r, &count)) return false;
  for (int i = 0; i < count; ++i) {
    auto w = std::make_shared<RWType>();
    w->tip = ReadInt(r);
    w->x = ReadInt(r);
    w->y = ReadInt(r);
    ReadExtension(r, &w->pro, &w->hide, &w->name);
    if (r.failed) return false;
    w->Area = AreaAt(w->x);
    WallTemplates.Append(w);
  }
  return true;
}

// The rules applied to an item template as soon as it is read; false when
// the template does not stay in the list.
static bool ApplyItemRule(RIType& item) {
  switch (item.tip) {
    case ITEM_START:  // hero start; the last one wins
      HeroX = static_cast<float>(item.x);
      HeroY = static_cast<float>(item.y) + 27.0f;
      return true;
    case ITEM_PRIZE_BOX:
    case ITEM_BUMPER:  // a coin or health item inside
      item.trig2 = RandomInt(ITEM_COIN_FIRST, ITEM_HEALTH_LAST);
      return true;
    case ITEM_CUP:  // a cup already won is not offered again
      return !(item.id >= 1 && item.id <= 25 && Cup[static_cast<size_t>(item.id)] != 0);
    case ITEM_GREAT:  // the level's great treasure, once taken
      return IsSecretTaken(Level) != 1;
    case ITEM_SPAWNER:
      SpawnSubject(item.id, item.x, item.y, item.name);
      return false;
    case ITEM_TEXT_SIGN: {  // its line of the sign texts
      int line = TextToInt(item.name);
      if (line <= 0 || line > 30) item.name = "27";
      return true;
    }
    default:
      return true;
  }
}

static bool ReadItems(ByteReader& r, int*) {
  int count;
  if (!ReadCount(r, &count)) return false;
  for (int i = 0; i < count; ++i) {
    auto item = std::make_shared<RIType>();
    item->tip = ReadInt(r);
    item->x = ReadInt(r);
    item->y = ReadInt(r);
    ReadExtension(r, &item->id, &item->hide, &item->name);
    if (r.failed) return false;
    item->Area = AreaAt(item->x);
    if (ApplyItemRule(*item)) ItemTemplates.Append(item);
  }
  return true;
}

static bool ReadZones(ByteReader& r, int*) {
  int count;
  if (!ReadCount(r, &count)) return false;
  for (int i = 0; i < count; ++i) {
    auto z = std::make_shared<ZType>();
    z->tip = ReadInt(r);
    z->x = ReadInt(r);
    z->y = ReadInt(r);
    z->id = ReadInt(r);
    if (r.failed) return false;
    z->Area = AreaAt(z->x);
    ZoneList.Append(z);
  }
  return true;
}

static bool ReadEnemies(ByteReader& r, int*) {
  int count;
  if (!ReadCount(r, &count)) return false;
  for (int i = 0; i < count; ++i) {
    auto e = std::make_shared<REType>();
    e->tip = ReadInt(r);
    int x = ReadInt(r);
    int y = ReadInt(r);
    if (r.failed) return false;
    e->x = static_cast<float>(x);
    e->y = static_cast<float>(y);
    e->Area = AreaAt(Int(e->x));
    EnemyTemplates.Append(e);
  }
  return true;
}

static bool ReadAreas(ByteReader& r, int*) {
  int count;
  if (!ReadCount(r, &count)) return false;
  if (count < 1) return true;
  auto first = std::make_shared<SType>();
  first->n = 1;
  first->x = 0;
  first->y = ReadInt(r);
  first->size = ReadInt(r);
  if (r.failed) return false;
  first->name = ReadLine(r);
  AreaList.Append(first);
  // The end of the data still reads as one empty last name; a count that
  // goes on beyond it belongs to a damaged file, and is not followed into
  // millions of empty areas. Nor is a list longer than the level can reach:
  // no position in a level file lies beyond the area of the least x, so the
  // names after that area's are not read (an empty name is one byte of the
  // file, and a whole record in memory).
  static const int kLastReachableArea = AreaAt(INT_MIN);
  bool pastEnd = false;
  for (int i = 1; i < count && i < kLastReachableArea; ++i) {
    if (BytesLeft(r) == 0) {
      if (pastEnd) return false;
      pastEnd = true;
    }
    AddArea(ReadLine(r));
  }
  return true;
}

bool ReadLevelContent(ByteReader& r, void (*after)(int section, int itemImageSet)) {
  using SectionReader = bool (*)(ByteReader&, int*);
  static const SectionReader kReaders[kLevelSectionCount] = {
      ReadScriptBlocks, ReadHeader, ReadEnemyTypes, ReadBackPieces, ReadWalls,
      ReadItems,        ReadZones,  ReadEnemies,    ReadAreas};
  int itemImageSet = 0;
  bool whole = true;
  for (int s = 0; s < kLevelSectionCount; ++s) {
    if (whole) whole = kReaders[s](r, &itemImageSet);
    if (after) after(s, itemImageSet);
  }
  return whole;
}

void AddArea(const std::string& name) {
  auto a = std::make_shared<SType>();
  a->n = AreaList.Count() + 1;
  // A file can hold more areas than x can number; the far ones share the end.
  a->x = static_cast<int>(std::max<int64_t>(INT_MIN, -static_cast<int64_t>(a->n - 1) * 1124));
  a->y = 232;
  a->size = 1024;
  a->name = name;
  AreaList.Append(a);
}
