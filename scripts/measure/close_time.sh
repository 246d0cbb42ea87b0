#!/usr/bin/env bash
# From closing the real window (WM_DELETE_WINDOW, under Xvfb) to the end of
# the program, at each moment of the window tests (title walk, quit
# question, slide, glimpse, winning sequence), ROUNDS times each, one game at
# a time (about a minute and a half a round). Target: 100 ms.
#   scripts/measure/close_time.sh [ROUNDS]
set -euo pipefail
source "$(dirname "$0")/common.sh"
cmake --build "$build" -j"$(nproc)" --target gloam_window_tests >/dev/null
for round in $(seq "${1:-3}"); do
  "$build/tests/window/gloam_window_tests" 2>&1 | sed -n 's/: ended \([0-9]*\) us after the close/ \1/p'
done | python3 -c '
import collections, sys
times = collections.defaultdict(list)
for line in sys.stdin:
    name, us = line.split()
    times[name].append(int(us) / 1000)
every = sorted(t for ts in times.values() for t in ts)
for name, ts in times.items():
    print(f"close during the {name}: " + ", ".join(f"{t:.1f}" for t in ts) + " ms")
print(f"close to exit: median {every[len(every) // 2]:.1f} ms, slowest {every[-1]:.1f} ms of {len(every)}")
'
