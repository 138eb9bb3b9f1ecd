#!/bin/sh
# A long random-input soak through the headless runner: the suite's soak
# tests with FRAMES frames in every run (default 100000), each reporting its
# frames, saves, levels and peak resident memory. Uses the build in
# ${ZALVORA_BUILD:-build}. Usage: scripts/soak.sh [FRAMES]
set -e
cd "$(dirname "$0")/.."
build=${ZALVORA_BUILD:-build}
cmake --build "$build" -j5 --target zalvora_tests zalvora-headless >/dev/null
ZALVORA_SOAK_FRAMES=${1:-100000} "$build/zalvora_tests" --gtest_filter='Soak.*' | grep -E '^soak |OK|FAILED'
