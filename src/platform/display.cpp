// The window, the renderer and the canvas.
//
// Everything is drawn into one persistent picture of the display's size (the
// canvas). The game never clears it between frames and relies on what the
// last frame left there, which a window's back buffer does not promise after
// a present; the canvas also lets the runner and the tests read the picture
// back. With an accelerated renderer, or a window of another size, the canvas
// is a target texture that FlipFrame copies to the window, letterboxed when
// the window is the desktop in full screen; the software renderer's window
// pixels of the canvas's size are the canvas themselves.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

struct DisplayState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* canvas = nullptr;  // null when drawing goes straight to the window
  int width = 0;
  int height = 0;
  bool fullScreen = false;
  int driver = Direct3D7Renderer;
  int generation = 1;
  Uint32 canvasFormat = SDL_PIXELFORMAT_ARGB8888;
};

// Plain data, so that images released during the program's exit can still
// ask for the generation.
static DisplayState g_display;
static std::string g_title;

// The rectangle of an outer area w x h the canvas fills: the largest one of
// the canvas's aspect, centred (the bars stay black).
static SDL_Rect LetterboxRect(int outerW, int outerH) {
  SDL_Rect r = {0, 0, outerW, outerH};
  if (g_display.width <= 0 || g_display.height <= 0 || outerW <= 0 || outerH <= 0) return r;
  double scale = std::min(static_cast<double>(outerW) / g_display.width,
                          static_cast<double>(outerH) / g_display.height);
  r.w = std::max(1, static_cast<int>(std::lround(g_display.width * scale)));
  r.h = std::max(1, static_cast<int>(std::lround(g_display.height * scale)));
  r.x = (outerW - r.w) / 2;
  r.y = (outerH - r.h) / 2;
  return r;
}

static SDL_Rect WindowCanvasRect() {
  int w = g_display.width, h = g_display.height;
  if (g_display.window) SDL_GetWindowSize(g_display.window, &w, &h);
  return LetterboxRect(w, h);
}

// The canvas takes the window's own pixel format where that is one of the
// two 32-bit layouts the pictures are built in, so that presenting it is a
// plain copy with no conversion; both keep the bytes B G R x in memory.
static Uint32 CanvasFormatFor(SDL_Window* window) {
  Uint32 format = SDL_GetWindowPixelFormat(window);
  if (format == SDL_PIXELFORMAT_RGB888) return format;
  return SDL_PIXELFORMAT_ARGB8888;
}

// The software renderer draws into the window's own pixels, which stay as
// the last frame left them: where the window is the canvas's size they can
// be the canvas, and a frame is shown without copying it first.
static bool DrawsStraightToWindow(SDL_Window* window, SDL_Renderer* renderer, int width, int height,
                                  Uint32 format) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
    return false;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) return false;
  return w == width && h == height && outW == width && outH == height &&
         SDL_GetWindowPixelFormat(window) == format;
}

// Only the headless runner draws into nothing: a real run with no screen to
// show it on (no X or Wayland display, or only SDL's off-screen driver) says
// so and stops instead of running unseen.
static bool VideoDriverShowsAnything() {
  if (IsHeadless()) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

static void ReportMissingDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string found = driver ? "SDL has only its \"" + std::string(driver) +
                                   "\" video driver here, which shows nothing."
                             : "SDL video: " + std::string(SDL_GetError());
  std::fprintf(stderr,
               "Zalvora needs a display to show its window: an X11 one (DISPLAY) or a Wayland "
               "one (WAYLAND_DISPLAY). %s\n",
               found.c_str());
}

SDL_Window* PlatformWindow() { return g_display.window; }
Uint32 CanvasPixelFormat() { return g_display.canvasFormat; }
SDL_Renderer* PlatformRenderer() { return g_display.renderer; }
int RendererGeneration() { return g_display.generation; }

SDL_Surface* DirectWindowSurface() {
  if (!g_display.renderer || g_display.canvas) return nullptr;
  return SDL_GetWindowSurface(g_display.window);
}

void SetWindowTitle(const std::string& title) {
  g_title = title;
  if (g_display.window) SDL_SetWindowTitle(g_display.window, title.c_str());
}

std::string WindowTitle() { return g_title; }

void SelectGraphicsDriver(int driver) { g_display.driver = driver; }

void CloseDisplay() {
  if (!g_display.window) return;
  // Destroying the renderer frees every texture made with it; the new
  // generation tells the images theirs are gone.
  if (g_display.renderer) {
    SDL_SetRenderTarget(g_display.renderer, nullptr);
    if (g_display.canvas) SDL_DestroyTexture(g_display.canvas);
    SDL_DestroyRenderer(g_display.renderer);
  }
  SDL_DestroyWindow(g_display.window);
  g_display.window = nullptr;
  g_display.renderer = nullptr;
  g_display.canvas = nullptr;
  g_display.width = g_display.height = 0;
  g_display.fullScreen = false;
  ++g_display.generation;
}

static bool g_displayDisabledForTest = false;
void SetDisplayDisabledForTest(bool disabled) { g_displayDisabledForTest = disabled; }

