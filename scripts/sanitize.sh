#!/usr/bin/env bash
# Builds everything a second time with AddressSanitizer and
# UndefinedBehaviorSanitizer (leak checking on) and runs every test there.
# Any sanitizer report fails the run. The benchmarks are left out: their
# figures mean nothing under the sanitizers.
#   scripts/sanitize.sh [BUILD_DIR]     (default build-asan)
# SANITIZE_CXX picks the compiler (default: the system's c++).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
jobs=${SANITIZE_JOBS:-$(nproc)}

scripts/ensure-packages.sh xvfb xauth
compiler=()
[ -n "${SANITIZE_CXX:-}" ] && compiler=(-DCMAKE_CXX_COMPILER="$SANITIZE_CXX")
cmake -S . -B "$build" "${compiler[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGLOAM_SANITIZE=ON -DGLOAM_BUILD_TESTS=ON -DGLOAM_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j"$jobs"

# Every process the tests start, the game itself included, inherits these:
# the first report aborts that process, and its test fails.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j"$jobs"
