#!/bin/sh
# Builds the libFuzzer targets (clang, AddressSanitizer and UBSan) in
# build-fuzz and runs each of them for the given number of seconds
# (default 300). A finding stops that target and leaves its input in
# build-fuzz/findings/. Usage: scripts/fuzz.sh [seconds] [target...]
set -e
cd "$(dirname "$0")/.."
seconds=${1:-300}
[ $# -gt 0 ] && shift
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DZALVORA_FUZZ=ON -DZALVORA_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=$*
if [ -z "$targets" ]; then
  targets=$(for f in tests/fuzz/*.cpp; do basename "$f" .cpp; done)
fi
cmake --build build-fuzz -j8 --target $targets
mkdir -p build-fuzz/findings
status=0
for t in $targets; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "== $t for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "build-fuzz/$t" -max_total_time="$seconds" -rss_limit_mb=2048 \
      -artifact_prefix="build-fuzz/findings/$t-" "build-fuzz/corpus/$t"; then
    echo "!! $t found a fault; see build-fuzz/findings/"
    status=1
  fi
done
exit $status
