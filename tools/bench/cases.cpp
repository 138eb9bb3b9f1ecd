// The cases of zalvora-bench: the level load of a synthetic big level, the
// hero walking through demo level 1, busy script blocks, and the whole frame
// of the headless runner on the same walk; the enemies of a crowded cave.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench.h"
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/resets.h"
#include "core/runner.h"
#include "core/startup.h"
#include "script/script.h"
#include "script/script_state.h"
#include "sim/sim.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"
#include "worldc.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Us(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}

// The start-up the game makes before its first level, with world 0 the demo
// world ("meadow") of the installation in the working folder.
void StartDemoWorld() {
  ResetStartupState();
  RegisterBuiltinFiles();
  for (int step : {10, 12, 14, 15, 16}) LoadCataloguePictures(step);
  FillHeroAnimTable();
  KeyLeft = VK_LEFT;
  KeyRight = VK_RIGHT;
  KeyJump = VK_UP;
  KeyUse = VK_DOWN;
  Worlds[0][0] = "meadow";
  Worlds[0][1] = "Meadow Isle";
  LoadWorld(0);
}

// ---------------------------------------------------------------------------
// level-load: a level larger than any demo level, in a copy of the demo world.

WcLevel BigLevel() {
  WcLevel lv;
  for (int b = 0; b < 12; ++b) {
    WcScript s;
    s.name = "block" + std::to_string(b);
    for (int i = 1; i <= 24; ++i) s.lines.push_back("if hero-x > " + std::to_string(i * 10));
    lv.scripts.push_back(s);
  }
  for (WcEnemyType& t : lv.types) {
    t.ai = 1;
    t.coll = 1;
    t.hp = 3;
  }
  for (int i = 0; i < 600; ++i)
    lv.backs.push_back({.tip = 1 + i % 6, .x = -(i % 3) * 1124 + i % 900, .y = 300 + i % 400});
  for (int i = 0; i < 2400; ++i) {
    WcWall w;
    w.tip = 1 + i % 12;
    w.x = -(i % 3) * 1124 + (i * 32) % 1000;
    w.y = 600 + (i / 30) * 8;
    if (i % 50 == 0) {
      w.ext = 1;
      w.name = "w";
    }
    lv.walls.push_back(w);
  }
  for (int i = 0; i < 400; ++i) {
    WcItem item;
    item.tip = i % 5 == 0 ? ITEM_PRIZE_BOX : ITEM_COIN;
    item.x = -(i % 3) * 1124 + (i * 7) % 1000;
    item.y = 400 + i % 300;
    lv.items.push_back(item);
  }
  for (int i = 0; i < 120; ++i)
    lv.zones.push_back({.tip = i % 2 ? ZONE_PATH : ZONE_QUEST, .x = i * 8, .y = 500, .id = i % 4});
  for (int i = 0; i < 60; ++i)
    lv.enemies.push_back({.tip = 1 + i % 5, .x = -(i % 3) * 1124 + i * 10, .y = 700});
  lv.areas = {{.name = "one"}, {.name = "two"}, {.name = "three"}};
  return lv;
}

bool LevelLoad(std::vector<BenchFigure>& out) {
  BenchTempFolder tmp;
  const fs::path world = fs::path(tmp.Path()) / "world" / "meadow";
  std::error_code ec;
  fs::create_directories(world.parent_path(), ec);
  fs::copy(fs::path(BenchBuildDir()) / "world" / "meadow", world, fs::copy_options::recursive, ec);
  if (ec) {
    std::fprintf(stderr, "level-load: no built demo world in %s\n", BenchBuildDir().c_str());
    return false;
  }
  // Twelve wall pictures: the demo world has eight; the rest repeat them.
  for (int k = 9; k <= 12; ++k)
    fs::copy_file(world / "tile" / (std::to_string(k - 8) + ".png"),
                  world / "tile" / (std::to_string(k) + ".png"),
                  fs::copy_options::overwrite_existing, ec);
  const Bytes level = WcLevelBytes(BigLevel());
  std::ofstream(world / "level" / "9.lvl", std::ios::binary)
      .write(reinterpret_cast<const char*>(level.data()),
             static_cast<std::streamsize>(level.size()));

  const std::string oldDir = CurrentDirectory();
  ChangeDirectory(tmp.Path());
  StartDemoWorld();
  LoadLevel(9);  // warm: the pictures' files are in the system's cache
  const bool loaded = WallTemplates.Count() == 2400;
  BenchFigure f{"level-load", "ms", {}};
  for (int run = 0; loaded && run < 30; ++run) {
    const Clock::time_point t0 = Clock::now();
    LoadLevel(9);
    f.samples.push_back(Us(t0, Clock::now()) / 1000.0);
  }
  ChangeDirectory(oldDir);
  ResetStartupState();
  if (!loaded) {
    std::fprintf(stderr, "level-load: the synthetic level did not load\n");
    return false;
  }
  out.push_back(f);
  return true;
}

