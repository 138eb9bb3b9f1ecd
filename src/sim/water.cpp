// The water surface of an area: its wave and the bubbles rising under it.
#include "core/kinds.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

namespace {
constexpr int kBubbleFromY = 1020;  // the bottom, below the lowest floor
}  // namespace

void UpdateWater() {
  // A full wave takes 3600 ms.
  Water = Int(WaterLevel + SinDeg(TimeMs() * 0.1) * WavePower);
  if (WaterLevel < kNoWaterLevel && RandomReal(-100, 100) > 95)
    SpawnParticle(PARTICLE_BUBBLE, RandomInt(LevelLeft, LevelRight), kBubbleFromY, 0, "");
  TopUpWeather();
}
