// The high-score reader on any bytes, as a whole file and as the content of
// a correctly signed one; the map-sign reader (no trailer) on the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/records.h"
#include "world/world.h"
#include "world/world_state.h"

static void TryTable(const std::vector<uint8_t>& bytes) {
  HiScoreNameTable names;
  HiScoreValueTable values{};
  if (!ParseHiScores(bytes.data(), bytes.size(), &names, &values)) return;
  std::vector<uint8_t> again = EncodeHiScores(names, values);
  HiScoreNameTable names2;
  HiScoreValueTable values2{};
  if (!ParseHiScores(again.data(), again.size(), &names2, &values2) || names2 != names ||
      values2 != values)
    __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> whole(data, data + size);  // exactly sized: overreads are caught
  TryTable(whole);
  std::vector<uint8_t> content(data, data + size);
  content.resize(size + kTrailerSize);
  SignBuffer(content);
  TryTable(content);

  LoadMapSignsFromBuffer(whole.data(), whole.size());
  if (static_cast<size_t>(IsleSigns.Count()) > size / 16) __builtin_trap();
  Sign::ALLDestroy();
  return 0;
}
