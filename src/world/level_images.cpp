// Pictures refreshed at every level: the item-image slots (built-in pictures
// and the world's override lists), the enemy-type pictures, the tile
// pictures and the scripted characters' pictures.
#include "core/core_state.h"
#include "core/records.h"
#include "platform/platform.h"
#include "world/world.h"
#include "world/world_state.h"

// clang-format off
const std::array<BuiltinItemImage, kItemImageSlots + 1> BuiltinItemImages = {{
    {nullptr, 0, 0, 0, 0},
    {"portal", 0, 0, 0, 0},       {"p_door", 8, 96, 96, 8},    {"w_door", 8, 80, 94, 8},
    {"m_door", 8, 80, 94, 8},     {"j_door", 8, 90, 90, 8},    {"s_door", 8, 82, 90, 8},
    {"p_ladder", 0, 0, 0, 0},     {"sunduk", 10, 64, 64, 0},   {"strelka", 13, 64, 64, 13},
    {nullptr, 0, 0, 0, 0},        {"s_ladder", 0, 0, 0, 0},    {"p_nisha", 0, 0, 0, 0},
    {"w_nisha", 0, 0, 0, 0},      {"m_nisha", 0, 0, 0, 0},     {"j_nisha", 0, 0, 0, 0},
    {"s_nisha", 0, 0, 0, 0},      {"cloud", 10, 76, 76, 10},   {"stream", 10, 70, 70, 10},
    {"mage_up", 15, 70, 130, 15}, {"gaser", 10, 75, 95, 10},   {"jumper", 8, 64, 64, 8},
    {"organ", 0, 0, 0, 0},        {"orb", 8, 74, 74, 8},       {"blob", 0, 0, 0, 0},
    {nullptr, 0, 0, 0, 0},        {"gold_1", 7, 44, 44, 7},    {"gold_2", 7, 30, 30, 7},
    {"gold_3", 7, 44, 44, 7},     {"gold_4", 7, 44, 44, 7},    {"gold_5", 7, 44, 44, 7},
    {"fruit_1", 5, 44, 44, 5},    {"fruit_2", 5, 44, 44, 5},   {"fruit_3", 5, 44, 44, 5},
    {"fruit_4", 5, 44, 44, 5},    {"fruit_5", 5, 44, 44, 5},   {"gold_11", 7, 64, 64, 7},
    {"gold_12", 12, 50, 50, 12},  {nullptr, 0, 0, 0, 0},       {nullptr, 0, 0, 0, 0},
    {nullptr, 0, 0, 0, 0},        {nullptr, 0, 0, 0, 0},       {"wumo", 0, 0, 0, 0},
    {"zony", 10, 76, 80, 10},     {"tv", 5, 64, 64, 5},        {"circus", 0, 0, 0, 0},
    {"guards", 10, 144, 80, 10},  {"gate", 10, 90, 90, 10},    {nullptr, 0, 0, 0, 0},
    {nullptr, 0, 0, 0, 0},        {nullptr, 0, 0, 0, 0},       {"table", 0, 0, 0, 0},
    {nullptr, 0, 0, 0, 0},        {nullptr, 0, 0, 0, 0},       {"mapsign", 0, 0, 0, 0},
}};
// clang-format on

static TImagePtr& ItemSlot(int slot) {
  static TImagePtr none;
  TImagePtr* p = AtPtr(ImageLib, 3, slot);
  if (!p) {
    none = nullptr;
    return none;
  }
  return *p;
}

// A cellCount of 0 loads the file as one whole picture, and width and height are then ignored;
// otherwise it is cut into that many cells of the given size.
TImagePtr LoadBuiltinItemImage(const std::string& name, int cellCount, int width, int height) {
  std::string path = "incbin::use\\" + name + ".png";
  if (cellCount > 0) return LoadImageCells(path, width, height, 0, cellCount);
  return LoadImageFile(path);
}

// The old picture is released before the new one is read, so the two need not be in memory
// together. When the name is refused or the file gives no picture, the slot stays empty with 0
// frames, and the last pass of LoadItemImages puts the built-in picture there.
void LoadItemImage(int slot, const std::string& name) {
  ItemSlot(slot) = nullptr;
  SetAt(ItemFrames, slot, 0);
  CollectGarbage();
  // A name that could reach outside the world folder counts as missing.
  if (!IsSafePathName(name)) return;
  WorldPicture pic = LoadWorldPicture(WorldPath("use\\" + name), 3);
  ItemSlot(slot) = pic.image;
  if (pic.image) SetAt(ItemFrames, slot, pic.frames);
}

