#!/usr/bin/env bash
# How well each of flite's voices is understood over the game's texts, with
# pocketsphinx as a rough judge: the word error rate of what it hears against
# the words meant, said from the screen's capitals (raw) and from the game's
# text for the voice (spoken), at the voice's own pace and slowed as the
# game plays it.
#   scripts/measure/speech_wer.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"
scripts/ensure-packages.sh pocketsphinx pocketsphinx-en-us sox
cmake --build "$build" -j"$(nproc)" --target speak_texts >/dev/null
tool="$build/scripts/measure/speak_texts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
texts=tests/support/game_texts.txt
stretch=$(sed -n 's/.*kSpeechStretch = \([0-9.]*\);.*/\1/p' src/backends/sdl/flite_speech.h)

judge() {  # DIR: what pocketsphinx hears in each DIR/NNN.wav, into DIR/NNN.heard
  ls "$1"/*.wav | xargs -P "$(nproc)" -I{} sh -c \
    'sox -q "$1" -r 16000 -c 1 -b 16 "${1%.wav}.16k.wav" &&
     pocketsphinx_continuous -infile "${1%.wav}.16k.wav" -logfn /dev/null 2>/dev/null \
       | tr -s " \n" " " > "${1%.wav}.heard"' _ {}
}

printf '%-6s %-7s %-7s %s\n' voice stretch text "word error rate"
for voice in kal kal16 slt awb rms; do
  for pace in 1 "$stretch"; do
    [ "$voice" != rms ] && [ "$pace" != 1 ] && continue
    for mode in raw spoken; do
      dir="$work/$voice-$pace-$mode"
      mkdir -p "$dir"
      "$tool" "$voice" "$pace" "$mode" "$texts" "$dir"
      judge "$dir"
      python3 - "$dir" "$voice" "$pace" "$mode" <<'PY'
import glob, sys
def distance(a, b):
    d = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        prev, d[0] = d[0], i
        for j, y in enumerate(b, 1):
            prev, d[j] = d[j], min(d[j] + 1, d[j - 1] + 1, prev + (x != y))
    return d[len(b)]
errors = words = 0
for ref in sorted(glob.glob(sys.argv[1] + "/*.txt")):
    meant = open(ref).read().split()
    heard = open(ref[:-4] + ".heard").read().lower().split()
    errors += distance(meant, heard)
    words += len(meant)
print(f"{sys.argv[2]:6} {sys.argv[3]:7} {sys.argv[4]:7} {100 * errors / words:.1f}% "
      f"({errors} of {words} words)")
PY
    done
  done
done
