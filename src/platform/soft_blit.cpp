// Copies on the software renderer, done here instead of by SDL.
//
// SDL's software renderer blends a picture through its generic per-pixel
// blitters, and a scaled one through a temporary surface it allocates, fills
// with a stretched copy and then blends, every draw. The pictures drawn that
// way are mostly glyphs and sprites whose texels are mostly transparent. This
// loop reads the texture's own pixels (a software texture is a plain surface:
// no second copy), computes each pixel with exactly the integer arithmetic of
// SDL 2.26 for that case, and leaves out what cannot change the picture: a
// texel of alpha 0 leaves its pixel alone, and nothing is stretched that is
// not then shown. Opaque copies move rows. The result is the same bytes as
// SDL's, which the golden images hold us to.
#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/internal.h"

namespace {

// What a blit does to each pixel: the texture's colour and alpha modulation.
// Any of them may be 255: the formulas below give the same bytes then as
// SDL's blitter that leaves that modulation out.
struct Modulation {
  uint32_t r = 255, g = 255, b = 255, a = 255;
  bool plain = true;  // no modulation at all: SDL takes its dedicated blender
};

inline uint32_t Alpha(uint32_t p) { return p >> 24; }

// SDL picks its stretch and its unmodulated blender by the processor; ours
// follow the arithmetic of its SSE2 stretch and of its MMX blender, and
// elsewhere leave those draws to SDL.
#if defined(__SSE2__)
constexpr bool kStretchAsSdl = true;
#else
constexpr bool kStretchAsSdl = false;
#endif
#if defined(__MMX__)
constexpr bool kPlainBlendAsSdl = true;
#else
constexpr bool kPlainBlendAsSdl = false;
#endif

// SDL's dedicated blender for a blend with no modulation (ARGB onto RGB with
// the same channel masks): alpha 0 keeps the pixel, 255 stores the texel as
// it is, anything between is weighted by a and 255 - a with each term cut by
// a shift of 8. The alpha byte takes the texel's alpha times 255 in that way.
inline uint32_t BlendPlain(uint32_t s, uint32_t d) {
  const uint32_t a = Alpha(s);
  if (a == 0) return d;
  if (a == 255) return s;
  const uint32_t na = 255 - a;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
    const uint32_t weight = shift == 24 ? 255 : a;
    out |= std::min<uint32_t>(((sc * weight) >> 8) + ((dc * na) >> 8), 255) << shift;
  }
  return out;
}

// SDL's generic modulated blend: colour and alpha modulated by /255, the
// colour then multiplied by its alpha, and added to the pixel weighted by
// 255 - alpha. Each step gives the same where SDL leaves it out (a factor of
// 255 keeps a value, alpha 0 keeps the pixel). An RGB pixel keeps no alpha:
// its padding byte becomes 0.
inline uint32_t BlendModulated(uint32_t s, uint32_t d, const Modulation& m, bool dstAlpha) {
  const uint32_t sa = Alpha(s) * m.a / 255, na = 255 - sa;
  const uint32_t sr = ((s >> 16) & 255) * m.r / 255 * sa / 255;
  const uint32_t sg = ((s >> 8) & 255) * m.g / 255 * sa / 255;
  const uint32_t sb = (s & 255) * m.b / 255 * sa / 255;
  const uint32_t dr = sr + na * ((d >> 16) & 255) / 255;
  const uint32_t dg = sg + na * ((d >> 8) & 255) / 255;
  const uint32_t db = sb + na * (d & 255) / 255;
  const uint32_t da = dstAlpha ? sa + na * Alpha(d) / 255 : 0;
  return (da << 24) | (dr << 16) | (dg << 8) | db;
}

#if defined(__SSE2__)
// Four pixels at a time, each channel in a 16-bit lane; x / 255 for any
// product of two bytes is (x * 0x8081) >> 23.
inline __m128i Div255(__m128i x) {
  return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// The alpha of each of the two pixels of a half in all four of its lanes.
inline __m128i SpreadAlpha(__m128i half) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(half, 0xFF), 0xFF);
}

