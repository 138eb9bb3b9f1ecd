// What the simulation still waits for: each of these is called from its
// place in the frame and does nothing (or the least the callers need) until
// it is built.
//   Movers and the exit ride: UpdateMovers, StartMoverSegment, StartExitRide.
#include <memory>

#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

void UpdateMovers() {}
void StartMoverSegment(int, int) {}
void StartExitRide() {}

