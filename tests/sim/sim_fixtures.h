// Shared set-up of the world-simulation tests: a fresh game state, the sound
// events of the test, a steerable random source and plain box pictures.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/platform.h"

// A picture of one w x h cell (an opaque PNG loaded from a scratch file);
// pictures are cached by size. The handle is centred when centred is true.
TImagePtr BoxImage(int w, int h, bool centred = true);

class SimTest : public ::testing::Test {
 protected:
  // Every global back to its start, sound on, events recorded, every random
  // draw gives u = 0.75 of its range (RandomReal(a, b) = lo + 0.75 (hi - lo)).
  void SetUp() override;
  void TearDown() override;
  // The fraction of its range every following random draw gives (0 <= u < 1).
  void SetRandomFraction(double u);
  // Names of the sound effects reported since the last call, in order.
  std::vector<std::string> TakeSounds();
  // Lets every sound cooldown run out.
  void PassCooldowns() { AdvanceVirtualClock(1000); }
  // A wall appended to WallList (its picture is ImageLib[1][tip]).
  std::shared_ptr<WType> AddWall(int tip, float x, float y, int pro = 0, int hide = 0);
  // An item template of an area, appended to ItemTemplates.
  static std::shared_ptr<RIType> AddTemplate(int kind, int x, int y, int id, int area = 1);
  // A template of area 1 and the live item an area entry builds from it.
  static std::shared_ptr<IType> AddItem(int kind, int x, int y, int id = 0);
  std::vector<std::string> events_;
};

// The particles of ParticleList, in order.
std::vector<std::shared_ptr<PType>> Particles();
// The kinds of ParticleList, in order.
std::vector<int> ParticleKinds();
