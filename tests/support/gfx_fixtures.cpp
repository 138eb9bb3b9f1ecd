/*
 * Encodes small pictures in memory as PNG, JPEG or BMP bytes, writes them to a scratch folder of
 * the process, and has the game's own loaders read them back from there. The canvas fixture opens
 * a display around each test and reads its pixels back, so that what was drawn can be compared
 * with plain colours. Drawing and loading settings are global state shared by the fixture, the box
 * pictures and the tests, so each helper that changes them sets them again before it returns. The
 * box pictures stay cached for the life of the process and also serve as the character pictures.
 */
#include "support/gfx_fixtures.h"

#include <SDL.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <utility>

#include "core/records.h"
#include "world/world_state.h"

extern "C" {
#include <jpeglib.h>
#include "platform/platform.h"
}

// libpng hands over the encoded file in pieces of any size; the io pointer is the vector given to
// png_set_write_fn, and the pieces must be appended in order.
static void AppendBytes(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}
// Passing a null flush function would make libpng fall back on its default, which treats the io
// pointer as a FILE*; here it is a vector.
static void NoFlush(png_structp) {}

std::vector<uint8_t> EncodeTestPng(const PngPicture& pic) {
  // The output vector is the only C++ object here and libpng errors are not
  // expected from well-formed test input; a failure shows as empty bytes.
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error inside libpng jumps back to this point, so the structs are freed and the bytes
  // written so far are dropped.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    out.clear();
    return out;
  }
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, pic.width, pic.height, pic.bitDepth, pic.colorType,
               pic.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  // An incomplete triple at the end is ignored: 7 bytes give 2 entries.
  for (size_t i = 0; i + 2 < pic.palette.size(); i += 3)
    palette.push_back({pic.palette[i], pic.palette[i + 1], pic.palette[i + 2]});
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (!pic.trns.empty()) {
    if (pic.colorType == PNG_COLOR_TYPE_PALETTE) {
      png_set_tRNS(png, info, pic.trns.data(), static_cast<int>(pic.trns.size()), nullptr);
    } else {
      // Grey or RGB key colour: 16-bit big-endian samples.
      png_color_16 key = {};
      // Sample i takes bytes 2i and 2i+1, high byte first: 0x01, 0x02 gives 258. A grey key
      // therefore needs 2 bytes in trns and an RGB key 6.
      auto sample = [&](size_t i) {
        return static_cast<png_uint_16>((pic.trns[i * 2] << 8) | pic.trns[i * 2 + 1]);
      };
      if (pic.colorType == PNG_COLOR_TYPE_GRAY) {
        key.gray = sample(0);
      } else {
        key.red = sample(0);
        key.green = sample(1);
        key.blue = sample(2);
      }
      png_set_tRNS(png, info, nullptr, 0, &key);
    }
  }
  // Writes the chunks that precede the pixels, so the palette and the transparency must be set by
  // now.
  png_write_info(png, info);
  // Rows are packed to whole bytes: 10 pixels of 1 bit take 2 bytes. pic.rows must hold height
  // times this many bytes, also for an interlaced picture, whose passes png_write_image makes
  // itself from the full rows.
  size_t rowBytes = png_get_rowbytes(png, info);
  std::vector<png_bytep> rows(pic.height);
  for (int y = 0; y < pic.height; ++y)
    rows[y] = const_cast<png_bytep>(pic.rows.data() + y * rowBytes);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

bool DecodeTestPngFile(const std::string& path, int* width, int* height,
                       std::vector<uint8_t>* rgba) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // The format must be chosen before PNG_IMAGE_SIZE is used, which depends on it: a 3x2 picture at
  // 4 bytes a pixel needs 24 bytes.
  image.format = PNG_FORMAT_RGBA;
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  rgba->assign(PNG_IMAGE_SIZE(image), 0);
  bool ok = png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

std::vector<uint8_t> RgbaPng(int w, int h, const std::vector<Rgba>& pixels) {
  PngPicture pic;
  pic.width = w;
  pic.height = h;
  pic.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
  for (const Rgba& c : pixels) {
    pic.rows.push_back(static_cast<uint8_t>(c.r));
    pic.rows.push_back(static_cast<uint8_t>(c.g));
    pic.rows.push_back(static_cast<uint8_t>(c.b));
    pic.rows.push_back(static_cast<uint8_t>(c.a));
  }
  return EncodeTestPng(pic);
}

