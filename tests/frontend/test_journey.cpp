// A player's first evening with the game, through the headless runner, on
// the keyboard: the name asked at the first start, the title, play, the
// pause menu's restart, three deaths, game over and its continue, the pause
// menu's exit and the title's exit; then the next start, which
// goes through the profile list (a click on the name) and finds the profile
// where it was left.
//
// The installation is the demo one (without its logo list, so frames count
// from the end of the logo show) with a first level of its own: the
// meadow offers no death on foot (its drops lie behind doors), so this level
// has a pit right of the start, and a coin on the way to it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/logo_show.h"
#include "support/temp_folder.h"
#include "worldc.h"

namespace {

const char* kPitLevel =
    "itemset 1\n"
    "area y=232 size=2048 name=\"The Pit\"\n"
    "wall 5 128 968 count=2 dx=256\n"  // ground up to x 512
    "wall 5 896 968 count=5 dx=256\n"  // and again from x 768
    "item start 120 880\n"
    "item coin 300 907\n";

// Keys: Enter 13, Esc 27, Space 32, Up 38 (also the bound jump), Right 39
// (the bound right), Down 40, Y 89. The frames leave 20 or more frames after
// every loading screen the events showed (a level loads in about 61 frames).
const char* kFirstEvening =
    "10 type Hero\n"   // the name dialog of the first start
    "70 key-tap 13\n"  // title row 1: play
    "150 key-down 39\n"
    "165 key-tap 38\n"
    "185 key-up 39\n"
    "200 key-tap 27\n"  // pause menu
    "215 key-tap 40\n"
    "230 key-tap 13\n"   // row 2: restart
    "320 key-down 39\n"  // into the pit
    "730 key-up 39\n"    // the reload let go of every key
    "740 key-down 39\n"
    "1150 key-up 39\n"
    "1160 key-down 39\n"
    "1330 key-up 39\n"
    "1340 key-down 32\n"  // held while the game-over fade still runs
    "1400 key-up 32\n"
    "1450 key-down 39\n"  // to the coin, short of the pit
    "1520 key-up 39\n"
    "1540 key-tap 27\n"
    "1555 key-tap 40\n"
    "1570 key-tap 40\n"
    "1585 key-tap 13\n"  // pause row 3: exit to the title
    "1650 key-tap 38\n"  // title row 1 up wraps to row 4: exit
    "1665 key-tap 13\n"
    "1680 key-tap 89\n";  // "EXIT GAME?" yes

// A cut of the same evening inside game over, before its fade has ended.
constexpr int kInsideGameOver = 1350;

struct Event {
  int frame;
  std::string what;
};

struct Journey {
  TempFolder install;
  TempFolder work;

  Journey() {
    const std::string built = ZALVORA_BUILD_DIR;
    for (const char* folder : {"world", "lang", "cup"})
      EXPECT_TRUE(CopyDirectory(built + "/" + folder, install / folder));
    WcDiag d;
    Bytes level = WcCompileLevelText(kPitLevel, "levels/1.txt", d);
    EXPECT_TRUE(d.errors.empty());
    install.Write("world/meadow/level/1.lvl", std::string(level.begin(), level.end()));
  }

  // Exit code of the runner (-1 when it did not exit normally); the events
  // and the dump go to work/<name>.events and work/<name>.json.
  int Run(const std::string& name, const std::string& user, const std::string& input,
          const std::string& args) const {
    work.Write(name + ".input", ShiftInputFrames(input));
    std::string cmd = std::string("'") + ZALVORA_HEADLESS_EXE + "' --install '" + install.Path() +
                      "' --user '" + user + "' --input '" + (work / (name + ".input")) +
                      "' --events '" + (work / (name + ".events")) + "' --dump '" +
                      (work / (name + ".json")) + "' --seed 3 " + ShiftFrameArgs(args) +
                      " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<Event> Events(const std::string& name) const {
    std::vector<Event> out;
    std::istringstream in(work.Read(name + ".events"));
    std::string line;
    while (std::getline(in, line)) {
      size_t blank = line.find(' ');
      if (blank == std::string::npos) continue;
      out.push_back({UnshiftedFrame(std::atoi(line.c_str())), line.substr(blank + 1)});
    }
    return out;
  }

