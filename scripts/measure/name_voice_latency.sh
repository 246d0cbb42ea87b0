#!/usr/bin/env bash
# Reading aloud the name of the target the highlight of play without a
# pointer comes to: the window hands the name to the voice as it moves the
# highlight, so this is the time from the move to the name's first audible
# sample, as voice_latency.sh hears it through SDL's disk driver, over the
# verbs and the quit answers, and every label, which the tool adds itself.
# Goal: under 150 ms.
#   scripts/measure/name_voice_latency.sh
set -euo pipefail
names="$(mktemp)"
trap 'rm -f "$names"' EXIT
for name in OPERATE TAKE USE CONTINUE END; do printf 'msgid "%s"\nmsgstr ""\n\n' "$name"; done \
  > "$names"
"$(dirname "$0")/voice_latency.sh" "$names" en
