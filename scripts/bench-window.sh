#!/usr/bin/env bash
# The real game in a real X window, measured as a player runs it: an X server
# of its own (Xvfb, 1024x768, 24 bits), the game as built, a fresh home, the
# name typed and Play chosen through the keyboard (xdotool).
#
# For each scene (the title; standing where level 1 starts; glowing with chi
# in the Caves' Hidden Grotto, the costliest moment of the busiest demo area:
# the aura is two turned sprites a frame, reached through an installation of
# its own whose level 1 is the Caves with the hero's start on the grotto's
# chi source) it reports:
#   cpu-ms-per-frame  CPU time of the game process (all its threads) over
#                     SECONDS_PER_RUN seconds, divided by the frames it presented in
#                     that time
#   fps               presented frames per second over the same time
#   first-present-s   launch to the first SDL_RenderPresent (title runs)
#   peak-rss-mib      the process's peak resident memory (VmHWM)
#   threads           threads of the process at the end
# Presents are counted by a small preloaded library compiled here, which
# wraps SDL_RenderPresent; the game itself is not changed. The same library
# tells what the screen shows, coarsely, until the logo show is over: the
# name is typed as soon as the screen shows the name dialog as the headless
# runner draws it. The scenes run
# interleaved (title, level, title, level, ...) RUNS times, so a change in
# the machine's load shows in both; the summary gives the median and the
# worst of the runs. Then the headless runner replays the hero-walk input
# and prints its update and draw medians.
#
# usage: scripts/bench-window.sh [BUILD_DIR]
#   RUNS=3 SECONDS_PER_RUN=20   runs per scene and seconds measured per run
#   LOGO_TIMEOUT=60   the longest wait, in seconds, for the name dialog
#   RENDERER=software   the value of SDL_RENDER_DRIVER for the game
#                       ("" leaves the game's own choice)
set -uo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd) || exit 2
RUNS=${RUNS:-3}
MEASURE=${SECONDS_PER_RUN:-20}
RENDERER=${RENDERER-software}
GAME=$BUILD/zalvora
HEADLESS=$BUILD/zalvora-headless

for tool in Xvfb xdotool cc; do
  if ! command -v "$tool" >/dev/null; then
    echo "bench-window: skipped, $tool is not installed (scripts/setup-deps.sh --bench)"
    exit 0
  fi
done
[[ -x $GAME ]] || { echo "bench-window: no game at $GAME" >&2; exit 2; }

WORK=$(mktemp -d /tmp/bench-window.XXXXXX)
SERVER=""
GAMEPID=""
cleanup() {
  [[ -n $GAMEPID ]] && kill -KILL "$GAMEPID" 2>/dev/null
  [[ -n $SERVER ]] && kill "$SERVER" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# Counts presents: the first one's wall-clock time, then every 15th frame
# the count and the process's CPU time, rewritten in place.
cat >"$WORK/present.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
int SDL_GetRendererOutputSize(void* renderer, int* w, int* h);
int SDL_RenderReadPixels(void* renderer, const void* rect, unsigned format, void* pixels,
                         int pitch);
#define ARGB8888 0x16362004u
enum { COLS = 16, ROWS = 12 };
static long long Ns(clockid_t c) {
  struct timespec t;
  clock_gettime(c, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}
/* What the screen shows, coarsely: the mean grey of each cell of a 16 x 12
   grid over the frame about to be presented, rewritten in place; only until
   the file BENCH_SCREEN_STOP exists, so that measured frames pay nothing. */
static void LogScreen(void* renderer) {
  static int fd = -1;
  const char* path = getenv("BENCH_SCREEN_LOG");
  const char* stop = getenv("BENCH_SCREEN_STOP");
  if (!path || (stop && access(stop, F_OK) == 0)) return;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
  unsigned* px = malloc((size_t)w * h * 4);
  if (!px) return;
  if (SDL_RenderReadPixels(renderer, NULL, ARGB8888, px, w * 4) == 0) {
    long long sum[COLS * ROWS] = {0}, count[COLS * ROWS] = {0};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        unsigned v = px[(size_t)y * w + x];
        int cell = (y * ROWS / h) * COLS + x * COLS / w;
        sum[cell] += ((v >> 16 & 255) + (v >> 8 & 255) + (v & 255)) / 3;
        ++count[cell];
      }
    char line[COLS * ROWS * 4 + 16];
    int n = snprintf(line, sizeof line, "screen");
    for (int c = 0; c < COLS * ROWS; ++c)
      n += snprintf(line + n, sizeof line - n, " %3lld", count[c] ? sum[c] / count[c] : 0);
    line[n++] = '\n';
    if (fd < 0) fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0 && pwrite(fd, line, n, 0) < 0) fd = -1;
  }
  free(px);
}
void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  static long long frames;
  static int fd = -1;
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (frames % 5 == 0) LogScreen(renderer);
  real(renderer);
  ++frames;
  char line[96];
  if (fd < 0) {
    const char* path = getenv("BENCH_PRESENT_LOG");
    if (!path || (fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644)) < 0) return;
    int n = snprintf(line, sizeof line, "first %020lld     \n", Ns(CLOCK_REALTIME));
    if (pwrite(fd, line, n, 0) < 0) return;
  }
  if (frames % 15 == 0) {
    int n = snprintf(line, sizeof line, "frames %020lld cpu %020lld\n", frames,
                     Ns(CLOCK_PROCESS_CPUTIME_ID));
    if (pwrite(fd, line, n, 32) < 0) return;
  }
}
EOF
cc -O2 -shared -fPIC -o "$WORK/present.so" "$WORK/present.c" -ldl || exit 2

