#!/usr/bin/env bash
# Checks the layers' include lines, sets the machine up, builds and runs the
# whole test suite headless (one process per test, then all of it in one
# process in a shuffled order), then builds and runs it again under
# AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-layers.sh
scripts/setup-deps.sh --test
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# All the tests in one process, in an order shuffled anew each run: a test
# that leans on what an earlier one left behind fails here, though it passes
# alone. The seed is printed so that a failing order can be played again.
# Run from the build folder, as ctest runs each test (the test program
# chooses the headless drivers itself), with the same flags.
seed="${ZALVORA_TEST_SEED:-$((RANDOM % 99999 + 1))}"
echo "All tests in one process, shuffled with seed $seed (ZALVORA_TEST_SEED=$seed replays it:" \
  "build/zalvora_tests --gtest_shuffle --gtest_random_seed=$seed)"
(cd build && ./zalvora_tests --gtest_shuffle --gtest_random_seed="$seed" \
  --gtest_also_run_disabled_tests --gtest_brief=1)

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZALVORA_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ctest --output-on-failure -j"$jobs")
