// The text readers of a world folder on any bytes: "data.pak", "init.dat",
// the slash lists ("tile\pro.dat", "use\initN.dat") and the descriptors.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/records.h"
#include "platform/platform.h"
#include "world/world.h"
#include "world/world_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<uint8_t> bytes(data + 1, data + size);
  TStreamPtr s = OpenMemoryStream(bytes);
  switch (data[0] % 4) {
    case 0: {
      int flag;
      std::string title;
      ReadWorldPak(s, &flag, &title);
      break;
    }
    case 1:
      ReadFirstNumber(s);
      break;
    case 2:
      for (const auto& [n, rest] : ReadSlashList(s)) {
        SetAt(WallKinds, n, TextToInt(rest));
        IsSafePathName(rest);
      }
      break;
    default:
      DescriptorUsable(ReadDescriptorLines(s, data[0] % 5));
      break;
  }
  CloseFileStream(s);
  return 0;
}