// ---------------------------------------------------------------------------
// hero-walk: the update of a game frame, drawing aside, while the hero walks
// and jumps through demo level 1 with the keys of tests/bench/hero_walk.input.

constexpr int kLevelStartFrame = 100;  // the script's frame of the level's first frame

struct KeyEvent {
  std::string verb;
  int vk = 0;
};

// The key presses of the runner's input script from the level's first frame.
std::multimap<int, KeyEvent> ReadKeyScript(const std::string& path) {
  std::multimap<int, KeyEvent> events;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    int frame = 0;
    KeyEvent e;
    if (!(words >> frame >> e.verb >> e.vk)) continue;  // comments, "type"
    if (e.verb.rfind("key-", 0) != 0 || frame < kLevelStartFrame) continue;
    events.emplace(frame - kLevelStartFrame, e);
  }
  return events;
}

bool HeroWalk(std::vector<BenchFigure>& out) {
  const auto events = ReadKeyScript(BenchSourceDir() + "/tests/bench/hero_walk.input");
  const std::string oldDir = CurrentDirectory();
  if (events.empty() || !ChangeDirectory(BenchBuildDir())) {
    std::fprintf(stderr, "hero-walk: no key script or no build folder\n");
    return false;
  }
  StartDemoWorld();
  LoadLevel(1);
  if (WallList.Count() == 0) {
    ChangeDirectory(oldDir);
    std::fprintf(stderr, "hero-walk: demo level 1 did not load\n");
    return false;
  }
  ScreenMode = "game";
  ClearKeys();

  Clock::time_point drawMark;
  bool marked = false;
  Hooks().onTiming = [&](const char* mark) {
    if (std::string(mark) == "draw") {
      drawMark = Clock::now();
      marked = true;
    }
  };
  BenchFigure f{"hero-walk-update", "us", {}};
  const int frames = events.rbegin()->first + 60;
  for (int frame = 0; frame < frames; ++frame) {
    auto range = events.equal_range(frame);
    for (auto it = range.first; it != range.second; ++it) {
      const KeyEvent& e = it->second;
      if (e.verb == "key-down" || e.verb == "key-tap") InjectKey(e.vk, true);
      if (e.verb == "key-up") InjectKey(e.vk, false);
    }
    marked = false;
    const Clock::time_point start = Clock::now();
    RunGameFrame();
    f.samples.push_back(Us(start, marked ? drawMark : Clock::now()));
    for (auto it = range.first; it != range.second; ++it)
      if (it->second.verb == "key-tap") InjectKey(it->second.vk, false);
    AdvanceVirtualClock(17);
  }
  Hooks().onTiming = nullptr;
  ClearKeys();
  ChangeDirectory(oldDir);
  ResetStartupState();
  out.push_back(f);
  return true;
}

// ---------------------------------------------------------------------------
// script-blocks: 20 busy blocks of 24 lines that all run on every frame, a mix
// of what level blocks do: tests with their bodies, variable arithmetic,
// setters with one and two operators, comments.

bool ScriptBlocks(std::vector<BenchFigure>& out) {
  const std::vector<std::string> lines = {
      "if l-1 < 1000000",  "l-2 + 1",       "end if",           "l-3 = l-2 * 2",
      "score + 0",         "hero-sx * 1",   "/ a comment line", "if area = 1",
      "l-4 = 10 + 5",      "gold + 0",      "end if",           "l-5 - 1",
      "if l-5 > -1000000", "l-6 = l-5 / 2", "end if",           "hero-x + 0",
      "rain = 0",          "l-7 + 1",       "jump-form + 0",    "l-8 = l-7 - l-6",
      "if l-8 <> 3",       "l-9 = 1",       "end if",           "snow = 0",
  };
  BenchTempFolder tmp;
  const std::string oldDir = CurrentDirectory();
  ResetStartupState();
  ClearScriptCaches();
  ChangeDirectory(tmp.Path());
  Worlds[0][0] = "demo";
  Worlds[0][1] = "Demo World";
  CurrentWorld = 0;
  ScreenMode = "game";
  for (int b = 0; b < 20; ++b) {
    auto block = std::make_shared<SCType>();
    block->name[0] = "busy" + std::to_string(b);
    // As the level reader keeps them: a blank after every line.
    for (size_t i = 0; i < lines.size(); ++i) block->name[i + 1] = lines[i] + " ";
    ScriptList.Append(block);
  }
  for (int i = 0; i < 200; ++i) RunLevelScripts();  // warm the kept lines
  BenchFigure f{"script-blocks", "us", {}};
  for (int i = 0; i < 5000; ++i) {
    const Clock::time_point t0 = Clock::now();
    RunLevelScripts();
    f.samples.push_back(Us(t0, Clock::now()));
  }
  ChangeDirectory(oldDir);
  ResetStartupState();
  ClearScriptCaches();
  out.push_back(f);
  return true;
}

