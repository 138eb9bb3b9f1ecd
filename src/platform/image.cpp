// Picture decoders (PNG, JPEG, BMP) and the PNG writer of the canvas.
//
// libpng and libjpeg report errors by longjmp, which skips destructors. The
// decoding functions therefore hold only plain C structures and malloc'd
// buffers; the buffer they fill is handed over as it is, never copied (a
// full-screen picture is 3 MB a copy).
#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

#include "platform/internal.h"
#include "platform/platform.h"

// A damaged header must not make us allocate gigabytes: no real picture of
// the game comes near these.
static const int kMaxSide = 16384;
// The pixel cap is tighter than the side cap squared: 16384 x 4096 just passes, while 16384 x
// 16384 is refused. At four bytes a pixel it limits a decoded buffer to 256 MiB.
static const size_t kMaxPixels = static_cast<size_t>(8192) * 8192;

// The sides are tested before the product, so w * h is at most 2^28 when it is computed and cannot
// overflow. A negative int passed in turns into a huge size_t and is refused too.
static bool SizeAllowed(size_t w, size_t h) {
  return w > 0 && h > 0 && w <= static_cast<size_t>(kMaxSide) &&
         h <= static_cast<size_t>(kMaxSide) && w * h <= kMaxPixels;
}

// ---------------------------------------------------------------------------
// PNG
// ---------------------------------------------------------------------------
struct PngSource {
  const uint8_t* data;
  size_t size;
  // Stays at or below size, which the subtraction in PngRead relies on.
  size_t pos;
};

static void PngRead(png_structp png, png_bytep out, png_size_t n) {
  PngSource* src = static_cast<PngSource*>(png_get_io_ptr(png));
  // Comparing with what is left avoids a sum that could wrap. With size 100 and pos 90, a request
  // for 12 bytes exceeds the remaining 10 and ends the decoding.
  if (n > src->size - src->pos) png_error(png, "truncated");
  memcpy(out, src->data + src->pos, n);
  src->pos += n;
}

// libpng requires that its error handler does not return. This one jumps to the setjmp of
// whichever function, decoder or writer, owns the png struct.
static void PngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
static void PngQuiet(png_structp, png_const_charp) {}

// Every colour type comes out as 8-bit RGBA: palettes and grey expanded,
// tRNS turned into alpha, 16-bit samples scaled, interlacing undone.
static uint8_t* DecodePngPixels(const uint8_t* data, size_t size, int* outW, int* outH) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngQuiet);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return nullptr;
  }
  PngSource src = {data, size, 0};
  // Both pointers are set after setjmp and read again after a longjmp. Without volatile their
  // values would be indeterminate there, and the cleanup could leak or free a wrong address.
  // Starting at null makes free harmless when the error comes before the allocations.
  uint8_t* volatile pixels = nullptr;
  png_bytep* volatile rows = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    free(pixels);
    free(rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return nullptr;
  }
  png_set_read_fn(png, &src, PngRead);
  // Makes libpng itself refuse an oversized side while it reads the header; SizeAllowed below adds
  // the limit on the product.
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, type = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &type, nullptr, nullptr, nullptr);
  if (!SizeAllowed(w, h)) png_error(png, "too large");
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_scale_16(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Adds an alpha of 255 only to pixels that still have no alpha channel; those that got one from
  // the file or from tRNS keep it.
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Has to come after all the transformations are requested, since it makes png_get_rowbytes
  // report the converted layout instead of the file's.
  png_read_update_info(png, info);
  // The allocation and the row pointers below assume exactly four bytes a pixel; a wider row would
  // be written past its end.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "layout");

  pixels = static_cast<uint8_t*>(malloc(static_cast<size_t>(w) * h * 4));
  rows = static_cast<png_bytep*>(malloc(sizeof(png_bytep) * h));
  if (!pixels || !rows) png_error(png, "memory");
  // The row pointers lead into the one pixel block, so libpng decodes in place and the rows end up
  // top first without gaps.
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels + static_cast<size_t>(y) * w * 4;
  png_read_image(png, rows);
  // Reads the chunks after the pixels as well, so a file cut short there fails and its finished
  // pixels are freed.
  png_read_end(png, nullptr);

  free(rows);
  png_destroy_read_struct(&png, &info, nullptr);
  *outW = static_cast<int>(w);
  *outH = static_cast<int>(h);
  return pixels;
}

