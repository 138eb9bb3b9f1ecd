#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the game, the platform layer
# and the tools, with the compile commands of build/ (configured if needed).
# Exits 1 on any finding. Not part of the test command: it takes a few minutes.
#   scripts/tidy.sh [FILE...]     (default: every .cpp under src/ and tools/)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${ZALVORA_TIDY_BUILD:-build}"
tidy="$(command -v clang-tidy || command -v clang-tidy-14 || true)"
if [[ -z "$tidy" ]]; then
  echo "tidy.sh: clang-tidy is not installed (apt-get install clang-tidy)" >&2
  exit 2
fi
[[ -f "$build/compile_commands.json" ]] ||
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The generated sources (the built-in files' table) must exist.
cmake --build "$build" --target zalvora_platform >/dev/null

if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp' 'tools/*.cpp')
fi
jobs="$(( $(nproc) < 6 ? $(nproc) : 6 ))"
printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 4 "$tidy" -p "$build" --quiet 2>/dev/null
echo "tidy.sh: clean (${#files[@]} files)"