inline __m128i BlendModulatedHalf(__m128i s, __m128i d, __m128i mod, __m128i modA,
                                  __m128i alphaLanes, bool dstAlpha) {
  const __m128i k255 = _mm_set1_epi16(255);
  const __m128i sa = Div255(_mm_mullo_epi16(SpreadAlpha(s), modA));
  const __m128i na = _mm_sub_epi16(k255, sa);
  __m128i c = Div255(_mm_mullo_epi16(s, mod));
  c = Div255(_mm_mullo_epi16(c, sa));
  __m128i out = _mm_add_epi16(c, Div255(_mm_mullo_epi16(na, d)));
  out = _mm_andnot_si128(alphaLanes, out);
  if (dstAlpha)
    out = _mm_or_si128(
        out, _mm_and_si128(alphaLanes, _mm_add_epi16(sa, Div255(_mm_mullo_epi16(na, d)))));
  return out;
}

inline __m128i BlendPlainHalf(__m128i s, __m128i d, __m128i alphaLanes) {
  const __m128i k255 = _mm_set1_epi16(255);
  const __m128i a = SpreadAlpha(s);
  const __m128i weight =
      _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, k255));
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, weight), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(k255, a)), 8));
}
#endif

// Blends a row of n texels onto n pixels. Four texels of alpha 0 leave their
// pixels as they were, even the padding byte SDL would clear: no reader of an
// RGB surface sees that byte.
void BlendRow(const uint32_t* s, uint32_t* d, int n, const Modulation& m, bool dstAlpha) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i mod =
      _mm_set_epi16(255, static_cast<short>(m.r), static_cast<short>(m.g), static_cast<short>(m.b),
                    255, static_cast<short>(m.r), static_cast<short>(m.g), static_cast<short>(m.b));
  const __m128i modA = _mm_set1_epi16(static_cast<short>(m.a));
  for (; i + 4 <= n; i += 4) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i alpha = _mm_and_si128(sp, alphaMask);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    __m128i* out = reinterpret_cast<__m128i*>(d + i);
    const __m128i full = _mm_cmpeq_epi32(alpha, alphaMask);
    if (m.plain && _mm_movemask_epi8(full) == 0xFFFF) {
      _mm_storeu_si128(out, sp);
      continue;
    }
    const __m128i dp = _mm_loadu_si128(out);
    const __m128i cut = _mm_or_si128(clear, full);
    if (m.plain && _mm_movemask_epi8(cut) == 0xFFFF) {
      // Only alphas 0 and 255: each pixel kept or replaced.
      _mm_storeu_si128(out, _mm_or_si128(_mm_and_si128(full, sp), _mm_andnot_si128(full, dp)));
      continue;
    }
    const __m128i sl = _mm_unpacklo_epi8(sp, zero), sh = _mm_unpackhi_epi8(sp, zero);
    const __m128i dl = _mm_unpacklo_epi8(dp, zero), dh = _mm_unpackhi_epi8(dp, zero);
    __m128i result;
    if (m.plain) {
      const __m128i mixed =
          _mm_packus_epi16(BlendPlainHalf(sl, dl, alphaLanes), BlendPlainHalf(sh, dh, alphaLanes));
      // Alpha 0 keeps the pixel and 255 stores the texel, exactly.
      result = _mm_or_si128(_mm_and_si128(clear, dp), _mm_and_si128(full, sp));
      result = _mm_or_si128(result, _mm_andnot_si128(_mm_or_si128(clear, full), mixed));
    } else {
      result = _mm_packus_epi16(BlendModulatedHalf(sl, dl, mod, modA, alphaLanes, dstAlpha),
                                BlendModulatedHalf(sh, dh, mod, modA, alphaLanes, dstAlpha));
    }
    _mm_storeu_si128(out, result);
  }
#endif
  for (; i < n; ++i) {
    const uint32_t p = s[i];
    if (Alpha(p) == 0) continue;
    d[i] = m.plain ? BlendPlain(p, d[i]) : BlendModulated(p, d[i], m, dstAlpha);
  }
}

// The bilinear stretch of SDL's SSE2 path, 7-bit weights: for each output
// pixel, the first of the two source texels it reads and the weight of the
// second. A pixel before the first source centre takes the first texel
// whole, one past the last two centres the last texel whole.
struct Axis {
  int index;
  int weight;  // 0..128
};

