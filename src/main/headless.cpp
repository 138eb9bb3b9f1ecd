// The headless runner: the real game under dummy drivers and a virtual clock.
#include "core/core.h"

int main(int, char**) {
  SetHeadless(true);
  ChangeDirectory(ExecutableDirectory());
  MainInit();
  return 0;
}
