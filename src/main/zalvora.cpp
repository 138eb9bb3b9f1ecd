// The game executable: runs from the folder of the program, as installed.
#include "core/core.h"

int main(int, char**) {
  ChangeDirectory(ExecutableDirectory());
  MainInit();
  return 0;
}
