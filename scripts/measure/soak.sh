#!/usr/bin/env bash
# The long soak: at least COMMANDS answered commands (default 200000) of
# random mouse input on the game's own pictures, every rule of the game's
# record checked all the time; then the figures: games, commands, endings,
# time, heap and resident memory at the start and the end.
#   scripts/measure/soak.sh [COMMANDS] [SEED]      (BUILD=build-perf by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
commands=${1:-200000}
seed=${2:-20261220}
build=${BUILD:-build-perf}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOAM_BUILD_TESTS=ON \
  -DGLOAM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target gloam_soak gloam_data >/dev/null
/usr/bin/time -f "gloam_soak: peak resident %M KiB, %e s wall, %U s user" \
  "$build/tests/soak/gloam_soak" --seed "$seed" --commands "$commands" --data "$build/data" \
  --save-replay "$build/soak-failed.replay"
