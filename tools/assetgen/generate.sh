#!/usr/bin/env bash
# Re-makes every built-in asset under assets/ (pictures, sounds, music and the
# manifest) from the generators in this folder. The outputs are committed, so
# this is needed only to change them; it installs the generators' own
# dependencies first (python3-pil, python3-numpy, vorbis-tools).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
# The Debian interpreter, which sees the Debian numpy and PIL packages.
PY=/usr/bin/python3

"$root/scripts/setup-deps.sh" --regenerate

for gen in gen_draw.py gen_use.py gen_sound.py gen_manifest.py gen_world.py gen_world_music.py; do
  if [[ -f "$here/$gen" ]]; then
    echo "== $gen"
    "$PY" "$here/$gen"
  else
    echo "== $gen: not present, skipped" >&2
  fi
done

echo "== sizes"
for d in draw use subj sound music; do
  if [[ -d "$root/assets/$d" ]]; then
    printf '%-7s %6s KB  %3d files\n' "$d" "$(( $(du -sb "$root/assets/$d" | cut -f1) / 1024 ))" \
      "$(find "$root/assets/$d" -type f | wc -l)"
  fi
done
total=$(du -sb "$root/assets" | cut -f1)
printf 'assets/ total: %d KB (%d bytes)\n' "$((total / 1024))" "$total"
if ((total > 8 * 1024 * 1024)); then
  echo "assets/ is over the 8 MB budget" >&2
  exit 1
fi
