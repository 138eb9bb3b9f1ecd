// Game core: record types, game state, start-up, frame loop, sound, options
// and the per-frame helpers that every other subsystem calls.
#pragma once

#include "platform/platform.h"

// Start-up (the program's entry after the platform set the working folder).
void MainInit();
void GameMain();

// The built-in files (generated from assets/manifest.txt).
void RegisterBuiltinFiles();
int BuiltinFileRegistrationTotal();

// Set by the headless runner before start-up: the per-user folder used as
// DataPath in place of the environment's, and a fixed random seed.
extern std::string UserFolderOverride;
extern bool RandomSeedFixed;
extern int64_t RandomSeedValue;
// What the title menu's start row does (the runner's --start).
void StartPlayFromTitle();
// Every number and string global of the game state and the length of every
// object list, as one JSON object (the runner's --dump).
std::string GameStateToJson();
