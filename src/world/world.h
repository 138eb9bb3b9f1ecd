// Worlds, levels and saves: world discovery and loading, the level file and
// its set-up, level flow, map signs and per-world state, the profile saves,
// the high-score table and the signed trailer they share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/records.h"
#include "platform/platform.h"

// ---------------------------------------------------------------------------
// Bounded reading of binary files (byte_reader.cpp). A file is read into
// memory once, verified, and parsed from that same buffer: a read that would
// run past the end takes nothing, marks the reader failed and gives 0 or "".
// A failed reader stays failed. Negative lengths read as 0.
// ---------------------------------------------------------------------------
struct ByteReader {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  bool failed = false;  // set by the first read that ran past the end
};
ByteReader MakeByteReader(const uint8_t* data, size_t size);
size_t BytesLeft(const ByteReader& r);  // 0 once failed
int32_t ReadInt(ByteReader& r);         // little-endian signed 32 bits
int64_t ReadLong(ByteReader& r);        // little-endian signed 64 bits
int ReadByte(ByteReader& r);            // 0..255
// length bytes, one character each; a negative length gives "" (not a
// failure), a length beyond the data fails.
std::string ReadByteString(ByteReader& r, int32_t length);
// Int length then that many bytes; a negative length gives "" (not a failure).
std::string ReadStr(ByteReader& r);
// Bytes up to LF, CR dropped, a 0 byte also ends it; the end of the data ends
// the last line. Fails when no byte is left at all.
std::string ReadLine(ByteReader& r);

// Little-endian writers that append to a buffer.
void WriteByte(std::vector<uint8_t>& out, int v);
void WriteInt(std::vector<uint8_t>& out, int32_t v);
void WriteLong(std::vector<uint8_t>& out, int64_t v);
void WriteByteString(std::vector<uint8_t>& out, const std::string& text);  // the bytes only
void WriteStr(std::vector<uint8_t>& out, const std::string& text);  // Int length, then the bytes

// ---------------------------------------------------------------------------
// The signed trailer (signed.cpp). A signed file ends with 16 bytes: its own
// total size and the position-weighted sum of the bytes before the trailer
// (32-bit wrap-around, sign-extended), each a little-endian 64-bit integer.
// Only the low 32 bits of each are compared.
// ---------------------------------------------------------------------------
constexpr size_t kTrailerSize = 16;
// The weighted sum of data[0 .. count - 1]: the total of i * data[i].
uint32_t SignedSum(const uint8_t* data, size_t count);
// Fills the last 16 bytes of bytes (the writer's placeholder) with the
// trailer; false, and nothing changed, when bytes is shorter than 16.
bool SignBuffer(std::vector<uint8_t>& bytes);
// 2 when size and sum match, 1 when the sum matches and the size does not,
// 0 when the sum differs or the data is shorter than 16 bytes.
int VerifySignedBuffer(const uint8_t* data, size_t size);
int VerifySignedBuffer(const std::vector<uint8_t>& bytes);
// The same for files. SignFile rewrites the file whole (atomically) with its
// last 16 bytes replaced; false when it cannot. A file that cannot be read
// verifies as 0.
bool SignFile(const std::string& path);
int VerifySignedFile(const std::string& path);
// Reads a file of at most limit bytes into out; false when it is no file,
// cannot be read or is larger (so a huge file never fills the memory).
// Signed files are small (a level is well under a megabyte); anything far
// larger is not one of ours and is not read into memory.
constexpr size_t kSignedFileLimit = size_t{64} << 20;
bool ReadFileBounded(const std::string& path, size_t limit, std::vector<uint8_t>* out);

