// The picture decoders of the platform layer (PNG, JPEG, BMP) on any bytes
// held in memory: what decodes keeps within the size caps, and its first and
// last pixels read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetHeadless(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TImagePtr image = DecodeImage(std::vector<uint8_t>(data, data + size));
  if (!image) return 0;
  const int w = ImageCellWidth(image), h = ImageCellHeight(image);
  if (w < 1 || h < 1 || w > 16384 || h > 16384 ||
      static_cast<int64_t>(w) * h > static_cast<int64_t>(8192) * 8192)
    __builtin_trap();
  ImagePixel(image, 0, 0, 0);
  ImagePixel(image, 0, w - 1, h - 1);
  return 0;
}
