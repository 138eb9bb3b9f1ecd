// Worlds, levels and saves: world discovery and loading, the level file and
// level loading, level flow and transitions, map signs and per-world state,
// the profile saves and the high-score table.
#pragma once

#include "core/core.h"

// Level file and level loading.
// Loads level n of the current world, or the level after Level when n is 0.
void LoadLevel(int n);
// Advances the loading bar by step (at most to 100) and draws the whole
// loading screen.
void DrawLoadProgress(int step);

// World discovery and world loading.
// Start-up: fills Worlds and CupImages, or ends the program.
void ScanWorlds();
// Loads world w (a row of Worlds): its pictures, texts and map signs.
void LoadWorld(int w);

// Level flow and transitions.
// Arms (pending 1) or clears (pending 0) the one pending level transition.
void StartTransition(int pending, int kind);
// Carries out the pending transition; once per "game" frame.
void UpdateTransition();

// Profiles and saves.
// Start-up, before the options are read: the per-user "save" folder exists.
void EnsureSaveFolder();
// Makes a slot the current profile (asks for a name when it is empty).
void SelectSlot(int slot);
// Fills ProfileNames[1..10].
void ReadSlotNames();
// Writes the high-score file and the profile's save copies.
void SaveGame();
// Copies the current world's progress record into the run counters.
void RestoreWorldProgress();

// High-score table.
// Start-up: fills the table from the file or with the defaults.
void LoadHiScores();
// Puts PlayerName with the score into the table.
void InsertHiScore(int score);
// Writes HighScoreNames and HighScoreValues to "save\HiScore.dat".
void SaveHiScores();
