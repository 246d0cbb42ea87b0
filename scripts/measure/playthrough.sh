#!/usr/bin/env bash
# The whole game headless, from the title to the winning sequence's end
# (the moments replay of the window tests), as a whole process (hyperfine).
#   scripts/measure/playthrough.sh [RUNS]
set -euo pipefail
source "$(dirname "$0")/common.sh"
hyperfine -N --warmup 3 --runs "${1:-30}" \
  "$game --headless --replay $moments --data $data"
