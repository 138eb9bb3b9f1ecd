#!/usr/bin/env bash
# Builds the game optimised (RelWithDebInfo, the test command's build/) and
# prints the speed figures: each as its median and 99th percentile over its
# samples. The figures of zalvora-bench come first (all its cases, or only
# those named: scripts/bench.sh hero-walk script-blocks; zalvora-bench --list
# names them; scripts/bench.sh --size 8 level-load loads a level eight times
# the size), then those of every other scripts/bench-*.sh (such as
# bench-window.sh), each run with the build folder as its argument.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${ZALVORA_BENCH_BUILD:-build}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target zalvora-bench zalvora-headless zalvora >/dev/null

echo "== zalvora-bench"
"$build"/zalvora-bench "$@"

# Extra figures: scripts/bench-NAME.sh BUILD_DIR, when present (all figures
# only: named cases run alone).
[[ $# -eq 0 ]] || exit 0
for extra in scripts/bench-*.sh; do
  [[ -x "$extra" ]] || continue
  echo "== $(basename "$extra" .sh)"
  "$extra" "$build"
done
