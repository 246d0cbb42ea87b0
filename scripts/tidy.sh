#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy on every source of src/,
# tools/ and scripts/, over the compile commands of a build made before
# (its generated files are needed). Any finding fails the run.
#   scripts/tidy.sh [BUILD_DIR]     (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/ensure-packages.sh clang-tidy
run-clang-tidy -p "$build" -j"$(nproc)" -quiet "$PWD/(src|tools|scripts)/"
