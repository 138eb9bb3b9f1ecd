// Map signs and the per-world state: visited stages, taken great treasures.
#include <gtest/gtest.h>

#include <climits>

#include "world/world.h"
#include "world/world_fixture.h"
#include "world/world_state.h"

class WorldState : public WorldFixture {
 protected:
  struct SignSpec {
    int x, y, stage, kind;
  };
  static std::vector<uint8_t> MapFile(const std::vector<SignSpec>& signs, int count = INT_MIN) {
    std::vector<uint8_t> b;
    WriteInt(b, count != INT_MIN ? count : static_cast<int>(signs.size()));
    for (const SignSpec& s : signs) {
      WriteInt(b, s.x);
      WriteInt(b, s.y);
      WriteInt(b, s.stage);
      WriteInt(b, s.kind);
    }
    return b;
  }
  void LoadMap(const std::vector<SignSpec>& signs) {
    WriteBytes("map.dat", MapFile(signs));
    LoadMapSigns(dir / "map.dat");
  }
  std::vector<int> OpenStages() const {
    std::vector<int> out;
    for (const auto& s : IsleSigns)
      if (s->open) out.push_back(s->stage);
    return out;
  }
};

TEST_F(WorldState, MapSignsAreReadWithTheirFields) {
  LoadMap({{10, -20, 5, 3}, {-30, 40, 7, 0}});
  ASSERT_EQ(IsleSigns.Count(), 2);
  auto first = IsleSigns.First();
  EXPECT_EQ(first->x, 10);
  EXPECT_EQ(first->y, -20);
  EXPECT_EQ(first->stage, 5);
  EXPECT_EQ(first->tip, 3);
  EXPECT_EQ(first->open, 0);
  EXPECT_EQ(IsleSigns.Last()->stage, 7);

  // A second load replaces the signs; a missing file leaves none.
  LoadMap({{1, 2, 3, 4}});
  EXPECT_EQ(IsleSigns.Count(), 1);
  LoadMapSigns(dir / "nothing.dat");
  EXPECT_EQ(IsleSigns.Count(), 0);
}

TEST_F(WorldState, DamagedMapFilesKeepTheWholeSigns) {
  std::vector<uint8_t> two = MapFile({{1, 1, 1, 0}, {2, 2, 2, 0}, {3, 3, 3, 0}});
  two.resize(4 + 16 * 2 + 7);  // the third sign is cut short
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int signs;
  } cases[] = {
      {"cut inside a sign", two, 2},
      {"count beyond the data", MapFile({{1, 1, 1, 0}}, 1 << 30), 1},
      {"negative count", MapFile({{1, 1, 1, 0}}, -4), 0},
      {"count below the data", MapFile({{1, 1, 1, 0}, {2, 2, 2, 0}}, 1), 1},
      {"shorter than a count", {1, 0}, 0},
  };
  for (const Case& c : cases) {
    WriteBytes("map.dat", c.bytes);
    LoadMapSigns(dir / "map.dat");
    EXPECT_EQ(IsleSigns.Count(), c.signs) << c.what;
  }
}

TEST_F(WorldState, RecordsAreKeyedByTheWorldTitle) {
  EXPECT_EQ(CurrentWorldState(), nullptr);
  EnsureWorldState();
  EnsureWorldState();
  ASSERT_EQ(WorldStateList.Count(), 1);
  EXPECT_EQ(WorldStateList.First()->world, "Demo World");

  Worlds[1][1] = "Other";
  CurrentWorld = 1;
  EXPECT_EQ(CurrentWorldState(), nullptr);
  EnsureWorldState();
  EXPECT_EQ(WorldStateList.Count(), 2);
  EXPECT_EQ(CurrentWorldState(), WorldStateList.Last());
}

