// The drawing state and the drawing calls, all into the canvas.
//
// Each blend mode draws with a texture made for it (see ImageCellTexture;
// modes share one only where its texels would be the same), so that SDL's
// fixed blend modes give exactly what the game expects: mask = alpha cut at 128 and drawn opaque,
// solid = alpha 255 copied, alpha = the image's alpha times the draw alpha.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/internal.h"
#include "platform/platform.h"

struct DrawState {
  int r = 255, g = 255, b = 255;
  double alpha = 1.0;
  int blend = BLEND_MASK;
  double rotation = 0.0;
  double scaleX = 1.0, scaleY = 1.0;
};

static DrawState g_draw;

void SetColorRGB(int r, int g, int b) {
  g_draw.r = r;
  g_draw.g = g;
  g_draw.b = b;
}

void GetColorRGB(int* r, int* g, int* b) {
  *r = g_draw.r;
  *g = g_draw.g;
  *b = g_draw.b;
}

void SetDrawAlpha(double alpha) { g_draw.alpha = alpha; }
double GetDrawAlpha() { return g_draw.alpha; }
void SetBlendMode(int mode) { g_draw.blend = mode; }
int GetBlendMode() { return g_draw.blend; }
void SetDrawRotation(double degrees) { g_draw.rotation = degrees; }
double GetDrawRotation() { return g_draw.rotation; }

void SetDrawScale(double sx, double sy) {
  g_draw.scaleX = sx;
  g_draw.scaleY = sy;
}

void GetDrawScale(double* sx, double* sy) {
  *sx = g_draw.scaleX;
  *sy = g_draw.scaleY;
}

// Far beyond any canvas nothing can show; such values would not even fit
// SDL's float rectangles. NaN fails the test too.
static bool Drawable(double v) { return std::fabs(v) < 1e7; }

static Uint8 ClampByte(int v) { return static_cast<Uint8>(std::clamp(v, 0, 255)); }

// The draw alpha as a byte; NaN counts as nothing.
static Uint8 AlphaByte() {
  double a = g_draw.alpha;
  if (!(a > 0)) return 0;
  if (a >= 1) return 255;
  return static_cast<Uint8>(std::lround(a * 255));
}

// The texture of the current blend mode, modulated by the current colour and,
// in alpha mode, by the draw alpha. Any mode other than solid and alpha is
// drawn as the mask.
static SDL_Texture* PrepareCell(const TImagePtr& image, int cell, SDL_Rect* src) {
  int kind = g_draw.blend == BLEND_SOLID   ? IMAGE_TEX_SOLID
             : g_draw.blend == BLEND_ALPHA ? IMAGE_TEX_BLEND
                                           : IMAGE_TEX_MASK;
  Uint8 alpha = kind == IMAGE_TEX_BLEND ? AlphaByte() : 255;
  // An opaque picture drawn at full alpha and unturned covers exactly what
  // blending would give: it is drawn as the solid mode draws, a plain copy,
  // far cheaper on the software renderer. A turned draw keeps blending: the
  // corners of its turned rectangle are transparent.
  if (alpha == 255 && ImageIsOpaque(image.get()) && std::fmod(g_draw.rotation, 360.0) == 0.0)
    kind = IMAGE_TEX_SOLID;
  SDL_Texture* tex = ImageCellTexture(image.get(), cell, kind, src);
  if (!tex) return nullptr;
  SDL_SetTextureColorMod(tex, ClampByte(g_draw.r), ClampByte(g_draw.g), ClampByte(g_draw.b));
  SDL_SetTextureAlphaMod(tex, alpha);
  return tex;
}

// A copy straight into the window's pixels is ours to make where we make it
// as SDL would, only cheaper (soft_blit.cpp); any other goes through SDL.
static void CopyCell(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst) {
  if (CopyTextureToSurface(r, tex, src, dst, DirectWindowSurface())) return;
  SDL_RenderCopyF(r, tex, &src, &dst);
}

