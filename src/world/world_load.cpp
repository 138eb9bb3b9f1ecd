// Loading a world: texts, tile properties, quest pictures, vehicles, bags,
// script items, blobs and the map signs.
#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "render/text.h"
#include "world/world.h"
#include "world/world_state.h"

// Fills the global picture, frame-count and text tables of the current world from its folder on
// disk. LoadWorld is the driver: it sets CurrentWorld before the loaders run, because WorldPath
// builds their paths from it. The picture loaders first drop the previous world's entries and then
// walk numbered files, so a missing file leaves an empty slot. Asking for the world already loaded
// rereads its map signs and keeps the other tables.
static constexpr int kVehicles = 20;
static constexpr int kBags = 20;
static constexpr int kScriptItems = 20;

// Item-image slots (one per item kind) that a change of world does not mark
// for reloading.
static bool KeepsNameOnWorldChange(int slot) {
  static const int kKept[] = {ITEM_START,      ITEM_DOOR_METAL, ITEM_DOOR_JUNGLE, ITEM_DOOR_STONE,
                              ITEM_CUP,        ITEM_LIFE,       ITEM_TICKET,      ITEM_HIDE_JUNGLE,
                              ITEM_HIDE_STONE, ITEM_BUMPER,     ITEM_LOCK,        ITEM_KEY,
                              ITEM_AUTO_PAD};
  for (int k : kKept)
    if (k == slot) return true;
  return false;
}

// Without a ".dat" beside it the ".png" is loaded whole. With one, the first three lines give cell
// width, cell height and cell count, and descriptorLines of 4 keeps one more value for the caller.
WorldPicture LoadWorldPicture(const std::string& base, int descriptorLines) {
  WorldPicture pic;
  std::string png = base + ".png";
  if (PathKind(png) != 1) return pic;
  std::string dat = base + ".dat";
  if (PathKind(dat) == 1) {
    TStreamPtr s = OpenFileRead(dat);
    pic.descriptor = ReadDescriptorLines(s, descriptorLines);
    CloseFileStream(s);
    // Set before the check below, so described can be true while image is null; callers must test
    // image first.
    pic.described = true;
    // A descriptor that does not fit the picture makes it count as missing.
    if (!DescriptorUsable(pic.descriptor)) return pic;
    pic.image = LoadImageCells(png, pic.descriptor[0], pic.descriptor[1], 0, pic.descriptor[2]);
    // Holds the cell count less one: a descriptor of 40, 40, 8 gives 7.
    if (pic.image) pic.frames = pic.descriptor[2] - 1;
  } else {
    pic.image = LoadImageFile(png);
  }
  return pic;
}

void LoadTileProps() {
  // Runs before the file is opened, so with no "pro.dat" the kinds from 1 up are solid. Kind 0 is
  // left alone.
  for (size_t n = 1; n < WallKinds.size(); ++n) WallKinds[n] = WALL_SOLID;
  TStreamPtr s = OpenFileRead(WorldPath("tile\\pro.dat"));
  if (!s) return;
  for (const auto& [kind, value] : ReadSlashList(s)) SetAt(WallKinds, kind, TextToInt(value));
  CloseFileStream(s);
}

void FreeBinImages() {
  PackItemImages.fill(nullptr);
  PackItemFrames.fill(0);
  CollectGarbage();
}

void LoadBinImages() {
  FreeBinImages();
  for (int j = 0; j <= 1; ++j) {
    // Both descriptors are required files; without one the picture stays empty.
    std::string base = WorldPath("bin\\" + IntToText(j));
    // LoadWorldPicture would accept a lone ".png" and load it whole, so the descriptor is demanded
    // here.
    if (PathKind(base + ".dat") != 1) continue;
    WorldPicture pic = LoadWorldPicture(base, 3);
    PackItemImages[static_cast<size_t>(j)] = pic.image;
    PackItemFrames[static_cast<size_t>(j)] = pic.image ? pic.frames : 0;
  }
  PackItemMode = ReadInitCount(WorldPath("bin\\"));
}

