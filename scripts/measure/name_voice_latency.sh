#!/usr/bin/env bash
# Reading aloud the name of the target the highlight of play without a
# pointer comes to: the window hands the name to the voice as it moves the
# highlight, so this is the time from the move to the name's first audible
# sample handed to the sound device (SDL's dummy driver stands in for the
# card, whose buffer adds at most 16 ms), over the verbs and the quit
# answers, and every label, which the tool adds itself (with the lettering
# of the screens). Goal: under 150 ms.
#   scripts/measure/name_voice_latency.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"
cmake --build "$build" -j"$(nproc)" --target voice_latency >/dev/null
names="$(mktemp)"
trap 'rm -f "$names"' EXIT
printf '%s\n' OPERATE TAKE USE CONTINUE END > "$names"
SDL_AUDIODRIVER=dummy "$build/scripts/measure/voice_latency" "$names"
