// Filled in with the trigger zones.
#include "sim/sim.h"

void AwardRating(int) {}
