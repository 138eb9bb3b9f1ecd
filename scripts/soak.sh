#!/bin/sh
# A long random-input soak through the headless runner: the suite's soak
# tests with FRAMES frames in every run (default 100000), each reporting its
# frames, saves, levels and peak resident memory. Uses the build in
# ${ZALVORA_BUILD:-build}. With "play" the input leaves out the pause key, so
# one process runs all the frames: compare the peak memory of two lengths.
# Usage: scripts/soak.sh [FRAMES] [play]
set -e
cd "$(dirname "$0")/.."
build=${ZALVORA_BUILD:-build}
cmake --build "$build" -j5 --target zalvora_tests zalvora-headless >/dev/null
[ "${2:-}" = play ] && export ZALVORA_SOAK_PLAY_ONLY=1
ZALVORA_SOAK_FRAMES=${1:-100000} "$build/zalvora_tests" --gtest_filter='Soak.*' | grep -E '^soak |OK|FAILED'
