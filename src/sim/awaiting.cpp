// What the simulation still waits for: each of these is called from its
// place in the frame and does nothing (or the least the callers need) until
// it is built.
//   Movers and the exit ride: UpdateMovers, StartMoverSegment, StartExitRide.
//   Scripted characters: UpdateSubjects, SpawnSubject (the bare record).
#include <memory>

#include "core/records.h"
#include "platform/platform.h"
#include "sim/sim.h"
#include "sim/sim_state.h"

void UpdateMovers() {}
void StartMoverSegment(int, int) {}
void StartExitRide() {}
void UpdateSubjects() {}

// Only the record itself, until scripted characters are built.
void SpawnSubject(int, int x, int y, const std::string& name) {
  auto s = std::make_shared<SbType>();
  s->name = name;
  s->x = static_cast<float>(x);
  s->y = static_cast<float>(y);
  SubjectList.Append(s);
}
