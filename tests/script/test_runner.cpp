// The line runner: cutting a line into words, the skipping of failed "if"
// tests, the level blocks, the script files and their runners, the cup
// scripts, the cutscene and help pages.
#include <gtest/gtest.h>

#include "core/core_state.h"
#include "platform/platform.h"
#include "script/script.h"
#include "script/script_fixture.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "support/records.h"
#include "support/state_helpers.h"
#include "world/world_state.h"

namespace {

// No condition name is known by this one: the test fails in every build.
const char* const kFailingIf = "if no-such-variable = 0";

TEST(ScriptLineCut, WordsAtEveryBlank) {
  struct Case {
    const char* line;
    ScriptWords words;
  };
  const Case cases[] = {
      {"hero-x = 5 ", {"hero-x", "=", "5", "", ""}},
      {"score  + 2 ", {"score", "", "+", "2", ""}},  // two blanks: an empty word 2
      {" score + 1 ", {"", "score", "+", "1", ""}},  // a leading blank: an empty word 1
      {"l-1 =   3 ", {"l-1", "=", "", "", "3"}},
      {"a b c d e f g ", {"a", "b", "c", "d", "e"}},  // words after the fifth are dropped
      {"a b c d e", {"a", "b", "c", "d", "e"}},
      {"life 7", {"life", "7", "", "", ""}},  // the end of the line ends the last word
      {"!", {"!", "", "", "", ""}},
      {" ", {"", "", "", "", ""}},
      {"", {"", "", "", "", ""}},
      {"     ", {"", "", "", "", ""}},
      {"end if ", {"end", "if", "", "", ""}},
      {"talk 3\tboard 10 ", {"talk", "3\tboard", "10", "", ""}},  // only the blank cuts
  };
  for (const Case& c : cases) {
    ScriptWords w{"x", "x", "x", "x", "x"};  // every word is rewritten
    CutScriptLine(c.line, &w);
    EXPECT_EQ(w, c.words) << '"' << c.line << '"';
  }
}

class ScriptRunner : public ScriptFixture {};

TEST_F(ScriptRunner, CutWordsReachTheInterpreter) {
  // Two blanks hand an empty operator on: the joined operator "+" is then
  // word 3 and its value word 4 ("2"), which reads as no operator at all.
  Score = 10;
  RunScriptLine("score  + 2 ");
  EXPECT_EQ(Score, 0);
  // The sixth and seventh words are never seen.
  RunScriptLine("l-1 = 2 * 3 + 100 ");
  EXPECT_EQ(LocalVars[1], 6);
  // A line without its trailing blank loses nothing.
  RunScriptLine("life 7");
  EXPECT_EQ(Life, 7);
}

TEST_F(ScriptRunner, FailedIfSkipsToItsOwnEndIf) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int score;
  };
  const Case cases[] = {
      {"a nested if and its end if are only counted",
       {kFailingIf, "if score = 0", "end if", "score + 1", "end if", "score + 10"},
       10},
      {"the end if that closes the skip does not run", {kFailingIf, "end if", "score + 10"}, 10},
      {"an end if while nothing is skipped does nothing", {"end if", "score + 1", "end if"}, 1},
      {"any line starting with if opens a level",
       {kFailingIf, "iffy", "end if", "score + 1", "end if", "score + 10"},
       10},
      {"any line starting with end if closes one", {kFailingIf, "end iffy", "score + 10"}, 10},
      {"a skip without end if ends the block", {kFailingIf, "score + 1", "score + 2"}, 0},
  };
  for (const Case& c : cases) {
    ScriptList.Clear();
    Score = 0;
    Add(ScriptList, Block("b", c.lines));
    RunLevelScripts();
    EXPECT_EQ(Score, c.score) << c.what;
  }
}

