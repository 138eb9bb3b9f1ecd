// Prints the update time of the enemies in a synthetic area: enemies of
// mixed movement classes among a floor, ledges and blocks, with 200 enemy
// shots alive (measured, never asserted). The enemy update alone, and with
// the particle update that moves the shots.
// Run: zalvora_tests --gtest_filter='EnemyBenchmark*'
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "sim/sim_fixtures.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kShots = 200;
constexpr int kFrames = 2000;

// The class mix: walkers and flyers most of all, then the rest.
constexpr int kMix[] = {
    ENEMY_CLASS_WALKER,        ENEMY_CLASS_WALKER,   ENEMY_CLASS_CAREFUL_WALKER,
    ENEMY_CLASS_FLYER,         ENEMY_CLASS_HOPPER,   ENEMY_CLASS_WILD_FLYER,
    ENEMY_CLASS_CLIMBER,       ENEMY_CLASS_WATCHER,  ENEMY_CLASS_HUNTER,
    ENEMY_CLASS_HEAVY_BOUNCER, ENEMY_CLASS_DRIFTER,  ENEMY_CLASS_TURRET,
    ENEMY_CLASS_LEADER,        ENEMY_CLASS_FOLLOWER, ENEMY_CLASS_RAM,
    ENEMY_CLASS_STILL,
};
constexpr int kMixSize = static_cast<int>(sizeof kMix / sizeof kMix[0]);

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

class EnemyBenchmark : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    SetRandomSourceForTest(nullptr);
    SeedRandom(7);
    SoundOption = 0;
    HeroBoxImage = BoxImage(26, 56);
    RectImage = BoxImage(40, 40);
    SensorImage = BoxImage(2, 2);
    BigBoxImage = BoxImage(100, 100);
    SetAt(ImageLib, 1, 1, BoxImage(256, 64));
    SetAt(ImageLib, 1, 2, BoxImage(128, 24));
    SetAt(ImageLib, 1, 3, BoxImage(64, 64));
    LevelLeft = 0;
    LevelRight = 2048;
    LevelTop = 232;
    LevelBottom = 1000;
    for (int i = 0; i < 8; ++i) AddWall(1, 128 + 256 * i, 968);  // the floor
    for (int i = 0; i < 8; ++i) AddWall(2, 200 + 240 * i, 700);  // ledges
    for (int i = 0; i < 6; ++i) AddWall(3, 300 + 320 * i, 904);  // blocks
    for (int t = 1; t <= 5; ++t) SetAt(EnemyImages, t, BoxImage(40, 40));
    for (int t = 1; t <= 5; ++t) SetAt(EnemColl, t, t % 3 == 0 ? TOUCH_STOMP : TOUCH_PUSH);
  }
  // Keeps n enemies of the mix and the shots alive (not timed).
  void TopUp(int n, int& next) {
    while (EnemyList.Count() < n) {
      const int cls = kMix[next % kMixSize];
      const int tip = 1 + next % 5;
      SetAt(EnemAi, tip, cls);  // the type takes the class of its last spawn
      SpawnEnemy(50 + (next * 97) % 1950, 300 + (next * 53) % 600, tip, 3, 0);
      auto e = EnemyList.Last();
      e->tip = tip;
      ++next;
    }
    while (ParticleList.Count() < kShots)
      SpawnParticle(PARTICLE_BOMB_SHOT, Int(RandomReal(0, 2048)), Int(RandomReal(300, 900)),
                    RandomInt(0, 1) ? 1 : -1, "");
    HeroHp = 70;
    HeroX = 1024;
    HeroY = 900;
  }
  struct Figures {
    double median, p99;
  };
  Figures Measure(int n, bool withParticles) {
    EnemyList.Clear();
    ParticleList.Clear();
    int next = 0;
    std::vector<double> us;
    for (int f = 0; f < kFrames; ++f) {
      TopUp(n, next);
      const auto t0 = Clock::now();
      UpdateEnemies();
      if (withParticles) UpdateParticles();
      us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    return {Percentile(us, 0.5), Percentile(us, 0.99)};
  }
};

TEST_F(EnemyBenchmark, PrintsTheUpdateTimeOfAnAreaFullOfEnemies) {
  for (int n : {25, 100, 400}) {
    const Figures alone = Measure(n, false);
    const Figures both = Measure(n, true);
    std::printf(
        "enemies %3d + %d shots: enemy update median %.1f us, p99 %.1f us; with the particle "
        "update median %.1f us, p99 %.1f us\n",
        n, kShots, alone.median, alone.p99, both.median, both.p99);
  }
}

}  // namespace
