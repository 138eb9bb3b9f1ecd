#!/usr/bin/env bash
# Checks the include lines against the layers of the code base:
#   - src/platform is the bottom layer: it includes no game header;
#   - only src/platform (and its own tests, tests/platform, with the test
#     picture encoder) includes SDL or a decoder's header;
#   - sim draws nothing: of render it may include the text sets only, and no
#     frontend header;
#   - world, script and render reach the frontend through its dialogs only.
# Prints every offending line and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."


failures=0

# include_lines DIR... : "file:line:text" of every #include in the C++ files.
include_lines() {
  grep -rHnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$@" \
    --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.inc' 2>/dev/null || true
}

# forbid RULE PATTERN ALLOWED DIR... : reports the includes of the DIRs whose
# header matches PATTERN (extended regex on the included name) and not
# ALLOWED (an empty ALLOWED allows nothing).
forbid() {
  local rule="$1" pattern="$2" allowed="$3"
  shift 3
  local dirs=()
  for d in "$@"; do [[ -d "$d" ]] && dirs+=("$d"); done
  [[ ${#dirs[@]} -eq 0 ]] && return 0
  local line name rest
  while IFS= read -r line; do
    [[ -z "$line" ]] && continue
    name="$(sed -E 's/^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' <<<"$line")"
    [[ "$name" =~ $pattern ]] || continue
    [[ " ${EXEMPT_FILES:-} " == *" ${line%%:*} "* ]] && continue
    [[ -n "$allowed" && "$name" =~ $allowed ]] && continue
    rest="${line#*:}"
    echo "check-layers: ${line%%:*}:${rest%%:*}: includes <$name>: $rule" >&2
    failures=$((failures + 1))
  done < <(include_lines "${dirs[@]}")
}

# Every folder of code but the platform layer and the platform's own tests.
outside_platform=()
for d in src/* tests/* tools/* bench; do
  [[ -d "$d" && "$d" != src/platform && "$d" != tests/platform ]] && outside_platform+=("$d")
done

forbid "the platform layer includes no game header" \
  '^(core|world|sim|script|render|frontend|main)/' '' src/platform
# The test pictures are encoded with the decoders' own libraries, beside the
# platform's tests.
EXEMPT_FILES="tests/support/gfx_fixtures.cpp" \
  forbid "only src/platform includes SDL or a decoder (use the platform API)" \
  '^(SDL2?/|SDL[^/]*\.h$|png\.h$|pngconf\.h$|jpeglib\.h$|jerror\.h$|vorbis/|ogg/|zlib\.h$)' '' \
  "${outside_platform[@]}"
forbid "sim includes of render only the text sets (render/text.h), and no frontend header" \
    '^(render|frontend)/' '^render/text\.h$' src/sim
forbid "world, script and render include of the frontend only frontend/dialogs.h" \
  '^frontend/' '^frontend/dialogs\.h$' src/world src/script src/render

if [[ $failures -gt 0 ]]; then
  echo "check-layers: $failures include line(s) cross a layer" >&2
  exit 1
fi
echo "check-layers: ok"
