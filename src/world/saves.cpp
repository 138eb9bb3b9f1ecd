// The ten player profiles: four signed copies per slot, the first one that
// verifies and parses whole is the profile.
#include "core/core_state.h"
#include "core/records.h"
#include "core/resets.h"
#include "frontend/dialogs.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

std::string SlotFolder(int slot) {
  return DataPath.empty() ? "" : DataPath + "save\\save " + IntToText(slot);
}

static std::string CopyPath(const std::string& folder, int k) {
  return folder + "\\save " + IntToText(k);
}

// ---------------------------------------------------------------------------
// The file format
// ---------------------------------------------------------------------------
SaveCopy CollectSaveCopy() {
  SaveCopy s;
  s.PlayerName = PlayerName;
  s.GameHour = GameHour;
  s.GameMin = GameMin;
  s.Rating = Rating;
  s.Score = Score;
  s.Gold = Gold;
  s.Ticket = Ticket;
  for (int i = 1; i <= 7; ++i) s.ProfileStats[i] = ProfileStats[i];
  s.Scene = Scene;
  for (const auto& p : PersList) s.Progress.push_back(*p);
  for (int n = 1; n <= 25; ++n) s.Cup[n] = Cup[n];
  for (const auto& ws : WorldStateList) s.WorldStates.push_back(*ws);
  return s;
}

std::vector<uint8_t> EncodeSaveCopy(const SaveCopy& s) {
  std::vector<uint8_t> out;
  WriteStr(out, s.PlayerName);
  WriteInt(out, s.GameHour);
  WriteInt(out, s.GameMin);
  WriteInt(out, s.Rating);
  WriteInt(out, s.Score);
  WriteInt(out, s.Gold);
  WriteInt(out, s.Ticket);
  for (int i = 1; i <= 7; ++i) WriteInt(out, s.ProfileStats[i]);
  for (int v : s.Scene) WriteInt(out, v);
  WriteInt(out, static_cast<int32_t>(s.Progress.size()));
  for (const PersType& p : s.Progress) {
    WriteStr(out, p.WORLD);
    WriteInt(out, p.LIFE);
    WriteInt(out, p.TREASURE);
    WriteInt(out, p.GREAT);
    WriteInt(out, 0);  // reserved
    WriteInt(out, p.LEVEL);
    WriteInt(out, p.HEALTH);
    WriteInt(out, p.GET_BAGAGE);
  }
  for (int n = 1; n <= 25; ++n) WriteByte(out, s.Cup[n]);
  WriteInt(out, static_cast<int32_t>(s.WorldStates.size()));
  for (const WSType& ws : s.WorldStates) {
    WriteStr(out, ws.world);
    for (int v : ws.secret) WriteInt(out, v);
    for (int v : ws.isle) WriteInt(out, v);
    for (int v : ws.GLOB) WriteInt(out, v);
  }
  out.resize(out.size() + kTrailerSize, 0);
  SignBuffer(out);
  return out;
}

// Counts are claims of the file: records are read while the data lasts and
// a count that runs past it fails the copy, so nothing is sized by a count.
bool ParseSaveCopy(const uint8_t* data, size_t size, SaveCopy* out) {
  if (!out || VerifySignedBuffer(data, size) != 2) return false;
  ByteReader r = MakeByteReader(data, size - kTrailerSize);
  SaveCopy s;
  s.PlayerName = ReadStr(r);
  s.GameHour = ReadInt(r);
  s.GameMin = ReadInt(r);
  s.Rating = ReadInt(r);
  s.Score = ReadInt(r);
  s.Gold = ReadInt(r);
  s.Ticket = ReadInt(r);
  for (int i = 1; i <= 7; ++i) s.ProfileStats[i] = ReadInt(r);
  for (int& v : s.Scene) v = ReadInt(r);
  int32_t progress = ReadInt(r);
  for (int32_t i = 0; i < progress && !r.failed; ++i) {
    PersType p;
    p.WORLD = ReadStr(r);
    p.LIFE = ReadInt(r);
    p.TREASURE = ReadInt(r);
    p.GREAT = ReadInt(r);
    ReadInt(r);  // reserved
    p.LEVEL = ReadInt(r);
    p.HEALTH = ReadInt(r);
    p.GET_BAGAGE = ReadInt(r);
    if (!r.failed) s.Progress.push_back(std::move(p));
  }
  for (int n = 1; n <= 25; ++n) s.Cup[n] = ReadByte(r);
  int32_t worlds = ReadInt(r);
  for (int32_t i = 0; i < worlds && !r.failed; ++i) {
    WSType ws;
    ws.world = ReadStr(r);
    for (int& v : ws.secret) v = ReadInt(r);
    for (int& v : ws.isle) v = ReadInt(r);
    for (int& v : ws.GLOB) v = ReadInt(r);
    if (!r.failed) s.WorldStates.push_back(std::move(ws));
  }
  if (r.failed) return false;
  *out = std::move(s);
  return true;
}

bool ReadSaveCopy(const std::string& path, SaveCopy* out) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBounded(path, kSignedFileLimit, &bytes)) return false;
  return ParseSaveCopy(bytes.data(), bytes.size(), out);
}

