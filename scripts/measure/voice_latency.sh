#!/usr/bin/env bash
# Time from a text handed to the desktop voice to its first audible sample
# as heard: the sound goes through SDL's disk driver into a recording
# (capture_sound.py), where the first sample above the silence after each
# hand-over is found and timed by when its piece reached the driver (a
# card's own buffer, 5 ms here, comes on top). Names of picks and answers,
# with the sound device open and after it has rested. Goal: under 150 ms.
#   scripts/measure/voice_latency.sh [TEMPLATE] [LANGUAGE...]
# TEMPLATE: the English texts, as a gettext template (default: every text of
# the game, the build's template); every label comes on top. LANGUAGE: each
# measured in its own voice, every text of the game in it (default all six:
# English is flite, the others espeak-ng run as a program).
set -euo pipefail
source "$(dirname "$0")/common.sh"
source scripts/measure/hearing.sh
scripts/ensure-packages.sh espeak-ng
cmake --build "$build" -j"$(nproc)" --target voice_latency >/dev/null
tool="$build/scripts/measure/voice_latency"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
texts="$build/po/gloambeast.pot"
if [ $# -gt 0 ] && [ -f "$1" ]; then texts=$1; shift; fi
[ $# -gt 0 ] || set -- en es fr de it pt-BR
for language in "$@"; do
  dir="$work/$language"
  mkdir -p "$dir"
  record_sound "$dir/sound.wav" "$tool" "$texts" "$dir/handed" "$language" 2>/dev/null
  python3 - "$dir" "$language" <<'PY'
import array, bisect, statistics, sys, wave
work, language = sys.argv[1], sys.argv[2]
with wave.open(work + "/sound.wav") as w:
    rate = w.getframerate()
    samples = array.array("h", w.readframes(w.getnframes()))
# Each piece's end in samples and when it came: a sample was played when
# its piece came, less what followed it in the piece.
ends, arrivals = [], []
for line in open(work + "/sound.wav.pieces"):
    end, at = line.split()
    ends.append(int(end))
    arrivals.append(float(at))
groups = {}
for line in open(work + "/handed"):
    at, kind, device, _ = line.split(" ", 3)
    at = float(at)
    k = bisect.bisect_left(arrivals, at)
    i = ends[k - 1] if k > 0 else 0
    while i < len(samples) and abs(samples[i]) < 256:
        i += 1
    k = bisect.bisect_right(ends, i)
    heard = arrivals[k] - (ends[k] - i) / rate
    groups.setdefault((kind, device), []).append(1000 * (heard - at))
for (kind, device), ms in sorted(groups.items()):
    ms.sort()
    print(f"{language:5} {kind:6} device {device:6}: {len(ms):3} texts, "
          f"median {statistics.median(ms):.0f} ms, worst {ms[-1]:.0f} ms")
PY
done
