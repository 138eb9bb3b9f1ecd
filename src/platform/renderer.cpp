// Which renderer draws the display, and the line that tells the player.
//
// SDL takes OpenGL whenever it loads, also where no graphics chip is there and
// Mesa rasterizes on the processor: a frame then costs several times what
// SDL's own software renderer needs for the same picture, with a pool of
// worker threads and a hundred megabytes besides. So OpenGL is kept only when
// it runs on real hardware.
#include <SDL.h>
#include <dirent.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

std::string g_description;

bool NamesSoftwareRasterizer(const std::string& glRenderer) {
  std::string name = Lower(glRenderer);
  for (const char* rasterizer : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (name.find(rasterizer) != std::string::npos) return true;
  return false;
}

// A DRM device node: without one no OpenGL driver can reach a chip.
bool GraphicsDevicePresent() {
  DIR* d = opendir("/dev/dri");
  if (!d) return false;
  bool found = false;
  while (dirent* e = readdir(d)) {
    if (std::strncmp(e->d_name, "card", 4) == 0 || std::strncmp(e->d_name, "renderD", 7) == 0) {
      found = true;
      break;
    }
  }
  closedir(d);
  return found;
}

// The GL_RENDERER string of an OpenGL renderer ("" for any other): its
// context is current once it was created.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return "";
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
  // The software renderer's frame goes to the window's own pixels; left to
  // itself SDL would upload it through OpenGL as a texture every frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

int ChooseRenderer(const std::string& forcedDriver, int optionDriver, bool graphicsDevice,
                   const std::string& glRenderer) {
  if (!forcedDriver.empty()) return RENDER_FORCED;
  if (optionDriver == SoftwareRenderer || !graphicsDevice || NamesSoftwareRasterizer(glRenderer))
    return RENDER_SOFTWARE;
  return RENDER_ACCELERATED;
}

std::string RendererDescription() { return g_description; }

SDL_Renderer* CreateDisplayRenderer(SDL_Window* window, int optionDriver) {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  std::string forced = hint ? hint : "";
  bool device = GraphicsDevicePresent();
  int choice = ChooseRenderer(forced, optionDriver, device, "");
  std::string why;
  SDL_Renderer* renderer = nullptr;
  if (choice == RENDER_FORCED) {
    why = "SDL_RENDER_DRIVER=" + forced;
    if (Lower(forced) == "software")
      renderer = CreateSoftwareRenderer(window);
    else
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  } else if (choice == RENDER_ACCELERATED) {
    renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    std::string gl = renderer ? GlRendererName(renderer) : "";
    if (!gl.empty()) why = gl;
    if (renderer && ChooseRenderer("", optionDriver, device, gl) == RENDER_SOFTWARE) {
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
      why = "OpenGL here is " + gl + ", a software rasterizer";
    }
  } else {
    why = optionDriver == SoftwareRenderer ? "chosen in the options" : "no graphics device";
  }
  if (!renderer) renderer = CreateSoftwareRenderer(window);
  if (!renderer) return nullptr;
  SDL_RendererInfo info;
  std::string name = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
  g_description = "renderer: " + name + (why.empty() ? "" : " (" + why + ")");
  return renderer;
}
