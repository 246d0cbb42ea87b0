#!/usr/bin/env bash
# Does reading aloud make the game late? The window tests' moments replay
# (title to the end, picks 150 ms apart, every answer read aloud and cut by
# the next) played in a real window (Xvfb, SDL's dummy sound device) with
# reading aloud off and on, ROUNDS times each. Each answer's lateness is
# its screenshot's wall time against its time on the game clock (from a
# headless run), relative to the first answer. Goal: the worst lateness the
# same with speech on as off, within 1 ms.
#   scripts/measure/speech_lateness.sh [ROUNDS]
set -euo pipefail
source "$(dirname "$0")/common.sh"
rounds=${1:-3}
cmake --build "$build" -j"$(nproc)" --target answer_times >/dev/null
tool="$build/scripts/measure/answer_times"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" "$data" "$moments" >"$work/clock" || true
export SDL_AUDIODRIVER=dummy
for round in $(seq "$rounds"); do
  for speech in off on; do
    shots="$work/$speech-$round"
    mkdir -p "$shots"
    flags=()
    [ "$speech" = on ] && flags=(--read-aloud)
    "$xvfb" "$game" --replay "$moments" --data "$data" --screenshots "$shots" "${flags[@]}" \
      >/dev/null 2>&1 || true
  done
done
python3 - "$work" "$rounds" <<'PY'
import os, sys
work, rounds = sys.argv[1], int(sys.argv[2])
clock = [int(x) for x in open(os.path.join(work, "clock")) if x.strip().isdigit()]
for speech in ("off", "on"):
    worst = []
    for r in range(1, rounds + 1):
        d = os.path.join(work, f"{speech}-{r}")
        shots = sorted(os.listdir(d))
        wall = [os.stat(os.path.join(d, s)).st_mtime_ns / 1e6 for s in shots]
        assert len(wall) == len(clock), (len(wall), len(clock))
        late = [(w - wall[0]) - (c - clock[0]) for w, c in zip(wall, clock)]
        worst.append(max(late))
    print(f"speech {speech}: worst lateness of {len(clock)} answers, per round: "
          + ", ".join(f"{w:.2f} ms" for w in worst))
PY
