// The ten player profiles: four signed copies per slot, the first one that
// verifies and parses whole is the profile.
#include "frontend/frontend.h"
#include "sim/sim.h"
#include "world/world.h"

int WorldProgressRestored = 0;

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
  WriteI32(out, s.GameHour);
  WriteI32(out, s.GameMin);
  WriteI32(out, s.Rating);
  WriteI32(out, s.Score);
  WriteI32(out, s.Gold);
  WriteI32(out, s.Ticket);
  for (int i = 1; i <= 7; ++i) WriteI32(out, s.ProfileStats[i]);
  for (int v : s.Scene) WriteI32(out, v);
  WriteI32(out, static_cast<int32_t>(s.Progress.size()));
  for (const PersType& p : s.Progress) {
    WriteStr(out, p.WORLD);
    WriteI32(out, p.LIFE);
    WriteI32(out, p.TREASURE);
    WriteI32(out, p.GREAT);
    WriteI32(out, 0);  // reserved
    WriteI32(out, p.LEVEL);
    WriteI32(out, p.HEALTH);
    WriteI32(out, p.GET_BAGAGE);
  }
  for (int n = 1; n <= 25; ++n) WriteU8(out, s.Cup[n]);
  WriteI32(out, static_cast<int32_t>(s.WorldStates.size()));
  for (const WSType& ws : s.WorldStates) {
    WriteStr(out, ws.world);
    for (int v : ws.secret) WriteI32(out, v);
    for (int v : ws.isle) WriteI32(out, v);
    for (int v : ws.GLOB) WriteI32(out, v);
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
  s.GameHour = ReadI32(r);
  s.GameMin = ReadI32(r);
  s.Rating = ReadI32(r);
  s.Score = ReadI32(r);
  s.Gold = ReadI32(r);
  s.Ticket = ReadI32(r);
  for (int i = 1; i <= 7; ++i) s.ProfileStats[i] = ReadI32(r);
  for (int& v : s.Scene) v = ReadI32(r);
  int32_t progress = ReadI32(r);
  for (int32_t i = 0; i < progress && !r.failed; ++i) {
    PersType p;
    p.WORLD = ReadStr(r);
    p.LIFE = ReadI32(r);
    p.TREASURE = ReadI32(r);
    p.GREAT = ReadI32(r);
    ReadI32(r);  // reserved
    p.LEVEL = ReadI32(r);
    p.HEALTH = ReadI32(r);
    p.GET_BAGAGE = ReadI32(r);
    if (!r.failed) s.Progress.push_back(std::move(p));
  }
  for (int n = 1; n <= 25; ++n) s.Cup[n] = ReadU8(r);
  int32_t worlds = ReadI32(r);
  for (int32_t i = 0; i < worlds && !r.failed; ++i) {
    WSType ws;
    ws.world = ReadStr(r);
    for (int& v : ws.secret) v = ReadI32(r);
    for (int& v : ws.isle) v = ReadI32(r);
    for (int& v : ws.GLOB) v = ReadI32(r);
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
  if (PathKind(saves) == 2) return;
  if (!MakeDirectory(saves)) return;
  // First run: profiles shipped beside the program become the player's own.
  if (PathKind("save") == 2) CopyDirectory("save", saves);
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
