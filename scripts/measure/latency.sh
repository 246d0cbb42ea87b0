#!/usr/bin/env bash
# From a press on the Operate button (XTest, in a real window under Xvfb) to
# the window showing the button framed, over PRESSES presses (default 30).
# Target: at most one display refresh (16.7 ms at 60 Hz).
#   scripts/measure/latency.sh [PRESSES]
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$xvfb" "$probe" latency "${1:-30}" -- "$game" --data "$data"
