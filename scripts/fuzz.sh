#!/bin/sh
# Builds the libFuzzer targets (clang, AddressSanitizer and UBSan) outside the
# source tree, seeds each target's corpus from the demo installation (data/,
# assets/) and runs the chosen targets for the given number of seconds each
# (default 300). A finding stops that target and leaves its input in
# DIR/findings/. The build folder is $ZALVORA_FUZZ_DIR (default
# /tmp/zalvora-fuzz).
# Usage: scripts/fuzz.sh [seconds] [target...]   (fuzz_level, fuzz_script, ...)
set -e
src=$(cd "$(dirname "$0")/.." && pwd)
out=${ZALVORA_FUZZ_DIR:-/tmp/zalvora-fuzz}
seconds=${1:-300}
[ $# -gt 0 ] && shift
case "$out/" in "$src"/*) echo "fuzz.sh: $out is inside the source tree" >&2; exit 2 ;; esac
CC=clang CXX=clang++ cmake -S "$src" -B "$out" -G Ninja -DZALVORA_FUZZ=ON -DZALVORA_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=$*
if [ -z "$targets" ]; then
  targets=$(for f in "$src"/tests/fuzz/*.cpp; do basename "$f" .cpp; done)
fi
cmake --build "$out" -j5 --target $targets

# seed TARGET FILE... : copies the files into the target's corpus, a byte
# (the target's mode) put first when SEED_PREFIX is set.
seed() {
  t=$1
  shift
  mkdir -p "$out/corpus/$t"
  for f in "$@"; do
    [ -f "$f" ] || continue
    name=$(printf '%s' "$f" | cksum | cut -d' ' -f1)
    if [ -n "${SEED_PREFIX:-}" ]; then
      { printf "$SEED_PREFIX"; cat "$f"; } >"$out/corpus/$t/seed-$name-$SEED_MODE"
    else
      cp "$f" "$out/corpus/$t/seed-$name"
    fi
  done
}
tree=$out  # the installation the build laid out
d=$src/data
for t in $targets; do
  case $t in
    fuzz_level) seed $t "$tree"/world/*/level/*.lvl ;;
    fuzz_save | fuzz_hiscore) seed $t "$tree"/world/*/map.dat "$tree"/world/*/level/*.lvl ;;
    fuzz_options) seed $t "$src"/tests/fuzz/seeds/options.dat ;;
    fuzz_texts)
      for s in "$d"/lang/*.sss; do
        { cat "$d/lang/id.sss"; printf '\0'; cat "$s"; } >"$out/corpus/$t.tmp" 2>/dev/null || true
        mkdir -p "$out/corpus/$t"
        mv "$out/corpus/$t.tmp" "$out/corpus/$t/seed-$(basename "$s" .sss)"
      done ;;
    fuzz_logo) seed $t "$d"/logo/logo.dat ;;
    fuzz_pictures)
      seed $t $(find "$d" "$src/assets" "$src/tests/golden" -name '*.png' -size -64k | head -40) \
        $(find "$d" "$src/assets" -name '*.jpg' -o -name '*.bmp' | head -20) ;;
    fuzz_sound) seed $t $(find "$d" "$src/assets" -name '*.ogg' -size -256k | head -10) ;;
    fuzz_script) seed $t $(find "$d" -name '*.sss' ! -path '*/lang/*') ;;
    fuzz_worldc)
      SEED_MODE=0 SEED_PREFIX='\000' seed $t "$d"/world/*/world.txt
      SEED_MODE=1 SEED_PREFIX='\001' seed $t "$d"/world/*/levels/*.txt
      SEED_MODE=2 SEED_PREFIX='\002' seed $t "$d"/world/*/map.txt ;;
    fuzz_world_texts)
      SEED_MODE=0 SEED_PREFIX='\000' seed $t "$tree"/world/*/data.pak
      SEED_MODE=1 SEED_PREFIX='\001' seed $t "$tree"/world/*/use/init*.dat
      SEED_MODE=2 SEED_PREFIX='\002' seed $t "$tree"/world/*/tile/pro.dat
      SEED_MODE=3 SEED_PREFIX='\003' seed $t $(find "$tree"/world -name '*.dat' | head -20) ;;
  esac
done

mkdir -p "$out/findings"
status=0
for t in $targets; do
  mkdir -p "$out/corpus/$t"
  extra=""
  if [ "$t" = fuzz_script ]; then
    ZALVORA_FUZZ_WORDS="$out/script.dict" "$out/$t" >/dev/null 2>&1 || true
    extra="-dict=$out/script.dict"
  fi
  echo "== $t for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$src/tests/fuzz/lsan.supp" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$out/$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 $extra \
      -artifact_prefix="$out/findings/$t-" "$out/corpus/$t" 2>"$out/$t.log"; then
    echo "!! $t found a fault; see $out/findings/ and $out/$t.log"
    status=1
  fi
  grep -E '^#[0-9]+.*(DONE|pulse)' "$out/$t.log" | tail -1
done
exit $status
