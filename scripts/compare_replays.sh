#!/usr/bin/env bash
# Plays every replay list of the project (the end-to-end tests, the window
# tests and the screenshot tours) headless through two builds and compares
# what they did: every screenshot, byte for byte, the output and the exit code.
# A change that is meant to leave the game as it was must pass this.
#   scripts/compare_replays.sh [--data DIR] OLD_BUILD NEW_BUILD
# Each build reads its own BUILD/data unless --data gives one folder for both.
# Keeps the runs in a temporary folder and names it when they differ.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

data=""
if [ "${1:-}" = "--data" ]; then
  data="$(realpath "$2")"
  shift 2
fi
if [ $# -ne 2 ]; then
  echo "usage: scripts/compare_replays.sh [--data DIR] OLD_BUILD NEW_BUILD" >&2
  exit 64
fi
old="$(realpath "$1")"
new="$(realpath "$2")"

work="$(mktemp -d)"
lists=("$root"/tests/game/replays/*.list "$root"/tests/window/replays/*.list
       "$root"/tools/screenshots/*.list)

play() {  # play BUILD SIDE: every replay through BUILD into $work/SIDE
  local build="$1" side="$2" list name code
  for list in "${lists[@]}"; do
    name="$(basename "$(dirname "$list")")-$(basename "$list" .list)"
    mkdir -p "$work/$side/$name"
    code=0
    "$build/gloambeast" --headless --data "${data:-$build/data}" \
      --replay "$work/replays/$name.replay" --screenshots "$work/$side/$name/shots" \
      >"$work/$side/$name/stdout" 2>"$work/$side/$name/stderr" || code=$?
    echo "$code" >"$work/$side/$name/exit-code"
  done
}

mkdir -p "$work/replays"
for list in "${lists[@]}"; do
  name="$(basename "$(dirname "$list")")-$(basename "$list" .list)"
  python3 "$root/tools/make_replay.py" "$list" "$work/replays/$name.replay"
done
play "$old" old
play "$new" new

shots="$(find "$work/old" -name '*.png' | wc -l)"
if diff -r "$work/old" "$work/new"; then
  echo "${#lists[@]} replays, $shots screenshots: alike"
  rm -rf "$work"
else
  echo "the runs differ; both are kept in $work" >&2
  exit 1
fi