TEST_F(ScriptRunner, EveryBlockStartsWithNothingSkipped) {
  Add(ScriptList, Block("open", {kFailingIf, "score + 1"}));  // never closed
  Add(ScriptList, Block("next", {"score + 10"}));
  SkipDepth = 7;
  RunLevelScripts();
  EXPECT_EQ(Score, 10);
  EXPECT_EQ(SkipDepth, 0);  // "next" left it as its own lines did

  // A named block and a file start from 0 too.
  Add(ScriptList, Block("named", {"/ line 1 is not run by name", "score + 100"}));
  SkipDepth = 3;
  RunNamedScript("named");
  EXPECT_EQ(Score, 110);
  WorldFile("bin/know.sss", "score + 1000\n");
  SkipDepth = 3;
  RunBinScript("know");
  EXPECT_EQ(Score, 1110);
}

// Full blocks of 24 lines, many of them, each run whole on every frame (the
// busy level of the script benchmark, checked here).
TEST_F(ScriptRunner, EveryLineOfEveryFullBlockRunsEachFrame) {
  const std::vector<std::string> lines = {
      "if l-1 < 1000000",  "l-2 + 1",       "end if",           "l-3 = l-2 * 2",
      "score + 0",         "hero-sx * 1",   "/ a comment line", "if area = 1",
      "l-4 = 10 + 5",      "gold + 0",      "end if",           "l-5 - 1",
      "if l-5 > -1000000", "l-6 = l-5 / 2", "end if",           "hero-x + 0",
      "rain = 0",          "l-7 + 1",       "jump-form + 0",    "l-8 = l-7 - l-6",
      "if l-8 <> 3",       "l-9 = 1",       "end if",           "l-10 + 1",
  };
  ASSERT_EQ(lines.size(), 24u);
  for (int b = 0; b < 20; ++b) AddBlock("busy" + std::to_string(b), lines);
  for (int frame = 0; frame < 3; ++frame) RunLevelScripts();
  EXPECT_EQ(LocalVars[2], 60);
  EXPECT_EQ(LocalVars[3], 120);
  EXPECT_EQ(LocalVars[5], -60);
  EXPECT_EQ(LocalVars[6], -30);
  EXPECT_EQ(LocalVars[7], 60);
  EXPECT_EQ(LocalVars[8], 90);
  EXPECT_EQ(LocalVars[9], 1);
  EXPECT_EQ(LocalVars[10], 60);  // the 24th line
}

TEST_F(ScriptRunner, LevelBlocksDeleteStopAndDataBlocks) {
  auto deleted =
      Add(ScriptList, Block("once", {"score + 1", "score + 2", "delete", "score + 1000"}));
  Add(ScriptList, Block("stops", {"l-1 + 1", "l-2 + 1", "!", "l-3 + 1"}));
  Add(ScriptList, Block("init", {"score + 100000"}));
  Add(ScriptList, Block("art", {"score + 100000"}));
  Add(ScriptList, Block("art2", {"l-4 + 1"}));  // read as data by the level, and also run
  for (int frame = 0; frame < 3; ++frame) RunLevelScripts();
  EXPECT_EQ(Score, 3);
  EXPECT_FALSE(ScriptList.Contains(deleted.get()));
  for (const std::string& s : deleted->name) EXPECT_EQ(s, "");
  EXPECT_EQ(LocalVars[1], 3);
  EXPECT_EQ(LocalVars[2], 3);
  EXPECT_EQ(LocalVars[3], 0);
  EXPECT_EQ(LocalVars[4], 3);
  EXPECT_EQ(ScriptList.Count(), 4);

  // Outside "game" no block runs.
  ScreenMode = "main";
  RunLevelScripts();
  EXPECT_EQ(LocalVars[1], 3);
}

TEST_F(ScriptRunner, NamedBlockRunsFromLineTwoOfTheFirstOfItsName) {
  Add(ScriptList, Block("door", {"!", "score + 1", "score + 2"}));
  Add(ScriptList, Block("door", {"!", "score + 1000"}));
  RunLevelScripts();  // the per-frame pass stops at line 1
  EXPECT_EQ(Score, 0);
  RunNamedScript("door");
  EXPECT_EQ(Score, 3);
  RunNamedScript("nothing");
  EXPECT_EQ(Score, 3);

  // "delete" in a named run removes the block; "!" ends the run.
  auto gone = Add(ScriptList, Block("trap", {"", "score + 10", "delete", "score + 1000"}));
  Add(ScriptList, Block("halt", {"", "score + 100", "!", "score + 1000"}));
  RunNamedScript("trap");
  RunNamedScript("halt");
  EXPECT_EQ(Score, 113);
  EXPECT_FALSE(ScriptList.Contains(gone.get()));
}

