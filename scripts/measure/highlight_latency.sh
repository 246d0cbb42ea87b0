#!/usr/bin/env bash
# From an arrow key (XTest, in a real window under Xvfb) to the window
# showing the highlight of play without a pointer on the next verb, over
# KEYS keys (default 30). Target: at most one display refresh (16.7 ms at 60 Hz).
#   scripts/measure/highlight_latency.sh [KEYS]
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$xvfb" "$probe" highlight "${1:-30}" -- "$game" --data "$data"
