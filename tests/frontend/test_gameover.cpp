// Game over: no input is taken until the two words have met; then a held
// confirming input continues at the level to resume with three lives.
#include <gtest/gtest.h>

#include "core/core_state.h"
#include "core/frameloop.h"
#include "frontend/frontend_fixture.h"
#include "platform/platform.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

using GameOverTest = FrontendTest;

TEST_F(GameOverTest, InputIsIgnoredUntilTheFadeEndsThenTheLevelReloads) {
  for (int held :
       {static_cast<int>(VK_SPACE), static_cast<int>(VK_RETURN), static_cast<int>(VK_ESCAPE), -1}) {
    SCOPED_TRACE(held);
    Life = 0;
    Score = 4200;
    ResumeLevel = 3;
    SetScreenMode("gameover");
    EXPECT_EQ(ScreenFade, 255);
    if (held > 0)
      InjectKey(held, true);
    else
      InjectMouseButton(1, true);
    // 255, 249, ..., 3, then -3 and held at 0: the 44th pass is the first
    // with the fade over, and it continues at once.
    int pass = 0;
    while (ScreenMode == "gameover" && pass < 100) {
      RunFramePass();
      ++pass;
      if (ScreenMode == "gameover") {
        EXPECT_NE(ScreenFade, 0) << pass;
      }
    }
    EXPECT_EQ(pass, 44);
    EXPECT_EQ(ScreenMode, "game");
    if (held > 0)
      InjectKey(held, false);
    else
      InjectMouseButton(1, false);
  }
}

TEST_F(GameOverTest, ContinuingRestoresThreeLivesAndANewScore) {
  LoadLevel(7);
  ASSERT_EQ(Level, 7);
  Life = 0;
  Score = 4200;
  Treasure = 12;
  ResumeLevel = 7;
  SetScreenMode("gameover");
  InjectKey(VK_SPACE, true);
  for (int pass = 0; pass < 100 && ScreenMode == "gameover"; ++pass) RunFramePass();
  InjectKey(VK_SPACE, false);
  EXPECT_EQ(ScreenMode, "game");
  EXPECT_EQ(Life, 3);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(Treasure, 0);
  EXPECT_EQ(Level, 7);
}

}  // namespace