// ---------------------------------------------------------------------------
// runner-frame: the headless runner on the hero walk, from the first start's
// name entry on: its own per-frame figures (update, draw, the whole frame).

bool RunnerFrame(std::vector<BenchFigure>& out) {
  BenchTempFolder user;
  std::string text;
  if (!RunAndCapture({BenchHeadlessExe(), "--install", BenchBuildDir(), "--user", user.Path(),
                      "--start", "--input", BenchSourceDir() + "/tests/bench/hero_walk.input",
                      "--frames", "1700", "--bench"},
                     &text)) {
    std::fprintf(stderr, "runner-frame: %s failed\n", BenchHeadlessExe().c_str());
    return false;
  }
  // The runner's --bench lines: "frames N", "update-us median M p99 P", ...
  std::istringstream lines(text);
  std::string line;
  size_t frames = 0;
  std::vector<BenchFigure> figures;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string key, medianWord, p99Word;
    BenchFigure f{"", "us", {}, true};
    if (line.rfind("frames ", 0) == 0) {
      words >> key >> frames;
    } else if (words >> key >> medianWord >> f.median >> p99Word >> f.p99 &&
               medianWord == "median" && p99Word == "p99") {
      f.name = "runner-" + key.substr(0, key.rfind("-us"));  // runner-frame, runner-update...
      figures.push_back(f);
    }
  }
  if (figures.empty() || frames == 0) {
    std::fprintf(stderr, "runner-frame: no --bench figures from the runner\n");
    return false;
  }
  for (BenchFigure& f : figures) f.count = frames;
  // The whole frame first.
  std::stable_partition(figures.begin(), figures.end(),
                        [](const BenchFigure& f) { return f.name == "runner-frame"; });
  out.insert(out.end(), figures.begin(), figures.end());
  return true;
}

// ---------------------------------------------------------------------------
// enemy-update: the Caves (demo level 2) crowded with enemies of five
// movement classes among its walls, 200 enemy shots alive; UpdateEnemies
// alone at 25, 100 and 400 enemies, and with the particle update that moves
// the shots at 100. Enemies that die or leave are replaced between frames.

void TopUpEnemies(int n, int& next) {
  while (EnemyList.Count() < n) {
    const int tip = 1 + next % 5;
    SpawnEnemy(LevelLeft + 60 + (next * 97) % (LevelRight - LevelLeft - 120),
               300 + (next * 53) % 560, tip, 3, 0);
    ++next;
  }
  while (ParticleList.Count() < 200)
    SpawnParticle(PARTICLE_BOMB_SHOT, Int(RandomReal(LevelLeft, LevelRight)),
                  Int(RandomReal(300, 900)), RandomInt(0, 1) ? 1 : -1, "");
  HeroHp = 70;
  HeroInvulnerable = 0;
  HeroX = static_cast<float>((LevelLeft + LevelRight) / 2);
  HeroY = 900;
}

BenchFigure MeasureEnemies(int n, bool withParticles) {
  EnemyList.Clear();
  ParticleList.Clear();
  BenchFigure f{
      "enemy-update-" + std::to_string(n) + (withParticles ? "-with-shots" : ""), "us", {}};
  int next = 0;
  for (int frame = 0; frame < 2200; ++frame) {
    TopUpEnemies(n, next);
    const Clock::time_point t0 = Clock::now();
    UpdateEnemies();
    if (withParticles) UpdateParticles();
    if (frame >= 200) f.samples.push_back(Us(t0, Clock::now()));  // after the warm-up
  }
  return f;
}