int ToCutscene(const ScriptWords&) {
  ScreenMode = "cutscene";
  return 0;
}
int ToHelp(const ScriptWords&) {
  ScreenMode = "help";
  return 0;
}

TEST_F(ScriptRunner, LeavingTheGameEndsTheBlockButLaterBlocksRunALine) {
  Swap("scene", ToCutscene);
  Add(ScriptList, Block("a", {"score + 1", "scene 1", "score + 1000"}));
  Add(ScriptList, Block("b", {"score + 10", "score + 1000"}));
  Add(ScriptList, Block("c", {"score + 100", "score + 1000"}));
  RunLevelScripts();
  EXPECT_EQ(Score, 111);

  // A named run ends only on the cutscene page.
  Swap("help", ToHelp);
  ScriptList.Clear();
  Score = 0;
  ScreenMode = "help";
  Add(ScriptList,
      Block("page", {"", "score + 1", "help x", "score + 10", "scene 1", "score + 1000"}));
  RunNamedScript("page");
  EXPECT_EQ(Score, 11);
}

// A command that starts another runner inside the line, as an area entry
// runs the world's "know" script.
int EnterAreaLike(const ScriptWords&) {
  RunBinScript("know");
  return 0;
}

TEST_F(ScriptRunner, NestedRunnerSharesTheSkipDepth) {
  Swap("hero-tele", EnterAreaLike);
  // The nested script leaves a failed "if" open: the interrupted block goes
  // on skipping until an "end if" closes it.
  WorldFile("bin/know.sss", "score + 1\n" + std::string(kFailingIf) + "\nscore + 1000\n");
  Add(ScriptList, Block("b", {"hero-tele 1", "score + 10", "end if", "score + 100"}));
  RunLevelScripts();
  EXPECT_EQ(Score, 101);

  // A block that is skipping starts no nested runner; the nested runner
  // that does start begins with nothing skipped.
  ScriptList.Clear();
  Score = 0;
  WorldFile("bin/know.sss", "score + 1\n");
  Add(ScriptList, Block("b", {kFailingIf, "hero-tele 1", "end if", "hero-tele 1", "score + 10"}));
  RunLevelScripts();
  EXPECT_EQ(Score, 11);
}

TEST_F(ScriptRunner, KnowScriptThatEntersAnAreaDoesNotRecurse) {
  Swap("hero-tele", EnterAreaLike);
  WorldFile("bin/know.sss", "score + 1\nhero-tele 1\nscore + 10\n");
  RunBinScript("know");
  EXPECT_EQ(Score, 11);
  // The guard is per script: "draw" may run inside "know", and "know" runs
  // again once the first run is over.
  WorldFile("bin/know.sss", "score + 1\nhero-tele 1\n");
  WorldFile("bin/draw.sss", "l-1 + 1\n");
  Swap("hero-tele", [](const ScriptWords&) {
    RunBinScript("draw");
    RunBinScript("know");
    return 0;
  });
  RunBinScript("know");
  RunBinScript("know");
  EXPECT_EQ(Score, 13);
  EXPECT_EQ(LocalVars[1], 2);
}

TEST_F(ScriptRunner, CupScriptThatLoadsALevelDoesNotRecurse) {
  Swap("load-lvl", [](const ScriptWords&) {
    ApplyCupScripts();  // what a level load does at its end
    return 0;
  });
  Cup[2] = 1;
  Cup[5] = 1;
  dir.Write("cup/2.sss", "score + 1\nload-lvl 3\nd-jump = 1\n");
  dir.Write("cup/5.sss", "score + 10\n");
  ApplyCupScripts();
  EXPECT_EQ(Score, 11);
  EXPECT_EQ(DJump, 1);
}