struct PngSink {
  uint8_t* data;
  size_t size;
  size_t capacity;
};

// Appends to a buffer that grows by doubling from 65536 bytes. With 60000 bytes held and 10000
// more arriving, 70000 are needed and the capacity becomes 131072.
static void PngWrite(png_structp png, png_bytep bytes, png_size_t n) {
  PngSink* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  if (sink->size + n > sink->capacity) {
    size_t cap = sink->capacity ? sink->capacity : 65536;
    while (cap < sink->size + n) cap *= 2;
    uint8_t* grown = static_cast<uint8_t*>(realloc(sink->data, cap));
    // A failed realloc leaves the old block allocated. Since sink->data still points to it, the
    // error path in EncodePngBytes can free it.
    if (!grown) png_error(png, "memory");
    sink->data = grown;
    sink->capacity = cap;
  }
  memcpy(sink->data + sink->size, bytes, n);
  sink->size += n;
}

// Memory needs no flushing, but a null callback would make libpng fall back on its default one,
// which expects a FILE.
static void PngFlush(png_structp) {}

// Expects rows of w * 4 bytes without padding. Returns a malloc'd block that the caller must free,
// or null, in which case outSize is not set.
static uint8_t* EncodePngBytes(const uint8_t* rgba, int w, int h, size_t* outSize) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngQuiet);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return nullptr;
  }
  PngSink sink = {nullptr, 0, 0};
  if (setjmp(png_jmpbuf(png))) {
    free(sink.data);
    png_destroy_write_struct(&png, &info);
    return nullptr;
  }
  png_set_write_fn(png, &sink, PngWrite, PngFlush);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) png_write_row(png, rgba + static_cast<size_t>(y) * w * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  *outSize = sink.size;
  return sink.data;
}

bool EncodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>* out) {
  if (!rgba || width <= 0 || height <= 0) return false;
  size_t size = 0;
  uint8_t* bytes = EncodePngBytes(rgba, width, height, &size);
  if (!bytes) return false;
  // The vector is touched only here, after the function that uses setjmp has returned, so no jump
  // can cross it. On failure it keeps its old contents.
  out->assign(bytes, bytes + size);
  free(bytes);
  return true;
}

