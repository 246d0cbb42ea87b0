#!/usr/bin/env bash
# Builds the game and its pictures, then starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target gloambeast gloam_data
exec build/gloambeast --data build/data "$@"