TEST_F(ScriptRunner, ScriptFileChangeIsSeenByTheNextRun) {
  WorldFile("bin/draw.sss", "score + 1\n");
  RunBinScript("draw");
  EXPECT_EQ(Score, 1);
  // Same length, written at once: only the content tells the change.
  WorldFile("bin/draw.sss", "score + 7\n");
  RunBinScript("draw");
  EXPECT_EQ(Score, 8);
  RunBinScript("draw");
  EXPECT_EQ(Score, 15);
  WorldFile("bin/draw.sss", "score + 100\nscore + 100\n");
  RunBinScript("draw");
  EXPECT_EQ(Score, 215);
  // Gone, or a folder of that name: nothing runs.
  DeleteFile(dir / "world/demo/bin/draw.sss");
  RunBinScript("draw");
  EXPECT_EQ(Score, 215);
  MakeDirectory(dir / "world/demo/bin/draw.sss");
  RunBinScript("draw");
  EXPECT_EQ(Score, 215);
}

TEST_F(ScriptRunner, ScriptFileLines) {
  struct Case {
    const char* what;
    std::string bytes;
    int score;
  };
  const Case cases[] = {
      {"LF, CR LF and a last line without LF", "score + 1\r\nscore + 2\nscore + 4", 7},
      {"a 0 byte ends a line", std::string("score + 1\0score + 2\n", 20), 3},
      {"a line gets its blank: the last word is whole", "score + 16\nscore = 1", 1},
      {"empty lines and a lone CR do nothing", "\n\r\n\nscore + 5\n\n", 5},
      {"an empty file", "", 0},
  };
  for (const Case& c : cases) {
    Score = 0;
    WorldFile("bin/progress.sss", c.bytes);
    RunBinScript("progress");
    EXPECT_EQ(Score, c.score) << c.what;
  }
}

TEST_F(ScriptRunner, ItemScriptStopsAtAResultOrOutsideTheGame) {
  struct Case {
    const char* what;
    std::string file;
    int result;
    int score;
  };
  const Case cases[] = {
      {"runs to the end", "score + 1\nscore + 2\n", 0, 3},
      {"\"!\" ends it and removes the item", "score + 1\n!\nscore + 2\n", 1, 1},
      {"\"delete\" too", "score + 1\ndelete\nscore + 2\n", 1, 1},
      {"leaving the game ends it", "score + 1\nscene 1\nscore + 2\n", 0, 1},
  };
  Swap("scene", ToCutscene);
  for (const Case& c : cases) {
    Score = 0;
    ScreenMode = "game";
    WorldFile("item/4.sss", c.file);
    EXPECT_EQ(RunItemScript(4), c.result) << c.what;
    EXPECT_EQ(Score, c.score) << c.what;
  }
  // The same lines in a vehicle or bin script all run.
  Score = 0;
  ScreenMode = "game";
  WorldFile("veh/2_a.sss", "score + 1\n!\ndelete\nscore + 2\n");
  WorldFile("bin/know.sss", "score + 10\n!\ndelete\nscore + 20\n");
  RunVehicleScript(2, 3);
  RunBinScript("know");
  EXPECT_EQ(Score, 33);
  // A missing file runs nothing.
  EXPECT_EQ(RunItemScript(5), 0);
  EXPECT_EQ(RunItemScript(-1), 0);
}

TEST_F(ScriptRunner, VehicleScriptKindsAndTheQuestScript) {
  WorldFile("veh/3_k.sss", "l-0 + 1\n");
  WorldFile("veh/3_m.sss", "l-1 + 1\n");
  WorldFile("veh/3_a.sss", "l-3 + 1\n");
  WorldFile("veh/3_.sss", "l-2 + 1\n");
  for (int kind : {0, 1, 2, 3, 4, -1}) RunVehicleScript(3, kind);
  EXPECT_EQ(LocalVars[0], 1);
  EXPECT_EQ(LocalVars[1], 1);
  EXPECT_EQ(LocalVars[2], 0);
  EXPECT_EQ(LocalVars[3], 1);

  Swap("scene", ToCutscene);
  WorldFile("bin/q.sss", "score + 1\nscene 1\nscore + 2\n");
  RunQuestScript(-120, 340);
  EXPECT_EQ(BinX, -120.0f);
  EXPECT_EQ(BinY, 340.0f);
  EXPECT_EQ(Score, 1);

  // Without a current world no file runs.
  CurrentWorld = -1;
  ScreenMode = "game";
  RunVehicleScript(3, 0);
  RunQuestScript(1, 2);
  EXPECT_EQ(LocalVars[0], 1);
  EXPECT_EQ(Score, 1);
}

