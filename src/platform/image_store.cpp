// Images: cells cut from a picture, their handle, and their textures.
//
// An image keeps a CPU copy of its masked pixels for as long as it lives, so
// that reopening the display (which replaces the renderer and with it every
// texture) costs nothing but a lazy rebuild on the next draw.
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

struct TImage {
  int cellW = 0;
  int cellH = 0;
  int count = 0;
  float anchorX = 0;
  float anchorY = 0;
  bool filtered = true;
  std::vector<uint8_t> pixels;  // RGBA, cell after cell, each cellW x cellH rows
  ImageTexture textures[3];     // by IMAGE_TEX_*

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

// Cuts the cells out of a decoded picture; null when the picture is too small.
static TImagePtr MakeImage(const std::vector<uint8_t>& rgba, int picW, int picH, int w, int h,
                           int first, int count, int flags) {
  if (w <= 0 || h <= 0 || first < 0 || count <= 0) return nullptr;
  int64_t columns = picW / w, rows = picH / h;
  if (static_cast<int64_t>(first) + count > columns * rows) return nullptr;

  auto image = std::make_shared<TImage>();
  image->cellW = w;
  image->cellH = h;
  image->count = count;
  // IMAGE_DEFAULT and 7 are both masked and filtered; for other values bit 1
  // asks for filtering and bit 4 for the transparent colour.
  bool masked = flags == IMAGE_DEFAULT || (flags & 4) != 0;
  image->filtered = flags == IMAGE_DEFAULT || (flags & 1) != 0;
  if (g_autoCentre) {
    image->anchorX = w * 0.5f;
    image->anchorY = h * 0.5f;
  }
  size_t rowBytes = static_cast<size_t>(w) * 4;
  image->pixels.resize(rowBytes * h * count);
  uint8_t* out = image->pixels.data();
  for (int c = 0; c < count; ++c) {
    int64_t index = static_cast<int64_t>(first) + c;
    size_t x0 = static_cast<size_t>(index % columns) * w;
    size_t y0 = static_cast<size_t>(index / columns) * h;
    for (int y = 0; y < h; ++y, out += rowBytes)
      memcpy(out, rgba.data() + ((y0 + y) * picW + x0) * 4, rowBytes);
  }
  if (masked) {
    for (size_t i = 0; i < image->pixels.size(); i += 4) {
      uint8_t* p = &image->pixels[i];
      if (p[0] == g_maskR && p[1] == g_maskG && p[2] == g_maskB) p[3] = 0;
    }
  }
  return image;
}

static bool ReadPicture(const std::string& path, std::vector<uint8_t>* rgba, int* w, int* h) {
  std::vector<uint8_t> bytes;
  return ReadWholeFile(path, &bytes) && DecodePicture(bytes.data(), bytes.size(), rgba, w, h);
}

TImagePtr LoadImageCells(const std::string& path, int w, int h, int first, int count, int flags) {
  if (w <= 0 || h <= 0 || first < 0 || count <= 0) return nullptr;
  std::vector<uint8_t> rgba;
  int picW = 0, picH = 0;
  if (!ReadPicture(path, &rgba, &picW, &picH)) return nullptr;
  return MakeImage(rgba, picW, picH, w, h, first, count, flags);
}

TImagePtr LoadImageFile(const std::string& path, int flags) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadPicture(path, &rgba, &w, &h)) return nullptr;
  return MakeImage(rgba, w, h, w, h, 0, 1, flags);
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

