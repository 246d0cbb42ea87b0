#!/usr/bin/env bash
# Processor time the game takes while it waits for a click in a real window
# (Xvfb), over SECONDS (default 10): the whole process, every thread it had
# (ended ones too), from the kernel's accounting in clock ticks, so measure
# for long enough (60 s). Target: at most 0.3% of one core. GAME ARGS go to
# the game (--quiet); SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
# stands in for a sound card.
#   scripts/measure/idle_cpu.sh [SECONDS [GAME ARGS...]]
set -euo pipefail
source "$(dirname "$0")/common.sh"
seconds=${1:-10}
shift || true
"$xvfb" "$probe" idle "$seconds" -- "$game" --data "$data" "$@"
