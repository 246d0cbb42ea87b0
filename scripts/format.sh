#!/usr/bin/env bash
# Checks that every C++ file is formatted as .clang-format says, with the
# pinned clang-format-14; lists each file that is not and fails.
#   scripts/format.sh [--fix]     --fix rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh clang-format-14
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format-14 -i "${files[@]}"
  exit 0
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! clang-format-14 --dry-run --Werror "${files[@]}" 2> "$log"; then
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' "$log" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  echo "run scripts/format.sh --fix" >&2
  exit 1
fi
