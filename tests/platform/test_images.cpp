// Picture decoding, the transparent colour, cell cutting and handles.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <functional>

#include "platform/platform.h"
#include "support/gfx_fixtures.h"

namespace {

// Builds small PNG, JPEG and BMP pictures in memory, writes them to scratch files and reads them
// back through LoadImageFile and LoadImageCells, then compares size, cell count, packed pixels and
// anchors with known values. The transparent colour and the auto-centring switch are settings
// outside any image and are read while a picture loads, so each test sets them before the load it
// wants to affect. The fixture resets the graphics state on both sides of a test, so that one
// test's settings do not reach the next. A load that fails is expected to give an image that tests
// false.
class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGfxState(); }
  void TearDown() override { ResetGfxState(); }
};

// Samples of 16 bits that scale exactly to the byte k (k * 257).
void Put16(std::vector<uint8_t>* rows, int k) {
  // The two bytes are equal, so the byte order of the sample does not matter. k must lie in 0 to
  // 255 or the cast cuts it.
  rows->push_back(static_cast<uint8_t>(k));
  rows->push_back(static_cast<uint8_t>(k));
}

// The rows are taken as already packed for the given depth, so below 8 bits one byte carries
// several pixels. Palette, tRNS bytes and interlacing are set by the caller afterwards.
PngPicture Png(int w, int h, int type, int depth, std::vector<uint8_t> rows) {
  PngPicture p;
  p.width = w;
  p.height = h;
  p.colorType = type;
  p.bitDepth = depth;
  p.rows = std::move(rows);
  return p;
}

std::vector<Rgba> Gradient(int w, int h) {
  std::vector<Rgba> px;
  // Every pixel differs from its neighbours in red, green or alpha, so a misplaced pixel shows up.
  // The values stay within a byte up to x = 12 and y = 8, which the 9 x 7 use keeps to.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px.push_back({x * 20 + 5, y * 30 + 5, 100, 255 - x});
  return px;
}

struct DecodeCase {
  const char* name;
  // Encoding is put off until the test loop calls this, so a failure in it is reported under the
  // case's name.
  std::function<std::vector<uint8_t>()> make;
  int width, height;
  std::vector<Rgba> want;  // every pixel, row major
  // Passed to SameColor for each pixel: 0 for the lossless formats, a few steps for JPEG, whose
  // compression shifts the values slightly.
  int tolerance;
};

