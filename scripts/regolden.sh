#!/usr/bin/env bash
# Makes the golden canvas pictures of tests/golden again, after the art or a
# screen's drawing changed on purpose. Builds first; look at the new pictures
# (git diff shows them changed) before committing them.
#   scripts/regolden.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
cmake -S . -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j8 --target zalvora_tests zalvora-headless
ZALVORA_REGOLDEN=1 "$BUILD/zalvora_tests" --gtest_filter='Golden.*'
git status --short tests/golden
