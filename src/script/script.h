// Script engine: the line runner, the script files, the command interpreter,
// the condition tests and the value evaluation.
#pragma once

#include "core/core.h"

// Resets the hero's skills and runs the scripts of the won cups.
void ApplyCupScripts();
