// The camera: eased toward the hero once per picture, held inside the area,
// shaken by an earthquake.
#include <cstdint>

#include "core/core_state.h"
#include "platform/platform.h"
#include "render/render.h"
#include "render/render_state.h"
#include "sim/sim_state.h"

namespace {

// Holds a view coordinate inside [low, high - size]; when the area is
// smaller than the display the far edge wins.
double ClampView(double view, int low, int high, int size) {
  if (view < low) view = low;
  if (view + size > high) view = static_cast<double>(high) - size;
  return view;
}

}  // namespace

void UpdateCamera() {
  CameraX = static_cast<float>(CameraX + (static_cast<double>(HeroX) - CameraX) * 0.15);
  CameraY = static_cast<float>(CameraY + (static_cast<double>(HeroY) - CameraY) * 0.15);
  const int w = DisplayWidth(), h = DisplayHeight();
  double vx = CameraX - w * 0.5;
  double vy = CameraY - h * 0.5;
  vy = ClampView(vy, LevelTop, LevelBottom, h);
  vx = ClampView(vx, LevelLeft, LevelRight, w);
  if (Quake > 0) {
    // The clock times the speed in 32-bit arithmetic, wrapping as it would.
    const auto phase =
        static_cast<int32_t>(static_cast<uint32_t>(TimeMs()) * static_cast<uint32_t>(QuakeSpeed));
    vy += SinDeg(phase * 0.1) * Quake * 0.05;
  }
  ViewX = static_cast<float>(vx);
  ViewY = static_cast<float>(vy);
}