TEST_F(ScriptRunner, CupScriptsStartFromTheSkillDefaults) {
  MaxOxid = 5;
  DJump = Abbyss = ChiSkill = EyeSkill = Shield = Ninja = FallMaster = 9;
  KungFu = 9;
  MichJump = 9;
  MichSpeed = 9;
  dir.Write("cup/4.sss", "d-jump = 1\n");  // cup 4 is not won
  StateMap before = SnapshotState();
  ApplyCupScripts();
  StateMap after = SnapshotState();
  EXPECT_EQ(MaxOxid, 900);
  EXPECT_EQ(DJump + Abbyss + ChiSkill + EyeSkill + Shield + Ninja + FallMaster, 0);
  EXPECT_EQ(KungFu, 1);
  EXPECT_EQ(MichJump, 6.0f);
  EXPECT_EQ(MichSpeed, 1.64f);
  std::vector<std::string> changed = ChangedNames(before, after);
  for (const std::string& name : changed)
    EXPECT_TRUE(name == "MaxOxid" || name == "DJump" || name == "Abbyss" || name == "ChiSkill" ||
                name == "EyeSkill" || name == "Shield" || name == "KungFu" || name == "MichJump" ||
                name == "MichSpeed" || name == "Ninja" || name == "FallMaster")
        << name;

  // The won cups' scripts run in increasing order, over the defaults.
  Cup[4] = 1;
  Cup[25] = 1;
  dir.Write("cup/25.sss", "mich-speed * 2\nshield = 25\n");
  ApplyCupScripts();
  EXPECT_EQ(DJump, 1);
  EXPECT_FLOAT_EQ(MichSpeed, 3.28f);
  EXPECT_EQ(Shield, 25);
}

TEST_F(ScriptRunner, CutsceneAndHelpPages) {
  HeroBoxImage = FakeImage();
  ShowCutscene(7);  // no picture for it
  EXPECT_EQ(CutsceneImage, HeroBoxImage);
  EXPECT_EQ(Scene[7], 1);
  EXPECT_EQ(ScreenMode, "cutscene");

  std::array<int, 250> seen = Scene;
  ShowCutscene(250);
  ShowCutscene(-1);
  EXPECT_EQ(Scene, seen);
  EXPECT_EQ(ScreenMode, "cutscene");

  // A damaged picture shows the touch box too, and still counts as seen.
  WorldFile("cutscene/3.jpg", "not a picture");
  ShowCutscene(3);
  EXPECT_EQ(CutsceneImage, HeroBoxImage);
  EXPECT_EQ(Scene[3], 1);

  ShowHelp("howto");
  EXPECT_EQ(HelpText, "howto");
  EXPECT_EQ(ScreenMode, "help");
}

TEST_F(ScriptRunner, BlockEmptiedWhileItRunsFindsOnlyEmptyLines) {
  // What a level load from inside a block does: every block is emptied and
  // removed, the rest of the running block and the old blocks do nothing.
  Swap("load-lvl", [](const ScriptWords&) {
    for (const auto& b : ScriptList) {
      for (std::string& s : b->name) s.clear();
      ScriptList.Remove(b.get());
    }
    return 0;
  });
  Add(ScriptList, Block("a", {"score + 1", "load-lvl 2", "score + 10"}));
  Add(ScriptList, Block("b", {"score + 100"}));
  RunLevelScripts();
  EXPECT_EQ(Score, 1);
  EXPECT_EQ(ScriptList.Count(), 0);

  // A block whose line changes between frames runs its new text.
  auto b = Add(ScriptList, Block("c", {"score + 1"}));
  RunLevelScripts();
  b->name[1] = "score + 1000 ";
  RunLevelScripts();
  EXPECT_EQ(Score, 1002);
}

}  // namespace