std::vector<DecodeCase> DecodeCases() {
  const Rgba red = {200, 10, 10, 255}, green = {10, 200, 10, 255}, blue = {10, 10, 200, 255};
  std::vector<DecodeCase> cases;
  cases.push_back({"palette with tRNS",
                   [] {
                     PngPicture p = Png(4, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 0});
                     p.palette = {200, 10, 10, 10, 200, 10, 10, 10, 200};
                     // One alpha for each palette entry, so the indices 0, 1, 2, 0 become opaque,
                     // clear, half clear and opaque.
                     p.trns = {255, 0, 128};
                     return EncodeTestPng(p);
                   },
                   4,
                   1,
                   {red, {10, 200, 10, 0}, {10, 10, 200, 128}, red},
                   0});
  cases.push_back({"2-bit palette",
                   [] {
                     // Five 2-bit indices need two bytes, with the leftmost pixel in the high
                     // bits: 0x1B is 00 01 10 11, giving 0, 1, 2, 3, and the top bits of 0x40 give
                     // 1. The last six bits are padding.
                     PngPicture p = Png(5, 1, PNG_COLOR_TYPE_PALETTE, 2, {0x1B, 0x40});
                     p.palette = {200, 10, 10, 10, 200, 10, 10, 10, 200, 50, 60, 70};
                     return EncodeTestPng(p);
                   },
                   5,
                   1,
                   {red, green, blue, {50, 60, 70, 255}, green},
                   0});
  cases.push_back({"grey",
                   [] {
                     return EncodeTestPng(Png(3, 1, PNG_COLOR_TYPE_GRAY, 8, {16, 128, 240}));
                   },
                   3,
                   1,
                   {{16, 16, 16, 255}, {128, 128, 128, 255}, {240, 240, 240, 255}},
                   0});
  // Each 4-bit sample is stretched to a byte by multiplying by 17: 0x3C holds 3 and 12, which
  // become 51 and 204.
  cases.push_back({"4-bit grey",
                   [] { return EncodeTestPng(Png(2, 1, PNG_COLOR_TYPE_GRAY, 4, {0x3C})); },
                   2,
                   1,
                   {{51, 51, 51, 255}, {204, 204, 204, 255}},
                   0});
  cases.push_back({"grey with a key colour",
                   [] {
                     PngPicture p = Png(2, 1, PNG_COLOR_TYPE_GRAY, 8, {128, 129});
                     // For grey the tRNS bytes are one 16-bit sample, high byte first, so this
                     // names 128. The neighbour 129 must stay opaque.
                     p.trns = {0, 128};
                     return EncodeTestPng(p);
                   },
                   2,
                   1,
                   {{128, 128, 128, 0}, {129, 129, 129, 255}},
                   0});
  cases.push_back(
      {"grey and alpha",
       [] {
         return EncodeTestPng(Png(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {64, 32, 192, 255}));
       },
       2,
       1,
       {{64, 64, 64, 32}, {192, 192, 192, 255}},
       0});
  cases.push_back({"16-bit RGB",
                   [] {
                     std::vector<uint8_t> rows;
                     for (int k : {255, 0, 128, 18, 171, 1}) Put16(&rows, k);
                     return EncodeTestPng(Png(2, 1, PNG_COLOR_TYPE_RGB, 16, rows));
                   },
                   2,
                   1,
                   {{255, 0, 128, 255}, {18, 171, 1, 255}},
                   0});
  cases.push_back({"16-bit RGBA",
                   [] {
                     std::vector<uint8_t> rows;
                     for (int k : {255, 127, 0, 128}) Put16(&rows, k);
                     return EncodeTestPng(Png(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, rows));
                   },
                   1,
                   1,
                   {{255, 127, 0, 128}},
                   0});
  cases.push_back({"RGB with a key colour",
                   [] {
                     PngPicture p = Png(2, 1, PNG_COLOR_TYPE_RGB, 8, {10, 20, 30, 10, 20, 31});
                     // Three 16-bit samples name the key 10, 20, 30. The second pixel misses it by
                     // one in blue and stays opaque.
                     p.trns = {0, 10, 0, 20, 0, 30};
                     return EncodeTestPng(p);
                   },
                   2,
                   1,
                   {{10, 20, 30, 0}, {10, 20, 31, 255}},
                   0});
  cases.push_back({"interlaced RGBA",
                   [] {
                     std::vector<uint8_t> rows;
                     for (const Rgba& c : Gradient(9, 7))
                       for (int v : {c.r, c.g, c.b, c.a}) rows.push_back(static_cast<uint8_t>(v));
                     PngPicture p = Png(9, 7, PNG_COLOR_TYPE_RGB_ALPHA, 8, rows);
                     // Interlacing stores the pixels in several passes over the picture, so the
                     // decoder has to put them back in place before the row-major comparison
                     // holds.
                     p.interlaced = true;
                     return EncodeTestPng(p);
                   },
                   9, 7, Gradient(9, 7), 0});
  {
    std::vector<Rgba> blocks;
    // The change of colour at x = 8 falls on the border between JPEG's 8 x 8 blocks, so a block at
    // full resolution is one flat colour and the loss stays small.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x)
        blocks.push_back(x < 8 ? Rgba{200, 40, 40, 255} : Rgba{40, 60, 220, 255});
    // The lambdas capture the pixels by value because they run after this scope, and its vectors,
    // are gone.
    cases.push_back({"JPEG", [blocks] { return RgbJpeg(16, 8, blocks); }, 16, 8, blocks, 4});
    cases.push_back(
        {"CMYK JPEG", [blocks] { return RgbJpeg(16, 8, blocks, JPEG_CMYK); }, 16, 8, blocks, 4});
    std::vector<Rgba> grey(64, Rgba{150, 150, 150, 255});
    cases.push_back(
        {"grey JPEG", [grey] { return RgbJpeg(8, 8, grey, JPEG_GREY); }, 8, 8, grey, 2});
  }
  {
    // All six colours differ and the picture has two rows, so swapped red and blue or rows in the
    // wrong order would fail.
    std::vector<Rgba> px = {
        red, green, blue, {1, 2, 3, 255}, {250, 251, 252, 255}, {9, 99, 199, 255}};
    cases.push_back({"BMP", [px] { return RgbBmp(3, 2, px); }, 3, 2, px, 0});
  }
  return cases;
}

