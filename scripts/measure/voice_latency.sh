#!/usr/bin/env bash
# Time from a text handed to the desktop voice to its first audible sample
# as heard: the sound goes through SDL's disk driver into a recording on the
# wall clock (capture_sound.py), where the first sample above the silence
# after each hand-over is found. Names of picks and answers, with the sound
# device open and after it has rested. Goal: under 150 ms.
#   scripts/measure/voice_latency.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"
cmake --build "$build" -j"$(nproc)" --target voice_latency >/dev/null
tool="$build/scripts/measure/voice_latency"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/sound.fifo"
python3 scripts/measure/capture_sound.py "$work/sound.fifo" "$work/sound.wav" &
capture=$!
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.fifo" "$tool" tests/support/game_texts.txt \
  "$work/handed" 2>/dev/null
sleep 1
kill -TERM "$capture"
wait "$capture" || true
python3 - "$work" <<'PY'
import array, statistics, sys, wave
work = sys.argv[1]
with wave.open(work + "/sound.wav") as w:
    rate = w.getframerate()
    samples = array.array("h", w.readframes(w.getnframes()))
start = float(open(work + "/sound.wav.start").read())
groups = {}
for line in open(work + "/handed"):
    at, kind, device, _ = line.split(" ", 3)
    i = max(0, int((float(at) - start) * rate))
    while i < len(samples) and abs(samples[i]) < 256:
        i += 1
    ms = 1000 * (i / rate - (float(at) - start))
    groups.setdefault((kind, device), []).append(ms)
for (kind, device), ms in sorted(groups.items()):
    ms.sort()
    print(f"{kind:6} device {device:6}: {len(ms):3} texts, median {statistics.median(ms):.0f} ms, "
          f"worst {ms[-1]:.0f} ms")
PY
