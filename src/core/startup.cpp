// Start-up: from launch to the first screen, then the frame loop.
#include "core/startup.h"
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/options.h"
#include "core/runner.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/frontend_state.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "render/text.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

// Takes the program from launch to its first screen, then runs frame passes until QuitGame is 1.
// GameMain drives it in a fixed order: built-in files and platform, data folder and options,
// emptied lists and tables, resources behind the loading bar, then the profile slot and the
// pre-title screen. The three globals here are read during that run, so a caller has to set them
// before it begins.
std::string UserFolderOverride;
bool RandomSeedFixed = false;
int64_t RandomSeedValue = 0;

namespace {

template <class T, size_t N>
void Clear(std::array<T, N>& arr) {
  arr.fill(T{});
}

// A nested array matches both templates; this one is more specialised and wins, so T is the cell
// type and each row is filled in turn.
template <class T, size_t N, size_t M>
void Clear(std::array<std::array<T, M>, N>& arr) {
  for (auto& row : arr) row.fill(T{});
}

// The path must not be empty, since back() needs a last character; ChooseDataPath checks that
// first. "/tmp/a" becomes "/tmp/a/", while a path already ending in either kind of slash stays as
// it is.
std::string WithTrailingSlash(std::string path) {
  if (path.back() != '/' && path.back() != '\\') path += '/';
  return path;
}

// The object lists live for the whole run; start-up begins them empty.
void ClearObjectLists() {
  WallList.Clear();
  WallTemplates.Clear();
  BackList.Clear();
  BackTemplates.Clear();
  ItemList.Clear();
  ItemTemplates.Clear();
  EnemyList.Clear();
  EnemyTemplates.Clear();
  ParticleList.Clear();
  AreaList.Clear();
  ZoneList.Clear();
  PersList.Clear();
  ScriptList.Clear();
  WorldStateList.Clear();
  SubjectList.Clear();
  TextSections.Clear();
  WorldTextSections.Clear();
  IsleSigns.Clear();
}

void ClearEnemyTypeTables() {
  Clear(EnemAi);
  Clear(EnemyHp);
  Clear(EnemyName);
  Clear(EnemyLoadedName);
  Clear(EnemyImages);
  Clear(EnemyFrames);
  Clear(EnemyPingPong);
  Clear(EnemShot);
  Clear(EnemColl);
  Clear(BossPlace);
  Clear(BossName);
  Clear(BossMax);
}

// The pictures, tables, sounds and music behind the loading bar, which
// advances 0, 10, 20, 20, 20, 20, 10 and so ends at 100.
void LoadResources() {
  LoadCataloguePictures(10);
  DrawLoadProgress(0);
  Clear(Worlds);
  Clear(HeroKeys);
  Clear(ProfileStats);
  Clear(RatingTexts);
  Clear(MoveOn);
  Clear(ProfileNames);

  LoadCataloguePictures(12);
  DrawLoadProgress(10);

  // Has to come before any level load or hero preview, as both take HeroMaxFrame from this table.
  FillHeroAnimTable();
  DrawLoadProgress(20);

  Clear(ImageLib);
  Clear(WallKinds);
  Clear(ItemFrames);
  Clear(UseNames);
  LoadCataloguePictures(14);
  DrawLoadProgress(20);

  LoadCataloguePictures(15);
  Clear(BackImages);
  DrawLoadProgress(20);

  // A catalogue row may fill a slot of a table, so a table must be cleared before the step that
  // fills it, or the new pictures would be dropped.
  Clear(PfxImages);
  Clear(LockImages);
  Clear(KeyImages);
  Clear(SuperItemImages);
  Clear(SuperItemFrames);
  Clear(SuperItemNeedsUse);
  Clear(BagImages);
  Clear(VehicleImages);
  Clear(VehicleFrames);
  Clear(VehicleAnim);
  Clear(SpeedOn);
  LoadCataloguePictures(16);
  DrawLoadProgress(20);

  Clear(Sounds);
  // A zero stamp counts as long ago: PlaySfx plays a name with a 150 ms cooldown as soon as
  // TimeMs() exceeds 150.
  Clear(SfxTime);
  Clear(Music);
  LoadBuiltinSounds();
  ClearEnemyTypeTables();
  Clear(PackItemImages);
  Clear(PackItemFrames);
  Clear(Scene);
  DrawLoadProgress(10);
}

}  // namespace

std::string ChooseDataPath() {
  // The override is the complete folder: unlike the environment's paths below, it gets no game
  // subfolders appended.
  if (!UserFolderOverride.empty()) return WithTrailingSlash(UserFolderOverride);
  std::string appData = GetEnv("APPDATA");
  if (!appData.empty()) return appData + "/Orvelle/Zalvora/";
  std::string xdg = GetEnv("XDG_DATA_HOME");
  // A relative value is passed over and HOME is tried next, so the save folder never depends on
  // the working directory.
  if (!xdg.empty() && xdg[0] == '/') return xdg + "/Orvelle/Zalvora/";
  std::string home = GetEnv("HOME");
  if (!home.empty()) return home + "/.local/share/Orvelle/Zalvora/";
  // Never the file-system root: without a home the game does not save.
  return "";
}

void MainInit() {
  static bool started = false;
  if (started) return;
  started = true;
  GameMain();
}

void GameMain() {
  static bool started = false;
  // GameMain can also be called directly, so it keeps its own flag. The flag is set before the
  // work starts, which makes a nested call return at once.
  if (started) return;
  started = true;

  RegisterBuiltinFiles();
  PlatformInit();
  SetWindowTitle("Zalvora (English)");
  SelectGraphicsDriver(Direct3D7Renderer);
  DataPath = ChooseDataPath();
  EnsureSaveFolder();
  LoadOptions();

  ClearScreen();
  SetAutoCentreHandles(true);
  SeedRandom(RandomSeedFixed ? RandomSeedValue : static_cast<int64_t>(TimeMs()));

  ClearObjectLists();
  Clear(CupImages);
  Clear(Cup);
  Clear(HighScoreNames);
  Clear(HighScoreValues);
  Clear(LocalVars);
  LoadGlobalTexts();
  MarkTiming("logo-begin");
  PlayLogos();
  MarkTiming("logo-end");

  LoadResources();

  LoadHiScores();
  Loaded = 1;  // saving is possible from now on
  ScanWorlds();

  // Window pixels, not scaled: the same spot at every resolution.
  LastMouseX = 512;
  LastMouseY = 420;
  SetMousePos(512, 420);
  PlayMusic(0);
  // Comes after the clearing of Cup, ProfileStats and Scene, because selecting a slot loads its
  // saved game and a later clear would wipe that.
  SelectSlot(SaveSlot);
  SetScreenMode(MODE_PRETITLE);
  // SetScreenMode empties the queues before the entry action runs; this drops whatever was pressed
  // while that action was loading.
  ClearKeys();
  ClearMouse();
  MarkTiming("startup-end");

  // The test comes last, so one pass runs even if QuitGame is already 1.
  do {
    RunFramePass();
  } while (QuitGame != 1);
  ShutdownGame();
  ExitProgram(0);
}

// The title menu's first row: start play.
void StartPlayFromTitle() { SetScreenMode(MODE_SELECT); }
