// Screen modes: SetScreenMode and the entry action of each mode.
#include "core/core_state.h"
#include "core/frameloop.h"
#include "core/kinds.h"
#include "core/records.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "sim/sim_state.h"
#include "world/world.h"
#include "world/world_state.h"

namespace {

// The menu background is loaded on the first screen that needs it and kept.
void EnsureMenuBackImage() {
  if (MenuBackImage) return;
  SetTransparentColor(0, 0, 0);
  MenuBackImage = LoadImageFile("incbin::draw\\backx.jpg", IMAGE_DEFAULT);
}

// The hero standing in the options screen and the magic room.
void PoseHeroPreview() {
  HeroX = 500.0f;
  HeroY = 500.0f;
  SetDrawColor(255, 255, 255);
  HeroAct = ACT_IDLE;
  HeroMaxFrame = At(HeroAnimTable, 14, 0);
  HeroFrame = 1.0f;
}

void EnterCups() { MenuCursor = 0; }

void EnterWind() {
  LogoClock = TimeMs();
  PlaySfx("logo", 0);
}

void EnterOptions() {
  PoseHeroPreview();
  MenuCursor = 8;
  HeroZahvat = 0;
}

void EnterMagicRoom() {
  PoseHeroPreview();
  MenuCursor = 0;
}

void EnterPrePlayers() {
  EnsureMenuBackImage();
  ReadSlotNames();
  ScreenFade = 200;
}

void EnterPlayers() { MenuCursor = SaveSlot; }

// "select" is never current for a whole frame: it starts play and hands over
// to "game" itself, without a second emptying of the queues.
void EnterSelect() {
  EnsureMenuBackImage();
  PlaySfx("select", 0);
  LoadWorld(0);
  RestoreWorldProgress();
  LoadLevel(ResumeLevel);
  ScreenMode = MODE_GAME;
  ReportEvent("mode game");
  SetDrawColor(255, 255, 255);
}

void EnterGameOver() {
  SaveGame();
  InsertHiScore(Score);
  EnsureMenuBackImage();
  ScreenFade = 255;
  PlayMusic(1);
}

void EnterPreTitle() {
  EnsureMenuBackImage();
  ScreenFade = 255;
  PlayMusic(0);
}

void EnterTitle() { MenuCursor = 1; }

// The level behind the pause menu is drawn dimmed.
void EnterPauseMenu() {
  MenuCursor = 1;
  SetDrawColor(125, 125, 125);
}

void EnterGame() { SetDrawColor(255, 255, 255); }

struct ModeEntry {
  const char* mode;
  void (*enter)();  // null: no entry action
};

const ModeEntry kEntries[] = {
    {MODE_CUPS, EnterCups},         {MODE_RATING, nullptr},
    {MODE_HELP, nullptr},           {MODE_CUTSCENE, nullptr},
    {MODE_WIND, EnterWind},         {MODE_OPTIONS, EnterOptions},
    {MODE_MROOM, EnterMagicRoom},   {MODE_PREPLAYERS, EnterPrePlayers},
    {MODE_PLAYERS, EnterPlayers},   {MODE_SELECT, EnterSelect},
    {MODE_GAMEOVER, EnterGameOver}, {MODE_PRETITLE, EnterPreTitle},
    {MODE_TITLE, EnterTitle},       {MODE_MAIN, EnterPauseMenu},
    {MODE_GAME, EnterGame},
};

}  // namespace

void SetScreenMode(const std::string& mode) {
  ClearKeys();
  ClearMouse();
  ScreenMode = mode;
  ReportEvent("mode " + mode);
  for (const ModeEntry& e : kEntries) {
    if (mode == e.mode) {
      if (e.enter) e.enter();
      return;
    }
  }
}

void SetDrawColor(int r, int g, int b) {
  DrawColorR = r;
  DrawColorG = g;
  DrawColorB = b;
}
