#!/usr/bin/env bash
# Peak resident memory of the whole game (the moments replay to the end),
# headless and in a real window under Xvfb (the window run takes ~45 s).
#   scripts/measure/memory.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"
peak() { /usr/bin/time -v "$@" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p'; }
echo "peak memory headless: $(peak "$game" --headless --replay "$moments" --data "$data") KiB"
echo "peak memory in a window: $("$xvfb" bash -c "$(declare -f peak); peak $game --replay $moments --data $data") KiB"
