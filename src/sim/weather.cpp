// Rain and snow kept at the area's counts, and the bubbles, drops and flakes
// an area starts with.
#include "core/kinds.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

namespace {
constexpr int kStartBubbles = 36;
constexpr int kLowestBubbleY = 1000;
// A count from a level or a script can be anything: an area starts with at
// most this many drops and flakes (the top-up brings one a frame beyond it),
// so a wild count cannot make the entry build particles without end.
constexpr int kMostAtEntry = 2000;

// Somewhere in the sky above the area, at most 400 pixels over its top.
int SkyY(int minY) { return minY - RandomInt(1, 400); }

void SpawnAcrossArea(int tip, int count) {
  for (int i = 0; i < count && i < kMostAtEntry; ++i) {
    const int x = RandomInt(LevelLeft, LevelRight);
    const int top = SkyY(LevelTop);
    SpawnParticle(tip, x, RandomInt(top, WaterLevel), 0, "");
  }
}

// New drops and flakes start above the top so they fall into view.
void SpawnInSky(int tip) {
  const int x = RandomInt(LevelLeft, LevelRight);
  SpawnParticle(tip, x, SkyY(LevelTop - 25), 0, "");
}
}  // namespace

void TopUpWeather() {
  // The counts are those of this frame's particle walk.
  if (Rain != 0 && RainCount < Rain) SpawnInSky(PARTICLE_RAIN);
  if (Snow != 0 && SnowCount < Snow) SpawnInSky(PARTICLE_SNOW);
}

void SpawnAmbientParticles() {
  if (WaterLevel < kNoWaterLevel) {
    for (int i = 0; i < kStartBubbles; ++i) {
      const int x = RandomInt(LevelLeft, LevelRight);
      SpawnParticle(PARTICLE_BUBBLE, x, RandomInt(WaterLevel, kLowestBubbleY), 0, "");
    }
  }
  SpawnAcrossArea(PARTICLE_RAIN, Rain);
  SpawnAcrossArea(PARTICLE_SNOW, Snow);
}