TEST_F(ImageTest, EachDecoderGivesTheRgbaOfItsPicture) {
  SetTransparentColor(-1, -1, -1);  // no pixel matches: the decoders' own alpha shows
  int serial = 0;
  for (const DecodeCase& c : DecodeCases()) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = c.make();
    // An encoder that produced nothing stops the test here, before the decoder can be blamed for
    // it.
    ASSERT_FALSE(bytes.empty());
    // The name carries no extension, so it gives the loader no hint of the format. The serial
    // number gives each case its own file.
    TImagePtr img = LoadImageFile(WriteScratchFile("dec" + std::to_string(++serial), bytes));
    ASSERT_TRUE(img);
    EXPECT_EQ(ImageCellWidth(img), c.width);
    EXPECT_EQ(ImageCellHeight(img), c.height);
    EXPECT_EQ(ImageCellCount(img), 1);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        EXPECT_TRUE(
            SameColor(Unpacked(ImagePixel(img, 0, x, y)), c.want[y * c.width + x], c.tolerance))
            << "at " << x << ", " << y;
  }
}

TEST_F(ImageTest, BuiltInFilesLoadLikeDiskFiles) {
  // Registration receives only a pointer and a length. Being static, the vector keeps those bytes
  // valid after this test has returned.
  static const std::vector<uint8_t> bytes = RgbaPng(2, 1, {{1, 2, 3, 255}, {40, 50, 60, 70}});
  RegisterEmbeddedFile("draw\\gfx_test.png", bytes.data(), bytes.size());
  TImagePtr img = LoadImageFile("incbin::draw\\gfx_test.png");
  ASSERT_TRUE(img);
  // The reset state clears only black, so this pixel keeps its own alpha of 70.
  EXPECT_EQ(ImagePixel(img, 0, 1, 0), Packed({40, 50, 60, 70}));
  EXPECT_FALSE(LoadImageFile("incbin::draw\\no_such_file.png"));
}

// A PNG whose header claims width x height, with a correct checksum.
std::vector<uint8_t> PngHeaderOnly(uint32_t width, uint32_t height) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The chunk's type and data are gathered apart from its length, because a PNG checksum covers
  // the first two but not the length.
  std::vector<uint8_t> chunk = {'I', 'H', 'D', 'R'};
  for (uint32_t v : {width, height})
    for (int s = 24; s >= 0; s -= 8) chunk.push_back(static_cast<uint8_t>(v >> s));
  // Depth 8 and colour type 6 (RGBA), then compression, filter and interlace methods, all 0.
  for (int b : {8, 6, 0, 0, 0}) chunk.push_back(static_cast<uint8_t>(b));
  uint32_t crc = static_cast<uint32_t>(crc32(0, chunk.data(), static_cast<uInt>(chunk.size())));
  // The length counts the data alone: 4 bytes of width, 4 of height and the 5 above make 13.
  for (int b : {0, 0, 0, 13}) out.push_back(static_cast<uint8_t>(b));
  out.insert(out.end(), chunk.begin(), chunk.end());
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(crc >> s));
  return out;
}

