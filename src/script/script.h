// Script engine: the line runner and the script files, the command
// interpreter, conditions and value evaluation.
#pragma once

#include "core/core.h"

// Runs the level's script blocks for this frame (all but "init" and "art").
void RunLevelScripts();
// Resets the hero's skills and runs the scripts of the won cups.
void ApplyCupScripts();

// Runs the world's script file "bin\<name>.sss" line by line ("know",
// "draw", "progress"); nothing runs when the file is missing.
void RunBinScript(const std::string& name);
