#!/usr/bin/env bash
# Builds the Debian package and holds it to lintian's pedantic checks: no
# error and no warning. The dependencies come from the program's own links;
# the other languages' voice is recommended, not depended on.
#   debian_package.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/gloambeast_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2 libpng libc6; do
  [[ $depends == *"$library"* ]] || { echo "Depends has no $library: $depends" >&2; exit 1; }
done
# The other languages' voice is a program the game plays quiet without.
[[ $depends != *espeak* ]] || { echo "Depends has espeak-ng: $depends" >&2; exit 1; }
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = espeak-ng ] || { echo "Recommends is not espeak-ng: $recommends" >&2; exit 1; }
lintian -i -E --pedantic "$deb" >"$work/lintian.log" 2>&1 || true
if grep -q '^[EW]: ' "$work/lintian.log"; then
  cat "$work/lintian.log" >&2
  exit 1
fi
echo "lintian: no error and no warning on $(basename "$deb")"
