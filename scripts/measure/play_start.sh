#!/usr/bin/env bash
# ./play.sh on a tree already built: script start to the window and to the
# title picture (Xvfb, RUNS runs, default 10). A first run of play.sh builds.
#   scripts/measure/play_start.sh [RUNS]
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs=${1:-10}
./play.sh --version >/dev/null
"$xvfb" "$probe" startup "$runs" -- "$PWD/play.sh"
