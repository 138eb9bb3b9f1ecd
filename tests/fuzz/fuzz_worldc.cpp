// The world compiler's parser on any text: the world description, a level
// and the map, each checked and written to bytes when it parses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "worldc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  WcDiag d;
  switch (data[0] % 3) {
    case 0: {
      WcWorld w;
      if (WcParseWorldText(text, "world.txt", w, d)) WcCheckWorld(w, d);
      break;
    }
    case 1:
      WcCompileLevelText(text, "levels/1.txt", d);
      break;
    default: {
      std::vector<WcSign> signs;
      if (WcParseMapText(text, "map.txt", signs, d)) WcMapBytes(signs);
      break;
    }
  }
  return 0;
}
