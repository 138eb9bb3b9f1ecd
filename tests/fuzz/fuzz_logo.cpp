// The logo list ("logo\logo.dat") on any bytes: lines read as the game reads
// text files, each split into a picture name and its three colour numbers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TStreamPtr s = OpenMemoryStream(std::vector<uint8_t>(data, data + size));
  for (int lines = 0; lines <= static_cast<int>(size) && !StreamAtEnd(s); ++lines) {
    std::string line = ReadTextLine(s);
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
      size_t start = line.find_first_not_of(' ', at);
      if (start == std::string::npos) break;
      size_t end = line.find(' ', start);
      words.push_back(line.substr(start, end == std::string::npos ? end : end - start));
      at = end == std::string::npos ? line.size() : end;
    }
    if (words.empty()) continue;
    IsSafePathName(words[0]);
    for (size_t i = 1; i < words.size() && i < 4; ++i) TextToInt(words[i]);
  }
  CloseFileStream(s);
  return 0;
}
