// Script engine: the line runner and the script files, the command
// interpreter, conditions and value evaluation.
#pragma once

#include "core/core.h"

// Runs the level's script blocks for this frame (all but "init" and "art").
void RunLevelScripts();
// Resets the hero's skills and runs the scripts of the won cups.
void ApplyCupScripts();

// Script runners started by the items (until the runner lands they do nothing).
// Runs lines 2 to 24 of the first level script block with that name.
void RunNamedScript(const std::string& name);
// Runs the world's item script n; 1 when a line gave a non-zero result.
int RunItemScript(int n);
// Sets BinX, BinY and runs the world's quest script.
void RunQuestScript(int x, int y);