void LoadBlobImages() {
  BlobImages.clear();
  CollectGarbage();
  // The count is file input: a missing "init.dat" reads as 0, and clamping keeps the resize below
  // from a negative or huge size.
  BlobCount = std::clamp(ReadInitCount(WorldPath("blob\\")), 0, kMaxInitCount);
  // Files are numbered from 1, so a count of 3 needs four entries, with entry 0 empty.
  BlobImages.resize(static_cast<size_t>(BlobCount) + 1);
  for (int i = 1; i <= BlobCount; ++i) {
    std::string path = WorldPath("blob\\" + IntToText(i) + ".png");
    if (PathKind(path) == 1) BlobImages[static_cast<size_t>(i)] = LoadImageFile(path);
  }
}

// Slot 0 of a row is the body, 1 the "b" picture and 2 the "_coll" picture. The last two load even
// when the body is missing.
static void LoadVehicles() {
  for (auto& row : VehicleImages) row.fill(nullptr);
  VehicleFrames.fill(0);
  VehicleAnim.fill(0);
  BagImages.fill(nullptr);
  CollectGarbage();
  for (int j = 1; j <= kVehicles; ++j) {
    auto& row = VehicleImages[static_cast<size_t>(j)];
    std::string base = WorldPath("veh\\" + IntToText(j));
    WorldPicture body = LoadWorldPicture(base, 4);
    if (body.image) {
      row[0] = body.image;
      VehicleFrames[static_cast<size_t>(j)] = body.frames;
      if (body.described) VehicleAnim[static_cast<size_t>(j)] = body.descriptor[3];
    }
    if (PathKind(base + "_coll.png") == 1) row[2] = LoadImageFile(base + "_coll.png");
    if (PathKind(base + "b.png") == 1) row[1] = LoadImageFile(base + "b.png");
  }
  for (int j = 0; j <= kBags; ++j) {
    std::string path = WorldPath("bag\\" + IntToText(j) + ".png");
    if (PathKind(path) == 1) BagImages[static_cast<size_t>(j)] = LoadImageFile(path);
  }
}

static void LoadScriptItems() {
  SuperItemImages.fill(nullptr);
  SuperItemFrames.fill(0);
  SuperItemNeedsUse.fill(0);
  CollectGarbage();
  for (int j = 0; j <= kScriptItems; ++j) {
    std::string base = WorldPath("item\\" + IntToText(j));
    WorldPicture pic = LoadWorldPicture(base, 3);
    if (!pic.image) continue;
    SuperItemImages[static_cast<size_t>(j)] = pic.image;
    SuperItemFrames[static_cast<size_t>(j)] = pic.frames;
    // The mere presence of a ".hit" file sets the flag; its content is not read.
    if (PathKind(base + ".hit") == 1) SuperItemNeedsUse[static_cast<size_t>(j)] = 1;
  }
}

void LoadWorld(int w) {
  // A world's files may have changed on disk since paths were last matched.
  ForgetResolvedPaths();
  PlaySfx("win", 0);
  if (w == CurrentWorld) {
    LoadMapSigns(WorldPath("map.dat"));
    return;
  }
  for (int i = 1; i <= 48; ++i)
    if (!KeepsNameOnWorldChange(i)) UseNames[static_cast<size_t>(i)] = "no image!";
  for (int t = 1; t <= 5; ++t) EnemyLoadedName[static_cast<size_t>(t)] = "no image!";
  LoadProgress = 0;
  DrawLoadProgress(0);
  CurrentWorld = w;

  LoadWorldTexts();
  DrawLoadProgress(10);
  ImageLib[1].fill(nullptr);
  ImageLib[2].fill(nullptr);
  CollectGarbage();
  LoadTileProps();
  DrawLoadProgress(10);
  LoadBinImages();
  LoadVehicles();
  LoadScriptItems();

  // Starts at 2, so Music[1] survives the change of world.
  for (int i = 2; i <= 20; ++i) Music[static_cast<size_t>(i)] = nullptr;
  DrawLoadProgress(10);
  for (int i = 1; i <= 20; ++i) BackImages[static_cast<size_t>(i)] = nullptr;
  CollectGarbage();
  DrawLoadProgress(10);
  DrawLoadProgress(75);

  LoadBlobImages();
  ClearMouse();
  ClearKeys();
  // Needs the new CurrentWorld twice: for the path, and to reopen the signs of stages visited in
  // that world.
  LoadMapSigns(WorldPath("map.dat"));
}
