// Worlds, levels and saves: world discovery and loading, the level file,
// level flow, per-world state, the profile saves and the high-score table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/core.h"

// ---------------------------------------------------------------------------
// Bounded reading of binary files (byte_reader.cpp). A file is read into
// memory once, verified, and parsed from that same buffer: a read that would
// run past the end takes nothing, marks the reader failed and gives 0 or "".
// Negative lengths read as 0.
// ---------------------------------------------------------------------------
struct ByteReader {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  bool failed = false;  // set by the first read that ran past the end
};
ByteReader MakeByteReader(const uint8_t* data, size_t size);
int32_t ReadInt(ByteReader& r);   // little-endian signed 32 bits
int64_t ReadLong(ByteReader& r);  // little-endian signed 64 bits
int ReadByte(ByteReader& r);      // 0..255
// Int length then that many bytes; a negative length gives "" (not a failure).
std::string ReadStr(ByteReader& r);
// Bytes up to LF, CR dropped, a 0 byte also ends it; the end of the data ends
// the last line. Fails when no byte is left at all.
std::string ReadLine(ByteReader& r);

// The signed trailer over a buffer: 0 sum differs (or shorter than 16 bytes),
// 1 sum matches and size differs, 2 both match.
int VerifySignedBuffer(const std::vector<uint8_t>& bytes);
int VerifySignedFile(const std::string& path);

// ---------------------------------------------------------------------------
// Text readers of a world folder (world_text.cpp). They read from a stream
// (a file or a block of memory) and never fail.
// ---------------------------------------------------------------------------
// Limits on numbers read from a world's text files.
constexpr int kMaxInitCount = 1000;  // subject and blob picture counts
constexpr int kMaxCellSize = 4096;   // a descriptor's cell width and height
constexpr int kMaxCellCount = 4096;  // a descriptor's cell count

// "data.pak": line 1 the listing flag, line 2 the title.
void ReadWorldPak(const TStreamPtr& s, int* flag, std::string* title);
// The number at the start of the first line.
int ReadFirstNumber(const TStreamPtr& s);
// Lines "N/rest" until a line whose first character is "*" or the end: N the
// number before the first "/", rest the text after it as it stands. Lines
// without "/" are skipped.
std::vector<std::pair<int, std::string>> ReadSlashList(const TStreamPtr& s);
// The first n (at most 4) lines read as numbers; lines past the end read 0.
std::array<int, 4> ReadDescriptorLines(const TStreamPtr& s, int n);
// A descriptor's cell width, height and count are usable: each within its
// limit and at least 1.
bool DescriptorUsable(const std::array<int, 4>& d);
// A name from data may become part of a path: not empty, and without "/",
// "\", ":", a 0 byte or "..".
bool IsSafePathName(const std::string& name);

// ---------------------------------------------------------------------------
// World discovery and world loading (worlds.cpp, world_load.cpp)
// ---------------------------------------------------------------------------
// Start-up: fills Worlds from the folders under "world" (in byte order of
// their names) and CupImages, or ends the program.
void ScanWorlds();
// Loads world w (a row of Worlds); the current world only reloads its signs.
void LoadWorld(int w);
// The game path of a file in the current world's folder ("world\<folder>\").
std::string WorldPath(const std::string& rest);
// A picture of the world folder, base + ".png", cut by its descriptor base +
// ".dat" (descriptorLines lines: cell width, height, count and maybe a fourth
// value) when that exists. image is null when the picture is missing, fails to
// load or does not fit its descriptor; frames is the last cell index (0 for a
// picture loaded whole).
struct WorldPicture {
  TImagePtr image;
  int frames = 0;
  bool described = false;
  std::array<int, 4> descriptor{};
};
WorldPicture LoadWorldPicture(const std::string& base, int descriptorLines);
// The number at the start of the first line of dir + "init.dat"; 0 when the
// file is missing.
int ReadInitCount(const std::string& dir);
void LoadTileProps();
void LoadBinImages();
void FreeBinImages();
void LoadBlobImages();

// The item-image slots (slot = item kind).
constexpr int kItemImageSlots = 54;
struct BuiltinItemImage {
  const char* name;  // "use\" + name + ".png"; null: no built-in picture
  int cells;         // 0: a still picture loaded whole
  int width;
  int height;
  int frames;  // the slot's frame value
};
// Indexed by slot 0..54 (0 unused).
extern const std::array<BuiltinItemImage, kItemImageSlots + 1> BuiltinItemImages;

// Fills the item-image slots for a level; n is the level's item-image set
// number (0 = no world overrides).
void LoadItemImages(int n);
void LoadItemImage(int slot, const std::string& name);
TImagePtr LoadBuiltinItemImage(const std::string& name, int cellCount, int width, int height);
void LoadTileImages();
void LoadEnemyImages();
void FreeChangedEnemyImages();
void FreeSubjectImages();

// ---------------------------------------------------------------------------
// The level file and level loading (level_read.cpp, level_load.cpp)
// ---------------------------------------------------------------------------
// The sections of a level file, in file order.
enum LevelSection {
  kLevelScripts,
  kLevelHeader,
  kLevelEnemyTypes,
  kLevelBackPieces,
  kLevelWalls,
  kLevelItems,
  kLevelZones,
  kLevelEnemies,
  kLevelAreas,
  kLevelSectionCount
};
// Reads the level's content (the file less its trailer) into ScriptList, the
// templates, ZoneList, AreaList and the enemy-type table, applying the
// per-kind item rules. after(section, itemImageSet) is called once after each
// section, also for the sections left unread once a count or length ran past
// the data; *itemImageSet is the header's set number (0 until it is read).
// Returns false when the read stopped early.
bool ReadLevelContent(ByteReader& r, void (*after)(int section, int itemImageSet));
// The game path of level n of the current world.
std::string LevelPath(int n);

void LoadLevel(int n);
void ClearLevelObjects();
void AddArea(const std::string& name);
void LoadSubjectImages();
void ApplySubjectInit();
void LoadLevelMedia();
void PutItemsInContainers();
void CountQuestTargets();
void LinkMoverPaths();
void PlaceHeroAtEntry();
void DrawLoadProgress(int step);

// ---------------------------------------------------------------------------
// Per-world state and map signs.
// ---------------------------------------------------------------------------
void LoadMapSigns(const std::string& path);
void OpenSignsOfStage(int stage);
void EnsureWorldState();
void AddVisitedStage(int stage);
int IsSecretTaken(int key);

// Profiles and saves.
void SaveGame();
// Writes HighScoreNames and HighScoreValues to "save\HiScore.dat".
void SaveHiScores();
