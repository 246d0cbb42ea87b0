#!/usr/bin/env bash
# Plays the screenshot tours through the real game, headless, and writes what
# it showed after each answer into docs/screenshots/ at three times the size:
#   tour-NN-*.png     every room in every state, through to catching the GLOAMBEAST
#   give-up-NN-*.png  going to bed instead
#   title.png         the title picture, as Debian's pi1toppm reads it
# Usage: tools/regenerate_screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="$root/docs/screenshots"
tours="$root/tools/screenshots"

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target gloambeast gloam_data

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

play() {  # play TOUR: run TOUR.list, keep its shots under the names in TOUR.names
  local tour="$1"
  python3 "$root/tools/make_replay.py" "$tours/$tour.list" "$work/$tour.replay"
  "$build/gloambeast" --data "$build/data" --replay "$work/$tour.replay" --headless \
    --screenshots "$work/$tour" >/dev/null
  mapfile -t names < "$tours/$tour.names"
  mapfile -t shots < <(cd "$work/$tour" && ls -- *.png | sort)
  if [ "${#shots[@]}" -ne "${#names[@]}" ]; then
    echo "$tour: the game took ${#shots[@]} screenshots, $tour.names names ${#names[@]}" >&2
    exit 1
  fi
  for i in "${!shots[@]}"; do
    convert "$work/$tour/${shots[$i]}" -scale 300% "$out/$tour-${names[$i]}.png"
  done
}

mkdir -p "$out"
rm -f "$out"/tour-*.png "$out"/give-up-*.png "$out"/title.png
play tour
play give-up
pi1toppm "$build/data/gbtitles.pi1" > "$work/title.ppm"
convert "$work/title.ppm" -scale 300% "$out/title.png"
echo "screenshots in $out"