void ApplySaveCopy(const SaveCopy& s) {
  PlayerName = s.PlayerName;
  GameHour = s.GameHour;
  GameMin = s.GameMin;
  Rating = s.Rating;
  Score = s.Score;
  Gold = s.Gold;
  Ticket = s.Ticket;
  for (int i = 1; i <= 7; ++i) ProfileStats[i] = s.ProfileStats[i];
  Scene = s.Scene;
  for (const PersType& p : s.Progress) {
    PersList.Append(std::make_shared<PersType>(p));
    ResumeLevel = p.LEVEL;  // the last record read stays
  }
  for (int n = 1; n <= 25; ++n) Cup[n] = s.Cup[n];
  ClearWorldStates();
  for (const WSType& ws : s.WorldStates) WorldStateList.Append(std::make_shared<WSType>(ws));
}

// The first of the four copies that is whole.
static bool ReadFirstGoodCopy(const std::string& folder, SaveCopy* out) {
  if (folder.empty()) return false;
  for (int k = 0; k <= 3; ++k)
    if (ReadSaveCopy(CopyPath(folder, k), out)) return true;
  return false;
}

// ---------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------
void EnsureSaveFolder() {
  if (DataPath.empty()) return;
  std::string saves = DataPath + "save";
  // First run: profiles shipped beside the program become the player's own.
  if (PathKind(saves) != 2 && MakeDirectory(saves) && PathKind("save") == 2)
    CopyDirectory("save", saves);
  // A write killed before its rename (the options, the high scores) leaves
  // its temporary file behind; each start clears such debris away.
  RemoveStaleWriteFiles(DataPath);
  RemoveStaleWriteFiles(saves);
}

void ReadSlotNames() {
  for (int slot = 1; slot <= 10; ++slot) {
    SaveCopy s;
    ProfileNames[slot] = ReadFirstGoodCopy(SlotFolder(slot), &s) ? s.PlayerName : "";
  }
}

void SelectSlot(int slot) {
  SaveSlot = slot;
  SaveFile = SlotFolder(slot);
  if (!SaveFile.empty() && PathKind(SaveFile) != 2) MakeDirectory(SaveFile);
  RemoveStaleWriteFiles(SaveFile);  // the debris of a save that was killed
  ReadSlotNames();
  const std::string& stored = At(ProfileNames, slot);
  PlayerName = stored.empty() ? AskPlayerName(slot) : stored;

  ResetSlotState();
  ResetPlayerCounters(0);
  ClearWorldStates();
  WorldProgressRestored = 0;
  LoadGame(slot);
}

void LoadGame(int slot) {
  SaveFile = SlotFolder(slot);
  SaveCopy s;
  if (ReadFirstGoodCopy(SaveFile, &s)) ApplySaveCopy(s);
}

void SaveGame() {
  if (!Loaded) return;
  SaveHiScores();
  if (CurrentWorld < 0) return;
  StoreWorldProgress();
  // A folder that is gone was deleted on purpose (the profile screen):
  // writing would bring the profile back.
  if (SaveFile.empty() || PathKind(SaveFile) != 2) return;
  std::vector<uint8_t> bytes = EncodeSaveCopy(CollectSaveCopy());
  bool wrote = false;
  for (int k = 0; k <= 3; ++k)
    if (WriteFileAtomic(CopyPath(SaveFile, k), bytes.data(), bytes.size())) wrote = true;
  if (wrote) ReportEvent("save");
}

// ---------------------------------------------------------------------------
// The run counters and the current world's progress record
// ---------------------------------------------------------------------------
static std::shared_ptr<PersType> CurrentProgress() {
  const std::string& title = CurrentWorldTitle();
  for (const auto& p : PersList)
    if (p->WORLD == title) return p;
  return nullptr;
}

void StoreWorldProgress() {
  if (CurrentWorld < 0 || !WorldProgressRestored) return;
  auto p = CurrentProgress();
  if (!p) {
    p = std::make_shared<PersType>();
    p->WORLD = CurrentWorldTitle();
    PersList.Append(p);
  }
  p->LIFE = Life;
  p->TREASURE = Treasure;
  p->GREAT = Great;
  p->LEVEL = ResumeLevel;
  p->HEALTH = HeroHp;
  p->GET_BAGAGE = GetBag;
}

void RestoreWorldProgress() {
  ResetPlayerCounters(1);
  LastWay = -1;
  if (auto p = CurrentProgress()) {
    Life = p->LIFE;
    Treasure = p->TREASURE;
    Great = p->GREAT;
    ResumeLevel = p->LEVEL;
    Level = p->LEVEL;
    // Health lives in 0..70; a stored value outside it came from no game.
    HeroHp = p->HEALTH < 0 ? 0 : p->HEALTH > 70 ? 70 : p->HEALTH;
    GetBag = p->GET_BAGAGE;
  }
  if (Life < 1) {
    Life = 3;
    Score = 0;
    Treasure = 0;
    ChangeHeroHp(70, 0);
  }
  WorldProgressRestored = 1;
}
