// zalvora-worldc SRC_DIR OUT_DIR: compiles one world source folder into the
// world folder the game reads. Faults are printed as file:line: message, one a
// line, and the exit code is 1 when there is any.
#include <cstdio>

#include "worldc.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zalvora-worldc SRC_DIR OUT_DIR\n");
    return 2;
  }
  WcDiag d;
  bool ok = WcCompileWorld(argv[1], argv[2], d);
  // Paths in the messages are relative to the source folder.
  for (auto& e : d.errors) {
    if (!e.empty() && e[0] == '/')
      std::fprintf(stderr, "%s\n", e.c_str());
    else
      std::fprintf(stderr, "%s/%s\n", argv[1], e.c_str());
  }
  if (!ok) {
    std::fprintf(stderr, "zalvora-worldc: %zu fault(s), nothing usable written\n", d.errors.size());
    return 1;
  }
  return 0;
}