// Pixels first .. first + count - 1 of dstN: pixel i's source position is
// x0 + i * step in 16.16 fixed point, x0 half a step less half a texel.
void StretchAxis(int srcN, int dstN, int first, int count, Axis* out) {
  const int step =
      static_cast<int>((static_cast<uint32_t>(srcN) << 16) / static_cast<uint32_t>(dstN));
  const int x0 = static_cast<int>((static_cast<int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
  for (int i = 0; i < count; ++i) {
    const int fp = x0 + (first + i) * step;
    const int index = static_cast<int>(static_cast<uint32_t>(fp) >> 16);
    if (fp < 0)
      out[i] = {0, 0};
    else if (index > srcN - 2)
      out[i] = srcN >= 2 ? Axis{srcN - 2, 128} : Axis{0, 0};
    else
      out[i] = {index, static_cast<int>((static_cast<uint32_t>(fp) >> 9) & 127)};
  }
}

// Scratch of the scaled blits, kept from draw to draw (drawing is all on one
// thread): the columns' and rows' axes and one stretched row.
struct BlitScratch {
  std::vector<Axis> axes;
  std::vector<uint32_t> line;
};
BlitScratch g_scratch;

// One stretched texel: rows first, unrounded, then columns, cut by 14 bits.
// With one source column only the texel itself is read.
inline uint32_t Bilinear(const uint32_t* row0, const uint32_t* row1, int wy, const Axis& x,
                         bool oneColumn) {
  const uint32_t p00 = row0[x.index], p10 = row1[x.index];
  const uint32_t p01 = oneColumn ? 0 : row0[x.index + 1], p11 = oneColumn ? 0 : row1[x.index + 1];
  if (Alpha(p00 | p10 | p01 | p11) == 0) return 0;  // blends to nothing
  const uint32_t wx = static_cast<uint32_t>(x.weight), vy = static_cast<uint32_t>(wy);
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t v0 = (128 - vy) * ((p00 >> shift) & 255) + vy * ((p10 >> shift) & 255);
    const uint32_t v1 = (128 - vy) * ((p01 >> shift) & 255) + vy * ((p11 >> shift) & 255);
    out |= (((128 - wx) * v0 + wx * v1) >> 14) << shift;
  }
  return out;
}

#if defined(__SSE2__)
// The same stretched texel four channels at once, as SDL's SSE2 path works
// it out; both texels of a pair are read, so not for a one-column source.
inline uint32_t BilinearPair(const uint32_t* row0, const uint32_t* row1, __m128i wy0, __m128i wy1,
                             const Axis& x) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i p0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0 + x.index));
  const __m128i p1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row1 + x.index));
  const __m128i alphas =
      _mm_and_si128(_mm_or_si128(p0, p1), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(alphas, zero)) == 0xFFFF) return 0;  // blends to nothing
  const __m128i v = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p0, zero), wy0),
                                  _mm_mullo_epi16(_mm_unpacklo_epi8(p1, zero), wy1));
  const __m128i pairs = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
  const __m128i weights =
      _mm_set1_epi32(static_cast<int>((static_cast<uint32_t>(x.weight) << 16) | (128 - x.weight)));
  __m128i out = _mm_srli_epi32(_mm_madd_epi16(pairs, weights), 14);
  out = _mm_packs_epi32(out, out);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, out)));
}
#endif

const uint32_t* PixelRow(const void* pixels, int pitch, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) +
                                           static_cast<ptrdiff_t>(y) * pitch);
}

uint32_t* PixelRow(void* pixels, int pitch, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) +
                                     static_cast<ptrdiff_t>(y) * pitch);
}

// As SDL clips a copy of the same size: the source to its surface, then the
// destination to the clip rectangle, moving the source along. False when
// nothing is left.
bool ClipUnscaled(int srcW, int srcH, const SDL_Rect& clip, SDL_Rect* src, SDL_Rect* at) {
  int sx = src->x, sy = src->y, w = src->w, h = src->h;
  if (sx < 0) w += sx, at->x -= sx, sx = 0;
  w = std::min(w, srcW - sx);
  if (sy < 0) h += sy, at->y -= sy, sy = 0;
  h = std::min(h, srcH - sy);
  if (int dx = clip.x - at->x; dx > 0) w -= dx, at->x += dx, sx += dx;
  if (int dx = at->x + w - clip.x - clip.w; dx > 0) w -= dx;
  if (int dy = clip.y - at->y; dy > 0) h -= dy, at->y += dy, sy += dy;
  if (int dy = at->y + h - clip.y - clip.h; dy > 0) h -= dy;
  *src = {sx, sy, w, h};
  at->w = w;
  at->h = h;
  return w > 0 && h > 0;
}

