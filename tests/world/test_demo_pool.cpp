// The Clover Garden's pool in play: whatever way the hero comes to a ledge
// in or beside it, hanging from that ledge keeps his head above the water,
// so nobody drowns waiting there.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "sim/demo_level_fixture.h"
#include "sim/sim_state.h"

namespace {

using GardenPoolTest = DemoLevelTest;

constexpr float kGarden = -1124;  // the left edge of the garden, area 2

TEST_F(GardenPoolTest, NoOneHangsFromALedgeUnderWater) {
  struct Case {
    const char* what;
    float x, y;         // where he is put, in the garden
    int frames;         // the key held for so long, then nothing
    int vk = VK_RIGHT;  // 0: none
    int dir = 1;        // the way he faces when put there
  };
  // Off a plank at a walk (17 frames from x 140) he drops past the plank's
  // end and catches the ground's edge; holding on he strides over the gap.
  const Case cases[] = {
      {"walked off the lowest plank", 140, 792, 17},
      {"walked off the second plank", 140, 736, 17},
      {"walked on along the lowest plank", 120, 792, 300},
      {"swum to the edge", 150, 950, 300},
      {"sunk by the pool's left corner, facing it", 70, 905, 0, 0, -1},
      {"sunk by the ground's edge, facing it", 176, 905, 0, 0, 1},
  };
  for (const Case& c : cases) {
    HeroDir = c.dir;
    PutHero(kGarden + c.x, c.y);
    const int lives = Life;
    if (c.vk != 0) InjectKey(c.vk, true);
    Frames(c.frames);
    if (c.vk != 0) InjectKey(c.vk, false);
    // Then he is left alone for 40 seconds: hanging, never under water (a
    // swimmer left at the pool's bottom drowns, as anywhere).
    int wetFrames = 0, hung = 0;
    float wetY = 0, wetWater = 0;
    for (int i = 0; i < 2400; ++i) {
      Frames(1);
      if (HeroZahvat != 0) ++hung;
      if (HeroZahvat != 0 && HeroInWater != 0 && wetFrames++ == 0) {
        wetY = HeroY;
        wetWater = Water;
      }
    }
    if (c.frames == 17) {
      EXPECT_GT(hung, 0) << c.what << ": the walk off the plank no longer hangs";
    }
    if (c.y < 900) {
      EXPECT_EQ(Life, lives) << c.what << ": out of the water, he drowned waiting";
    }
    EXPECT_EQ(wetFrames, 0) << c.what << ": he hung from a ledge under the water line at y " << wetY
                            << " (water at " << wetWater << ")";
  }
}

}  // namespace