// ---------------------------------------------------------------------------
// High-score table (hiscores.cpp): ten rows shared by all profiles, stored
// signed in DataPath + "save\HiScore.dat".
// ---------------------------------------------------------------------------
void LoadHiScores();
void SaveHiScores();
void InsertHiScore(int score);
// Fills the empty high-score rows with the names of "score" lines 2 to 11 and
// the default values, then writes the table (SaveHiScores) in every case.
void FillDefaultHiScores();
using HiScoreNameTable = std::array<std::string, 10 + 1>;  // rows 1..10
using HiScoreValueTable = std::array<int, 10 + 1>;
// The file's bytes for a table, trailer included.
std::vector<uint8_t> EncodeHiScores(const HiScoreNameTable& names, const HiScoreValueTable& values);
// Parses a whole signed file; false (and nothing written) when it does not
// verify or its rows run past the data.
bool ParseHiScores(const uint8_t* data, size_t size, HiScoreNameTable* names,
                   HiScoreValueTable* values);
std::string HiScorePath();  // "" while saving is off

// ---------------------------------------------------------------------------
// World-map signs and per-world state (worldstate.cpp). The current world's
// record is the first in WorldStateList whose title is Worlds[CurrentWorld][1].
// ---------------------------------------------------------------------------
// Replaces the signs from a "map.dat" (Int count, then x, y, stage, kind per
// sign); a missing file gives none, a short one the signs read whole.
void LoadMapSigns(const std::string& path);
// The same from the file's bytes (the fuzz target reads through here too).
void LoadMapSignsFromBuffer(const uint8_t* data, size_t size);
void OpenSignsOfStage(int stage);
void EnsureWorldState();
void AddSecret(int key);
void AddVisitedStage(int stage);
int IsStageVisited(int stage);
int IsSecretTaken(int key);
void OpenVisitedSigns();
void ClearWorldStates();
// The title that keys the current world's records ("" with no world).
const std::string& CurrentWorldTitle();
// The current world's record; null when it has none.
std::shared_ptr<WSType> CurrentWorldState();

// ---------------------------------------------------------------------------
// Profiles and saves (saves.cpp). Slot n (1..10) is the folder DataPath +
// "save\save n" with four identical signed copies "save 0" .. "save 3".
// ---------------------------------------------------------------------------
// What one save copy holds, in file order.
struct SaveCopy {
  std::string PlayerName;
  int GameHour = 0;
  int GameMin = 0;
  int Rating = 0;
  int Score = 0;
  int Gold = 0;
  int Ticket = 0;
  std::array<int, 7 + 1> ProfileStats{};  // [1..7]; [0] is not saved
  std::array<int, 249 + 1> Scene{};
  std::vector<PersType> Progress;   // PersList in list order
  std::array<int, 25 + 1> Cup{};    // [1..25], one byte each in the file
  std::vector<WSType> WorldStates;  // WorldStateList in list order
};

void EnsureSaveFolder();
void SelectSlot(int slot);
void ReadSlotNames();
void LoadGame(int slot);
void SaveGame();
void StoreWorldProgress();
void RestoreWorldProgress();

// The folder of a slot; "" while saving is off.
std::string SlotFolder(int slot);
SaveCopy CollectSaveCopy();  // from the game state
// The copy's bytes, trailer included.
std::vector<uint8_t> EncodeSaveCopy(const SaveCopy& save);
// Parses a whole signed copy; false when it does not verify or a count or
// length runs past its data (such a copy counts as damaged).
bool ParseSaveCopy(const uint8_t* data, size_t size, SaveCopy* out);
// Reads the copy at path; false when it is no file or fails as above.
bool ReadSaveCopy(const std::string& path, SaveCopy* out);
// Puts a read copy into the game state as LoadGame does.
void ApplySaveCopy(const SaveCopy& save);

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
// Level flow.
// ---------------------------------------------------------------------------
// Arms (pending 1) or clears (pending 0) the one pending level transition.
void StartTransition(int pending, int kind);
// Carries out the pending transition; once per "game" frame.
void UpdateTransition();
// The hero arrives by cab (the script command "wumo-run").
void StartCabArrival();
