// The game executable: runs from the folder of the program, as installed.
#include "core/startup.h"
#include "platform/platform.h"

int main(int, char**) {
  ChangeDirectory(ExecutableDirectory());
  MainInit();
  return 0;
}
