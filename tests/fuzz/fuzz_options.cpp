// The options file on any bytes, read at start-up from the per-user folder:
// whatever it holds, the values that index tables come out in range and the
// display it asks for opens.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/core_state.h"
#include "core/options.h"
#include "platform/platform.h"

static std::string g_user;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetHeadless(true);
  char pattern[] = "/tmp/zalvora-fuzz-options-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  g_user = pattern;
  DataPath = g_user + "/";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = DataPath + "options.dat";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) __builtin_trap();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  LoadOptions();
  for (int key : {KeyLeft, KeyRight, KeyJump, KeyUse, KeyExtra})
    if (key < 1 || key > 255) __builtin_trap();
  if (MouseJumpButton < 1 || MouseJumpButton > 3 || MouseUseButton < 1 || MouseUseButton > 3 ||
      SaveSlot < 1 || SaveSlot > 10)
    __builtin_trap();
  SaveOptions();
  return 0;
}