bool OpenDisplay(int width, int height, int depth, int hertz, int flags) {
  (void)hertz;
  (void)flags;
  CloseDisplay();
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
  if (g_displayDisabledForTest) return false;
  PlatformEnsureSdl();
  if ((!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ||
      !VideoDriverShowsAnything()) {
    ReportMissingDisplay();
    return false;
  }

  bool fullScreen = depth != 0;
  Uint32 windowFlags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  SDL_Window* window = SDL_CreateWindow(g_title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, windowFlags);
  if (!window) return false;
  SDL_Renderer* renderer = CreateDisplayRenderer(window, g_display.driver);
  SDL_Texture* canvas = nullptr;
  Uint32 format = CanvasFormatFor(window);
  bool direct = renderer && DrawsStraightToWindow(window, renderer, width, height, format);
  if (renderer && !direct) {
    canvas = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!canvas && format != SDL_PIXELFORMAT_ARGB8888) {
      format = SDL_PIXELFORMAT_ARGB8888;
      canvas = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    }
  }
  if (!renderer || (!direct && (!canvas || SDL_SetRenderTarget(renderer, canvas) != 0))) {
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    ++g_display.generation;
    return false;
  }
  if (canvas) {
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
    // Scaled to a full-screen window the canvas is smoothed; one to one the
    // copy is exact either way.
    SDL_SetTextureScaleMode(canvas, SDL_ScaleModeLinear);
  }

  g_display.window = window;
  g_display.renderer = renderer;
  g_display.canvas = canvas;
  g_display.width = width;
  g_display.height = height;
  g_display.fullScreen = fullScreen;
  g_display.canvasFormat = format;
  ++g_display.generation;
  ClearScreen();
  static bool told = false;
  if (!told && !IsHeadless()) {
    told = true;
    std::printf("%s\n", RendererDescription().c_str());
    std::fflush(stdout);
  }
  return true;
}

bool DisplayIsOpen() { return g_display.window != nullptr; }

bool DisplayModeExists(int width, int height, int depth, int hertz) {
  (void)depth;
  (void)hertz;
  return (width == 640 && height == 480) || (width == 800 && height == 600) ||
         (width == 1024 && height == 768);
}

int DisplayWidth() { return g_display.width; }
int DisplayHeight() { return g_display.height; }
bool DisplayIsFullScreen() { return g_display.fullScreen; }

void SetWindowStyle() {
  if (!g_display.window || g_display.fullScreen) return;
  SDL_SetWindowBordered(g_display.window, SDL_TRUE);
  SDL_SetWindowResizable(g_display.window, SDL_FALSE);
}

void ClearScreen() {
  SDL_Renderer* r = g_display.renderer;
  if (!r) return;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
}

void FlipFrame(int sync) {
  SDL_Renderer* r = g_display.renderer;
  if (r && !g_display.canvas) {
    SDL_RenderPresent(r);
  } else if (r) {
    int outW = 0, outH = 0;
    SDL_SetRenderTarget(r, nullptr);
    SDL_GetRendererOutputSize(r, &outW, &outH);
    SDL_Rect dst = LetterboxRect(outW, outH);
    // Where the canvas covers the window the copy replaces every pixel;
    // only bars, when there are any, need their black each frame.
    SDL_Rect bars[2];
    int count = 0;
    if (dst.x > 0) {
      bars[count++] = {0, 0, dst.x, outH};
      bars[count++] = {dst.x + dst.w, 0, outW - dst.x - dst.w, outH};
    } else if (dst.y > 0) {
      bars[count++] = {0, 0, outW, dst.y};
      bars[count++] = {0, dst.y + dst.h, outW, outH - dst.y - dst.h};
    }
    if (count > 0) {
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderFillRects(r, bars, count);
    }
    SDL_RenderCopy(r, g_display.canvas, nullptr, &dst);
    SDL_RenderPresent(r);
    SDL_SetRenderTarget(r, g_display.canvas);
  }
  PlatformEndFrame(sync);
}

void WindowToCanvas(int wx, int wy, int* cx, int* cy) {
  if (!g_display.window) {
    *cx = wx;
    *cy = wy;
    return;
  }
  SDL_Rect r = WindowCanvasRect();
  *cx = static_cast<int>(std::floor((static_cast<double>(wx) - r.x) * g_display.width / r.w));
  *cy = static_cast<int>(std::floor((static_cast<double>(wy) - r.y) * g_display.height / r.h));
}

void CanvasToWindow(int cx, int cy, int* wx, int* wy) {
  if (!g_display.window) {
    *wx = cx;
    *wy = cy;
    return;
  }
  SDL_Rect r = WindowCanvasRect();
  // The centre of the canvas pixel, so that mapping back gives the same pixel.
  *wx = r.x + static_cast<int>(std::floor((cx + 0.5) * r.w / g_display.width));
  *wy = r.y + static_cast<int>(std::floor((cy + 0.5) * r.h / g_display.height));
}

bool ReadCanvas(std::vector<uint8_t>* rgba, int* width, int* height) {
  SDL_Renderer* r = g_display.renderer;
  if (!r) return false;
  int w = g_display.width, h = g_display.height;
  rgba->assign(static_cast<size_t>(w) * h * 4, 0);
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, rgba->data(), w * 4) != 0) {
    rgba->clear();
    return false;
  }
  // The window shows the canvas opaque, so that is how it is reported.
  for (size_t i = 3; i < rgba->size(); i += 4) (*rgba)[i] = 255;
  *width = w;
  *height = h;
  return true;
}

bool SaveCanvasPng(const std::string& path) {
  std::vector<uint8_t> rgba, png;
  int w = 0, h = 0;
  if (!ReadCanvas(&rgba, &w, &h) || !EncodePng(rgba.data(), w, h, &png)) return false;
  return WriteFileAtomic(path, png.data(), png.size());
}