bool EnemyUpdate(std::vector<BenchFigure>& out) {
  const std::string oldDir = CurrentDirectory();
  if (!ChangeDirectory(BenchBuildDir())) {
    std::fprintf(stderr, "enemy-update: no build folder\n");
    return false;
  }
  StartDemoWorld();
  LoadLevel(2);
  if (WallList.Count() == 0 || !EnemyPicture(1)) {
    ChangeDirectory(oldDir);
    std::fprintf(stderr, "enemy-update: demo level 2 or its enemies did not load\n");
    return false;
  }
  ScreenMode = "game";
  SoundOption = 0;
  SeedRandom(7);
  const int classes[] = {ENEMY_CLASS_WALKER, ENEMY_CLASS_CAREFUL_WALKER, ENEMY_CLASS_WILD_FLYER,
                         ENEMY_CLASS_FLYER, ENEMY_CLASS_HEAVY_BOUNCER};
  for (int t = 1; t <= 5; ++t) {
    EnemAi[static_cast<size_t>(t)] = classes[t - 1];
    EnemColl[static_cast<size_t>(t)] = t % 2 == 1 ? TOUCH_STOMP : TOUCH_PUSH;
    EnemShot[static_cast<size_t>(t)] = t == 4 ? WEAPON_BOMB_AIMED : WEAPON_NONE;
  }
  for (int n : {25, 100, 400}) out.push_back(MeasureEnemies(n, false));
  out.push_back(MeasureEnemies(100, true));
  ChangeDirectory(oldDir);
  ResetStartupState();
  return true;
}

// ---------------------------------------------------------------------------
// subject-update: the Town (demo level 4) with 60 characters in the square,
// of every AI and movement mode (a third of them shoving), the hero among
// them; UpdateSubjects alone.

bool SubjectUpdate(std::vector<BenchFigure>& out) {
  const std::string oldDir = CurrentDirectory();
  if (!ChangeDirectory(BenchBuildDir())) {
    std::fprintf(stderr, "subject-update: no build folder\n");
    return false;
  }
  StartDemoWorld();
  LoadLevel(4);
  if (SubjectKindCount < 1 || !SubjectPicture(1)) {
    ChangeDirectory(oldDir);
    std::fprintf(stderr, "subject-update: demo level 4 or its characters did not load\n");
    return false;
  }
  ScreenMode = "game";
  SoundOption = 0;
  SeedRandom(7);
  SubjectList.Clear();
  const int ais[] = {SUBJ_AI_STOP,     SUBJ_AI_CHASE,  SUBJ_AI_PATROL_X,
                     SUBJ_AI_PATROL_Y, SUBJ_AI_WANDER, SUBJ_AI_HOPPER};
  for (int i = 0; i < 60; ++i) {
    SpawnSubject(1 + i % SubjectKindCount,
                 LevelLeft + 60 + (i * 97) % (LevelRight - LevelLeft - 120), 600 + (i * 53) % 300,
                 "crowd");
    SbType& s = *SubjectList.Last();
    s.AI = ais[i % 6];
    s.Follow = i % 3;
    s.Coll = i % 4;
    s.Mass = s.Coll == SUBJ_COLL_FREE ? 0.0f : 1.0f;
    s.ToHero = i % 6;
    s.AnimTip = SUBJ_ANIM_LOOP;
    s.AnimSp = 0.2f;
    s.AREAIGNORE = 0;
  }
  BenchFigure f{"subject-update-60", "us", {}};
  for (int frame = 0; frame < 2200; ++frame) {
    HeroHp = 70;  // hurt now and then, never dying
    HeroX = static_cast<float>((LevelLeft + LevelRight) / 2);
    HeroY = 900;
    const Clock::time_point t0 = Clock::now();
    UpdateSubjects();
    if (frame >= 200) f.samples.push_back(Us(t0, Clock::now()));  // after the warm-up
    ParticleList.Clear();                                         // the contacts' effects
  }
  out.push_back(f);
  ChangeDirectory(oldDir);
  ResetStartupState();
  return true;
}

}  // namespace

const std::vector<BenchCase>& BenchCases() {
  static const std::vector<BenchCase> cases = {
      {"level-load", "LoadLevel of a synthetic level of 2400 walls, 400 items, 600 pieces (ms)",
       LevelLoad},
      {"hero-walk", "game-frame update on demo level 1, hero walking and jumping (us)", HeroWalk},
      {"script-blocks", "RunLevelScripts with 20 busy blocks of 24 lines (us a frame)",
       ScriptBlocks},
      {"runner-frame", "zalvora-headless --start on the hero walk: whole frame, update, draw (us)",
       RunnerFrame},
      {"enemy-update",
       "UpdateEnemies in the Caves with 25, 100, 400 enemies and 200 shots alive (us a frame)",
       EnemyUpdate},
      {"subject-update", "UpdateSubjects in the Town with 60 characters of every AI (us a frame)",
       SubjectUpdate},
  };
  return cases;
}
