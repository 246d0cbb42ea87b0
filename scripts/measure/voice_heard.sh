#!/usr/bin/env bash
# Reading aloud as heard: a whole winning game played in a real window
# (Xvfb) with a click every 8 s (a child's pace) and every 2 s (a quick
# one), its sound recorded through SDL's disk driver on the wall clock
# (capture_sound.py); each utterance of the speech log is found in the
# recording by its samples, and how much of it played is set against its
# whole length. Also the answers' pace in words a minute and the word error
# rate of what was heard (pocketsphinx). Goals: at the child's pace every
# answer heard whole; the winning sequence whole at both; 120-140 words a
# minute.
#   scripts/measure/voice_heard.sh [OUTDIR]
set -euo pipefail
source "$(dirname "$0")/common.sh"
source scripts/measure/hearing.sh
cmake --build "$build" -j"$(nproc)" --target voice_heard >/dev/null
tool="$build/scripts/measure/voice_heard"
texts="$build/po/gloambeast.pot"
work=${1:-$(mktemp -d)}
mkdir -p "$work"

# The playthrough at a steady pace; at 2 s a click would fall into the
# clock's throw and the jukebox's tune, so those get their time.
paced() {  # GAP_MS > LIST
  python3 - "$1" <<'PY'
import os, re, sys
gap = sys.argv[1]
waits = {"Use CoinItem Hotspot1": 6000, "Use ClockItem Hotspot1      # throw": 8000}
def lines(name):
    for line in open(os.path.join("tests/game/replays", name)):
        m = re.match(r"include (\S+)", line)
        yield from lines(m.group(1)) if m else [line]
print(f"gap {gap}")
for line in lines("playthrough.list"):
    sys.stdout.write(line)
    for start, ms in waits.items():
        if gap != "8000" and line.startswith(start):
            print(f"wait {ms}")
PY
}

play() {  # NAME GAP_MS
  local dir="$work/$1"
  mkdir -p "$dir/heard"
  paced "$2" >"$dir/game.list"
  python3 tools/make_replay.py "$dir/game.list" >"$dir/game.replay"
  record_sound "$dir/sound.wav" "$xvfb" "$game" --data "$data" --replay "$dir/game.replay" \
    --read-aloud --speech-log "$dir/speech.log" --speech-drops "$dir/dropped.log" \
    >"$dir/output.txt" 2>&1 || true
  "$tool" "$texts" "$dir/sound.wav" "$dir/speech.log" "$dir/dropped.log" "$dir/heard" \
    >"$dir/heard.txt"
}

play child 8000 &
play quick 2000 &
wait

for pace in child quick; do
  echo "== $pace pace"
  sed -n '/YOU HAVE THE GLOAMBEAST!/,$p' "$work/$pace/heard.txt"
  grep -E '\(dropped\)' "$work/$pace/heard.txt" || true
  awk 'NR > 1 && $4 != "-" && $4 + 0 < 99.5' "$work/$pace/heard.txt" | grep -v "utterances\|answers\|voice" || true
  echo "word error rate of what was heard: $(word_error_rate "$work/$pace/heard")"
done
echo "details in $work"