std::vector<uint8_t> RgbJpeg(int w, int h, const std::vector<Rgba>& pixels, JpegKind kind) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  // The standard error handler ends the process on a fatal error, so there is no failure value to
  // test for.
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  static const int kComponents[] = {3, 1, 4};
  static const J_COLOR_SPACE kSpaces[] = {JCS_RGB, JCS_GRAYSCALE, JCS_CMYK};
  // The kind indexes both tables, so their order must follow JpegKind. n is also the number of
  // bytes a pixel takes in a row; a grey picture uses only r.
  int n = kComponents[kind];
  cinfo.image_width = w;
  cinfo.image_height = h;
  cinfo.input_components = n;
  cinfo.in_color_space = kSpaces[kind];
  jpeg_set_defaults(&cinfo);
  // Stores the samples in the colour space they come in; the defaults would turn RGB into YCbCr.
  // It also sets the sampling factors, so the loop below has to come after it.
  jpeg_set_colorspace(&cinfo, kSpaces[kind]);  // CMYK is written with Adobe's marker
  jpeg_set_quality(&cinfo, 100, TRUE);
  // No chroma subsampling: colour blocks keep their colour up to the edge.
  for (int i = 0; i < cinfo.num_components; ++i)
    cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(w) * n);
  while (cinfo.next_scanline < cinfo.image_height) {
    int y = cinfo.next_scanline;
    for (int x = 0; x < w; ++x) {
      const Rgba& c = pixels[y * w + x];
      // CMYK samples stored as Adobe does (inverted): r, g, b with full k.
      const int samples[4] = {c.r, c.g, c.b, 255};
      for (int i = 0; i < n; ++i) row[x * n + i] = static_cast<uint8_t>(samples[i]);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // The buffer pointer and size are final only after jpeg_finish_compress. The library allocated
  // the buffer with malloc and leaves freeing it to the caller.
  std::vector<uint8_t> out(buffer, buffer + size);
  free(buffer);
  return out;
}

std::vector<uint8_t> RgbBmp(int w, int h, const std::vector<Rgba>& pixels) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      const Rgba& c = pixels[y * w + x];
      row[x * 3] = static_cast<uint8_t>(c.r);
      row[x * 3 + 1] = static_cast<uint8_t>(c.g);
      row[x * 3 + 2] = static_cast<uint8_t>(c.b);
    }
  }
  // BMP rows are padded to 4 bytes, and 3 bytes a pixel so padded never exceed 4 a pixel; the
  // extra 1024 bytes leave room for the headers.
  std::vector<uint8_t> buffer(static_cast<size_t>(w) * h * 4 + 1024);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  // The 0 keeps the stream open, so its position afterwards tells the length of the file.
  SDL_SaveBMP_RW(s, rw, 0);
  buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return buffer;
}

