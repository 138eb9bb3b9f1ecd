// Shared set-up of the world-simulation tests: a fresh game state, the sound
// events of the test, a steerable random source and plain box pictures.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "support/event_log.h"
#include "support/gfx_fixtures.h"

class SimTest : public ::testing::Test {
 protected:
  // Every global back to its start, sound on, events recorded, every random
  // draw gives u = 0.75 of its range (RandomReal(a, b) = lo + 0.75 (hi - lo)).
  void SetUp() override;
  void TearDown() override;
  // The fraction of its range every following random draw gives (0 <= u < 1).
  void SetRandomFraction(double u);
  // The touch pictures as plain boxes of their catalogue sizes: HeroBoxImage
  // 26 x 56, RectImage 40 x 40, BigBoxImage 100 x 100, JumpBoxImage 40 x 18,
  // SensorImage 2 x 2.
  static void UseTouchPictures();
  // Lets every sound cooldown run out.
  void PassCooldowns() { AdvanceVirtualClock(1000); }
  EventLog events_;
};

// The particles of ParticleList, in order.
std::vector<std::shared_ptr<PType>> Particles();
// The kinds of ParticleList, in order.
std::vector<int> ParticleKinds();

// One enemy walk in which a class-9 leader of type 1 at (x, y) steps 3 px to
// the right; the leader is then removed, so only the step it left carries on.
void LeaveALeaderStep(int x, int y);
// A class-10 follower of type 2 at (x, y) with a picture, alone in the list.
std::shared_ptr<EType> LoneFollower(int x, int y);
