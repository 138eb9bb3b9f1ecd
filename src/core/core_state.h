// The globals the game core's code writes (rows of core_state.inc), declared.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/core_state.inc"     // IWYU pragma: keep
#include "core/state_declare.inc"  // IWYU pragma: keep
#include "platform/platform.h"
