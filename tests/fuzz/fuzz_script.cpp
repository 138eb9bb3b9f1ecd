// The script engine on any lines, run against level 1 of the demo world: each
// line is cut, prepared and run, then a few game frames pass so the blocks
// and effects it started run too. Every command word is reachable; the
// dictionary of them is written with ZALVORA_FUZZ_WORDS=FILE (scripts/fuzz.sh).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/demo_level.h"
#include "world/world.h"
#include "world/world_state.h"

static void WriteWords(const char* path) {
  FILE* f = std::fopen(path, "wb");
  if (!f) std::exit(1);
  for (const ScriptCommand& c : ScriptCommandTable()) std::fprintf(f, "\"%s \"\n", c.word);
  std::fclose(f);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetHeadless(true);
  if (const char* words = std::getenv("ZALVORA_FUZZ_WORDS")) {
    WriteWords(words);
    std::exit(0);
  }
  SetVirtualClock(true);
  // Whatever waits for a key or a button gets one every few frames.
  Hooks().onFrame = [](int64_t frame) {
    InjectKey(VK_RETURN, frame % 4 == 0);
    InjectMouseButton(1, frame % 4 == 2);
    AdvanceVirtualClock(17);
  };
  Hooks().onMessageBox = [](const std::string&, int) { return 1; };
  if (!StartDemoLevel(1)) std::exit(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  if (Level != 1 || ScreenMode != "game") {
    LoadLevel(1);
    ScreenMode = "game";
  }
  size_t from = 0;
  for (int lines = 0; lines < 16 && from <= text.size(); ++lines) {
    size_t end = text.find('\n', from);
    RunScriptLine(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  for (int frame = 0; frame < 3 && ScreenMode == "game"; ++frame) {
    RunGameFrame();
    AdvanceVirtualClock(17);
  }
  ClearKeys();
  return 0;
}