// Brings the slots to override set n with as little reloading as possible. Set 0 empties the slots
// that hold an override; another set replaces the slots whose listed name has changed. The closing
// pass then fills what is empty from BuiltinItemImages. If the list file cannot be opened, the
// present pictures stay.
void LoadItemImages(int n) {
  DrawLoadProgress(0);
  if (n == 0) {
    for (int slot = 1; slot <= kItemImageSlots; ++slot) {
      // An empty name marks a slot without an override, so its built-in picture can stay.
      if (At(UseNames, slot).empty()) continue;
      ItemSlot(slot) = nullptr;
      SetAt(ItemFrames, slot, 0);
    }
    CollectGarbage();
  } else if (TStreamPtr s = OpenFileRead(WorldPath("use\\init" + IntToText(n) + ".dat"))) {
    for (const auto& [slot, name] : ReadSlashList(s)) {
      if (slot < 1 || slot > 100) continue;
      if (name == At(UseNames, slot)) continue;
      LoadItemImage(slot, name);
      // Recorded even when the load failed; the closing pass clears the name of a slot that is
      // still empty, so the next level tries that file again.
      SetAt(UseNames, slot, name);
      DrawLoadProgress(1);
    }
    CloseFileStream(s);
  }
  for (int slot = 1; slot <= kItemImageSlots; ++slot) {
    DrawLoadProgress(1);
    if (ItemSlot(slot)) continue;
    SetAt(UseNames, slot, std::string());
    const BuiltinItemImage& b = BuiltinItemImages[static_cast<size_t>(slot)];
    if (!b.name) continue;
    ItemSlot(slot) = LoadBuiltinItemImage(b.name, b.cells, b.width, b.height);
    SetAt(ItemFrames, slot, b.frames);
  }
}

// Releases the pictures of types whose wanted name differs from the loaded one. The marker name
// left behind keeps the two names different, which is how LoadEnemyImages knows what to load.
void FreeChangedEnemyImages() {
  for (size_t t = 1; t <= 5; ++t) {
    if (EnemyName[t] == EnemyLoadedName[t]) continue;
    EnemyImages[t] = nullptr;
    EnemyFrames[t] = 0;
    EnemyPingPong[t] = 0;
    EnemyLoadedName[t] = "no image!";
  }
  CollectGarbage();
}

void LoadEnemyImages() {
  FreeChangedEnemyImages();
  for (size_t t = 1; t <= 5; ++t) {
    if (EnemyLoadedName[t] == EnemyName[t]) continue;
    WorldPicture pic;
    // A hostile name counts as a missing picture.
    if (IsSafePathName(EnemyName[t]))
      pic = LoadWorldPicture(WorldPath("monstr\\" + EnemyName[t]), 4);
    if (pic.image) {
      EnemyImages[t] = pic.image;
      EnemyFrames[t] = pic.frames;
      EnemyPingPong[t] = pic.described ? pic.descriptor[3] : -1;
    } else {
      // A type without a picture shows the hero box, and both of its names end up as this marker.
      // They then match, so the missing file is not looked for again until EnemyName is set anew.
      EnemyName[t] = "absolute no image!";
      EnemyImages[t] = HeroBoxImage;
      EnemyFrames[t] = 0;
      EnemyPingPong[t] = -1;
    }
    EnemyLoadedName[t] = EnemyName[t];
  }
}

// Loads the picture of every kind that the templates use into one ImageLib
// row; a kind whose file is missing is looked for once.
template <class List>
static void LoadTileRow(const List& templates, int row, const std::string& folder) {
  // Indexed by kind; the null test on the slot stands before it in the condition, so a kind that
  // AtPtr rejects does not reach this array.
  std::array<bool, 200 + 1> tried{};
  for (const auto& t : templates) {
    TImagePtr* slot = AtPtr(ImageLib, row, t->tip);
    if (!slot || *slot || tried[static_cast<size_t>(t->tip)]) continue;
    tried[static_cast<size_t>(t->tip)] = true;
    std::string path = WorldPath(folder + IntToText(t->tip) + ".png");
    if (PathKind(path) == 1) *slot = LoadImageFile(path);
  }
}

// Unlike the item and enemy pictures, which are kept while their names match, both tile rows are
// emptied and read afresh. The kind number is the file name: a wall of kind 7 uses 7.png in the
// tile folder, a back tile of kind 7 the one in btile.
void LoadTileImages() {
  ImageLib[1].fill(nullptr);
  ImageLib[2].fill(nullptr);
  CollectGarbage();
  DrawLoadProgress(10);
  LoadTileRow(WallTemplates, 1, "tile\\");
  DrawLoadProgress(10);
  LoadTileRow(BackTemplates, 2, "btile\\");
  DrawLoadProgress(10);
}

// Works on the current SubjectKindCount, so it has to run before that count is changed for a new
// level, as LoadSubjectImages does.
void FreeSubjectImages() {
  for (int i = 1; i <= SubjectKindCount; ++i) {
    SetAt(SubjectImages, i, nullptr);
    SetAt(SubjectFrames, i, 0);
  }
  CollectGarbage();
}
