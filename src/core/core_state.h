// The globals the game core's code writes (rows of core_state.inc), declared.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/platform.h"

#include "core/state_declare.inc"  // IWYU pragma: keep
// The rows, as declarations (state_declare.inc must come first).
#include "core/core_state.inc"  // IWYU pragma: keep