TEST_F(WorldState, InsertionFillsFromTheTopAndReplacesEntryZeroWhenFull) {
  EnsureWorldState();
  auto ws = CurrentWorldState();
  AddSecret(7);
  AddSecret(9);
  AddSecret(7);  // already there
  EXPECT_EQ(ws->secret[100], 7);
  EXPECT_EQ(ws->secret[99], 9);
  EXPECT_EQ(ws->secret[98], 0);
  EXPECT_EQ(IsSecretTaken(9), 1);
  EXPECT_EQ(IsSecretTaken(8), 0);

  // A gap left lower in the list is not used while a higher one is empty:
  // the highest empty entry is taken.
  ws->secret.fill(0);
  ws->secret[50] = 1;
  ws->secret[100] = 2;
  AddSecret(3);
  EXPECT_EQ(ws->secret[99], 3);

  // Full: each new value replaces entry 0; a present one changes nothing.
  for (int i = 0; i <= 100; ++i) ws->secret[i] = 1000 + i;
  AddSecret(5);
  EXPECT_EQ(ws->secret[0], 5);
  EXPECT_EQ(ws->secret[1], 1001);
  AddSecret(6);
  EXPECT_EQ(ws->secret[0], 6);
  AddSecret(1050);
  EXPECT_EQ(ws->secret[0], 6);
  EXPECT_EQ(IsSecretTaken(5), 0);

  // The visited stages follow the same rule once a sign names the stage.
  LoadMap({{0, 0, 4, 0}, {0, 0, 8, 0}});
  for (int i = 0; i <= 100; ++i) ws->isle[i] = 2000 + i;
  AddVisitedStage(4);
  EXPECT_EQ(ws->isle[0], 4);
  AddVisitedStage(8);
  EXPECT_EQ(ws->isle[0], 8);
  EXPECT_EQ(IsStageVisited(4), 0);
  EXPECT_EQ(IsStageVisited(8), 1);
}

TEST_F(WorldState, OnlyStagesThatASignNamesAreVisited) {
  LoadMap({{0, 0, 5, 0}, {0, 0, 5, 1}, {0, 0, 6, 0}});
  EnsureWorldState();
  AddVisitedStage(5);
  AddVisitedStage(5);
  AddVisitedStage(3);  // no sign of stage 3
  auto ws = CurrentWorldState();
  EXPECT_EQ(ws->isle[100], 5);
  EXPECT_EQ(ws->isle[99], 0);
  EXPECT_EQ(IsStageVisited(5), 1);
  EXPECT_EQ(IsStageVisited(3), 0);

  OpenSignsOfStage(5);
  EXPECT_EQ(OpenStages(), (std::vector<int>{5, 5}));

  // Without map.dat the world has no signs and records nothing.
  LoadMapSigns(dir / "missing.dat");
  AddVisitedStage(6);
  EXPECT_EQ(ws->isle[99], 0);
}

TEST_F(WorldState, VisitedSignsOpenAtLoadAndStageZeroCountsAsPresent) {
  EnsureWorldState();
  auto ws = CurrentWorldState();
  ws->isle[100] = 2;
  LoadMap({{0, 0, 1, 0}, {0, 0, 2, 0}, {0, 0, 0, 0}});
  // Stage 2 is recorded; 0 matches every empty entry.
  EXPECT_EQ(OpenStages(), (std::vector<int>{2, 0}));
  EXPECT_EQ(IsStageVisited(0), 1);

  // Without a record of the current world nothing opens.
  CurrentWorld = 1;
  Worlds[1][1] = "Fresh";
  LoadMap({{0, 0, 2, 0}, {0, 0, 0, 0}});
  EXPECT_TRUE(OpenStages().empty());
  EXPECT_EQ(IsStageVisited(0), 0);
  AddSecret(3);  // no record: nothing to write into
  EXPECT_EQ(IsSecretTaken(3), 0);
}

TEST_F(WorldState, ClearWorldStatesEmptiesRecordsAndSigns) {
  LoadMap({{0, 0, 1, 0}});
  EnsureWorldState();
  auto held = CurrentWorldState();
  held->GLOB[3] = 9;
  held->isle[100] = 1;
  ClearWorldStates();
  EXPECT_EQ(WorldStateList.Count(), 0);
  EXPECT_EQ(IsleSigns.Count(), 0);
  EXPECT_EQ(held->GLOB[3], 0);  // a holder of the old record sees it cleared
  EXPECT_EQ(held->isle[100], 0);
}
