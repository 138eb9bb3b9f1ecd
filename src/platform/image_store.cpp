// Images: cells cut from a picture, their handle, and their textures.
//
// An image keeps no decoded pixels of its own: a full-screen picture is 3 MB
// a copy, and most pictures are drawn in one way only or not at all. It keeps
// where its picture comes from (a built-in block, which lives for the whole
// run, or the bytes of its file as read at load time, which stay right when
// the file changes or goes) and decodes it again whenever it needs a texture:
// on its first draw in a blend mode and after the display was reopened
// (which replaces the renderer and with it every texture). `ImagePixel`
// decodes once and keeps those pixels, for whoever reads them.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

struct ImageTexture {
  SDL_Texture* texture = nullptr;
  int generation = 0;  // the renderer generation it was built (or refused) under
  int columns = 1;     // cells per row of the atlas
};

// A texture is still ours to free only while its renderer exists: the
// renderer frees its textures itself, and SDL may be shut down before the
// last image goes.
static bool Alive(const ImageTexture& t) {
  return t.generation == RendererGeneration() && PlatformRenderer() && SDL_WasInit(SDL_INIT_VIDEO);
}

// What the cells' alpha holds once masked, which decides the textures the
// blend modes can share: when every texel is opaque the three textures would
// be the same bytes, and with alpha 0 and 255 only the mask and alpha ones
// would (see BuildAtlas). Only the SDL blend mode of the draw differs. The
// solid texture stays apart all the same: it is in the canvas's format.
enum { ALPHA_OPAQUE = 0, ALPHA_CUT = 1, ALPHA_GRADED = 2 };

struct TImage {
  int cellW = 0;
  int cellH = 0;
  int count = 0;
  float anchorX = 0;
  float anchorY = 0;
  bool filtered = true;
  // The picture and how the cells are cut from it, as they were at load time.
  const uint8_t* data = nullptr;  // a built-in block, or file's bytes
  size_t size = 0;
  std::shared_ptr<const std::vector<uint8_t>> file;
  int picW = 0;
  int picH = 0;
  int first = 0;
  bool masked = false;
  int maskR = 0, maskG = 0, maskB = 0;
  int alpha = ALPHA_GRADED;
  std::vector<uint8_t> pixels;  // RGBA, cell after cell; only once ImagePixel was asked
  ImageTexture textures[3];     // by IMAGE_TEX_*, a shared one in the slot of IMAGE_TEX_BLEND

  TImage() = default;
  TImage(const TImage&) = delete;
  TImage& operator=(const TImage&) = delete;
  ~TImage() {
    for (ImageTexture& t : textures)
      if (t.texture && Alive(t)) SDL_DestroyTexture(t.texture);
  }
};

static int g_maskR = 0, g_maskG = 0, g_maskB = 0;
static bool g_autoCentre = false;

void SetTransparentColor(int r, int g, int b) {
  g_maskR = r;
  g_maskG = g;
  g_maskB = b;
}

void SetAutoCentreHandles(bool on) { g_autoCentre = on; }

// The first texel of row y of a cell in the decoded picture.
static const uint8_t* CellRow(const TImage& img, const uint8_t* picture, int cell, int y) {
  int64_t columns = img.picW / img.cellW;
  int64_t index = static_cast<int64_t>(img.first) + cell;
  size_t x0 = static_cast<size_t>(index % columns) * img.cellW;
  size_t y0 = static_cast<size_t>(index / columns) * img.cellH + y;
  return picture + (y0 * img.picW + x0) * 4;
}

static bool IsMaskColour(const TImage& img, const uint8_t* p) {
  return img.masked && p[0] == img.maskR && p[1] == img.maskG && p[2] == img.maskB;
}

// The alpha of a texel after masking.
static uint8_t MaskedAlpha(const TImage& img, const uint8_t* p) {
  return IsMaskColour(img, p) ? 0 : p[3];
}

static int AlphaKindOfCells(const TImage& img, const uint8_t* picture) {
  bool clear = false;
  for (int c = 0; c < img.count; ++c) {
    for (int y = 0; y < img.cellH; ++y) {
      const uint8_t* p = CellRow(img, picture, c, y);
      for (int x = 0; x < img.cellW; ++x, p += 4) {
        uint8_t a = MaskedAlpha(img, p);
        if (a != 0 && a != 255) return ALPHA_GRADED;
        if (a == 0) clear = true;
      }
    }
  }
  return clear ? ALPHA_CUT : ALPHA_OPAQUE;
}

