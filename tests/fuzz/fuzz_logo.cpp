// The logo list ("logo/logo.dat") on any bytes: each line read as the logo
// show reads it and split by its line reader into a picture name and three
// colour numbers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/frontend.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TStreamPtr s = OpenMemoryStream(std::vector<uint8_t>(data, data + size));
  for (size_t lines = 0; lines <= size && !StreamAtEnd(s); ++lines) {
    std::string line = ReadTextLine(s);
    const size_t length = line.size();
    int r = -1, g = -1, b = -1;
    ParseLogoLine(line, r, g, b);
    if (line.size() > length || line.find(' ') != std::string::npos) __builtin_trap();
  }
  CloseFileStream(s);
  return 0;
}
