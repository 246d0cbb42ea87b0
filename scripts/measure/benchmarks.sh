#!/usr/bin/env bash
# DecodeBitplanes, the page's picture turns (ToPlanar, ToChunky) and DrawBlock
# throughput, and cutting the four sheets
# (the benchmarks of bench/, Google Benchmark, on one core).
#   scripts/measure/benchmarks.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$build/bench/gloam_benchmarks" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