  // A number or string of the dump as text ("" when absent); strings keep
  // their quotes; "frames" counts from the end of the logo show.
  std::string Dump(const std::string& name, const std::string& key) const {
    std::string json = work.Read(name + ".json");
    size_t at = json.find("\"" + key + "\": ");
    if (at == std::string::npos) return "";
    at += key.size() + 4;
    std::string value = json.substr(at, json.find_first_of(",}", at) - at);
    if (key == "frames") value = std::to_string(UnshiftedFrame(std::atoi(value.c_str())));
    return value;
  }
  // An array of strings of the dump (no string in these holds a comma).
  std::vector<std::string> DumpStrings(const std::string& name, const std::string& key) const {
    std::string json = work.Read(name + ".json");
    std::vector<std::string> out;
    size_t at = json.find("\"" + key + "\": [");
    if (at == std::string::npos) return out;
    at += key.size() + 5;
    std::istringstream in(json.substr(at, json.find(']', at) - at));
    std::string item;
    while (std::getline(in, item, ',')) {
      size_t open = item.find('"'), close = item.rfind('"');
      out.push_back(open < close ? item.substr(open + 1, close - open - 1) : "");
    }
    return out;
  }
};

// The frame of the first event `what` in frames [from, to), or -1.
int FrameOf(const std::vector<Event>& events, const std::string& what, int from, int to = 1 << 30) {
  for (const Event& e : events)
    if (e.what == what && e.frame >= from && e.frame < to) return e.frame;
  return -1;
}

int CountOf(const std::vector<Event>& events, const std::string& what, int from, int to) {
  int n = 0;
  for (const Event& e : events)
    if (e.what == what && e.frame >= from && e.frame < to) ++n;
  return n;
}

TEST(Journey, FromTheFirstStartThroughGameOverToQuitAndBack) {
  Journey j;
  TempFolder user;
  ASSERT_EQ(j.Run("evening", user.Path(), kFirstEvening, ""), 0);
  const std::vector<Event> ev = j.Events("evening");

  // The first start waits in the name dialog: the title fades in only once
  // the name has been typed.
  const int pretitle = FrameOf(ev, "mode pretitle", 0);
  EXPECT_GT(pretitle, 10);
  const int title = FrameOf(ev, "mode title", pretitle);
  ASSERT_GT(title, 0);
  EXPECT_LT(title, 70);

  // Row 1 plays: the world and level 1 load, the profile is written.
  EXPECT_EQ(FrameOf(ev, "mode select", 70), 70);
  const int game = FrameOf(ev, "mode game", 70);
  ASSERT_GT(game, 0);
  EXPECT_LT(game, 150);
  EXPECT_EQ(FrameOf(ev, "level 1", 70), game);
  EXPECT_EQ(FrameOf(ev, "save", 70), game);

  // He walks (footsteps) and jumps ("select").
  EXPECT_GT(FrameOf(ev, "sfx foot", 150, 185), 0);
  EXPECT_EQ(FrameOf(ev, "sfx select", 150, 200), 165);

  // Esc pauses; row 2 restarts the level.
  EXPECT_EQ(FrameOf(ev, "mode main", 186), 200);
  EXPECT_EQ(FrameOf(ev, "sfx unselect", 186), 200);
  EXPECT_EQ(FrameOf(ev, "sfx fall", 201), 230);
  EXPECT_EQ(FrameOf(ev, "mode game", 201), 230);
  const int restarted = FrameOf(ev, "level 1", 230);
  ASSERT_GT(restarted, 0);
  EXPECT_LT(restarted, 300);
  const int loadFrames = restarted - 230;

  // Three walks into the pit: each takes the coin again (the level was
  // loaded anew), ends in a death, and the first two reload the level.
  const int walks[3][2] = {{320, 730}, {740, 1150}, {1160, 1330}};
  int lastDeath = 0;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const int from = walks[k][0], to = walks[k][1];
    const int coin = FrameOf(ev, "sfx coin", from, to);
    const int death = FrameOf(ev, "sfx over", from, to);
    EXPECT_GT(coin, 0);
    EXPECT_GT(death, coin);
    if (k < 2) {
      // 3000 ms of debris, then the reload.
      const int reload = FrameOf(ev, "level 1", death, to);
      EXPECT_GE(reload - death, 180 + loadFrames);
    }
    lastDeath = death;
  }

  // The last life lost: game over at the next frame, with the profile
  // written and the game-over music.
  const int gameover = FrameOf(ev, "mode gameover", lastDeath);
  EXPECT_EQ(gameover, lastDeath + 1);
  EXPECT_EQ(FrameOf(ev, "save", gameover), gameover);
  EXPECT_EQ(FrameOf(ev, "music 1", gameover), gameover);

  // Space, held from well inside the fade, continues only once the fade is
  // over: 44 frames after game over, plus the level's loading frames.
  const int resumed = FrameOf(ev, "mode game", gameover);
  EXPECT_EQ(resumed, gameover + 44 + loadFrames);
  EXPECT_EQ(FrameOf(ev, "level 1", gameover), resumed);

