#!/usr/bin/env bash
# How well each of flite's voices is understood over the game's texts, with
# pocketsphinx as a rough judge: the word error rate of what it hears against
# the words meant, said from the screen's capitals (raw) and from the game's
# text for the voice (spoken), at the voice's own pace and slowed as the
# game plays it.
#   scripts/measure/speech_wer.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"
source scripts/measure/hearing.sh
cmake --build "$build" -j"$(nproc)" --target speak_texts >/dev/null
tool="$build/scripts/measure/speak_texts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
texts="$build/po/gloambeast.pot"
stretch=$(sed -n 's/.*kSpeechStretch = \([0-9.]*\);.*/\1/p' src/backends/sdl/flite_speech.h)

printf '%-6s %-7s %-7s %s\n' voice stretch text "word error rate"
for voice in kal kal16 slt awb rms; do
  for pace in 1 "$stretch"; do
    [ "$voice" != rms ] && [ "$pace" != 1 ] && continue
    for mode in raw spoken; do
      dir="$work/$voice-$pace-$mode"
      mkdir -p "$dir"
      "$tool" "$voice" "$pace" "$mode" "$texts" "$dir"
      printf '%-6s %-7s %-7s %s\n' "$voice" "$pace" "$mode" "$(word_error_rate "$dir")"
    done
  done
done
