#!/usr/bin/env bash
# Our .pi1 reader beside netpbm's pi1toppm on the game's two pictures: each
# a whole process that reads the file, decodes it and writes a PPM to
# /dev/null (hyperfine: medians and the ratio).
#   scripts/measure/decoder_vs_pi1toppm.sh [RUNS]
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs=${1:-200}
cmake --build "$build" -j"$(nproc)" --target pi1_to_ppm >/dev/null
tool="$build/scripts/measure/pi1_to_ppm"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for picture in gbtitles playscr; do
  file="$data/$picture.pi1"
  hyperfine -N --warmup 10 --runs "$runs" --export-json "$work/$picture.json" --output=null \
    -n ours "$tool $file" -n pi1toppm "pi1toppm $file" >/dev/null 2>&1
  python3 - "$work/$picture.json" "$picture.pi1" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
ours, netpbm = r["ours"]["median"] * 1e3, r["pi1toppm"]["median"] * 1e3
print(f"{sys.argv[2]}: ours median {ours:.3f} ms, pi1toppm median {netpbm:.3f} ms, "
      f"pi1toppm / ours = {netpbm / ours:.2f} ({len(r['ours']['times'])} runs each)")
PY
done
# What each process costs before it reads anything: start, libraries, exit.
hyperfine -N --warmup 10 --runs "$runs" -i --export-json "$work/floor.json" \
  -n ours "$tool" -n pi1toppm "pi1toppm -version" >/dev/null 2>&1
python3 - "$work/floor.json" <<'PY'
import json, sys
r = {x["command"]: x["median"] * 1e3 for x in json.load(open(sys.argv[1]))["results"]}
print(f"process floor (no file read): ours median {r['ours']:.3f} ms, pi1toppm median {r['pi1toppm']:.3f} ms")
PY