// Decodes the image's picture again; false only if memory ran out, since the
// bytes decoded once already.
static bool DecodeAgain(const TImage& img, DecodedPicture* pic) {
  return DecodePicture(img.data, img.size, pic) && pic->width == img.picW &&
         pic->height == img.picH;
}

// Decodes the picture once to check it and to learn what its cells hold; the
// pixels are not kept. A cell of 0 x 0 is the whole picture.
static TImagePtr MakeImage(const uint8_t* data, size_t size,
                           std::shared_ptr<const std::vector<uint8_t>> file, int w, int h,
                           int first, int count, int flags) {
  DecodedPicture pic;
  if (!DecodePicture(data, size, &pic)) return nullptr;
  if (w == 0 && h == 0) {
    w = pic.width;
    h = pic.height;
  }
  int64_t columns = pic.width / w, rows = pic.height / h;
  if (static_cast<int64_t>(first) + count > columns * rows) return nullptr;

  auto image = std::make_shared<TImage>();
  image->cellW = w;
  image->cellH = h;
  image->count = count;
  // IMAGE_DEFAULT and 7 are both masked and filtered; for other values bit 1
  // asks for filtering and bit 4 for the transparent colour.
  image->masked = flags == IMAGE_DEFAULT || (flags & 4) != 0;
  image->filtered = flags == IMAGE_DEFAULT || (flags & 1) != 0;
  if (g_autoCentre) {
    image->anchorX = w * 0.5f;
    image->anchorY = h * 0.5f;
  }
  image->data = data;
  image->size = size;
  image->file = std::move(file);
  image->picW = pic.width;
  image->picH = pic.height;
  image->first = first;
  image->maskR = g_maskR;
  image->maskG = g_maskG;
  image->maskB = g_maskB;
  image->alpha = AlphaKindOfCells(*image, pic.rgba);
  return image;
}

// The bytes of a picture: a built-in block as it is, a disk file read whole.
static bool ReadPictureBytes(const std::string& path, const uint8_t** data, size_t* size,
                             std::shared_ptr<const std::vector<uint8_t>>* file) {
  std::string name;
  if (IsIncbinPath(path, &name)) return FindEmbeddedFile(name, data, size);
  auto bytes = std::make_shared<std::vector<uint8_t>>();
  if (!ReadWholeFile(path, bytes.get())) return false;
  bytes->shrink_to_fit();
  *data = bytes->data();
  *size = bytes->size();
  *file = std::move(bytes);
  return true;
}

TImagePtr LoadImageCells(const std::string& path, int w, int h, int first, int count, int flags) {
  if (w <= 0 || h <= 0 || first < 0 || count <= 0) return nullptr;
  const uint8_t* data = nullptr;
  size_t size = 0;
  std::shared_ptr<const std::vector<uint8_t>> file;
  if (!ReadPictureBytes(path, &data, &size, &file)) return nullptr;
  return MakeImage(data, size, std::move(file), w, h, first, count, flags);
}

TImagePtr LoadImageFile(const std::string& path, int flags) {
  const uint8_t* data = nullptr;
  size_t size = 0;
  std::shared_ptr<const std::vector<uint8_t>> file;
  if (!ReadPictureBytes(path, &data, &size, &file)) return nullptr;
  return MakeImage(data, size, std::move(file), 0, 0, 0, 1, flags);
}

TImagePtr DecodeImage(std::vector<uint8_t> bytes, int flags) {
  auto file = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  return MakeImage(file->data(), file->size(), file, 0, 0, 0, 1, flags);
}

void SetImageAnchor(const TImagePtr& image, float x, float y) {
  if (!image) return;
  image->anchorX = x;
  image->anchorY = y;
}

float ImageAnchorX(const TImagePtr& image) { return image ? image->anchorX : 0.0f; }
float ImageAnchorY(const TImagePtr& image) { return image ? image->anchorY : 0.0f; }
int ImageCellWidth(const TImagePtr& image) { return image ? image->cellW : 0; }
int ImageCellHeight(const TImagePtr& image) { return image ? image->cellH : 0; }
int ImageCellCount(const TImagePtr& image) { return image ? image->count : 0; }

