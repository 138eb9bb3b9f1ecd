// The game state's storage: every global of the state tables, defined with
// its value at program start.
// The declarations first, so that the compiler checks both agree.
#include "core/core_state.h"
#include "frontend/frontend_state.h"
#include "render/render_state.h"
#include "script/script_state.h"
#include "sim/sim_state.h"
#include "world/world_state.h"

#define GS_ROWS "core/state_define.inc"
#include "core/state_tables.inc"
#undef GS_ROWS
