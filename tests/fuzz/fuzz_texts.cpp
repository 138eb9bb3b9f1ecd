// The text sets on any bytes: the global sets of "lang" and the current
// world's. The input is an id file, then (after the first NUL) the content
// given to every set file it names, as files of a working folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/records.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "render/text.h"
#include "world/world_state.h"

// Every input replays one cycle on a private folder tree: files are written, the global texts and
// then the world's are loaded, and what was loaded is measured and read. LLVMFuzzerInitialize
// makes a fresh temporary folder the working directory, so the relative paths in Put, the loaders
// and unlink all meet there. The named set files are removed at the end so that one input's sets
// cannot feed the next.
static void Put(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetHeadless(true);
  char pattern[] = "/tmp/zalvora-fuzz-texts-XXXXXX";
  if (!mkdtemp(pattern) || !ChangeDirectory(pattern)) return 1;
  MakeDirectory("lang");
  MakeDirectory("world");
  MakeDirectory("world/w");
  MakeDirectory("world/w/lang");
  // World 0 must carry the name of the folder just made, because the world's texts are sought
  // under the current world.
  Worlds[0][0] = "w";
  CurrentWorld = 0;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string all(reinterpret_cast<const char*>(data), size);
  size_t cut = all.find('\0');
  std::string ids = all.substr(0, cut);
  // Input without a NUL is all id file, and the sets it names are written empty.
  std::string set = cut == std::string::npos ? std::string() : all.substr(cut + 1);
  std::vector<std::string> written;
  size_t from = 0;
  // Blank names use up turns too: "a\r\nb" splits into "a", "" and "b", three of the four.
  for (int n = 0; n < 4 && from < ids.size(); ++n) {
    size_t end = ids.find_first_of("\r\n", from);
    std::string name = ids.substr(from, end == std::string::npos ? std::string::npos : end - from);
    from = end == std::string::npos ? ids.size() : end + 1;
    // Separators and dots are refused so that a name cannot lead out of the two folders. The
    // length 5 keeps the NUL in the searched characters.
    if (name.size() > 32 || name.find_first_of(std::string("/\\:.\0", 5)) != std::string::npos)
      continue;
    written.push_back(name + ".sss");
  }
  for (const char* folder : {"lang/", "world/w/lang/"}) {
    Put(std::string(folder) + "id.sss", ids);
    for (const std::string& file : written) Put(folder + file, set);
  }
  TextSections.Clear();
  LoadGlobalTexts();
  LoadWorldTexts();
  if (TextSections.Count() > kMaxTextSets || WorldTextSections.Count() > kMaxTextSets)
    __builtin_trap();
  for (const auto& s : TextSections)
    for (int line = -kTextSetLines - 1; line <= kTextSetLines + 1; ++line) {
      GetText(line, s->name);
    }
  for (const char* folder : {"lang/", "world/w/lang/"})
    for (const std::string& file : written) unlink((folder + file).c_str());
  return 0;
}
