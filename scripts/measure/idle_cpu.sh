#!/usr/bin/env bash
# Processor time the game takes while it waits for a click in a real window
# (Xvfb), over SECONDS (default 10): the game's own threads' time from the
# kernel's accounting. Target: at most 0.3% of one core.
#   scripts/measure/idle_cpu.sh [SECONDS]
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$xvfb" "$probe" idle "${1:-10}" -- "$game" --data "$data"
