// Seams of the headless runner: what it sets before start-up and calls.
#pragma once

#include <cstdint>
#include <string>

// Set by the runner before start-up: the per-user folder used as DataPath in
// place of the environment's, and a fixed random seed.
extern std::string UserFolderOverride;
extern bool RandomSeedFixed;
extern int64_t RandomSeedValue;
// What the title menu's start row does (the runner's --start).
void StartPlayFromTitle();
