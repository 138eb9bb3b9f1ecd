#!/usr/bin/env bash
# Sets the machine up, builds the game and runs it from the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZALVORA_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target zalvora
exec build/zalvora "$@"