// ---------------------------------------------------------------------------
// JPEG (the 6b interface)
// ---------------------------------------------------------------------------
struct JpegError {
  // Must stay the first member: libjpeg knows only this part, and JpegFail casts its address back
  // to the whole JpegError.
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

static void JpegFail(j_common_ptr cinfo) {
  longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
static void JpegQuiet(j_common_ptr) {}

struct JpegSource {
  // Must stay first for the same reason: JpegFill casts cinfo->src back to JpegSource.
  jpeg_source_mgr mgr;
  int allRowsRead;  // past that point a missing end marker is forgiven
};

static const JOCTET kJpegEnd[2] = {0xFF, JPEG_EOI};

static void JpegInit(j_decompress_ptr) {}
static void JpegTerm(j_decompress_ptr) {}

// The whole file is in the buffer from the start, so being asked for more
// means the file ended early: a damaged picture, unless every row is in.
static boolean JpegFill(j_decompress_ptr cinfo) {
  JpegSource* src = reinterpret_cast<JpegSource*>(cinfo->src);
  // ERREXIT ends in JpegFail, which jumps away, so the lines below run only once all rows are in.
  if (!src->allRowsRead) ERREXIT(cinfo, JERR_INPUT_EOF);
  src->mgr.next_input_byte = kJpegEnd;
  src->mgr.bytes_in_buffer = 2;
  return TRUE;
}

// Skips may run past the buffer. With 300 bytes left and 500 to skip, 200 remain after the first
// pass and JpegFill is asked for more, which abandons the picture unless its rows are complete.
static void JpegSkip(j_decompress_ptr cinfo, long n) {
  if (n <= 0) return;
  jpeg_source_mgr* src = cinfo->src;
  while (n > static_cast<long>(src->bytes_in_buffer)) {
    n -= static_cast<long>(src->bytes_in_buffer);
    JpegFill(cinfo);
  }
  src->next_input_byte += n;
  src->bytes_in_buffer -= static_cast<size_t>(n);
}

static void JpegRowToRgba(const j_decompress_ptr cinfo, const JSAMPLE* in, uint8_t* out) {
  JDIMENSION w = cinfo->output_width;
  for (JDIMENSION x = 0; x < w; ++x, out += 4) {
    if (cinfo->out_color_space == JCS_GRAYSCALE) {
      out[0] = out[1] = out[2] = in[x];
    } else if (cinfo->out_color_space == JCS_CMYK) {
      const JSAMPLE* p = in + x * 4;
      // Adobe's writers store CMYK inverted; everyone else plainly.
      int c = p[0], m = p[1], yel = p[2], k = p[3];
      // From here on 255 means no ink in all four values, so a product with k gives the light
      // left. Plain c = 0 and k = 55 become 255 and 200, which makes red 255 * 200 / 255 = 200.
      if (!cinfo->saw_Adobe_marker) c = 255 - c, m = 255 - m, yel = 255 - yel, k = 255 - k;
      out[0] = static_cast<uint8_t>(c * k / 255);
      out[1] = static_cast<uint8_t>(m * k / 255);
      out[2] = static_cast<uint8_t>(yel * k / 255);
    } else {
      const JSAMPLE* p = in + x * 3;
      out[0] = p[0];
      out[1] = p[1];
      out[2] = p[2];
    }
    out[3] = 255;
  }
}

static uint8_t* DecodeJpegPixels(const uint8_t* data, size_t size, int* outW, int* outH) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  JpegSource src;
  // If jpeg_create_decompress fails early, the cleanup still calls jpeg_destroy_decompress, which
  // does nothing when it finds no memory manager in the zeroed struct.
  memset(&cinfo, 0, sizeof cinfo);
  memset(&src, 0, sizeof src);
  uint8_t* volatile pixels = nullptr;
  JSAMPLE* volatile row = nullptr;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegFail;
  err.mgr.output_message = JpegQuiet;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    free(pixels);
    free(row);
    return nullptr;
  }
  jpeg_create_decompress(&cinfo);
  src.mgr.init_source = JpegInit;
  src.mgr.fill_input_buffer = JpegFill;
  src.mgr.skip_input_data = JpegSkip;
  src.mgr.resync_to_restart = jpeg_resync_to_restart;
  src.mgr.term_source = JpegTerm;
  src.mgr.next_input_byte = data;
  src.mgr.bytes_in_buffer = size;
  // Set only after jpeg_create_decompress, which clears the struct apart from its error manager.
  cinfo.src = &src.mgr;

  jpeg_read_header(&cinfo, TRUE);
  // jpeg_read_header has chosen a default output space, and the choice can be changed only until
  // jpeg_start_decompress. libjpeg turns YCCK into CMYK but not CMYK into RGB, so JpegRowToRgba
  // does that last step.
  if (cinfo.jpeg_color_space == JCS_GRAYSCALE)
    cinfo.out_color_space = JCS_GRAYSCALE;
  else if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK)
    cinfo.out_color_space = JCS_CMYK;
  else
    cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  size_t w = cinfo.output_width, h = cinfo.output_height;
  int want = cinfo.out_color_space == JCS_GRAYSCALE ? 1 : cinfo.out_color_space == JCS_CMYK ? 4 : 3;
  // The row buffer is sized from want, so a different number of components per pixel would overrun
  // it.
  if (!SizeAllowed(w, h) || cinfo.output_components != want) ERREXIT(&cinfo, JERR_IMAGE_TOO_BIG);

  pixels = static_cast<uint8_t*>(malloc(w * h * 4));
  row = static_cast<JSAMPLE*>(malloc(w * static_cast<size_t>(want)));
  if (!pixels || !row) ERREXIT(&cinfo, JERR_OUT_OF_MEMORY);
  while (cinfo.output_scanline < cinfo.output_height) {
    // Taken before the read, because jpeg_read_scanlines advances output_scanline.
    JDIMENSION y = cinfo.output_scanline;
    JSAMPROW rows[1] = {row};
    if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) ERREXIT(&cinfo, JERR_INPUT_EOF);
    JpegRowToRgba(&cinfo, row, pixels + static_cast<size_t>(y) * w * 4);
  }
  // Must precede jpeg_finish_decompress, which reads on to the end marker: from now on JpegFill
  // supplies one instead of failing.
  src.allRowsRead = 1;
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  free(row);
  *outW = static_cast<int>(w);
  *outH = static_cast<int>(h);
  return pixels;
}

