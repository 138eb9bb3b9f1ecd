// The level reader on any bytes: the input stands for the content of a level
// file whose trailer verified (the trailer is only a checksum).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "script/script_state.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> content(data, data + size);  // exactly sized: overreads are caught
  VerifySignedBuffer(content);
  ByteReader r = MakeByteReader(content.data(), content.size());
  ReadLevelContent(r, nullptr);
  if (r.pos > content.size()) __builtin_trap();
  CountQuestTargets();
  LinkMoverPaths();
  ClearLevelObjects();
  ScriptList.Clear();
  return 0;
}
