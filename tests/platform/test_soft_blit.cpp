// Our blended and opaque copies on the software renderer against SDL's own:
// the same texture drawn by SDL_RenderCopyF and by CopyTextureToSurface onto
// two copies of one noisy surface must leave the same pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/internal.h"
#include "support/gfx_fixtures.h"

namespace {

// Holds two surfaces filled with the same noise and a software renderer bound to the first, so SDL
// draws on one and CopyTextureToSurface on the other. A test makes a noise texture, sets its
// blend, scale and modulation state, draws it both ways and counts the pixels that differ. Since
// the starting pixels match, any difference comes from the drawing. The renderer uses the first
// surface without owning it, so it is destroyed before the surfaces are freed.
struct Surfaces {
  SDL_Surface* sdl = nullptr;   // drawn by SDL
  SDL_Surface* ours = nullptr;  // drawn by our loop
  SDL_Renderer* renderer = nullptr;
  Surfaces(int w, int h, Uint32 format, uint32_t seed) {
    sdl = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    ours = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    const std::vector<uint32_t> noise = NoiseArgbPixels(static_cast<size_t>(w) * h, seed);
    // Rows are copied one at a time because a surface's pitch may be larger than w * 4.
    for (SDL_Surface* s : {sdl, ours})
      for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &noise[y * w], w * 4);
    renderer = SDL_CreateSoftwareRenderer(sdl);
  }
  ~Surfaces() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(ours);
  }
  // A streaming texture of the renderer holding noise.
  SDL_Texture* Texture(Uint32 format, int w, int h, uint32_t seed) {
    // Streaming access is what allows SDL_LockTexture to write the pixels directly. A caller may
    // destroy the texture itself; otherwise it goes with the renderer.
    SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (!t || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return nullptr;
    const std::vector<uint32_t> noise = NoiseArgbPixels(static_cast<size_t>(w) * h, seed);
    for (int y = 0; y < h; ++y)
      std::memcpy(static_cast<uint8_t*>(pixels) + y * pitch, &noise[y * w], w * 4);
    // The written pixels count as the texture's contents only after the unlock, so this has to
    // come before the first draw.
    SDL_UnlockTexture(t);
    return t;
  }
  // Pixels that differ; an RGB surface's padding byte is read by no one.
  int Differences() const {
    // Without an alpha mask the top byte carries no colour, so only the low 24 bits are compared.
    const Uint32 mask = sdl->format->Amask ? 0xFFFFFFFFu : 0x00FFFFFFu;
    int n = 0;
    for (int y = 0; y < sdl->h; ++y) {
      const uint32_t* a =
          reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(sdl->pixels) + y * sdl->pitch);
      const uint32_t* b =
          reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(ours->pixels) + y * ours->pitch);
      for (int x = 0; x < sdl->w; ++x) n += (a[x] & mask) != (b[x] & mask);
    }
    return n;
  }
};

// One draw. The source is in whole texels and the destination may be fractional, negative or of
// another size, which scales the copy. The values r, g, b and a are modulation factors, where 255
// leaves a channel as it is.
struct BlitCase {
  const char* what;
  Uint32 target;
  int texW, texH;
  SDL_Rect src;
  SDL_FRect dst;
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
};

// Both formats take 32 bits per pixel, so the same noise and row size fit either one; only the
// second stores alpha.
constexpr Uint32 kRgb = SDL_PIXELFORMAT_RGB888, kArgb = SDL_PIXELFORMAT_ARGB8888;
constexpr SDL_BlendMode kBlend = SDL_BLENDMODE_BLEND;