// ---------------------------------------------------------------------------
// BMP (SDL's own reader)
// ---------------------------------------------------------------------------
// The size a BMP's header declares, read before SDL sees it: SDL allocates
// the whole surface from the header alone, whatever the file holds.
static bool BmpHeaderSizeAllowed(const uint8_t* data, size_t size) {
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(data[at] | data[at + 1] << 8); };
  auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  // The furthest byte read below is number 25, the last of the height at offset 22. The lambdas
  // check nothing themselves, so this test has to come first.
  if (size < 26) return false;
  if (u32(14) == 12) return SizeAllowed(u16(18), u16(20));  // the old core header
  int32_t w = static_cast<int32_t>(u32(18)), h = static_cast<int32_t>(u32(22));
  // A negative height marks rows stored top-down and is allowed, so -600 counts as 600. INT32_MIN
  // has no positive counterpart and cannot be negated.
  if (w <= 0 || h == INT32_MIN) return false;
  return SizeAllowed(static_cast<size_t>(w), static_cast<size_t>(h < 0 ? -h : h));
}

static uint8_t* DecodeBmpPixels(const uint8_t* data, size_t size, int* outW, int* outH) {
  // SDL_RWFromConstMem takes the length as an int, hence the upper bound.
  if (size > 0x7fffffff || !BmpHeaderSizeAllowed(data, size)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return nullptr;
  // The 1 tells SDL to close rw even when loading fails, so no path here closes it.
  SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
  if (!loaded) return nullptr;
  // RGBA32 means the bytes R, G, B, A in memory on either byte order, the same layout the other
  // two decoders produce.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return nullptr;
  uint8_t* pixels = nullptr;
  if (SizeAllowed(s->w, s->h) && SDL_LockSurface(s) == 0) {
    size_t rowBytes = static_cast<size_t>(s->w) * 4;
    pixels = static_cast<uint8_t*>(malloc(rowBytes * s->h));
    if (pixels) {
      // Copied row by row because the surface's pitch may include padding, while the result has
      // none.
      for (int y = 0; y < s->h; ++y)
        memcpy(pixels + y * rowBytes, static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
               rowBytes);
      *outW = s->w;
      *outH = s->h;
    }
    SDL_UnlockSurface(s);
  }
  SDL_FreeSurface(s);
  return pixels;
}

bool DecodePicture(const uint8_t* data, size_t size, DecodedPicture* out) {
  static const uint8_t kPngSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (!data || !out) return false;
  uint8_t* pixels = nullptr;
  int w = 0, h = 0;
  // The kind is told by the content; a name's extension says nothing reliable.
  if (size >= 8 && memcmp(data, kPngSig, 8) == 0)
    pixels = DecodePngPixels(data, size, &w, &h);
  else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
    pixels = DecodeJpegPixels(data, size, &w, &h);
  else if (size >= 2 && data[0] == 'B' && data[1] == 'M')
    pixels = DecodeBmpPixels(data, size, &w, &h);
  // Also reached when no signature matched. Until this point out is untouched, so a failed call
  // leaves the caller's earlier picture intact.
  if (!pixels) return false;
  // Releases the picture held before, so rgba must be null or a malloc'd block on entry; out then
  // owns the new one.
  free(out->rgba);
  out->rgba = pixels;
  out->width = w;
  out->height = h;
  return true;
}