// An unblended, unmodulated copy in the target's own format moves rows as
// they are, as SDL's does (its own loop moves eight bytes at a time when the
// rows are not 16-byte aligned, as an atlas's cells never are). Plain cached
// stores: what is drawn next blends onto these pixels.
void CopyRows(const void* srcPixels, int srcPitch, int srcW, int srcH, SDL_Rect src,
              SDL_Surface* dst, SDL_Rect at) {
  if (!ClipUnscaled(srcW, srcH, dst->clip_rect, &src, &at)) return;
  const size_t bytes = static_cast<size_t>(src.w) * 4;
  for (int y = 0; y < src.h; ++y)
    std::memcpy(PixelRow(dst->pixels, dst->pitch, at.y + y) + at.x,
                PixelRow(srcPixels, srcPitch, src.y + y) + src.x, bytes);
}

// An opaque picture drawn tinted (colour modulation, no blend, full alpha)
// onto an RGB pixel of its own format: each channel times the tint over 255,
// as SDL's generic modulating copy does, which leaves the padding byte 0.
inline uint32_t Tint(uint32_t p, const Modulation& m) {
  return (((p >> 16) & 255) * m.r / 255) << 16 | (((p >> 8) & 255) * m.g / 255) << 8 |
         (p & 255) * m.b / 255;
}

void TintRow(const uint32_t* s, uint32_t* d, int n, const Modulation& m) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // The padding lane's factor 0 clears that byte.
  const __m128i mod =
      _mm_set_epi16(0, static_cast<short>(m.r), static_cast<short>(m.g), static_cast<short>(m.b), 0,
                    static_cast<short>(m.r), static_cast<short>(m.g), static_cast<short>(m.b));
  for (; i + 4 <= n; i += 4) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(sp, zero), mod));
    const __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(sp, zero), mod));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) d[i] = Tint(s[i], m);
}

void TintRows(const void* srcPixels, int srcPitch, int srcW, int srcH, SDL_Rect src,
              SDL_Surface* dst, SDL_Rect at, const Modulation& m) {
  if (!ClipUnscaled(srcW, srcH, dst->clip_rect, &src, &at)) return;
  for (int y = 0; y < src.h; ++y)
    TintRow(PixelRow(srcPixels, srcPitch, src.y + y) + src.x,
            PixelRow(dst->pixels, dst->pitch, at.y + y) + at.x, src.w, m);
}

// Blends the source rectangle of a picture (ARGB pixels) onto dst at the
// rectangle `at`, stretched where the sizes differ, as SDL's software renderer
// does for a blended copy.
void BlendBlit(const void* srcPixels, int srcPitch, int srcW, int srcH, SDL_Rect src,
               SDL_Surface* dst, SDL_Rect at, const Modulation& m) {
  const bool dstAlpha = dst->format->format == SDL_PIXELFORMAT_ARGB8888;
  const SDL_Rect clip = dst->clip_rect;

  if (src.w == at.w && src.h == at.h) {
    if (!ClipUnscaled(srcW, srcH, clip, &src, &at)) return;
    for (int y = 0; y < src.h; ++y)
      BlendRow(PixelRow(srcPixels, srcPitch, src.y + y) + src.x,
               PixelRow(dst->pixels, dst->pitch, at.y + y) + at.x, src.w, m, dstAlpha);
    return;
  }

  // Scaled: the whole destination rectangle is stretched, then blended where
  // it falls inside the clip rectangle; only what shows is worked out, a row
  // at a time.
  if (at.w <= 0 || at.h <= 0 || src.w <= 0 || src.h <= 0) return;
  const int x0 = std::max(at.x, clip.x), x1 = std::min(at.x + at.w, clip.x + clip.w);
  const int y0 = std::max(at.y, clip.y), y1 = std::min(at.y + at.h, clip.y + clip.h);
  if (x0 >= x1 || y0 >= y1) return;
  const int shown = x1 - x0, rows = y1 - y0;
  std::vector<Axis>& axes = g_scratch.axes;
  std::vector<uint32_t>& line = g_scratch.line;
  axes.resize(static_cast<size_t>(shown) + rows);
  line.resize(static_cast<size_t>(shown));
  Axis* xs = axes.data();
  Axis* ys = axes.data() + shown;
  StretchAxis(src.w, at.w, x0 - at.x, shown, xs);
  StretchAxis(src.h, at.h, y0 - at.y, rows, ys);
  const bool oneColumn = src.w == 1;
  const uint32_t* base = PixelRow(srcPixels, srcPitch, src.y) + src.x;
  for (int y = y0; y < y1; ++y) {
    const Axis& ay = ys[y - y0];
    const uint32_t* row0 = PixelRow(base, srcPitch, ay.index);
    const uint32_t* row1 = ay.weight == 0 ? row0 : PixelRow(base, srcPitch, ay.index + 1);
    int x = 0;
#if defined(__SSE2__)
    if (!oneColumn) {
      const __m128i wy0 = _mm_set1_epi16(static_cast<short>(128 - ay.weight));
      const __m128i wy1 = _mm_set1_epi16(static_cast<short>(ay.weight));
      for (; x < shown; ++x) line[x] = BilinearPair(row0, row1, wy0, wy1, xs[x]);
    }
#endif
    for (; x < shown; ++x) line[x] = Bilinear(row0, row1, ay.weight, xs[x], oneColumn);
    BlendRow(line.data(), PixelRow(dst->pixels, dst->pitch, y) + x0, shown, m, dstAlpha);
  }
}

}  // namespace

