// The save-copy reader on any bytes. The input is taken twice: as a whole
// file (mostly rejected by its trailer) and as the content of a copy whose
// trailer is right, since anyone can sign a file. What parses must come back
// unchanged through the writer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/records.h"
#include "world/world.h"
#include "world/world_state.h"

static bool SameCopy(const SaveCopy& a, const SaveCopy& b) {
  if (a.PlayerName != b.PlayerName || a.GameHour != b.GameHour || a.GameMin != b.GameMin ||
      a.Rating != b.Rating || a.Score != b.Score || a.Gold != b.Gold || a.Ticket != b.Ticket ||
      a.ProfileStats != b.ProfileStats || a.Scene != b.Scene || a.Cup != b.Cup ||
      a.Progress.size() != b.Progress.size() || a.WorldStates.size() != b.WorldStates.size())
    return false;
  for (size_t i = 0; i < a.Progress.size(); ++i) {
    const PersType &p = a.Progress[i], &q = b.Progress[i];
    if (p.WORLD != q.WORLD || p.LIFE != q.LIFE || p.TREASURE != q.TREASURE || p.GREAT != q.GREAT ||
        p.LEVEL != q.LEVEL || p.HEALTH != q.HEALTH || p.GET_BAGAGE != q.GET_BAGAGE)
      return false;
  }
  for (size_t i = 0; i < a.WorldStates.size(); ++i) {
    const WSType &p = a.WorldStates[i], &q = b.WorldStates[i];
    if (p.world != q.world || p.secret != q.secret || p.isle != q.isle || p.GLOB != q.GLOB)
      return false;
  }
  return true;
}

static void TryCopy(const std::vector<uint8_t>& bytes) {
  SaveCopy copy;
  if (!ParseSaveCopy(bytes.data(), bytes.size(), &copy)) return;
  std::vector<uint8_t> again = EncodeSaveCopy(copy);
  SaveCopy back;
  if (!ParseSaveCopy(again.data(), again.size(), &back) || !SameCopy(copy, back)) __builtin_trap();
  ApplySaveCopy(copy);
  PersList.Clear();
  ClearWorldStates();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> whole(data, data + size);  // exactly sized: overreads are caught
  TryCopy(whole);
  std::vector<uint8_t> content(data, data + size);
  content.resize(size + kTrailerSize);
  SignBuffer(content);
  TryCopy(content);
  return 0;
}
