// Start-up and the resource catalogue (startup.cpp, catalogue.cpp).
#pragma once

#include <span>
#include <string>

#include "platform/platform.h"

// Start-up (the program's entry after the platform set the working folder).
void MainInit();
void GameMain();

// The built-in files (generated from assets/manifest.txt).
void RegisterBuiltinFiles();
int BuiltinFileRegistrationTotal();

// The per-user folder by the environment: UserFolderOverride when set, else
// APPDATA, XDG_DATA_HOME (absolute only) or HOME/.local/share, each followed
// by "/Orvelle/Zalvora/"; "" when none is usable (the game then runs without
// saving rather than write at the file-system root).
std::string ChooseDataPath();

// One built-in picture of the start-up catalogue and where it goes. The
// loader sets the transparent colour of the row before loading it, so the
// table itself carries the switch from red to black.
enum { MASK_RED = 0, MASK_BLACK = 1 };
struct CataloguePicture {
  const char* name;  // registered name, without "incbin::"
  int cells;         // 1 = the whole picture is one image
  int w;             // cell size when cells > 1
  int h;
  int flags;          // IMAGE_DEFAULT or IMAGE_MIPMAPPED
  int mask;           // MASK_RED or MASK_BLACK
  TImagePtr* target;  // the global or table slot it fills
  int step;           // start-up step that loads it (10, 12, 14, 15 or 16)
  bool cornerHandle;  // handle at (1, 1) in place of the centre (the cursor)
};
std::span<const CataloguePicture> PictureCatalogue();
// Loads every catalogue picture of one start-up step, in table order.
void LoadCataloguePictures(int step);
// HeroAnimTable from the constant list of the 19 hero acts.
void FillHeroAnimTable();
// Registered names of the sounds of Sounds[1..44] (index 0 unused).
std::span<const char* const> BuiltinSoundNames();
// Sounds[1..44] without looping and Music[0], Music[1] looping.
void LoadBuiltinSounds();
