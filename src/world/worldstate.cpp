// The signs of the world map and the per-world state of the profile: which
// stages it visited, which great treasures it took, its "g-" variables.
#include "core/records.h"
#include "world/world.h"
#include "world/world_state.h"

const std::string& CurrentWorldTitle() { return At(Worlds, CurrentWorld, 1); }

std::shared_ptr<WSType> CurrentWorldState() {
  const std::string& title = CurrentWorldTitle();
  for (const auto& ws : WorldStateList)
    if (ws->world == title) return ws;
  return nullptr;
}

// "map.dat" carries no trailer and its count is only a claim: the signs are
// read while whole ones remain, so a short file keeps what it holds.
void LoadMapSignsFromBuffer(const uint8_t* data, size_t size) {
  Sign::ALLDestroy();
  ByteReader r = MakeByteReader(data, size);
  int32_t count = ReadInt(r);
  for (int32_t i = 0; i < count && BytesLeft(r) >= 16; ++i) {
    int x = ReadInt(r);
    int y = ReadInt(r);
    int stage = ReadInt(r);
    SignTip = ReadInt(r);
    Sign::Create(x, y, stage);
  }
  OpenVisitedSigns();
}

// A map holds one sign per stage; a few megabytes is far beyond any world.
static constexpr size_t kMapFileLimit = size_t{16} << 20;

void LoadMapSigns(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBounded(path, kMapFileLimit, &bytes)) bytes.clear();
  LoadMapSignsFromBuffer(bytes.data(), bytes.size());
}

void OpenSignsOfStage(int stage) {
  for (const auto& s : IsleSigns)
    if (s->stage == stage) s->open = 1;
}

void EnsureWorldState() {
  if (CurrentWorldState()) return;
  auto ws = std::make_shared<WSType>();
  ws->world = CurrentWorldTitle();
  WorldStateList.Append(ws);
}

// Entry 0 is empty. A value already present stays where it is; a new one
// takes the highest-numbered empty entry (so the lists fill from 100 down),
// and with none empty it replaces entry 0.
static void InsertValue(std::array<int, 101>& list, int value) {
  int lastEmpty = -1;
  for (int i = 0; i <= 100; ++i) {
    if (list[i] == value) return;
    if (list[i] == 0) lastEmpty = i;
  }
  list[lastEmpty >= 0 ? lastEmpty : 0] = value;
}

static bool Contains(const std::array<int, 101>& list, int value) {
  for (int v : list)
    if (v == value) return true;
  return false;
}

void AddSecret(int key) {
  if (auto ws = CurrentWorldState()) InsertValue(ws->secret, key);
}

void AddVisitedStage(int stage) {
  bool named = false;
  for (const auto& s : IsleSigns)
    if (s->stage == stage) named = true;
  if (!named) return;
  if (auto ws = CurrentWorldState()) InsertValue(ws->isle, stage);
}

int IsStageVisited(int stage) {
  auto ws = CurrentWorldState();
  return ws && Contains(ws->isle, stage) ? 1 : 0;
}

int IsSecretTaken(int key) {
  auto ws = CurrentWorldState();
  return ws && Contains(ws->secret, key) ? 1 : 0;
}

void OpenVisitedSigns() {
  auto ws = CurrentWorldState();
  if (!ws) return;
  for (const auto& s : IsleSigns)
    if (Contains(ws->isle, s->stage)) s->open = 1;
}

void ClearWorldStates() {
  for (const auto& ws : WorldStateList) {
    ws->secret.fill(0);
    ws->isle.fill(0);
    ws->GLOB.fill(0);
  }
  WorldStateList.Clear();
  Sign::ALLDestroy();
}