bool CopyTextureToSurface(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src,
                          const SDL_FRect& dst, SDL_Surface* target) {
  Uint32 format = 0;
  int access = 0, texW = 0, texH = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  if (!target || SDL_QueryTexture(texture, &format, &access, &texW, &texH) != 0 ||
      SDL_GetTextureBlendMode(texture, &blend) != 0 ||
      SDL_GetTextureScaleMode(texture, &scale) != 0 ||
      SDL_GetTextureColorMod(texture, &r, &g, &b) != 0 || SDL_GetTextureAlphaMod(texture, &a) != 0)
    return false;
  const Uint32 targetFormat = target->format->format;
  const bool modulated = r != 255 || g != 255 || b != 255 || a != 255;
  const bool copy = blend == SDL_BLENDMODE_NONE && format == targetFormat && !modulated;
  const bool tinted = blend == SDL_BLENDMODE_NONE && format == targetFormat &&
                      targetFormat == SDL_PIXELFORMAT_RGB888 && modulated && a == 255;
  if (access != SDL_TEXTUREACCESS_STREAMING ||
      (targetFormat != SDL_PIXELFORMAT_RGB888 && targetFormat != SDL_PIXELFORMAT_ARGB8888) ||
      (!copy && !tinted && (blend != SDL_BLENDMODE_BLEND || format != SDL_PIXELFORMAT_ARGB8888)))
    return false;
  // The renderer maps and clips nothing but to the whole target; a picture
  // cut from outside its texture is SDL's to trim.
  const SDL_Rect& clip = target->clip_rect;
  SDL_Rect view;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetViewport(renderer, &view);
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (view.x != 0 || view.y != 0 || view.w != target->w || view.h != target->h || scaleX != 1 ||
      scaleY != 1 || SDL_RenderIsClipEnabled(renderer) || clip.x != 0 || clip.y != 0 ||
      clip.w != target->w || clip.h != target->h || src.x < 0 || src.y < 0 || src.w <= 0 ||
      src.h <= 0 || src.x + src.w > texW || src.y + src.h > texH)
    return false;
  // What SDL does first: a copy that misses the target is dropped, then the
  // rectangle is cut to whole pixels toward zero.
  const float viewW = static_cast<float>(target->w), viewH = static_cast<float>(target->h);
  if (!(dst.w > 0.0f) || !(dst.h > 0.0f) ||
      std::min(dst.x + dst.w, viewW) <= std::max(dst.x, 0.0f) ||
      std::min(dst.y + dst.h, viewH) <= std::max(dst.y, 0.0f))
    return true;
  SDL_Rect at = {static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                 static_cast<int>(dst.h)};
  const bool scaled = at.w != src.w || at.h != src.h;
  if (scaled && (copy || tinted || scale == SDL_ScaleModeNearest || at.w <= 0 || at.h <= 0 ||
                 at.w > 65535 || at.h > 65535))
    return false;
  if ((scaled && !kStretchAsSdl) || (!copy && !modulated && !kPlainBlendAsSdl)) return false;

  void* pixels = nullptr;
  int pitch = 0;
  // Whatever SDL still holds queued lands first.
  SDL_RenderFlush(renderer);
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  Modulation m;
  m.r = r, m.g = g, m.b = b, m.a = a;
  m.plain = !modulated;
  const bool locked = SDL_MUSTLOCK(target);
  if (!locked || SDL_LockSurface(target) == 0) {
    if (copy)
      CopyRows(pixels, pitch, texW, texH, src, target, at);
    else if (tinted)
      TintRows(pixels, pitch, texW, texH, src, target, at, m);
    else
      BlendBlit(pixels, pitch, texW, texH, src, target, at, m);
    if (locked) SDL_UnlockSurface(target);
  }
  SDL_UnlockTexture(texture);
  return true;
}