# The glow's installation: the demo world compiled with the Caves as level 1,
# the start moved onto the chi source (290 900) of the last area, the grotto,
# and the game beside it (the game's installation is its own folder).
GLOW=$WORK/glow
mkdir -p "$GLOW/world" && cp -r "$ROOT/data/world/meadow" "$WORK/glow-src" &&
  sed '/^item start /d' "$WORK/glow-src/levels/2.txt" >"$WORK/glow-src/levels/1.txt" &&
  echo "item start 290 880" >>"$WORK/glow-src/levels/1.txt" &&
  "$BUILD/zalvora-worldc" "$WORK/glow-src" "$GLOW/world/meadow" >/dev/null &&
  cp "$GAME" "$GLOW/zalvora" && for part in lang cup logo; do ln -s "$BUILD/$part" "$GLOW/$part"; done ||
  { echo "bench-window: cannot lay out the glow's installation" >&2; exit 2; }

# The name dialog of a first run as the headless runner shows it once the
# logo show is over (its frames are virtual: the show passes in a moment).
NAME_DIALOG=$WORK/name-dialog.screen
mkdir -p "$WORK/dialog-user"
[[ -x $HEADLESS ]] &&
  BENCH_SCREEN_LOG=$NAME_DIALOG LD_PRELOAD="$WORK/present.so" "$HEADLESS" --install "$BUILD" \
    --user "$WORK/dialog-user" --frames 3000 >/dev/null 2>&1
[[ -s $NAME_DIALOG ]] || { echo "bench-window: no picture of the name dialog from $HEADLESS" >&2; exit 2; }

# True when the window's screen is the name dialog's: each cell's grey
# within 24 of the runner's, 3 on average (the caret blinks, the title
# waves).
shows_name_dialog() {
  [[ -s $WORK/screen.log ]] && awk 'NR == FNR { for (i = 2; i <= NF; ++i) ref[i] = $i; n = NF; next }
    { if (NF != n || $1 != "screen") exit 1
      sum = 0; worst = 0
      for (i = 2; i <= NF; ++i) { d = $i - ref[i]; if (d < 0) d = -d; sum += d; if (d > worst) worst = d }
      exit !(sum / (n - 1) <= 3 && worst <= 24) }' "$NAME_DIALOG" "$WORK/screen.log"
}

now_ns() { date +%s%N; }
# "FRAMES CPU_NS" from the present log.
sample() { sed -n 's/^frames 0*\([0-9]*\) cpu 0*\([0-9]*\)$/\1 \2/p' "$WORK/present.log"; }

start_server() {
  Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$WORK/display" 2>/dev/null &
  SERVER=$!
  for _ in $(seq 100); do
    [[ -s $WORK/display ]] && break
    sleep 0.05
  done
  DISPLAY_NAME=":$(head -n1 "$WORK/display")"
}

