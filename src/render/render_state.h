// The globals the renderer's code writes (rows of render_state.inc), declared.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records.h"

#include "core/state_declare.inc"  // IWYU pragma: keep
// The rows, as declarations (state_declare.inc must come first).
#include "render/render_state.inc"  // IWYU pragma: keep
