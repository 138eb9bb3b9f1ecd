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