stop() {
  local pid=$1
  kill -TERM "$pid" 2>/dev/null
  for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

# One run of one scene; prints "cpu-ms fps first-s rss-mib threads".
run_scene() {
  local scene=$1 game=$GAME
  [[ $scene == glow ]] && game=$GLOW/zalvora
  start_server
  local home=$WORK/home
  rm -rf "$home" "$WORK/present.log" "$WORK/screen.log" "$WORK/screen.stop"
  mkdir -p "$home"
  local launch
  launch=$(now_ns)
  env -u APPDATA DISPLAY="$DISPLAY_NAME" HOME="$home" XDG_DATA_HOME="$home/share" \
    SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER="$RENDERER" \
    BENCH_PRESENT_LOG="$WORK/present.log" LD_PRELOAD="$WORK/present.so" \
    BENCH_SCREEN_LOG="$WORK/screen.log" BENCH_SCREEN_STOP="$WORK/screen.stop" \
    "$game" >"$WORK/game.out" 2>&1 &
  GAMEPID=$!
  local window
  window=$(DISPLAY=$DISPLAY_NAME timeout 20 xdotool search --sync --name Zalvora | head -n1)
  for _ in $(seq 200); do
    grep -q '^first' "$WORK/present.log" 2>/dev/null && break
    sleep 0.1
  done
  local first="nan" at
  at=$(sed -n 's/^first 0*\([0-9]*\) *$/\1/p' "$WORK/present.log" 2>/dev/null)
  [[ -n $at ]] && first=$(awk -v a="$at" -v l="$launch" 'BEGIN { printf "%.3f", (a - l) / 1e9 }')
  if [[ -n $window ]]; then
    # The logo show first (each logo holds for five seconds unless
    # confirmed), until the screen shows the name dialog.
    local waited=0
    until shows_name_dialog; do
      if ((waited++ > ${LOGO_TIMEOUT:-60} * 10)); then
        echo "bench-window: the name dialog did not show in ${LOGO_TIMEOUT:-60} s" >&2
        break
      fi
      sleep 0.1
    done
    touch "$WORK/screen.stop"
    sleep 0.5
    # A first run asks for the player's name; then the title. SDL may have
    # replaced its first window by then: the newest one is the game's.
    window=$(DISPLAY=$DISPLAY_NAME xdotool search --name Zalvora | tail -n1)
    DISPLAY=$DISPLAY_NAME xdotool windowfocus --sync "$window" type --delay 60 Hero
    DISPLAY=$DISPLAY_NAME xdotool key Return
    sleep 3
    if [[ $scene != title ]]; then
      DISPLAY=$DISPLAY_NAME xdotool key Return  # Play: level 1 of the demo world
      sleep 8
    fi
  fi
  local a b
  a=$(sample)
  sleep "$MEASURE"
  b=$(sample)
  local rss threads
  rss=$(awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$GAMEPID/status" 2>/dev/null)
  threads=$(awk '/^Threads/ { print $2 }' "/proc/$GAMEPID/status" 2>/dev/null)
  stop "$GAMEPID"
  GAMEPID=""
  kill "$SERVER" 2>/dev/null
  wait "$SERVER" 2>/dev/null
  SERVER=""
  read -r f0 c0 <<<"$a"
  read -r f1 c1 <<<"$b"
  if [[ -z ${f0:-} || -z ${f1:-} || $f1 -le $f0 ]]; then
    echo "nan nan $first ${rss:-nan} ${threads:-nan}"
    return
  fi
  awk -v f="$((f1 - f0))" -v c="$((c1 - c0))" -v s="$MEASURE" -v first="$first" \
    -v rss="${rss:-nan}" -v th="${threads:-nan}" \
    'BEGIN { printf "%.2f %.1f %s %s %s\n", c / f / 1e6, f / s, first, rss, th }'
}

median_and_worst() {  # column N of the lines on stdin; larger is worse
  awk -v col="$1" '$col != "" && $col != "nan" { print $col }' | sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "nan nan"; exit }
    printf "%s %s\n", v[int((NR + 1) / 2)], v[NR] }'
}

echo "bench-window: $GAME"
echo "  Xvfb 1024x768x24, SDL_RENDER_DRIVER=${RENDERER:-unset}, $RUNS runs per scene,"
echo "  $MEASURE s measured per run after the scene settled, scenes interleaved"
declare -A results
for run in $(seq "$RUNS"); do
  for scene in title level glow; do
    line=$(run_scene "$scene")
    results[$scene]+="$line"$'\n'
    read -r cpu fps first rss threads <<<"$line"
    printf '  run %d %-7s cpu-ms-per-frame %s fps %s first-present-s %s peak-rss-mib %s threads %s\n' \
      "$run" "$scene" "$cpu" "$fps" "$first" "$rss" "$threads"
  done
done
echo "summary (median, worst of $RUNS):"
for scene in title level glow; do
  data=${results[$scene]}
  read -r cpuM cpuW <<<"$(median_and_worst 1 <<<"$data")"
  read -r fpsM _ <<<"$(median_and_worst 2 <<<"$data")"
  read -r firstM firstW <<<"$(median_and_worst 3 <<<"$data")"
  read -r rssM rssW <<<"$(median_and_worst 4 <<<"$data")"
  printf '  %-7s cpu-ms-per-frame %s (%s) fps %s first-present-s %s (%s) peak-rss-mib %s (%s)\n' \
    "$scene" "$cpuM" "$cpuW" "$fpsM" "$firstM" "$firstW" "$rssM" "$rssW"
done

if [[ -x $HEADLESS && -f $ROOT/tests/bench/hero_walk.input ]]; then
  # The installation without its logo list (a show of 26 blank frames), the
  # walk's frames moved on by those.
  mkdir -p "$WORK/user" "$WORK/install/logo"
  for part in world lang cup; do ln -s "$BUILD/$part" "$WORK/install/$part"; done
  awk '/^[0-9]/ { $1 += 26 } { print }' "$ROOT/tests/bench/hero_walk.input" >"$WORK/walk.input"
  echo "headless runner, hero-walk input (1700 frames, software renderer, dummy drivers):"
  "$HEADLESS" --install "$WORK/install" --user "$WORK/user" --start \
    --input "$WORK/walk.input" --frames 1726 --bench 2>/dev/null |
    grep -E '^(update|draw)-us' | sed 's/^/  /'
fi
