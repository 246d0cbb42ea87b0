#!/usr/bin/env bash
# Fuzzes the picture readers, the replay-file parser, the settings parser
# and the option parser with libFuzzer.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# SECONDS per target (default 60); TARGETs among pi1_reader sheet_reader
# replay_parser settings_parser option_parser (default all five, one after
# the other). FUZZ_BUILD sets the
# build directory (default build-fuzz), FUZZ_WORK the directory of the corpora
# and logs (default <build>/fuzz-work), FUZZ_JOBS the number of targets run at
# once (default 1). Each target starts from a fresh copy of the seed corpus;
# a crash or a failed check stops the script with the input left as
# <work>/<target>/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(pi1_reader sheet_reader replay_parser settings_parser option_parser)
build=${FUZZ_BUILD:-build-fuzz}
jobs=${FUZZ_JOBS:-1}

scripts/ensure-packages.sh clang-14 libclang-rt-14-dev
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGLOAM_FUZZ=ON -DGLOAM_SANITIZE=ON -DGLOAM_BUILD_TESTS=OFF -DGLOAM_BUILD_BENCHMARKS=OFF \
  -DGLOAM_BUILD_ASSETS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target gloam_fuzz_seeds "${targets[@]/#/fuzz_}" >/dev/null

work=${FUZZ_WORK:-$build/fuzz-work}
rm -rf "$work"
mkdir -p "$work/seeds"
"$build/fuzz/gloam_fuzz_seeds" "$work/seeds/pi1_reader" "$work/seeds/sheet_reader"
cp -r fuzz/seeds/replay "$work/seeds/replay_parser"
cp -r fuzz/seeds/settings "$work/seeds/settings_parser"
cp -r fuzz/seeds/options "$work/seeds/option_parser"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

max_len() {
  case $1 in
    pi1_reader) echo 33000 ;;    # a whole picture and a little more
    sheet_reader) echo 32100 ;;  # the largest sheet the read area takes
    settings_parser) echo 4096 ;;  # far more lines than a settings file holds
    option_parser) echo 4096 ;;    # dozens of arguments
    *) echo 65536 ;;             # lines past the longest a replay may hold, and many of them
  esac
}

run_one() {
  local target=$1 dir="$work/$1"
  mkdir -p "$dir/corpus"
  cp "$work/seeds/$target"/* "$dir/corpus/"
  if "$build/fuzz/fuzz_$target" "$dir/corpus" -max_total_time="$seconds" \
      -max_len="$(max_len "$target")" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$dir/" >"$dir/log" 2>&1; then
    echo "fuzz_$target: $(grep -E '^#[0-9]+.*DONE' "$dir/log" | tail -1)"
  else
    echo "fuzz_$target FAILED; the log is $dir/log:" >&2
    tail -40 "$dir/log" >&2
    return 1
  fi
}

status=0
pids=()
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