// The masked cells, cell after cell; decoded on the first call and kept.
static bool CellPixels(TImage& img) {
  if (!img.pixels.empty()) return true;
  DecodedPicture pic;
  if (!DecodeAgain(img, &pic)) return false;
  size_t rowBytes = static_cast<size_t>(img.cellW) * 4;
  img.pixels.resize(rowBytes * img.cellH * img.count);
  uint8_t* out = img.pixels.data();
  for (int c = 0; c < img.count; ++c) {
    for (int y = 0; y < img.cellH; ++y, out += rowBytes) {
      memcpy(out, CellRow(img, pic.rgba, c, y), rowBytes);
      for (size_t i = 0; i < rowBytes; i += 4) out[i + 3] = MaskedAlpha(img, out + i);
    }
  }
  return true;
}

uint32_t ImagePixel(const TImagePtr& image, int cell, int x, int y) {
  if (!image || cell < 0 || cell >= image->count || x < 0 || y < 0 || x >= image->cellW ||
      y >= image->cellH || !CellPixels(*image))
    return 0;
  const uint8_t* p =
      &image->pixels[((static_cast<size_t>(cell) * image->cellH + y) * image->cellW + x) * 4];
  return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// ---------------------------------------------------------------------------
// Textures
// ---------------------------------------------------------------------------

// Gives fully transparent texels the colour of an opaque neighbour, so that
// filtering at a cell's edge does not pull in the transparent colour (a red
// or black fringe around scaled sprites).
static void BleedIntoClear(uint8_t* slot, int stride, int w, int h) {
  static const int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = slot + (static_cast<size_t>(y) * stride + x) * 4;
      if (p[3] != 0) continue;
      for (int k = 0; k < 4; ++k) {
        int nx = x + kDx[k], ny = y + kDy[k];
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const uint8_t* q = slot + (static_cast<size_t>(ny) * stride + nx) * 4;
        if (q[3] == 0) continue;
        memcpy(p, q, 3);
        break;
      }
    }
  }
}

// Copies each cell into its slot of the atlas with a one-texel border that
// repeats the cell's edge, which keeps filtering from reaching the next cell.
// The atlas is in the canvas's own format (ARGB8888: bytes B G R A on a
// little-endian machine), so that the software renderer copies and blends
// without converting every pixel of every draw; pitch is in bytes.
static void BuildAtlas(const TImage& img, const uint8_t* picture, int kind, int columns,
                       uint8_t* atlas, int pitch, int atlasH) {
  const bool swap = SDL_BYTEORDER == SDL_LIL_ENDIAN;
  const int stride = pitch / 4;
  for (int y = 0; y < atlasH; ++y) memset(atlas + static_cast<size_t>(y) * pitch, 0, pitch);
  int slotW = img.cellW + 2, slotH = img.cellH + 2;
  for (int c = 0; c < img.count; ++c) {
    uint8_t* slot =
        atlas + (static_cast<size_t>(c / columns) * slotH) * pitch + (c % columns) * slotW * 4;
    uint8_t* inner = slot + pitch + 4;
    for (int y = 0; y < img.cellH; ++y) {
      const uint8_t* in = CellRow(img, picture, c, y);
      uint8_t* row = inner + static_cast<size_t>(y) * pitch;
      for (int x = 0; x < img.cellW; ++x, in += 4) {
        uint8_t* out = row + x * 4;
        uint8_t a = MaskedAlpha(img, in);
        if (kind == IMAGE_TEX_MASK) a = a >= 128 ? 255 : 0;
        if (kind == IMAGE_TEX_SOLID) a = 255;
        out[0] = swap ? in[2] : in[0];
        out[1] = in[1];
        out[2] = swap ? in[0] : in[2];
        out[3] = a;
      }
    }
    if (kind != IMAGE_TEX_SOLID) BleedIntoClear(inner, stride, img.cellW, img.cellH);
    for (int y = 0; y < img.cellH; ++y) {
      uint8_t* row = inner + static_cast<size_t>(y) * pitch;
      memcpy(row - 4, row, 4);
      memcpy(row + static_cast<size_t>(img.cellW) * 4, row + (img.cellW - 1) * 4, 4);
    }
    size_t rowBytes = static_cast<size_t>(slotW) * 4;
    memcpy(slot, slot + pitch, rowBytes);
    memcpy(slot + static_cast<size_t>(slotH - 1) * pitch,
           slot + static_cast<size_t>(slotH - 2) * pitch, rowBytes);
  }
}

