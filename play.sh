#!/usr/bin/env bash
# Starts the game, building it and its pictures first when anything changed.
# Extra arguments go to the game. The build lives in build-play/, apart from
# the test build, and its log is shown only when it fails.
set -euo pipefail
cd "$(dirname "$0")"
build=build-play
stamp=$build/.built

if [ ! -f "$stamp" ] || [ -n "$(find CMakeLists.txt src assets tools packaging -newer "$stamp" -print -quit)" ]; then
  if [ -f "$stamp" ]; then
    echo "Rebuilding gloambeast ..."
  else
    echo "Building gloambeast for the first time; this takes a little while ..."
  fi
  scripts/ensure-packages.sh --play
  mkdir -p "$build"
  log=$build/build.log
  if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOAM_BUILD_TESTS=OFF \
           -DGLOAM_BUILD_BENCHMARKS=OFF &&
         cmake --build "$build" -j"$(nproc)" --target gloambeast gloam_data; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "play.sh: the build failed; its log is in $log" >&2
    exit 1
  fi
  touch "$stamp"
fi
# The pictures are found in data/ beside the program.
exec "$build/gloambeast" "$@"
