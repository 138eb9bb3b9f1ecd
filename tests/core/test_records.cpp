// The record types: defaults, the fixed arrays and the map-sign operations.
#include <gtest/gtest.h>

#include "core/records.h"
#include "core/resets.h"
#include "world/world_state.h"

namespace {

class Records : public ::testing::Test {
 protected:
  void SetUp() override { ResetStartupState(); }
  void TearDown() override { ResetStartupState(); }
};

TEST_F(Records, FixedArraysAreCreatedEmpty) {
  // Default-initialised, as a record made with `new T` is.
  SCType sc;
  ASSERT_EQ(sc.name.size(), 25u);
  for (const auto& s : sc.name) EXPECT_EQ(s, "");

  TXType tx;
  PTType pt;
  ASSERT_EQ(tx.mass.size(), 31u);
  ASSERT_EQ(pt.mass.size(), 31u);
  EXPECT_EQ(tx.name, "");
  for (int i = 0; i <= 30; i++) {
    EXPECT_EQ(tx.mass[i], "");
    EXPECT_EQ(pt.mass[i], "");
  }

  WSType ws;
  EXPECT_EQ(ws.world, "");
  for (const auto* arr : {&ws.secret, &ws.isle, &ws.GLOB}) {
    ASSERT_EQ(arr->size(), 101u);
    for (int v : *arr) EXPECT_EQ(v, 0);
  }
}

TEST_F(Records, SignCreateAfterDestroyOnAnEmptyList) {
  Sign::ALLDestroy();
  EXPECT_EQ(IsleSigns.Count(), 0);

  SignTip = 2;
  EXPECT_EQ(Sign::Create(100, 200, 7), 0);
  ASSERT_EQ(IsleSigns.Count(), 1);
  auto s = IsleSigns.First();
  EXPECT_EQ(s->x, 100);
  EXPECT_EQ(s->y, 200);
  EXPECT_EQ(s->stage, 7);
  EXPECT_EQ(s->tip, 2);
  EXPECT_EQ(s->open, 0);
  s->Draw(0);  // the overlay calls it; it draws nothing
}

TEST_F(Records, SignsKeepTheirOrderAndTheTipInForceAtCreation) {
  const struct { int tip, x, y, stage; } made[] = {{1, 10, 20, 1}, {3, 30, 40, -1}, {0, -5, 0, 12}};
  for (const auto& m : made) {
    SignTip = m.tip;
    Sign::Create(m.x, m.y, m.stage);
  }
  SignTip = 99;  // later changes do not reach signs already made
  size_t i = 0;
  for (const auto& s : IsleSigns) {
    ASSERT_LT(i, std::size(made));
    EXPECT_EQ(s->tip, made[i].tip);
    EXPECT_EQ(s->x, made[i].x);
    EXPECT_EQ(s->y, made[i].y);
    EXPECT_EQ(s->stage, made[i].stage);
    i++;
  }
  EXPECT_EQ(i, std::size(made));

  auto held = IsleSigns.First();
  Sign::ALLDestroy();
  EXPECT_EQ(IsleSigns.Count(), 0);
  EXPECT_EQ(held->stage, 1);  // a sign still referenced stays valid
  Sign::Create(1, 2, 3);
  EXPECT_EQ(IsleSigns.Count(), 1);
  EXPECT_EQ(IsleSigns.First()->tip, 99);
}

}  // namespace