static bool BuildTexture(const TImage& img, int kind, ImageTexture* t) {
  SDL_Renderer* renderer = PlatformRenderer();
  SDL_RendererInfo info;
  int maxW = 4096, maxH = 4096;
  bool software = false;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    if (info.max_texture_width > 0) maxW = info.max_texture_width;
    if (info.max_texture_height > 0) maxH = info.max_texture_height;
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  int slotW = img.cellW + 2, slotH = img.cellH + 2;
  if (slotW > maxW) return false;
  int columns = std::min(img.count, std::max(1, std::min(maxW, 8192) / slotW));
  int rows = (img.count + columns - 1) / columns;
  if (static_cast<int64_t>(rows) * slotH > maxH) return false;
  int w = slotW * columns, h = slotH * rows;

  DecodedPicture pic;
  if (!DecodeAgain(img, &pic)) return false;
  // The software renderer's texture is a plain surface: the atlas is built
  // straight into it. Other renderers keep a copy beside a streaming
  // texture, so they get a static one from a buffer that goes at once.
  // A solid texture is only ever copied, never blended: in the canvas's own
  // format that copy moves rows as they are.
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (kind == IMAGE_TEX_SOLID) format = CanvasPixelFormat();
  SDL_Texture* tex = SDL_CreateTexture(
      renderer, format, software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return false;
  bool built = false;
  if (software) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) == 0) {
      BuildAtlas(img, pic.rgba, kind, columns, static_cast<uint8_t*>(pixels), pitch, h);
      SDL_UnlockTexture(tex);
      built = true;
    }
  } else {
    std::vector<uint8_t> atlas(static_cast<size_t>(w) * h * 4);
    BuildAtlas(img, pic.rgba, kind, columns, atlas.data(), w * 4, h);
    built = SDL_UpdateTexture(tex, nullptr, atlas.data(), w * 4) == 0;
  }
  if (!built) {
    SDL_DestroyTexture(tex);
    return false;
  }
  SDL_SetTextureScaleMode(tex, img.filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  t->texture = tex;
  t->columns = columns;
  return true;
}

// The slot of the texture a blend mode draws with. The solid texture keeps
// its own slot, being in the canvas's format (see BuildTexture).
static int TextureSlot(const TImage& img, int kind) {
  if (kind == IMAGE_TEX_SOLID) return IMAGE_TEX_SOLID;
  if (img.alpha == ALPHA_OPAQUE) return IMAGE_TEX_BLEND;
  if (img.alpha == ALPHA_CUT && kind == IMAGE_TEX_MASK) return IMAGE_TEX_BLEND;
  return kind;
}

bool ImageIsOpaque(const TImage* image) { return image && image->alpha == ALPHA_OPAQUE; }

SDL_Texture* ImageCellTexture(const TImage* image, int cell, int kind, SDL_Rect* src) {
  if (!image || cell < 0 || cell >= image->count || kind < 0 || kind > 2 || !PlatformRenderer())
    return nullptr;
  // The image's textures are its own cache; drawing does not change what it is.
  ImageTexture& t = const_cast<TImage*>(image)->textures[TextureSlot(*image, kind)];
  int generation = RendererGeneration();
  if (t.generation != generation) {
    // A texture of an older generation went with its renderer; one that
    // failed under this renderer is not tried again on every draw.
    t.texture = nullptr;
    t.generation = generation;
    BuildTexture(*image, kind, &t);
  }
  if (!t.texture) return nullptr;
  // A texture may serve several modes: each draw takes the mode's own blend,
  // which SDL records with the draw.
  SDL_SetTextureBlendMode(t.texture,
                          kind == IMAGE_TEX_SOLID ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  src->x = (cell % t.columns) * (image->cellW + 2) + 1;
  src->y = (cell / t.columns) * (image->cellH + 2) + 1;
  src->w = image->cellW;
  src->h = image->cellH;
  return t.texture;
}
