#!/usr/bin/env bash
# Start-up: process start to the title picture presented in a real window
# (Xvfb, RUNS runs, default 10); and headless, the whole process from start
# through the title until it fails on a missing play-screen picture, which
# it reads right after the title (hyperfine).
#   scripts/measure/startup.sh [RUNS]
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs=${1:-10}
"$xvfb" "$probe" startup "$runs" -- "$game" --data "$data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/*.dat "$data"/gbtitles.pi1 "$work"/
echo "0 0 0 0" >"$work/wait.replay"
hyperfine -N --warmup 3 --runs 50 -i --export-json "$work/h.json" \
  "$game --headless --replay $work/wait.replay --data $work" >/dev/null
python3 - "$work/h.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print(f"startup headless: start-up and the title, whole process: median {r['median']*1e3:.2f} ms "
      f"(mean {r['mean']*1e3:.2f} +- {r['stddev']*1e3:.2f} ms, {len(r['times'])} runs)")
PY
