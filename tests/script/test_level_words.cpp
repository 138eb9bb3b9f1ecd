// The level, screen, sound, text, vehicle and map words: what each leaves in
// the game state, and the pointer steerings exactly at their edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_state.h"
#include "core/kinds.h"
#include "core/records.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "script/script.h"
#include "script/script_fixture.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "support/gfx_fixtures.h"
#include "support/records.h"
#include "world/world_state.h"

namespace {

// Runs single script lines, or whole level blocks, against the game's global state and checks what
// each word leaves there. Set-up adds a view and hero position to the base fixture, so the pointer
// and hero-relative coordinates have known origins. Captions and bubbles take their text from sets
// added to the world's text sections before the line runs. Results are read back from globals,
// from the particle, wall and zone lists, and from the event log that records music, sound, print
// and area changes.
class LevelWords : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    ViewX = 1000;
    ViewY = 200;
    HeroX = 1300;
    HeroY = 500;
  }
  // The pointer at (dx, dy) from the hero, in level pixels.
  void PointerAt(int dx, int dy) {
    // The mouse is injected in view coordinates, so the view origin comes off first: the hero at
    // (1300, 500) is at (300, 300) in the view, and PointerAt(100, 0) puts the pointer at (400,
    // 300).
    InjectMouseMove(Int(HeroX - ViewX) + dx, Int(HeroY - ViewY) + dy);
  }
  void WorldSet(const std::string& name, const std::vector<std::string>& lines) {
    auto set = std::make_shared<PTType>();
    set->name = name;
    for (size_t i = 0; i < lines.size(); ++i) set->mass[i + 1] = lines[i];
    WorldTextSections.Append(set);
  }
};

