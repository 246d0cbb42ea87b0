#!/usr/bin/env bash
# A slide and the winning sequence in a real window (Xvfb), timed from the
# screenshots' modification times (see timing.py). Plays the moments replay
# of the window tests, from the title to the end, in real time (~45 s).
# Targets: within 1% of 1820 ms and of the winning sequence's 28.4 s.
#   scripts/measure/timing.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
"$xvfb" "$game" --replay "$moments" --data "$data" --screenshots "$shots" >/dev/null 2>&1
python3 scripts/measure/timing.py "$moments" "$shots"
