#!/usr/bin/env bash
# Re-makes the README's pictures (docs/*.png): each level's route
# (tests/routes/*.input) is played through the runner by the route tests,
# and the frame its "#: shot" line names is written as the level's picture.
#
# usage: scripts/docs-pictures.sh [BUILD_DIR]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
cmake -S "$ROOT" -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target zalvora_tests
mkdir -p "$ROOT/docs"
ZALVORA_ROUTE_PICTURES="$ROOT/docs" "$BUILD/zalvora_tests" --gtest_filter='DemoWorld/RouteTest.*'
ls -l "$ROOT"/docs/*.png
