// Filled in as the worlds, levels and saves are built.
#include "world/world.h"

void LoadLevel(int) {}
void ScanWorlds() {}
void LoadWorld(int) {}
void StartTransition(int, int) {}
void UpdateTransition() {}
void EnsureSaveFolder() {}
void SelectSlot(int) {}
void ReadSlotNames() {}
void SaveGame() {}
void RestoreWorldProgress() {}
void LoadHiScores() {}
void InsertHiScore(int) {}
void SaveHiScores() {}