// Removed with everything in it when the test process ends. A death test's
// child inherits this object and runs its destructor when it exits, so only
// the process that made the folder removes it: the child's exit must leave
// the parent's scratch files in place for the tests that follow.
struct ScratchFolder {
  std::string path;
  pid_t owner = getpid();
  ScratchFolder() {
    auto dir = std::filesystem::temp_directory_path() /
               ("zalvora_gfx_" + std::to_string(static_cast<long>(owner)));
    std::filesystem::create_directories(dir);
    path = dir.string();
  }
  ~ScratchFolder() {
    if (getpid() != owner) return;
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// The folder is made on the first call; the name is only joined to it, no file is created.
std::string ScratchPath(const std::string& name) {
  static ScratchFolder folder;
  return folder.path + "/" + name;
}

std::string WriteScratchFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::string path = ScratchPath(name);
  FILE* f = fopen(path.c_str(), "wb");
  // A picture that was never written shows up later as an image that does
  // not load: say so here, where the cause is.
  EXPECT_TRUE(f) << "cannot write the scratch file " << path;
  if (f) {
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }
  return path;
}

std::vector<uint32_t> NoiseArgbPixels(size_t count, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint32_t> out(count);
  for (uint32_t& p : out) {
    const uint32_t colour = random() & 0xFFFFFFu;
    // Picks 0 and 1 give alpha 0 and 255, pick 2 draws another number for it. A transparent pixel
    // keeps its random colour, so a blitter that lets it through shows up.
    const uint32_t pick = random() % 3;
    const uint32_t alpha = pick == 0 ? 0 : pick == 1 ? 255 : random() & 255;
    p = (alpha << 24) | colour;
  }
  return out;
}

// Also called while no display is open, so a setting added here must not need one.
void ResetGfxState() {
  SetTransparentColor(0, 0, 0);
  SetAutoCentreHandles(false);
  SetColorRGB(255, 255, 255);
  SetDrawAlpha(1.0);
  SetBlendMode(BLEND_MASK);
  SetDrawRotation(0);
  SetDrawScale(1, 1);
}

void CanvasTest::SetUp() {
  ResetGfxState();
  // A failure here leaves SetUp at once, and the test body is not run.
  ASSERT_TRUE(OpenDisplay(width_, height_, 0, 60, 0));
  FillCanvas(kBackground);
}

void CanvasTest::TearDown() {
  CloseDisplay();
  ResetGfxState();
}

void CanvasTest::FillCanvas(const Rgba& c) {
  int mode = GetBlendMode(), r, g, b;
  double sx, sy;
  GetColorRGB(&r, &g, &b);
  GetDrawScale(&sx, &sy);
  // Solid blending and scale 1 make the rectangle replace the whole canvas whatever the test had
  // set; c.a is not used.
  SetBlendMode(BLEND_SOLID);
  SetColorRGB(c.r, c.g, c.b);
  SetDrawScale(1, 1);
  FillRect(0, 0, DisplayWidth(), DisplayHeight());
  SetColorRGB(r, g, b);
  SetDrawScale(sx, sy);
  SetBlendMode(mode);
}

std::vector<uint8_t> CanvasTest::Canvas() {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  EXPECT_TRUE(ReadCanvas(&rgba, &w, &h));
  return rgba;
}

Rgba CanvasTest::Pixel(int x, int y) {
  std::vector<uint8_t> rgba = Canvas();
  // On a 32 wide canvas, x 5 and y 2 give (2 * 32 + 5) * 4 = 276.
  size_t i = (static_cast<size_t>(y) * DisplayWidth() + x) * 4;
  // An index past the data, or an empty canvas after a failed read, gives -1 in each channel,
  // which no real pixel has.
  if (i + 3 >= rgba.size()) return {-1, -1, -1, -1};
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

TImagePtr CanvasTest::LoadRgba(int w, int h, const std::vector<Rgba>& pixels, int flags) {
  // The running number gives each call a file of its own, so an earlier picture's file is not
  // overwritten.
  static int serial = 0;
  std::string path =
      WriteScratchFile("pic" + std::to_string(++serial) + ".png", RgbaPng(w, h, pixels));
  return LoadImageFile(path, flags);
}

::testing::AssertionResult SameColor(const Rgba& got, const Rgba& want, int tolerance) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ", "
                                       << got.a << "), want (" << want.r << ", " << want.g << ", "
                                       << want.b << ", " << want.a << ") within " << tolerance;
}

TImagePtr BoxImage(int w, int h, bool centred) {
  static std::map<std::pair<std::pair<int, int>, bool>, TImagePtr> cache;
  auto& slot = cache[{{w, h}, centred}];
  // A load that gave null is tried again on the next call.
  if (!slot) {
    std::vector<Rgba> pixels(static_cast<size_t>(w) * h, Rgba{255, 255, 255, 255});
    std::string name = "box" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    std::string path = WriteScratchFile(name, RgbaPng(w, h, pixels));
    SetTransparentColor(-1, -1, -1);
    SetAutoCentreHandles(centred);
    slot = LoadImageCells(path, w, h, 0, 1);
    // These are the values of ResetGfxState, not the caller's, and they are set only when a
    // picture is loaded: a test that needs others must set them after its first call for a size.
    SetAutoCentreHandles(false);
    SetTransparentColor(0, 0, 0);
  }
  return slot;
}

void LoadTestSubjectPictures(int count, int w, int h, int lastFrame,
                             const std::vector<int>& missing) {
  SubjectKindCount = count;
  // Kinds count from 1, so slot 0 stays empty. With count 3 and missing {2}, slots 1 and 3 share
  // one cached box, while slot 2 keeps null and last frame 0.
  SubjectImages.assign(static_cast<size_t>(count) + 1, nullptr);
  SubjectFrames.assign(static_cast<size_t>(count) + 1, 0);
  for (int k = 1; k <= count; ++k) {
    if (std::find(missing.begin(), missing.end(), k) != missing.end()) continue;
    SetAt(SubjectImages, k, BoxImage(w, h));
    SetAt(SubjectFrames, k, lastFrame);
  }
}