// Headings run clockwise from 0 at the top: right is 90, below 180, left 270. The turn is cut to
// what remains, so 88 stops at 90 rather than 93. The result is not wrapped, so 358 ends at 360,
// not 0; a start of 725 is first reduced to 5 and then turned to 10.
TEST_F(LevelWords, MouseRotateTurnsTheShortWayByAtMostTheLargestTurn) {
  struct Case {
    const char* what;
    float heading;
    int dx, dy;
    float want;
  };
  const Case cases[] = {
      {"right, from 350 through 0", 350, 100, 0, 355},
      {"right, from 80", 80, 100, 0, 85},
      {"right, from 88 reaches 90", 88, 100, 0, 90},
      {"below, the half turn clockwise", 0, 0, 100, 5},
      {"above, from 358 on to 360", 358, 0, -100, 360},
      {"left, already there", 270, -100, 0, 270},
      {"a heading beyond a turn is taken round first", 725, 100, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VehicleAngle = c.heading;
    PointerAt(c.dx, c.dy);
    RunScriptLine("mouse-rotate 5 ");
    EXPECT_FLOAT_EQ(VehicleAngle, c.want);
  }
}

TEST_F(LevelWords, MouseWalkPushesTowardThePointerOutsideItsDeadZone) {
  struct Case {
    int dx, dy;
    float sx, sy;
  };
  // 15 pixels (x and y distances added) push nothing.
  const Case cases[] = {{10, 0, 0, 0}, {8, 7, 0, 0},    {20, 0, 2, 0},
                        {0, 20, 0, 2}, {-20, 0, -2, 0}, {0, -16, 0, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    // Cleared for each case so that a push left by the previous one cannot count toward this
    // result.
    HeroSx = HeroSy = 0;
    PointerAt(c.dx, c.dy);
    RunScriptLine("mouse-walk 2 ");
    EXPECT_NEAR(HeroSx, c.sx, 1e-5);
    EXPECT_NEAR(HeroSy, c.sy, 1e-5);
  }
}

TEST_F(LevelWords, CaptionsTakeWorldLinesAndLineZeroIsTheSetName) {
  WorldSet("quest", {"FIND THE KEY", "AND THE DOOR"});
  WorldSet("levels", {"THE MEADOW"});
  // One "q-name" line fills both captions from two line and set pairs; "q-name1" and "q-name2"
  // below set one each.
  RunScriptLine("q-name 1 quest 2 quest ");
  EXPECT_EQ(QName1, "FIND THE KEY");
  EXPECT_EQ(QName2, "AND THE DOOR");
  RunScriptLine("q-name2 0 quest ");
  EXPECT_EQ(QName2, "quest");
  RunScriptLine("q-name1 2 quest ");
  EXPECT_EQ(QName1, "AND THE DOOR");
  RunScriptLine("area-text 1 levels ");
  EXPECT_EQ(AreaText, "THE MEADOW");
  // An unknown set clears the caption; the text from the line before does not stay.
  RunScriptLine("area-text 9 nosuchset ");
  EXPECT_EQ(AreaText, "");
}

TEST_F(LevelWords, TalkAndTextSpawnTheirParticlesWithTheWorldLine) {
  WorldSet("board", {"ONE", "TWO", "THREE"});
  LocalVars[4] = 3;
  RunScriptLine("talk l-4 board 320 hy-80 ");
  RunScriptLine("text 1 board 10.9 20 ");
  ASSERT_EQ(ParticleList.Count(), 2);
  const PType& talk = *ParticleList.First();
  EXPECT_EQ(talk.tip, PARTICLE_TALK);
  EXPECT_EQ(talk.text, "THREE");
  EXPECT_EQ(Int(talk.x), 320);
  EXPECT_EQ(Int(talk.y), 420);
  const PType& text = *ParticleList.Last();
  EXPECT_EQ(text.tip, PARTICLE_FLOAT_TEXT);
  EXPECT_EQ(text.text, "ONE");
  // The fraction of 10.9 is dropped, not rounded up.
  EXPECT_EQ(Int(text.x), 10);
}

TEST_F(LevelWords, MusicPlaysTheSlotItNames) {
  LocalVars[1] = 9;  // a number, not a value: "l-1" names no slot
  for (const char* line : {"music 4 ", "music 12 ", "music l-1 "}) RunScriptLine(line);
  // "l-1" plays slot 0 although the variable holds 9, and that last line leaves 0 as the current
  // music.
  EXPECT_EQ(events.Of("music"), (std::vector<std::string>{"4", "12", "0"}));
  EXPECT_EQ(CurrentMusic, 0);
}

TEST_F(LevelWords, SoundNamesTakeBlanksAsUnderscoresAndReachNoFile) {
  RunScriptLine("sound 1_up ");
  RunScriptLine("sound coin ");
  RunScriptLine("sound ..\\..\\options.dat ");
  RunScriptLine("sound ../sound/coin ");
  // Only the two plain names reach the sound log; the names holding a path leave no entry at all.
  EXPECT_EQ(events.Sounds(), (std::vector<std::string>{"1 up", "coin"}));
}

TEST_F(LevelWords, AMissingLevelIsReportedAndPlayGoesOn) {
  Level = 3;
  Add(ScriptList, Block("main", {"load-lvl 77", "l-1 = 5"}));
  RunLevelScripts();
  EXPECT_EQ(Level, 3);
  // The line after the failed load still runs, so a missing level does not end the block.
  EXPECT_EQ(LocalVars[1], 5);
  ASSERT_EQ(events.Of("print").size(), 1u);
  EXPECT_NE(events.Of("print")[0].find("77"), std::string::npos);
  EXPECT_TRUE(events.Of("level").empty());
}

TEST_F(LevelWords, MapSignsOpenAndCloseByStage) {
  auto a = Add(IsleSigns, {.stage = 2});
  auto b = Add(IsleSigns, {.stage = 2});
  auto c = Add(IsleSigns, {.stage = 3, .open = 1});
  RunScriptLine("isle-open 2 ");
  // The third sign starts open, so a sum of 3 means that both signs of stage 2 have opened.
  EXPECT_EQ(a->open + b->open + c->open, 3);
  RunScriptLine("isle-close 4 ");  // no sign of that stage
  EXPECT_EQ(a->open + b->open + c->open, 3);
  RunScriptLine("isle-close 2 ");
  EXPECT_EQ(a->open + b->open, 0);
  EXPECT_EQ(c->open, 1);
}

// A group of three points 300 px apart: "move-on" starts it at its first
// segment wherever it was, and "speed-on" gives its segments the new travel
// time at once, so the group runs at the new speed.
TEST_F(LevelWords, MoveOnStartsTheFirstSegmentAndSpeedOnRetimesThePath) {
  SpeedOn.fill(60);
  auto first = Add(ZoneList, {.tip = ZONE_PATH, .x = 200, .y = 800, .id = 3});
  auto second = Add(ZoneList, {.tip = ZONE_PATH, .x = 200, .y = 500, .id = 3});
  auto third = Add(ZoneList, {.tip = ZONE_PATH, .x = 500, .y = 500, .id = 3});
  LinkMoverPaths();
  // The first segment is 300 px long and takes 60 frames, hence 5 px a frame. The links must be
  // made after all three points are in the list.
  ASSERT_FLOAT_EQ(first->dist, 5);
  // Sets the group going elsewhere on its path first, so that "move-on" has something to reset.
  StartMoverSegment(3, 1);
  LocalVars[1] = 3;
  RunScriptLine("move-on l-1 ");
  EXPECT_EQ(first->on, 60);
  EXPECT_EQ(second->on, 0);
  EXPECT_EQ(third->on, 0);

  RunScriptLine("speed-on 3 = 30 ");
  // 300 px in the new 30 frames is 10 px a frame, without linking the path again.
  EXPECT_FLOAT_EQ(first->dist, 10);
  EXPECT_FLOAT_EQ(second->dist, 10);
  EXPECT_EQ(second->ang, -90) << "the heading stays: right";
  auto plank = Add(WallList, {.tip = 1, .x = 200, .y = 800, .on_num = 3});
  RunScriptLine("move-on 3 ");
  EXPECT_EQ(first->on, 30);
  for (int f = 0; f < 30; ++f) UpdateMovers();
  EXPECT_NEAR(plank->y, 500, 0.01) << "the first segment in 30 frames";
  // The frame that finishes the first segment also takes one 10 px step along the second, so x is
  // 210 and not 200.
  EXPECT_NEAR(plank->x, 210, 0.01) << "and the hand-over's step of the second";
}

TEST_F(LevelWords, SpeedOnChangesOnlyGroupsZeroToTen) {
  SpeedOn.fill(60);
  RunScriptLine("speed-on 10 + 30 ");
  RunScriptLine("speed-on 0 = 20 ");
  RunScriptLine("speed-on 11 = 5 ");
  RunScriptLine("speed-on -1 = 5 ");
  // The operator works on the stored time: 60 + 30 = 90. The lines for groups 11 and -1 must leave
  // groups 1 to 9 at 60.
  EXPECT_EQ(SpeedOn[10], 90);
  EXPECT_EQ(SpeedOn[0], 20);
  for (int g = 1; g <= 9; ++g) EXPECT_EQ(SpeedOn[static_cast<size_t>(g)], 60) << g;
}

TEST_F(LevelWords, VehicleWordsSetTheRideAndTheHeroOnIt) {
  RunScriptLine("vehicle 4 ");
  LocalVars[2] = -6;
  RunScriptLine("v-drawhero 1 l-2 12.7 ");
  EXPECT_EQ(Vehicle, 4);
  EXPECT_EQ(VDrawHero, 1);
  EXPECT_EQ(VHeroX, -6);
  EXPECT_EQ(VHeroY, 12);

  SetAt(VehicleImages, 3, 2, BoxImage(60, 40));
  LocalVars[3] = 450;
  RunScriptLine("vehicle-on 1 3 300 l-3 ");
  EXPECT_EQ(HeroHide, HERO_IN_VEHICLE);
  EXPECT_EQ(Vehicle, 3);
  EXPECT_FLOAT_EQ(HeroX, 300);
  EXPECT_FLOAT_EQ(HeroY, 450);
  // Getting off ignores the zeros in the line: the parked vehicle keeps the number 3 and the place
  // (300, 450) of the ride.
  RunScriptLine("vehicle-on 0 0 0 0 ");
  EXPECT_EQ(HeroHide, HERO_NORMAL);
  ASSERT_EQ(ParticleList.Count(), 1);
  EXPECT_EQ(ParticleList.First()->tip, PARTICLE_PARKED_VEHICLE);
  EXPECT_EQ(ParticleList.First()->vid, 3);
  EXPECT_FLOAT_EQ(ParticleList.First()->x, 300);
  EXPECT_FLOAT_EQ(ParticleList.First()->y, 450);
}

TEST_F(LevelWords, EndShowReturnsTheHeroFromTheChallengeRoom) {
  SavedX = 640;
  SavedY = 700;
  // Both the current and the saved state start away from normal, so the checks below prove that
  // each one is reset.
  HeroHide = HeroHideSaved = HERO_SCRIPTED_WALK;
  // The room's rating zone is worth 10 points a won room.
  Add(ZoneList, {.tip = ZONE_RATING, .id = 10, .Area = CurrentArea});
  Rating = 50;
  RunScriptLine("end-show ");
  EXPECT_EQ(Rating, 60) << "the room is won";
  EXPECT_EQ(ProfileStats[2], 1);
  EXPECT_EQ(ProfileStats[3], 0);
  EXPECT_EQ(HeroX, 640);
  EXPECT_EQ(HeroY, 700);
  EXPECT_EQ(HeroHide, HERO_NORMAL);
  EXPECT_EQ(HeroHideSaved, HERO_NORMAL);
  EXPECT_EQ(HeroAct, ACT_DOOR_OUT);
  EXPECT_FALSE(events.Of("area").empty());
}

TEST_F(LevelWords, TalkPauseHoldsTheBlockUntilClosedWhateverItsBreaks) {
  WorldSet("board", {std::string(40, '/') + "END"});
  int frames = 0;
  // The bubble runs its own frames inside RunLevelScripts, so Enter has to come from this hook, on
  // the 40th frame.
  Hooks().onFrame = [&](int64_t) {
    if (++frames == 40) InjectKey(VK_RETURN, true);
  };
  Add(ScriptList, Block("main", {"talk-pause 1 board 100 100", "l-1 = 5"}));
  RunLevelScripts();
  // The hook refers to the local frame counter and must be removed before the test returns; the
  // key is released so that it does not stay held.
  Hooks().onFrame = nullptr;
  InjectKey(VK_RETURN, false);
  ClearKeys();
  EXPECT_EQ(frames, 40) << "closed by the Enter held after frame 40";
  EXPECT_EQ(LocalVars[1], 5) << "the block goes on after the bubble";
}

TEST_F(LevelWords, SceneAndHelpOpenTheirPages) {
  Add(ScriptList, Block("main", {"help page2", "l-1 = 5"}));
  RunLevelScripts();
  EXPECT_EQ(ScreenMode, "help");
  EXPECT_EQ(HelpText, "page2");
  // The line after "help" must not run, unlike the line after a closed "talk-pause" bubble.
  EXPECT_EQ(LocalVars[1], 0) << "the page ends the running block";
  ScreenMode = "game";
  RunScriptLine("scene 2 ");
  EXPECT_EQ(ScreenMode, "cutscene");
}

}  // namespace
