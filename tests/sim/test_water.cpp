// The water surface's wave and bubbles, and rain and snow kept at their
// counts from the first frame of an area on.
#include <algorithm>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_fixtures.h"
#include "sim/sim_state.h"

namespace {

class WaterTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    LevelLeft = 0;
    LevelRight = 1024;
    LevelTop = 232;
    WaterLevel = 1500;
    Water = 1500;
  }
  static int CountOf(int tip) {
    auto kinds = ParticleKinds();
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), tip));
  }
  // One game frame of what keeps the weather: the particle walk counts,
  // the water update tops up.
  static void Frame() {
    UpdateParticles();
    UpdateWater();
    AdvanceVirtualClock(17);
  }
};

TEST_F(WaterTest, TheSurfaceWavesAroundItsLevelOverAPeriod) {
  WaterLevel = 600;
  WavePower = 2.0f;
  std::vector<int> seen;
  for (int t = 0; t < 3600; ++t) {
    UpdateWater();
    seen.push_back(Water);
    AdvanceVirtualClock(1);
  }
  // Truncated toward zero: 598 over a third of the wave, 602 only at the very
  // crest (and 601 where rounding keeps the sine a hair below 1).
  EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 598);
  const int top = *std::max_element(seen.begin(), seen.end());
  EXPECT_GE(top, 601);
  EXPECT_LE(top, 602);
  EXPECT_GT(std::count(seen.begin(), seen.end(), 598), 1000);
  for (int w : {599, 600}) EXPECT_NE(std::find(seen.begin(), seen.end(), w), seen.end()) << w;
  // One period later the surface is where it was.
  UpdateWater();
  EXPECT_EQ(Water, seen[0]);
}

TEST_F(WaterTest, BubblesRiseOnlyWhereThereIsWater) {
  SetRandomFraction(0.99);  // RandomReal(-100, 100) gives 98: a bubble each frame
  for (int level : {1500, 1100}) {
    WaterLevel = level;
    UpdateWater();
    EXPECT_EQ(ParticleList.Count(), 0) << level;
    SpawnAmbientParticles();
    EXPECT_EQ(ParticleList.Count(), 0) << level;
  }
  WaterLevel = 1099;
  UpdateWater();
  ASSERT_EQ(CountOf(PARTICLE_BUBBLE), 1);
  EXPECT_FLOAT_EQ(ParticleList.First()->y, 1020);  // from the bottom
  SetRandomFraction(0.5);                          // 0, not above 95
  UpdateWater();
  EXPECT_EQ(CountOf(PARTICLE_BUBBLE), 1);

  ParticleList.Clear();
  WaterLevel = 600;
  SpawnAmbientParticles();
  EXPECT_EQ(CountOf(PARTICLE_BUBBLE), 36);
  for (const auto& p : ParticleList) {
    EXPECT_GE(p->y, 600);
    EXPECT_LE(p->y, 1000);
  }
}

TEST_F(WaterTest, RainAndSnowAreKeptAtTheirCounts) {
  SetRandomFraction(0.0);
  Rain = 30;
  Snow = 4;
  SpawnAmbientParticles();
  EXPECT_EQ(CountOf(PARTICLE_RAIN), 30);
  EXPECT_EQ(CountOf(PARTICLE_SNOW), 4);
  // The area starts full: nothing is added while all are alive.
  Frame();
  EXPECT_EQ(CountOf(PARTICLE_RAIN), 30);
  EXPECT_EQ(CountOf(PARTICLE_SNOW), 4);

  // Five drops gone: one more each frame until there are 30 again.
  for (int i = 0; i < 5; ++i) ParticleList.Remove(ParticleList.First());
  std::vector<int> counts;
  for (int i = 0; i < 7; ++i) {
    Frame();
    counts.push_back(CountOf(PARTICLE_RAIN));
  }
  EXPECT_EQ(counts, (std::vector<int>{26, 27, 28, 29, 30, 30, 30}));
  // New drops start above the area, out of sight.
  EXPECT_LT(ParticleList.Last()->y, LevelTop - 25);
}

// An area starts its drops and flakes anywhere across it, from up to 400
// pixels above its top (a depth drawn for each) down to the water level
// (1500 without water): x = RandomInt(left, right), y = RandomInt(top -
// RandomInt(1, 400), water level).
TEST_F(WaterTest, RainAndSnowStartFromTheSkyDownToTheWaterLevel) {
  struct Case {
    double u;  // every draw's fraction of its range
    int waterLevel;
    float x, y;
  };
  const Case cases[] = {
      {0.0, 1500, 0, 231},        // top - 1
      {0.75, 600, 768, 433},      // top - 301 = -69, then 502 of the 670 down to 600
      {0.999, 600, 1023, 600},    // down to the water itself
      {0.999, 1500, 1023, 1499},  // no water: 1667 of the 1669 from -168 to 1500
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.u) + " " + std::to_string(c.waterLevel));
    ParticleList.Clear();
    SetRandomFraction(c.u);
    WaterLevel = c.waterLevel;
    Rain = 3;
    Snow = 2;
    SpawnAmbientParticles();
    ASSERT_EQ(CountOf(PARTICLE_RAIN) + CountOf(PARTICLE_SNOW), 5);
    for (const auto& p : ParticleList) {
      if (p->tip != PARTICLE_RAIN && p->tip != PARTICLE_SNOW) continue;
      EXPECT_FLOAT_EQ(p->x, c.x) << p->tip;
      EXPECT_FLOAT_EQ(p->y, c.y) << p->tip;
    }
  }
}

TEST_F(WaterTest, NoWeatherWithoutItsCountAndAWildCountStartsBounded) {
  for (int n : {0, -30}) {
    Rain = Snow = n;
    SpawnAmbientParticles();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(ParticleList.Count(), 0) << n;
  }
  // A count no area could hold: the entry stops at 2000 of each, the top-up
  // goes on one a frame.
  Rain = 2000000000;
  Snow = 2000000000;
  SpawnAmbientParticles();
  EXPECT_EQ(CountOf(PARTICLE_RAIN), 2000);
  EXPECT_EQ(CountOf(PARTICLE_SNOW), 2000);
  UpdateWater();
  EXPECT_EQ(ParticleList.Count(), 4002);
}

}  // namespace
