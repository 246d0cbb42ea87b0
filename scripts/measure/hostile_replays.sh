#!/usr/bin/env bash
# Hostile replays: peak resident memory and time of a replay of 10 million
# events (which the game reads whole and then plays to its end), of
# /dev/zero as a replay (refused), and the time a replay whose one event is
# at the longest time allowed keeps the game running.
#   scripts/measure/hostile_replays.sh [EVENTS]     (default 10000000)
set -euo pipefail
source "$(dirname "$0")/common.sh"
events=${1:-10000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# /usr/bin/time -v of a run: "<exit code> <peak KiB> <wall seconds>".
measure() {
  local report code
  report=$(/usr/bin/time -v "$@" 2>&1 >/dev/null) && code=0 || code=$?
  code=$(sed -n 's/.*Exit status: //p' <<<"$report")
  local kib seconds
  kib=$(sed -n 's/.*Maximum resident set size (kbytes): //p' <<<"$report")
  seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' <<<"$report")
  echo "$code $kib $seconds"
}

# Events 10 ms apart, the pointer moving along the screen, no button held.
awk -v n="$events" 'BEGIN { for (i = 0; i < n; i++) printf "%d %d %d 0\n", i * 10, i % 320, i % 200 }' \
  >"$work/many.replay"
echo "0 0 0 0" >"$work/one.replay"
echo "100000000 0 0 0" >"$work/longest.replay"

read -r _ one_kib one_time < <(measure "$game" --headless --replay "$work/one.replay" --data "$data")
read -r many_code many_kib many_time < <(measure "$game" --headless --replay "$work/many.replay" --data "$data")
bytes=$(awk -v a="$many_kib" -v b="$one_kib" -v n="$events" 'BEGIN { printf "%.1f", (a - b) * 1024 / n }')
echo "replay of 1 event: peak $one_kib KiB, $one_time"
echo "replay of $events events ($(du -h "$work/many.replay" | cut -f1)): exit $many_code, peak $many_kib KiB, $many_time; $bytes bytes an event above the 1-event run"
read -r zero_code zero_kib zero_time < <(measure "$game" --headless --replay /dev/zero --data "$data")
echo "/dev/zero as a replay: exit $zero_code, peak $zero_kib KiB, $zero_time"
read -r long_code long_kib long_time < <(measure "$game" --headless --replay "$work/longest.replay" --data "$data")
echo "one event at 100,000,000 ms: exit $long_code, peak $long_kib KiB, $long_time to run out"
