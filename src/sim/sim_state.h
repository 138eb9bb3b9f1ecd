// The globals the simulation's code writes (rows of sim_state.inc), declared.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records.h"

#include "core/state_declare.inc"  // IWYU pragma: keep
// The rows, as declarations (state_declare.inc must come first).
#include "sim/sim_state.inc"  // IWYU pragma: keep
