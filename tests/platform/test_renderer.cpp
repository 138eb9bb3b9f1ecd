// The renderer the display opens with: OpenGL only on real hardware, SDL's
// software renderer where OpenGL would rasterize on the processor, and the
// render-driver setting over both.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

TEST(RendererChoice, RealHardwareAcceleratedSoftwareRasterizersSoftwareSettingForces) {
  struct Case {
    const char* what;
    const char* forced;  // SDL_RENDER_DRIVER
    int option;          // the options' graphics driver
    bool device;         // a DRM device node exists
    const char* gl;      // GL_RENDERER of the accelerated renderer ("" not known yet)
    int expected;
  };
  const Case cases[] = {
      {"a real chip", "", Direct3D7Renderer, true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)",
       RENDER_ACCELERATED},
      {"another vendor's chip", "", Direct3D7Renderer, true, "AMD Radeon RX 6600 (radeonsi)",
       RENDER_ACCELERATED},
      {"not probed yet", "", Direct3D7Renderer, true, "", RENDER_ACCELERATED},
      {"llvmpipe", "", Direct3D7Renderer, true, "llvmpipe (LLVM 15.0.6, 256 bits)",
       RENDER_SOFTWARE},
      {"softpipe", "", Direct3D7Renderer, true, "softpipe", RENDER_SOFTWARE},
      {"swrast", "", Direct3D7Renderer, true, "Mesa DRI swrast", RENDER_SOFTWARE},
      {"the old software rasterizer", "", Direct3D7Renderer, true, "Software Rasterizer",
       RENDER_SOFTWARE},
      {"letter case of the name", "", Direct3D7Renderer, true, "LLVMPIPE", RENDER_SOFTWARE},
      {"no graphics device", "", Direct3D7Renderer, false, "", RENDER_SOFTWARE},
      {"software in the options", "", SoftwareRenderer, true, "Mesa Intel(R) UHD Graphics 620",
       RENDER_SOFTWARE},
      {"forced software on a real chip", "software", Direct3D7Renderer, true,
       "Mesa Intel(R) UHD Graphics 620", RENDER_FORCED},
      {"forced opengl on llvmpipe", "opengl", Direct3D7Renderer, true, "llvmpipe", RENDER_FORCED},
      {"forced without a device", "opengles2", SoftwareRenderer, false, "", RENDER_FORCED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChooseRenderer(c.forced, c.option, c.device, c.gl), c.expected);
  }
}

}  // namespace