TEST_F(ImageTest, DamagedPicturesGiveNoImage) {
  // Busy pixels, so that most of each file is pixel data.
  std::vector<Rgba> px;
  for (int i = 0; i < 32 * 32; ++i) px.push_back({i * 7 % 256, i * 13 % 256, i * 29 % 256, 255});
  std::vector<uint8_t> png = RgbaPng(32, 32, px), jpeg = RgbJpeg(32, 32, px),
                       bmp = RgbBmp(32, 32, px);
  // A cut beyond the end leaves the bytes whole, since resize would otherwise pad them with zeros.
  auto cut = [](std::vector<uint8_t> v, size_t n) {
    v.resize(std::min(n, v.size()));
    return v;
  };
  // XOR with a nonzero value changes the byte whatever it held. The position must lie inside the
  // vector.
  auto poke = [](std::vector<uint8_t> v, size_t at) {
    v[at] ^= 0x5A;
    return v;
  };
  std::vector<uint8_t> garbage(300);
  // The first byte is 11, which starts none of the PNG, JPEG or BMP signatures.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 37 + 11);
  // A BMP whose header declares w x h pixels (the bytes stay those of 32 x 32).
  auto bmpSized = [](std::vector<uint8_t> v, uint32_t w, uint32_t h) {
    // A BMP keeps its width at offset 18 and its height at 22, each as four bytes, lowest first.
    for (int b = 0; b < 4; ++b) {
      v[18 + b] = static_cast<uint8_t>(w >> (8 * b));
      v[22 + b] = static_cast<uint8_t>(h >> (8 * b));
    }
    return v;
  };
  // That is 8 bytes of signature, 25 of header chunk (length 4, type 4, data 13, checksum 4) and 8
  // for the length and type of the next chunk.
  size_t idat = 8 + 25 + 8;  // first byte of the pixel data after the header chunk
  // The cuts follow the PNG layout: 33 ends right after the header chunk, and the last 12 bytes
  // are the empty end chunk. The first huge BMP has a pixel count that is 495452160 modulo 2^32,
  // so a 32-bit product would hide its real size. The second stores a negative height, the BMP
  // mark for rows from the top down, and claims 400 million pixels.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"garbage", garbage},
      {"PNG with a wrong signature", poke(png, 1)},
      {"PNG cut in half", cut(png, png.size() / 2)},
      {"PNG cut after its header", cut(png, 33)},
      {"PNG without its end", cut(png, png.size() - 12)},
      {"PNG with damaged pixel data", poke(png, idat + 2)},
      {"PNG claiming a huge size", PngHeaderOnly(100000, 100000)},
      {"JPEG cut in half", cut(jpeg, jpeg.size() / 2)},
      {"JPEG cut near its end", cut(jpeg, jpeg.size() - 40)},
      {"JPEG start marker only", cut(jpeg, 3)},
      {"BMP cut in half", cut(bmp, bmp.size() / 2)},
      {"BMP signature only", cut(bmp, 10)},
      {"BMP claiming a huge size", bmpSized(bmp, 0x0EC40002, 0x0EC40000)},
      {"BMP claiming a huge top-down size", bmpSized(bmp, 20000, static_cast<uint32_t>(-20000))},
  };
  int serial = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = WriteScratchFile("bad" + std::to_string(++serial), c.bytes);
    EXPECT_FALSE(LoadImageFile(path));
    // Four 2 x 2 cells would fit easily in the intact 32 x 32 pictures, so the refusal comes from
    // the bytes and not from the cell request.
    EXPECT_FALSE(LoadImageCells(path, 2, 2, 0, 4));
  }
  EXPECT_FALSE(LoadImageFile(ScratchPath("missing.png")));
  // The intact pictures load: the faults above are what made them fail.
  EXPECT_TRUE(LoadImageFile(WriteScratchFile("good.png", png)));
  EXPECT_TRUE(LoadImageFile(WriteScratchFile("good.jpg", jpeg)));
  EXPECT_TRUE(LoadImageFile(WriteScratchFile("good.bmp", bmp)));
}