TEST(SoftBlit, MatchesSdlsOwnBlitByteForByte) {
  // Destinations are measured against a 64 by 40 target. For example, {-7.5f, -3, 18, 10} begins
  // outside the left and top edges, so only its lower right part lands, and the first texel drawn
  // has to be worked out from the clipped amount.
  const BlitCase cases[] = {
      {"plain, same size",
       kRgb,
       20,
       12,
       {1, 1, 18, 10},
       {5, 4, 18, 10},
       255,
       255,
       255,
       255,
       kBlend},
      {"plain onto alpha",
       kArgb,
       20,
       12,
       {1, 1, 18, 10},
       {5, 4, 18, 10},
       255,
       255,
       255,
       255,
       kBlend},
      {"coloured", kRgb, 20, 12, {1, 1, 18, 10}, {5.7f, 4.2f, 18, 10}, 255, 0, 175, 255, kBlend},
      {"half alpha", kRgb, 20, 12, {0, 0, 20, 12}, {3, 3, 20, 12}, 255, 255, 255, 128, kBlend},
      {"colour and alpha onto alpha",
       kArgb,
       20,
       12,
       {2, 1, 17, 9},
       {6, 2, 17, 9},
       90,
       255,
       55,
       200,
       kBlend},
      {"off the top left",
       kRgb,
       20,
       12,
       {1, 1, 18, 10},
       {-7.5f, -3, 18, 10},
       0,
       255,
       0,
       255,
       kBlend},
      {"off the bottom right",
       kRgb,
       20,
       12,
       {1, 1, 18, 10},
       {40, 25, 18, 10},
       255,
       255,
       255,
       255,
       kBlend},
      {"shrunk", kRgb, 34, 34, {1, 1, 32, 32}, {3.6f, 2.3f, 28.8f, 28.8f}, 255, 0, 0, 255, kBlend},
      {"shrunk, plain",
       kRgb,
       34,
       34,
       {1, 1, 32, 32},
       {3, 2, 24, 30.4f},
       255,
       255,
       255,
       255,
       kBlend},
      {"grown, translucent",
       kArgb,
       7,
       6,
       {1, 1, 5, 4},
       {2, 3, 38.4f, 21},
       255,
       255,
       55,
       128,
       kBlend},
      {"grown off every edge",
       kRgb,
       7,
       6,
       {1, 1, 5, 4},
       {-9, -6, 70, 48},
       255,
       255,
       255,
       255,
       kBlend},
      {"shrunk off the left",
       kRgb,
       34,
       34,
       {1, 1, 32, 32},
       {-10.4f, 20, 30.4f, 24},
       255,
       0,
       175,
       255,
       kBlend},
      {"one column stretched", kRgb, 3, 8, {1, 1, 1, 6}, {4, 4, 9, 13}, 200, 200, 255, 255, kBlend},
      {"one row stretched", kArgb, 8, 3, {1, 1, 6, 1}, {4, 4, 13, 9}, 255, 255, 255, 77, kBlend},
      {"wide opaque copy",
       kRgb,
       320,
       20,
       {1, 1, 318, 18},
       {3, 2, 318, 18},
       255,
       255,
       255,
       255,
       SDL_BLENDMODE_NONE},
      {"opaque, tinted",
       kRgb,
       40,
       20,
       {1, 1, 38, 18},
       {-5.5f, 9, 38, 18},
       120,
       255,
       77,
       255,
       SDL_BLENDMODE_NONE},
      {"opaque copy off the left",
       kArgb,
       40,
       20,
       {1, 1, 38, 18},
       {-5, 9, 38, 18},
       255,
       255,
       255,
       255,
       SDL_BLENDMODE_NONE},
  };
  // The seed rises before each use, so the first case takes 2 for its surfaces and 3 for its
  // texture. No noise repeats between cases, yet a failure can be reproduced.
  uint32_t seed = 1;
  for (const BlitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh surfaces for each case keep a mismatch from carrying over into the next one.
    Surfaces s(64, 40, c.target, ++seed);
    ASSERT_TRUE(s.renderer) << SDL_GetError();
    // An opaque copy is drawn by our loop only when texture and target share a format, as the
    // refusal test below shows. Blended cases need a texture with alpha whatever the target is.
    const Uint32 texFormat = c.blend == SDL_BLENDMODE_NONE ? c.target : kArgb;
    SDL_Texture* tex = s.Texture(texFormat, c.texW, c.texH, ++seed);
    ASSERT_TRUE(tex) << SDL_GetError();
    SDL_SetTextureBlendMode(tex, c.blend);
    // Blend, scale mode and modulation are set on the texture because CopyTextureToSurface has no
    // parameters for them and has to read them from there.
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    ASSERT_EQ(SDL_RenderCopyF(s.renderer, tex, &c.src, &c.dst), 0) << SDL_GetError();
    // SDL may queue render commands; without the flush its surface could still hold the old noise
    // when the two are compared.
    SDL_RenderFlush(s.renderer);
    ASSERT_TRUE(CopyTextureToSurface(s.renderer, tex, c.src, c.dst, s.ours));
    EXPECT_EQ(s.Differences(), 0);
    SDL_DestroyTexture(tex);
  }
}

// A false result tells the caller to draw through SDL instead. The refusal must come before any
// pixel is written, or SDL's draw would blend over a partial one.
TEST(SoftBlit, LeavesToSdlWhatItDoesNotDrawTheSame) {
  Surfaces s(32, 24, kRgb, 7);
  ASSERT_TRUE(s.renderer) << SDL_GetError();
  SDL_Texture* tex = s.Texture(kArgb, 10, 10, 8);
  ASSERT_TRUE(tex);
  SDL_SetTextureBlendMode(tex, kBlend);
  const SDL_Rect src = {0, 0, 10, 10};
  // Scaled without filtering, added, or in another format than the target.
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
  // Growing 10 by 10 to 15 by 15 makes the scale mode matter. The two refusals below are unscaled,
  // so they depend on blend mode and format alone.
  EXPECT_FALSE(CopyTextureToSurface(s.renderer, tex, src, {2, 2, 15, 15}, s.ours));
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
  EXPECT_FALSE(CopyTextureToSurface(s.renderer, tex, src, {2, 2, 10, 10}, s.ours));
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  EXPECT_FALSE(CopyTextureToSurface(s.renderer, tex, src, {2, 2, 10, 10}, s.ours));
  SDL_DestroyTexture(tex);
  // SDL draws nothing in this test, so its surface still holds the starting noise and serves as
  // the reference.
  EXPECT_EQ(s.Differences(), 0) << "a refused copy drew something";
}

}  // namespace
