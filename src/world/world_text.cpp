// The small text files of a world folder: "data.pak", "init.dat", the
// slash lists ("tile\pro.dat", "use\initN.dat") and the picture descriptors.
#include "platform/platform.h"
#include "world/world.h"

// A list longer than any world needs is cut here, so that a huge file costs
// no more than this many entries.
static constexpr int kMaxListLines = 10000;

void ReadWorldPak(const TStreamPtr& s, int* flag, std::string* title) {
  *flag = TextToInt(ReadTextLine(s));
  *title = ReadTextLine(s);
}

int ReadFirstNumber(const TStreamPtr& s) { return TextToInt(ReadTextLine(s)); }

std::vector<std::pair<int, std::string>> ReadSlashList(const TStreamPtr& s) {
  std::vector<std::pair<int, std::string>> out;
  for (int lines = 0; s && !StreamAtEnd(s) && lines < kMaxListLines; ++lines) {
    std::string line = ReadTextLine(s);
    if (!line.empty() && line[0] == '*') break;
    size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    out.emplace_back(TextToInt(line.substr(0, slash)), line.substr(slash + 1));
  }
  return out;
}

std::array<int, 4> ReadDescriptorLines(const TStreamPtr& s, int n) {
  std::array<int, 4> d{};
  for (int i = 0; i < n && i < 4; ++i) d[static_cast<size_t>(i)] = TextToInt(ReadTextLine(s));
  return d;
}

bool DescriptorUsable(const std::array<int, 4>& d) {
  return d[0] >= 1 && d[0] <= kMaxCellSize && d[1] >= 1 && d[1] <= kMaxCellSize && d[2] >= 1 &&
         d[2] <= kMaxCellCount;
}

bool IsSafePathName(const std::string& name) {
  if (name.empty()) return false;
  if (name.find_first_of(std::string("/\\:\0", 4)) != std::string::npos) return false;
  return name.find("..") == std::string::npos;
}
