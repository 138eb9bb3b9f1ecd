// Script engine: the line runner and the script files, the command
// interpreter, conditions and value evaluation.
#pragma once

#include "core/core.h"

// Runs the level's script blocks for this frame (all but "init" and "art").
void RunLevelScripts();