uint32_t ImagePixel(const TImagePtr& image, int cell, int x, int y) {
  if (!image || cell < 0 || cell >= image->count || x < 0 || y < 0 || x >= image->cellW ||
      y >= image->cellH)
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
static void BuildAtlas(const TImage& img, int kind, int columns, std::vector<uint8_t>* atlas,
                       int* atlasW, int* atlasH) {
  int slotW = img.cellW + 2, slotH = img.cellH + 2;
  int rows = (img.count + columns - 1) / columns;
  *atlasW = slotW * columns;
  *atlasH = slotH * rows;
  atlas->assign(static_cast<size_t>(*atlasW) * *atlasH * 4, 0);
  int stride = *atlasW;
  for (int c = 0; c < img.count; ++c) {
    uint8_t* slot =
        atlas->data() +
        ((static_cast<size_t>(c / columns) * slotH) * stride + (c % columns) * slotW) * 4;
    uint8_t* inner = slot + (static_cast<size_t>(stride) + 1) * 4;
    const uint8_t* src = &img.pixels[static_cast<size_t>(c) * img.cellW * img.cellH * 4];
    for (int y = 0; y < img.cellH; ++y) {
      uint8_t* row = inner + static_cast<size_t>(y) * stride * 4;
      memcpy(row, src + static_cast<size_t>(y) * img.cellW * 4, static_cast<size_t>(img.cellW) * 4);
      for (int x = 0; x < img.cellW; ++x) {
        uint8_t& a = row[x * 4 + 3];
        if (kind == IMAGE_TEX_MASK) a = a >= 128 ? 255 : 0;
        if (kind == IMAGE_TEX_SOLID) a = 255;
      }
    }
    if (kind != IMAGE_TEX_SOLID) BleedIntoClear(inner, stride, img.cellW, img.cellH);
    for (int y = 0; y < img.cellH; ++y) {
      uint8_t* row = inner + static_cast<size_t>(y) * stride * 4;
      memcpy(row - 4, row, 4);
      memcpy(row + static_cast<size_t>(img.cellW) * 4, row + (img.cellW - 1) * 4, 4);
    }
    size_t rowBytes = static_cast<size_t>(slotW) * 4;
    memcpy(slot, slot + static_cast<size_t>(stride) * 4, rowBytes);
    memcpy(slot + static_cast<size_t>(slotH - 1) * stride * 4,
           slot + static_cast<size_t>(slotH - 2) * stride * 4, rowBytes);
  }
}

static bool BuildTexture(const TImage& img, int kind, ImageTexture* t) {
  SDL_Renderer* renderer = PlatformRenderer();
  SDL_RendererInfo info;
  int maxW = 4096, maxH = 4096;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    if (info.max_texture_width > 0) maxW = info.max_texture_width;
    if (info.max_texture_height > 0) maxH = info.max_texture_height;
  }
  int slotW = img.cellW + 2, slotH = img.cellH + 2;
  if (slotW > maxW) return false;
  int columns = std::min(img.count, std::max(1, std::min(maxW, 8192) / slotW));
  int rows = (img.count + columns - 1) / columns;
  if (static_cast<int64_t>(rows) * slotH > maxH) return false;

  std::vector<uint8_t> atlas;
  int w = 0, h = 0;
  BuildAtlas(img, kind, columns, &atlas, &w, &h);
  // In the canvas's own format (ARGB8888: bytes B G R A on a little-endian
  // machine): the software renderer then copies and blends without
  // converting every pixel of every draw.
  Uint32 format = SDL_PIXELFORMAT_RGBA32;
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
    for (size_t i = 0; i + 3 < atlas.size(); i += 4) std::swap(atlas[i], atlas[i + 2]);
    format = SDL_PIXELFORMAT_ARGB8888;
  }
  SDL_Texture* tex = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return false;
  if (SDL_UpdateTexture(tex, nullptr, atlas.data(), w * 4) != 0) {
    SDL_DestroyTexture(tex);
    return false;
  }
  SDL_SetTextureBlendMode(tex, kind == IMAGE_TEX_SOLID ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, img.filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  t->texture = tex;
  t->columns = columns;
  return true;
}

SDL_Texture* ImageCellTexture(const TImage* image, int cell, int kind, SDL_Rect* src) {
  if (!image || cell < 0 || cell >= image->count || kind < 0 || kind > 2 || !PlatformRenderer())
    return nullptr;
  // The image's textures are its own cache; drawing does not change what it is.
  ImageTexture& t = const_cast<TImage*>(image)->textures[kind];
  int generation = RendererGeneration();
  if (t.generation != generation) {
    // A texture of an older generation went with its renderer; one that
    // failed under this renderer is not tried again on every draw.
    t.texture = nullptr;
    t.generation = generation;
    BuildTexture(*image, kind, &t);
  }
  if (!t.texture) return nullptr;
  src->x = (cell % t.columns) * (image->cellW + 2) + 1;
  src->y = (cell / t.columns) * (image->cellH + 2) + 1;
  src->w = image->cellW;
  src->h = image->cellH;
  return t.texture;
}
