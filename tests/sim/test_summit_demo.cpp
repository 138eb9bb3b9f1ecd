// The Summit, the last level of the demo world, in real play on the built
// level: the ball match on the Pitch, the last cup and the end of the run on
// the Peak, and the cab stand that takes the hero to the world map.
#include <gtest/gtest.h>

#include <memory>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "script/script_state.h"
#include "sim/demo_level_fixture.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

namespace {

// Areas 2 and 3 lie 1124 and 2248 pixels left of their sources' x.
constexpr float kPitch = -1124, kPeak = -2248;

class SummitDemoTest : public DemoLevelTest {
 protected:
  int DemoLevel() const override { return 6; }
  static std::shared_ptr<PType> Ball() {
    for (const auto& p : ParticleList)
      if (p->tip == PARTICLE_MATCH_BALL) return p;
    return nullptr;
  }
  // Frames until the dispenser's next ball is in play (at most n).
  static std::shared_ptr<PType> AwaitBall(int n) {
    for (int i = 0; i < n && !Ball(); ++i) Frames(1);
    return Ball();
  }
};

// Through the gate onto the Pitch: a ball rolled into each goal counts for
// that side, the dispenser brings the next ball, and a won match ends with
// the rating screen and the hero back at the gate.
TEST_F(SummitDemoTest, TheMatchBallScoresInEachGoalAndAWonMatchIsRated) {
  PutHero(1000, 880);
  Tap(VK_DOWN);
  Frames(2);
  ASSERT_EQ(CurrentArea, 2) << "the gate leads onto the Pitch";
  ASSERT_EQ(GoalsFor, 0) << "a match is on";
  ASSERT_EQ(CountdownSeconds + 60 * CountdownMinutes, 60);

  struct Case {
    const char* goal;
    float x, speed;
    int goalsFor, goalsAgainst;
  } cases[] = {{"right", kPitch + 800, 6, 1, 0},
               {"left", kPitch + 250, -6, 1, 1},
               {"right again", kPitch + 800, 6, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goal);
    auto ball = AwaitBall(120);
    ASSERT_TRUE(ball) << "the dispenser drops a ball";
    ball->x = c.x;
    ball->y = 890;
    ball->xx = c.speed;
    ball->yy = 0;
    for (int i = 0; i < 200 && GoalsFor + GoalsAgainst < c.goalsFor + c.goalsAgainst; ++i)
      Frames(1);
    EXPECT_EQ(GoalsFor, c.goalsFor);
    EXPECT_EQ(GoalsAgainst, c.goalsAgainst);
    EXPECT_FALSE(Ball()) << "the ball went into the goal";
  }

  // The last second of the clock.
  const int rating = Rating;
  CountdownMinutes = 0;
  CountdownSeconds = 1;
  for (int i = 0; i < 200 && ScreenMode == "game"; ++i) Frames(1);
  EXPECT_EQ(ScreenMode, "rating");
  EXPECT_EQ(Rating, rating + 10) << "2:1 is a win";
  EXPECT_NEAR(HeroX, 1000, 30) << "back at the gate";
}

// The last cup on its plank, then the top of the Peak: the cutscene shows,
// and back in play the run ends with the game-over screen, which puts the
// score into the high-score table.
TEST_F(SummitDemoTest, TheLastCupThenTheCutsceneAndTheEndOfTheRun) {
  PutHero(kPeak + 600, 800);
  EXPECT_EQ(At(Cup, 25), 1) << "the last cup is won";
  EXPECT_EQ(ScreenMode, "wind");
  ScreenMode = "game";

  Score = 123456;
  InjectKey(VK_RIGHT, true);
  for (int i = 0; i < 200 && ScreenMode == "game"; ++i) Frames(1);
  InjectKey(VK_RIGHT, false);
  ASSERT_EQ(ScreenMode, "cutscene");
  EXPECT_EQ(At(Scene, 2), 1);
  EXPECT_NE(CutsceneImage, HeroBoxImage) << "the summit's own picture";

  ScreenMode = "game";  // what the page does on a confirming key
  Frames(2);
  EXPECT_EQ(Life, 0);
  EXPECT_EQ(ScreenMode, "gameover");
  bool listed = false;
  for (int row = 1; row <= 10; ++row) listed = listed || HighScoreValues[row] == 123456;
  EXPECT_TRUE(listed) << "the run's score is in the high-score table";
}

TEST_F(SummitDemoTest, TheCabStandTakesTheHeroToTheMap) {
  PutHero(420, 880);
  Tap(VK_DOWN);
  EXPECT_EQ(HeroHide, HERO_WAITING_CAB);
  for (int i = 0; i < 400 && Level == 6; ++i) Frames(1);
  EXPECT_EQ(Level, -1);
  EXPECT_EQ(WorldMapMode, 1);
}

}  // namespace
