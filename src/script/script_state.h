// The globals the script engine's code writes (rows of script_state.inc), declared.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records.h"

#include "core/state_declare.inc"  // IWYU pragma: keep
// The rows, as declarations (state_declare.inc must come first).
#include "script/script_state.inc"  // IWYU pragma: keep
