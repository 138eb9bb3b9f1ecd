// The Town through the headless runner: the hero walks up to the mayor and
// presses use, and the mayor speaks his line (a talk particle more than the
// same walk without the press); away from him the press makes nobody speak.
// The line itself is the one the level's script names: see the demo script
// tests, which read the particle's text.
#include <gtest/gtest.h>

#include <string>

#include "frontend/runner_fixture.h"

namespace {

TEST(Town, TheHeroPressesUseBesideTheMayorAndHeSpeaks) {
  RunnerUser run(0);
  run.WriteProfile(
      {{.WORLD = "Meadow Isle", .LIFE = 3, .LEVEL = 4, .HEALTH = 70, .GET_BAGAGE = -1}});
  // The game starts by frame 90; 80 frames of walking right from the start
  // bring the hero to the mayor. The use key is the down arrow (40).
  const std::string walk = "100 key-down 39\n180 key-up 39\n";
  const std::string use = "200 key-tap 40\n";
  auto particles = [&](const std::string& input) {
    EXPECT_EQ(run.Run(input, "--seed 1 --start --frames 202"), 0);
    EXPECT_EQ(run.Dump("Level"), "4");
    EXPECT_EQ(run.Dump("ScreenMode"), "\"game\"");
    return std::stoi("0" + run.Dump("ParticleList"));
  };
  const int walked = particles(walk);
  EXPECT_NEAR(std::stod(run.Dump("HeroX")), 420, 20) << "beside the mayor";
  EXPECT_EQ(particles(walk + use), walked + 1) << "the mayor's talk line";
  EXPECT_EQ(run.Dump("HitUse"), "0");

  const int still = particles("");
  EXPECT_EQ(particles(use), still) << "nobody beside the start to talk to";
}

}  // namespace