// Draws the cell over the local rectangle [0, w] x [0, h] placed so that the
// local point (hx, hy) lands on (x, y), scaled by (sx, sy) about that point
// and then turned clockwise by the rotation about it. A negative extent
// mirrors the cell.
static void DrawTransformed(SDL_Texture* tex, const SDL_Rect& src, double x, double y, double w,
                            double h, double hx, double hy, double sx, double sy, double rotation) {
  double left = -hx * sx, right = (w - hx) * sx;
  double top = -hy * sy, bottom = (h - hy) * sy;
  int flip = SDL_FLIP_NONE;
  if (right < left) {
    std::swap(left, right);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (bottom < top) {
    std::swap(top, bottom);
    flip |= SDL_FLIP_VERTICAL;
  }
  double dw = right - left, dh = bottom - top;
  if (!(dw > 0) || !(dh > 0) || !Drawable(dw) || !Drawable(dh) || !Drawable(x + left) ||
      !Drawable(y + top) || !std::isfinite(rotation))
    return;
  SDL_FRect dst = {static_cast<float>(x + left), static_cast<float>(y + top),
                   static_cast<float>(dw), static_cast<float>(dh)};
  SDL_Renderer* r = PlatformRenderer();
  bool turned = std::fmod(rotation, 360.0) != 0.0;
  if (!turned && dw == src.w && dh == src.h) {
    // Texel for pixel: snapped to whole pixels, so that filtering cannot
    // blur a sprite drawn at its own size (a centred handle of an odd size
    // sits on a half pixel).
    dst.x = std::floor(dst.x + 0.5f);
    dst.y = std::floor(dst.y + 0.5f);
  }
  if (!turned && flip == SDL_FLIP_NONE) {
    CopyCell(r, tex, src, dst);
    return;
  }
  SDL_FPoint centre = {static_cast<float>(x) - dst.x, static_cast<float>(y) - dst.y};
  SDL_RenderCopyExF(r, tex, &src, &dst, rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

void DrawImageCell(const TImagePtr& image, double x, double y, int cell) {
  SDL_Rect src;
  SDL_Texture* tex = PrepareCell(image, cell, &src);
  if (!tex) return;
  DrawTransformed(tex, src, x, y, src.w, src.h, ImageAnchorX(image), ImageAnchorY(image),
                  g_draw.scaleX, g_draw.scaleY, g_draw.rotation);
}

void DrawImageStretched(const TImagePtr& image, double x, double y, double w, double h, int cell) {
  SDL_Rect src;
  SDL_Texture* tex = PrepareCell(image, cell, &src);
  if (!tex) return;
  DrawTransformed(tex, src, x, y, w, h, ImageAnchorX(image), ImageAnchorY(image), g_draw.scaleX,
                  g_draw.scaleY, g_draw.rotation);
}

void DrawImageTiled(const TImagePtr& image, double x, double y, int cell) {
  SDL_Rect src;
  SDL_Texture* tex = PrepareCell(image, cell, &src);
  if (!tex) return;
  double ox = x - ImageAnchorX(image), oy = y - ImageAnchorY(image);
  // Any finite point will do: the grid is taken modulo the cell (the sky's
  // point runs off with the clock).
  if (!std::isfinite(ox) || !std::isfinite(oy)) return;
  // The grid's first tile at or left of (above) the canvas's corner, on
  // whole pixels so that the tiles meet without seams.
  double w = src.w, h = src.h;
  ox = std::floor(ox - w * std::ceil(ox / w) + 0.5);
  oy = std::floor(oy - h * std::ceil(oy / h) + 0.5);
  if (ox > 0) ox -= w;
  if (oy > 0) oy -= h;
  SDL_Renderer* r = PlatformRenderer();
  int canvasW = DisplayWidth(), canvasH = DisplayHeight();
  for (double ty = oy; ty < canvasH; ty += h) {
    for (double tx = ox; tx < canvasW; tx += w) {
      SDL_FRect dst = {static_cast<float>(tx), static_cast<float>(ty), static_cast<float>(w),
                       static_cast<float>(h)};
      CopyCell(r, tex, src, dst);
    }
  }
}

void FillRect(double x, double y, double w, double h) {
  SDL_Renderer* r = PlatformRenderer();
  if (!r) return;
  double dw = w * g_draw.scaleX, dh = h * g_draw.scaleY;
  if (dw < 0) x += dw, dw = -dw;
  if (dh < 0) y += dh, dh = -dh;
  if (!(dw > 0) || !(dh > 0) || !Drawable(x) || !Drawable(y) || !Drawable(dw) || !Drawable(dh))
    return;
  bool blend = g_draw.blend == BLEND_ALPHA;
  SDL_SetRenderDrawBlendMode(r, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, ClampByte(g_draw.r), ClampByte(g_draw.g), ClampByte(g_draw.b),
                         blend ? AlphaByte() : 255);
  SDL_FRect rect = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(dw),
                    static_cast<float>(dh)};
  SDL_RenderFillRectF(r, &rect);
}
