#!/usr/bin/env bash
# Time from an answer handed to the voice to its first audible sample handed
# to the sound device, whose buffer adds at most 16 ms (SDL's dummy driver
# stands in for the card). Goal: under 150 ms.
#   scripts/measure/voice_latency.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"
cmake --build "$build" -j"$(nproc)" --target voice_latency >/dev/null
tool="$build/scripts/measure/voice_latency"
SDL_AUDIODRIVER=dummy "$tool" tests/support/game_texts.txt
