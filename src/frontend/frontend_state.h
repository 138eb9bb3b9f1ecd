// The globals the front end's code writes (rows of frontend_state.inc), declared.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/state_declare.inc"  // IWYU pragma: keep
// The rows, as declarations (state_declare.inc must come first).
#include "frontend/frontend_state.inc"  // IWYU pragma: keep
