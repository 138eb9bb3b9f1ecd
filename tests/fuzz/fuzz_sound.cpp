// The Ogg Vorbis path of the platform layer on any bytes held in memory: a
// sound decodes to whole frames of the mixer's format or to nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetHeadless(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file(data, data + size);
  TSoundPtr sound = DecodeSound(file, false);
  if (sound && SoundSampleCount(sound) < 1) __builtin_trap();
  return 0;
}
