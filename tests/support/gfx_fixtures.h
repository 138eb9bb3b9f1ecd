// Pictures made in memory for the image and drawing tests, and a fixture
// with an open display whose canvas can be read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

struct Rgba {
  int r, g, b, a;
};

// A PNG of any colour type: rows holds the packed samples exactly as the PNG
// stores them (one filter-free row after another).
struct PngPicture {
  int width = 0, height = 0;
  int colorType = 0, bitDepth = 8;
  bool interlaced = false;
  std::vector<uint8_t> palette;  // r, g, b triples (palette pictures)
  std::vector<uint8_t> trns;     // tRNS payload as stored
  std::vector<uint8_t> rows;
};
std::vector<uint8_t> EncodeTestPng(const PngPicture& pic);
// Reads a PNG file of any colour type as 8-bit RGBA (row major); false when
// it cannot be read.
bool DecodeTestPngFile(const std::string& path, int* width, int* height,
                       std::vector<uint8_t>* rgba);
// An 8-bit RGBA PNG of the given pixels (row major).
std::vector<uint8_t> RgbaPng(int w, int h, const std::vector<Rgba>& pixels);
enum JpegKind { JPEG_RGB = 0, JPEG_GREY = 1, JPEG_CMYK = 2 };
std::vector<uint8_t> RgbJpeg(int w, int h, const std::vector<Rgba>& pixels,
                             JpegKind kind = JPEG_RGB);
std::vector<uint8_t> RgbBmp(int w, int h, const std::vector<Rgba>& pixels);

// A file of a per-process scratch folder, written with the bytes given.
std::string WriteScratchFile(const std::string& name, const std::vector<uint8_t>& bytes);
std::string ScratchPath(const std::string& name);

// Packs a colour as ImagePixel reports it.
inline uint32_t Packed(const Rgba& c) {
  return (static_cast<uint32_t>(c.r) << 24) | (c.g << 16) | (c.b << 8) | c.a;
}
inline Rgba Unpacked(uint32_t v) {
  return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 255),
          static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255)};
}

// Pixels as 32-bit ARGB words of a seeded noise, for comparing blitters:
// about a third each of alpha 0, alpha 255 and any alpha, colours anything.
std::vector<uint32_t> NoiseArgbPixels(size_t count, uint32_t seed);

// Resets every piece of drawing and loading state the tests touch.
void ResetGfxState();

// An open 32x24 window with the canvas filled with grey (100, 100, 100).
class CanvasTest : public ::testing::Test {
 protected:
  static constexpr Rgba kBackground = {100, 100, 100, 255};
  void SetUp() override;
  void TearDown() override;
  void FillCanvas(const Rgba& c);  // leaves the drawing state as it was
  Rgba Pixel(int x, int y);        // reads the canvas again each time
  std::vector<uint8_t> Canvas();   // the whole canvas, RGBA
  TImagePtr LoadRgba(int w, int h, const std::vector<Rgba>& pixels, int flags = IMAGE_DEFAULT);
  int width_ = 32, height_ = 24;
};

// True when every channel is within tolerance; prints the colours otherwise.
::testing::AssertionResult SameColor(const Rgba& got, const Rgba& want, int tolerance = 0);

// A picture of one w x h cell (an opaque PNG loaded from a scratch file);
// pictures are cached by size. The handle is centred when centred is true.
TImagePtr BoxImage(int w, int h, bool centred = true);

// Character pictures 1..count as the level start loads them: each a w x h
// box whose last frame is lastFrame; kinds listed in missing have no picture.
void LoadTestSubjectPictures(int count, int w, int h, int lastFrame,
                             const std::vector<int>& missing = {});
