// Filled in as the worlds, levels and saves are built.
#include "world/world.h"

// Reports the load as the level reader will.
void LoadLevel(int n) { ReportEvent("level " + IntToText(n == 0 ? int64_t{Level} + 1 : n)); }
void ScanWorlds() {}
void LoadWorld(int) {}