  // A coin with the fresh lives, then the pause menu's exit (it saves) and
  // the title's exit, answered yes (it saves again and ends the program).
  EXPECT_GT(FrameOf(ev, "sfx coin", 1450, 1540), 0);
  EXPECT_EQ(CountOf(ev, "sfx over", 1450, 1 << 30), 0);
  EXPECT_EQ(FrameOf(ev, "mode main", 1540), 1540);
  EXPECT_EQ(FrameOf(ev, "save", 1541), 1585);
  EXPECT_EQ(FrameOf(ev, "mode pretitle", 1541), 1585);
  EXPECT_GT(FrameOf(ev, "mode title", 1585, 1650), 0);
  EXPECT_EQ(FrameOf(ev, "sfx win 2", 1650), 1665);  // the yes/no question opens
  EXPECT_EQ(FrameOf(ev, "save", 1586), 1680);
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(ev.back().frame, 1680);
  EXPECT_EQ(j.Dump("evening", "frames"), "1681");

  EXPECT_EQ(j.Dump("evening", "ScreenMode"), "\"title\"");
  EXPECT_EQ(j.Dump("evening", "PlayerName"), "\"Hero\"");
  EXPECT_EQ(j.Dump("evening", "Level"), "1");
  EXPECT_EQ(j.Dump("evening", "Life"), "3");
  // One coin since the continue (a coin is worth 500 to 2500): the
  // continue started the score again.
  const std::string score = j.Dump("evening", "Score");
  EXPECT_GE(std::atoi(score.c_str()), 500);
  EXPECT_LE(std::atoi(score.c_str()), 2500);
  EXPECT_EQ(user.Read("options.dat").size(), 56u);

  // The same evening cut inside game over: no lives, the fade still running
  // though Space is held.
  {
    TempFolder cutUser;
    ASSERT_EQ(
        j.Run("cut", cutUser.Path(), kFirstEvening, "--frames " + std::to_string(kInsideGameOver)),
        0);
    ASSERT_LT(gameover + 1, kInsideGameOver);
    EXPECT_EQ(j.Dump("cut", "ScreenMode"), "\"gameover\"");
    EXPECT_EQ(j.Dump("cut", "Life"), "0");
    EXPECT_EQ(j.Dump("cut", "Level"), "1");
    EXPECT_GT(std::atoi(j.Dump("cut", "ScreenFade").c_str()), 0);
    EXPECT_GE(std::atoi(j.Dump("cut", "Score").c_str()), 3 * 500);  // three coins
  }

  // The next start: no name is asked; a click on the player's name opens
  // the profile list, where Enter takes the profile under the cursor, which
  // is the current one; the title's row 1 then plays on with "Hero", the
  // level he was on and his score.
  const char* kNextStart =
      "60 mouse-move 795 100\n"
      "62 mouse-down 1\n"
      "63 mouse-up 1\n"
      "120 key-tap 13\n"
      "190 key-tap 13\n";
  ASSERT_EQ(j.Run("next", user.Path(), kNextStart, "--frames 300"), 0);
  const std::vector<Event> next = j.Events("next");
  const int nextPretitle = FrameOf(next, "mode pretitle", 0);
  EXPECT_GE(nextPretitle, 0);
  EXPECT_LT(nextPretitle, 10);
  EXPECT_LT(FrameOf(next, "mode title", nextPretitle), 60);
  EXPECT_EQ(FrameOf(next, "mode preplayers", 60), 62);
  const int players = FrameOf(next, "mode players", 62);
  EXPECT_GT(players, 62);
  EXPECT_LT(players, 120);
  EXPECT_EQ(FrameOf(next, "sfx select", 120), 120);
  EXPECT_EQ(FrameOf(next, "mode pretitle", 120), 120);
  EXPECT_LT(FrameOf(next, "mode title", 120), 190);
  const int nextGame = FrameOf(next, "mode game", 190);
  EXPECT_GT(nextGame, 0);
  EXPECT_EQ(FrameOf(next, "level 1", 190), nextGame);
  EXPECT_EQ(j.Dump("next", "PlayerName"), "\"Hero\"");
  const std::vector<std::string> profiles = j.DumpStrings("next", "ProfileNames");
  ASSERT_EQ(profiles.size(), 11u);
  EXPECT_EQ(profiles[1], "Hero");
  EXPECT_EQ(j.Dump("next", "SaveSlot"), "1");
  EXPECT_EQ(j.Dump("next", "ResumeLevel"), "1");
  EXPECT_EQ(j.Dump("next", "Level"), "1");
  EXPECT_EQ(j.Dump("next", "ScreenMode"), "\"game\"");
  EXPECT_EQ(j.Dump("next", "Life"), "3");
  EXPECT_EQ(j.Dump("next", "Score"), score);
  const std::vector<std::string> table = j.DumpStrings("next", "HighScoreNames");
  int heroRows = 0;
  for (const std::string& name : table) heroRows += name == "Hero";
  EXPECT_EQ(heroRows, 1);
}

}  // namespace