TEST_F(ImageTest, TransparentColourClearsExactlyThatColour) {
  // Pixels 1 to 3 each miss the colour by one in a single channel, which rules out a tolerant
  // match. Pixel 4 matches in colour but has an alpha of its own.
  std::vector<Rgba> px = {{10, 20, 30, 255}, {10, 20, 31, 255}, {11, 20, 30, 255},
                          {10, 21, 30, 255}, {10, 20, 30, 200}, {0, 0, 0, 255}};
  std::string path = WriteScratchFile("mask.png", RgbaPng(6, 1, px));
  SetTransparentColor(10, 20, 30);
  TImagePtr img = LoadImageFile(path);
  // The colour in force at load time counts, not a later one.
  SetTransparentColor(10, 20, 31);
  ASSERT_TRUE(img);
  // Alpha is the low byte of a packed pixel. Only that byte is checked, so the colour left under a
  // cleared pixel stays open.
  EXPECT_EQ(ImagePixel(img, 0, 0, 0) & 255, 0u);
  EXPECT_EQ(ImagePixel(img, 0, 1, 0), Packed(px[1]));
  EXPECT_EQ(ImagePixel(img, 0, 2, 0), Packed(px[2]));
  EXPECT_EQ(ImagePixel(img, 0, 3, 0), Packed(px[3]));
  EXPECT_EQ(ImagePixel(img, 0, 4, 0) & 255, 0u);  // the picture's own alpha is overruled
  // Black is the default transparent colour, but choosing another one replaces it, so black stays
  // opaque here.
  EXPECT_EQ(ImagePixel(img, 0, 5, 0), Packed(px[5]));

  // The default is black; JPEG pixels are matched the same way.
  ResetGfxState();
  std::vector<Rgba> blocks;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      blocks.push_back(x < 8 ? Rgba{0, 0, 0, 255} : Rgba{250, 250, 250, 255});
  TImagePtr jpg = LoadImageFile(WriteScratchFile("mask.jpg", RgbJpeg(16, 8, blocks)));
  ASSERT_TRUE(jpg);
  // Both samples lie well inside their blocks, away from the edge at x = 8 where JPEG loss could
  // disturb an exact match.
  EXPECT_EQ(ImagePixel(jpg, 0, 3, 3) & 255, 0u);
  EXPECT_EQ(ImagePixel(jpg, 0, 12, 3) & 255, 255u);
}

// A 12 x 6 picture of 3 x 2 cells of 4 x 3 pixels, cell i filled with
// CellColour(i), plus a spare column and row that fit no cell.
Rgba CellColour(int i) { return {40 * i + 20, 200 - 30 * i, 7 * i + 1, 255}; }

std::string CellSheet() {
  std::vector<Rgba> px;
  // The cell index is the row times 3 columns plus the column: x = 9, y = 4 gives 1 * 3 + 2 = 5.
  // The spare column 12 and row 6 are white, a colour no cell has.
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 13; ++x)
      px.push_back(x < 12 && y < 6 ? CellColour((y / 3) * 3 + x / 4) : Rgba{255, 255, 255, 255});
  return WriteScratchFile("cells.png", RgbaPng(13, 7, px));
}

