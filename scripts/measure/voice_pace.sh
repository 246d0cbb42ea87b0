#!/usr/bin/env bash
# The pace of the other languages' voice (espeak-ng, run as the game runs
# it): each language's answers of four words or more, in words a minute.
# Goal: about flite's child pace (133 words a minute in English), in
# syllables a second rather than words, which are longer in some languages.
#   scripts/measure/voice_pace.sh [LANGUAGE...]
set -euo pipefail
source "$(dirname "$0")/common.sh"
scripts/ensure-packages.sh espeak-ng
cmake --build "$build" -j"$(nproc)" --target voice_pace >/dev/null
[ $# -gt 0 ] || set -- es fr de it pt-BR
"$build/scripts/measure/voice_pace" "$@"
