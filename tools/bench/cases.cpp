// The cases of zalvora-bench: the level load of a synthetic big level, the
// hero walking through demo level 1, busy script blocks, and the whole frame
// of the headless runner on the same walk; the enemies of a crowded cave; the
// scripted characters of a cave and the blocks that look them up; a busy area
// of mover groups, bags and weather.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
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
#include "support/logo_show.h"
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

// At size 1 three areas of 800 walls, 133 items and 200 pieces each; size n
// gives n times as many areas, each as full (the load's work grows with the
// level, not with one area's crowd).
WcLevel BigLevel(int size) {
  WcLevel lv;
  const int areas = 3 * size;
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
  for (int i = 0; i < 600 * size; ++i)
    lv.backs.push_back({.tip = 1 + i % 6, .x = -(i % areas) * 1124 + i % 900, .y = 300 + i % 400});
  for (int i = 0; i < 2400 * size; ++i) {
    WcWall w;
    w.tip = 1 + i % 12;
    w.x = -(i % areas) * 1124 + (i * 32) % 1000;
    w.y = 600 + (i / (30 * size)) * 8;
    if (i % 50 == 0) {
      w.ext = 1;
      w.name = "w";
    }
    lv.walls.push_back(w);
  }
  for (int i = 0; i < 400 * size; ++i) {
    WcItem item;
    item.tip = i % 5 == 0 ? ITEM_PRIZE_BOX : ITEM_COIN;
    item.x = -(i % areas) * 1124 + (i * 7) % 1000;
    item.y = 400 + i % 300;
    lv.items.push_back(item);
  }
  for (int i = 0; i < 120 * size; ++i)
    lv.zones.push_back(
        {.tip = i % 2 ? ZONE_PATH : ZONE_QUEST, .x = (i * 8) % 1000, .y = 500, .id = i % 4});
  for (int i = 0; i < 60 * size; ++i)
    lv.enemies.push_back({.tip = 1 + i % 5, .x = -(i % areas) * 1124 + (i * 10) % 1000, .y = 700});
  for (int a = 0; a < areas; ++a) lv.areas.push_back({.name = a == 0 ? "one" : "area"});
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
  const int size = BenchSizeFactor;
  const Bytes level = WcLevelBytes(BigLevel(size));
  std::ofstream(world / "level" / "9.lvl", std::ios::binary)
      .write(reinterpret_cast<const char*>(level.data()),
             static_cast<std::streamsize>(level.size()));

  const std::string oldDir = CurrentDirectory();
  ChangeDirectory(tmp.Path());
  StartDemoWorld();
  LoadLevel(9);  // warm: the pictures' files are in the system's cache
  const bool loaded = WallTemplates.Count() == 2400 * size;
  BenchFigure f{size == 1 ? "level-load" : "level-load x" + std::to_string(size), "ms", {}};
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

// Times the "game" frames that run while it lives: the update alone, up to
// the frame's "draw" mark.
class UpdateTimer {
 public:
  UpdateTimer() {
    Hooks().onTiming = [this](const char* mark) {
      if (std::string(mark) == "draw") {
        drawMark_ = Clock::now();
        marked_ = true;
      }
    };
  }
  ~UpdateTimer() { Hooks().onTiming = nullptr; }
  UpdateTimer(const UpdateTimer&) = delete;
  UpdateTimer& operator=(const UpdateTimer&) = delete;
  // One game frame; its update's time in microseconds.
  double Frame() {
    marked_ = false;
    const Clock::time_point start = Clock::now();
    RunGameFrame();
    return Us(start, marked_ ? drawMark_ : Clock::now());
  }

 private:
  Clock::time_point drawMark_;
  bool marked_ = false;
};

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

  BenchFigure f{"hero-walk-update", "us", {}};
  UpdateTimer timer;
  const int frames = events.rbegin()->first + 60;
  for (int frame = 0; frame < frames; ++frame) {
    auto range = events.equal_range(frame);
    for (auto it = range.first; it != range.second; ++it) {
      const KeyEvent& e = it->second;
      if (e.verb == "key-down" || e.verb == "key-tap") InjectKey(e.vk, true);
      if (e.verb == "key-up") InjectKey(e.vk, false);
    }
    f.samples.push_back(timer.Frame());
    for (auto it = range.first; it != range.second; ++it)
      if (it->second.verb == "key-tap") InjectKey(it->second.vk, false);
    AdvanceVirtualClock(17);
  }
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

// The input script with every event moved on by `by` frames.
bool ShiftedInput(const std::string& from, const std::string& to, int by) {
  std::ifstream in(from);
  std::ofstream out(to);
  if (!in || !out) return false;
  std::stringstream script;
  script << in.rdbuf();
  out << ShiftInputFrames(script.str(), by);
  return static_cast<bool>(out);
}

bool RunnerFrame(std::vector<BenchFigure>& out) {
  BenchTempFolder user, install;
  const std::string input = user.Path() + "/hero_walk.input";
  std::string text;
  if (!InstallWithoutLogos(install.Path()) ||
      !ShiftedInput(BenchSourceDir() + "/tests/bench/hero_walk.input", input,
                    kEmptyLogoShowFrames) ||
      !RunAndCapture(
          {BenchHeadlessExe(), "--install", install.Path(), "--user", user.Path(), "--start",
           "--input", input, "--frames", std::to_string(1700 + kEmptyLogoShowFrames), "--bench"},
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
// the shots. Enemies that die or leave, and shots that end, are replaced
// between frames.

// The number of shots it had to replace.
int TopUpEnemies(int n, int& next) {
  while (EnemyList.Count() < n) {
    const int tip = 1 + next % 5;
    SpawnEnemy(LevelLeft + 60 + (next * 97) % (LevelRight - LevelLeft - 120),
               300 + (next * 53) % 560, tip, 3, 0);
    ++next;
  }
  int shots = 0;
  for (; ParticleList.Count() < 200; ++shots)
    SpawnParticle(PARTICLE_BOMB_SHOT, Int(RandomReal(LevelLeft, LevelRight)),
                  Int(RandomReal(300, 900)), RandomInt(0, 1) ? 1 : -1, "");
  HeroHp = 70;
  HeroInvulnerable = 0;
  HeroX = static_cast<float>((LevelLeft + LevelRight) / 2);
  HeroY = 900;
  return shots;
}

BenchFigure MeasureEnemies(int n, bool withParticles) {
  EnemyList.Clear();
  ParticleList.Clear();
  BenchFigure f{
      "enemy-update-" + std::to_string(n) + (withParticles ? "-with-shots" : ""), "us", {}};
  int next = 0;
  int replaced = 0;
  for (int frame = 0; frame < 2200; ++frame) {
    const int shots = TopUpEnemies(n, next);
    if (frame > 0) replaced += shots;
    const Clock::time_point t0 = Clock::now();
    UpdateEnemies();
    if (withParticles) UpdateParticles();
    if (frame >= 200) f.samples.push_back(Us(t0, Clock::now()));  // after the warm-up
  }
  // Shots that fly meet walls and leave the area; none ending means they
  // were not moved at all.
  if (withParticles && replaced == 0) {
    std::fprintf(stderr, "enemy-update: no shot ever ended: the shots did not fly\n");
    f.samples.clear();
  }
  return f;
}

// The Caves (demo level 2) from the built installation, in play with sound
// off and a fixed seed, for the cases that crowd it; false (with why) when
// the level or its enemy pictures did not load, the folder put back.
bool StartCaves(const char* caseName, const std::string& oldDir) {
  if (!ChangeDirectory(BenchBuildDir())) {
    std::fprintf(stderr, "%s: no build folder\n", caseName);
    return false;
  }
  StartDemoWorld();
  LoadLevel(2);
  if (WallList.Count() == 0 || !EnemyPicture(1)) {
    ChangeDirectory(oldDir);
    std::fprintf(stderr, "%s: demo level 2 or its enemies did not load\n", caseName);
    return false;
  }
  ScreenMode = "game";
  SoundOption = 0;
  SeedRandom(7);
  return true;
}

bool EnemyUpdate(std::vector<BenchFigure>& out) {
  const std::string oldDir = CurrentDirectory();
  if (!StartCaves("enemy-update", oldDir)) return false;
  const int classes[] = {ENEMY_CLASS_WALKER, ENEMY_CLASS_CAREFUL_WALKER, ENEMY_CLASS_WILD_FLYER,
                         ENEMY_CLASS_FLYER, ENEMY_CLASS_HEAVY_BOUNCER};
  for (int t = 1; t <= 5; ++t) {
    EnemAi[static_cast<size_t>(t)] = classes[t - 1];
    EnemColl[static_cast<size_t>(t)] = t % 2 == 1 ? TOUCH_STOMP : TOUCH_PUSH;
    EnemShot[static_cast<size_t>(t)] = t == 4 ? WEAPON_BOMB_AIMED : WEAPON_NONE;
  }
  for (int n : {25, 100, 400}) out.push_back(MeasureEnemies(n, false));
  for (int n : {25, 100, 400}) out.push_back(MeasureEnemies(n, true));
  ChangeDirectory(oldDir);
  ResetStartupState();
  return true;
}

// ---------------------------------------------------------------------------
// subjects-locators: the Caves (demo level 2) with 60 scripted characters of
// every AI, following, fleeing and still, and 20 level blocks that look them
// and the level's other objects up every frame; UpdateSubjects and
// RunLevelScripts alone, timed together.

void PlaceSubjects() {
  const int ais[] = {-1, 0, 1, 2, 3, 4};
  for (int i = 0; i < 60; ++i) {
    auto s = std::make_shared<SbType>();
    s->name = "s" + std::to_string(i);
    s->image = EnemyPicture(1 + i % 5);
    s->MaxFr = 3;
    s->AnimSp = 0.1f;
    s->AnimTip = 1 + i % 3;
    s->x = static_cast<float>(LevelLeft + 80 + (i * 131) % (LevelRight - LevelLeft - 160));
    s->y = static_cast<float>(300 + (i * 67) % 560);
    s->idx = Int(s->x);
    s->idy = Int(s->y);
    s->Dir = i % 2 == 0 ? 1 : -1;
    s->ToHero = i % 4 == 0 ? 1 : 0;
    s->Coll = i % 3;
    s->Follow = i % 3;
    s->AI = ais[i % 6];
    s->Mass = i % 2 == 0 ? 0.4f : 0.0f;
    s->Area = CurrentArea;
    s->Maxs = 2.0f;
    s->HP = 3;
    s->SCALE_X = 1.0f;
    s->SCALE_Y = 1.0f;
    SubjectList.Append(s);
  }
}

bool SubjectsLocators(std::vector<BenchFigure>& out) {
  const std::string oldDir = CurrentDirectory();
  if (!StartCaves("subjects-locators", oldDir)) return false;
  ScriptList.Clear();
  ClearScriptCaches();
  PlaceSubjects();
  for (int b = 0; b < 20; ++b) {
    const std::string a = "s" + std::to_string(b * 3), c = "s" + std::to_string(b * 3 + 1);
    const std::vector<std::string> lines = {
        "get-xy subj " + a,
        "l-1 = xx",
        "dist hero 0 subj " + a,
        "if dist < 300",
        "l-2 + 1",
        "end if",
        "dist subj " + a + " subj " + c,
        "get-xy enem " + std::to_string(1 + b % 5),
        "get-xy trig 36",
        "get-xy use lever",
        "dist wall rockgate hero 0",
        "get-xy part 2",
        "get-xy hx0 hy-40",
        "dist use lever subj " + c,
    };
    auto block = std::make_shared<SCType>();
    block->name[0] = "look" + std::to_string(b);
    for (size_t i = 0; i < lines.size(); ++i) block->name[i + 1] = lines[i] + " ";
    ScriptList.Append(block);
  }
  HeroX = static_cast<float>((LevelLeft + LevelRight) / 2);
  HeroY = 900;
  BenchFigure f{"subjects-locators", "us", {}};
  for (int frame = 0; frame < 5200; ++frame) {
    HeroHp = 70;
    HeroInvulnerable = 0;
    const Clock::time_point t0 = Clock::now();
    UpdateSubjects();
    RunLevelScripts();
    if (frame >= 200) f.samples.push_back(Us(t0, Clock::now()));  // after the warm-up
  }
  ChangeDirectory(oldDir);
  ResetStartupState();
  ClearScriptCaches();
  out.push_back(f);
  return true;
}

// ---------------------------------------------------------------------------
// busy-area: the whole update of a "game" frame in the Caves' lift room with
// six mover groups of 40 planks each running back and forth, 30 bags on the
// floor and rain and snow at 200 each.

constexpr int kBusyFirstGroup = 3;  // the lift room's own lift and ride are 1 and 2
constexpr int kBusyGroups = 6;
constexpr int kBusyGroupWalls = 40;

void BuildBusyArea() {
  for (int g = kBusyFirstGroup; g < kBusyFirstGroup + kBusyGroups; ++g) {
    const int x0 = LevelLeft + 60 + (g - kBusyFirstGroup) * 160;
    const int y0 = 320 + (g % 2) * 40;
    for (int k = 0; k < kBusyGroupWalls; ++k) {
      auto w = std::make_shared<WType>();
      w->tip = 3;
      w->x = static_cast<float>(x0 + (k % 4) * 30);
      w->y = static_cast<float>(y0 + (k / 4) * 40);
      w->on_num = g;
      WallList.Append(w);
    }
    // Out and back: three points, the last one where the first is.
    for (int dx : {0, 90, 0}) {
      auto z = std::make_shared<ZType>();
      z->tip = ZONE_PATH;
      z->x = x0 + dx;
      z->y = y0 + (g % 3) * 30 * (dx != 0 ? 1 : 0);
      z->id = g;
      z->Area = CurrentArea;
      ZoneList.Append(z);
    }
  }
  for (int b = 0; b < 30; ++b) {
    auto bag = std::make_shared<IType>();
    bag->tip = ITEM_BAG;
    bag->x = static_cast<float>(LevelLeft + 40 + b * 32);
    bag->y = 910;
    bag->idtip = ITEM_BAG;
    bag->idx = Int(bag->x);
    bag->idy = 910;
    ItemList.Append(bag);
  }
  LinkMoverPaths();
  Rain = 200;
  Snow = 200;
}

bool BusyArea(std::vector<BenchFigure>& out) {
  const std::string oldDir = CurrentDirectory();
  if (!StartCaves("busy-area", oldDir)) return false;
  // The hero stands on the floor of the lift room, clear of the groups.
  HeroX = -1124 + 900;
  HeroY = 907;
  EnterArea();
  BuildBusyArea();
  BenchFigure f{"busy-area-update", "us", {}};
  {
    UpdateTimer timer;
    for (int frame = 0; frame < 2200; ++frame) {
      for (int g = kBusyFirstGroup; g < kBusyFirstGroup + kBusyGroups; ++g)
        if (MoveOn[static_cast<size_t>(g)] == 0) StartMoverSegment(g, 0);
      HeroHp = 70;
      const double us = timer.Frame();
      if (frame >= 200) f.samples.push_back(us);  // after the warm-up
      AdvanceVirtualClock(17);
    }
  }
  const bool moved = MoveOn[kBusyFirstGroup] == 1;
  ChangeDirectory(oldDir);
  ResetStartupState();
  if (!moved) {
    std::fprintf(stderr, "busy-area: the mover groups did not run\n");
    return false;
  }
  out.push_back(f);
  return true;
}

// ---------------------------------------------------------------------------
// chi-glow: the costliest moment of the Caves' Hidden Grotto, the hero glowing
// from its chi source (the aura: two turned sprites a frame), through the
// runner, whole frames. The installation's level 1 is the Caves with the
// hero's start on the chi source, so he glows from the first frame on.

constexpr int kChiGlowFrames = 1200;

// The world folder in dir/world, from its source laid out in dir/src.
bool LayOutChiGlowWorld(const std::string& dir) {
  const fs::path src = fs::path(dir) / "src";
  std::error_code ec;
  fs::copy(fs::path(BenchSourceDir()) / "data" / "world" / "meadow", src,
           fs::copy_options::recursive, ec);
  std::ifstream caves(src / "levels" / "2.txt");
  std::ofstream level1(src / "levels" / "1.txt", std::ios::trunc);
  if (ec || !caves || !level1) return false;
  for (std::string line; std::getline(caves, line);)
    if (line.rfind("item start ", 0) != 0) level1 << line << "\n";
  // The grotto is the level's last area: the chi source stands at 290 900.
  level1 << "item start 290 880\n";
  level1.close();
  WcDiag d;
  if (WcCompileWorld(src.string(), dir + "/world/meadow", d)) return true;
  for (const std::string& e : d.errors) std::fprintf(stderr, "chi-glow: %s\n", e.c_str());
  return false;
}

bool ChiGlowFrame(std::vector<BenchFigure>& out) {
  BenchTempFolder world, user, install;
  std::string text;
  const std::string input = user.Path() + "/name.input";
  std::ofstream(input) << ShiftInputFrames("5 type Hero\n");  // the name a first run asks for
  if (!LayOutChiGlowWorld(world.Path()) ||
      !InstallWithoutLogos(install.Path(), world.Path() + "/world") ||
      !RunAndCapture(
          {BenchHeadlessExe(), "--install", install.Path(), "--user", user.Path(), "--start",
           "--input", input, "--frames", std::to_string(kChiGlowFrames + kEmptyLogoShowFrames),
           "--bench", "--dump", user.Path() + "/dump.json"},
          &text)) {
    std::fprintf(stderr, "chi-glow: the grotto's installation or its run failed\n");
    return false;
  }
  std::ifstream dumped(user.Path() + "/dump.json");
  std::stringstream dump;
  dump << dumped.rdbuf();
  const RunFigures f = ParseBench(text, 1);
  if (dump.str().find("\"ChiGlow\": 10,") == std::string::npos || f.busiestFrames == 0) {
    std::fprintf(stderr, "chi-glow: the hero did not glow in the grotto\n");
    return false;
  }
  BenchFigure figure{"chi-glow-frame", "us",           {}, true, f.busiestMedian,
                     f.busiestP99,     f.busiestFrames};
  out.push_back(figure);
  return true;
}

}  // namespace

const std::vector<BenchCase>& BenchCases() {
  static const std::vector<BenchCase> cases = {
      {"level-load",
       "LoadLevel of a synthetic level of 2400 walls, 400 items, 600 pieces, times --size (ms)",
       LevelLoad},
      {"hero-walk", "game-frame update on demo level 1, hero walking and jumping (us)", HeroWalk},
      {"script-blocks", "RunLevelScripts with 20 busy blocks of 24 lines (us a frame)",
       ScriptBlocks},
      {"runner-frame", "zalvora-headless --start on the hero walk: whole frame, update, draw (us)",
       RunnerFrame},
      {"enemy-update",
       "UpdateEnemies in the Caves with 25, 100, 400 enemies and 200 shots alive (us a frame)",
       EnemyUpdate},
      {"subjects-locators",
       "UpdateSubjects and 20 locator blocks, 60 subjects of mixed AIs in the Caves (us a frame)",
       SubjectsLocators},
      {"busy-area",
       "game-frame update in the Caves with 6 mover groups of 40 walls, 30 bags, rain and snow 200 "
       "(us)",
       BusyArea},
      {"chi-glow",
       "zalvora-headless --start with the hero glowing on the Hidden Grotto's chi source: whole "
       "frame (us)",
       ChiGlowFrame},
      {"routes",
       "the demo world's routes, level after level on one profile: whole frame and busiest area "
       "of each (us), peak memory, start-up to the title",
       Routes},
  };
  return cases;
}