TEST_F(ImageTest, CellsAreCutRowByRowFromTheTopLeft) {
  std::string path = CellSheet();
  TImagePtr all = LoadImageCells(path, 4, 3, 0, 6);
  ASSERT_TRUE(all);
  EXPECT_EQ(ImageCellCount(all), 6);
  EXPECT_EQ(ImageCellWidth(all), 4);
  EXPECT_EQ(ImageCellHeight(all), 3);
  for (int cell = 0; cell < 6; ++cell) {
    SCOPED_TRACE(cell);
    // Opposite corners are read, so a cut that is off by one pixel picks up a neighbour's colour
    // or the white border.
    EXPECT_EQ(ImagePixel(all, cell, 0, 0), Packed(CellColour(cell)));
    EXPECT_EQ(ImagePixel(all, cell, 3, 2), Packed(CellColour(cell)));
  }
  // Starting at cell 2: the first cell is the end of the top row.
  TImagePtr part = LoadImageCells(path, 4, 3, 2, 3);
  ASSERT_TRUE(part);
  EXPECT_EQ(ImageCellCount(part), 3);
  EXPECT_EQ(ImagePixel(part, 0, 1, 1), Packed(CellColour(2)));
  // Cells are renumbered from 0 within the loaded image, so its cell 2 is sheet cell 2 + 2 = 4, in
  // the second row.
  EXPECT_EQ(ImagePixel(part, 2, 1, 1), Packed(CellColour(4)));

  // Outside the cell, or a cell out of range, reads 0.
  for (auto [cell, x, y] : {std::tuple{-1, 0, 0}, {6, 0, 0}, {0, 4, 0}, {0, 0, 3}, {0, -1, 0}})
    EXPECT_EQ(ImagePixel(all, cell, x, y), 0u);
  EXPECT_EQ(ImagePixel(nullptr, 0, 0, 0), 0u);
}

TEST_F(ImageTest, CellsThePictureCannotHoldGiveNoImage) {
  std::string path = CellSheet();
  // The sheet is 13 x 7 and only whole cells count. Cells of 4 x 3 give 6, so 7 from 0 and 2 from
  // 5 both run over. Cells of 5 x 3 give 2 * 2 = 4, fewer than 6, and cells of 4 x 4 give 3 * 1 =
  // 3, fewer than 4. The others have a size or count that is not positive, a negative start, or a
  // cell wider than the sheet.
  struct Case {
    int w, h, first, count;
  } cases[] = {{4, 3, 0, 7},  {4, 3, 5, 2},  {5, 3, 0, 6}, {4, 4, 0, 4}, {0, 3, 0, 1},
               {4, -3, 0, 1}, {4, 3, -1, 2}, {4, 3, 0, 0}, {14, 3, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.w << "x" << c.h << " from " << c.first << " count " << c.count);
    EXPECT_FALSE(LoadImageCells(path, c.w, c.h, c.first, c.count));
  }
  // The last cell alone is still a valid request, so the limit is exact.
  EXPECT_TRUE(LoadImageCells(path, 4, 3, 5, 1));
}

TEST_F(ImageTest, HandlesAreCentredOnlyWhenAskedAtLoadTime) {
  std::string path =
      WriteScratchFile("odd.png", RgbaPng(5, 4, std::vector<Rgba>(20, {9, 9, 9, 255})));
  TImagePtr plain = LoadImageFile(path);
  // This affects later loads only: plain, loaded just before, must keep its anchor at 0, 0.
  SetAutoCentreHandles(true);
  TImagePtr centred = LoadImageFile(path);
  TImagePtr cells = LoadImageCells(path, 3, 2, 0, 2);
  SetAutoCentreHandles(false);
  EXPECT_EQ(ImageAnchorX(plain), 0.0f);
  EXPECT_EQ(ImageAnchorY(plain), 0.0f);
  // Half of 5 is kept as a fraction, not rounded to a whole pixel.
  EXPECT_EQ(ImageAnchorX(centred), 2.5f);
  EXPECT_EQ(ImageAnchorY(centred), 2.0f);
  EXPECT_EQ(ImageAnchorX(cells), 1.5f);  // the cell's centre, not the picture's
  EXPECT_EQ(ImageAnchorY(cells), 1.0f);
  SetImageAnchor(plain, 1, 1);
  EXPECT_EQ(ImageAnchorX(plain), 1.0f);
  EXPECT_EQ(ImageAnchorY(plain), 1.0f);

  SetImageAnchor(nullptr, 3, 3);  // accepted, does nothing
  EXPECT_EQ(ImageAnchorX(nullptr), 0.0f);
  EXPECT_EQ(ImageCellWidth(nullptr), 0);
  EXPECT_EQ(ImageCellHeight(nullptr), 0);
  EXPECT_EQ(ImageCellCount(nullptr), 0);
}

}  // namespace
