// The globals the simulation's code writes (rows of sim_state.inc), declared.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/state_declare.inc"  // IWYU pragma: keep
#include "sim/sim_state.inc"       // IWYU pragma: keep
