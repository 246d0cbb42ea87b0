#!/usr/bin/env bash
# Builds everything with warnings as errors, runs clang-tidy on the sources,
# and runs every test: once as built, then the browser build in headless
# chromium, once more under the address and undefined-behaviour sanitizers
# with leak checking, then a minute of fuzzing for each reader and parser.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh xvfb xauth libxtst-dev desktop-file-utils appstream lintian man-db dpkg-dev file \
  hunspell hunspell-es hunspell-fr hunspell-de-de hunspell-it hunspell-pt-br espeak-ng wabt nodejs
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOAM_WERROR=ON -DGLOAM_BUILD_TESTS=ON \
  -DGLOAM_BUILD_BENCHMARKS=ON
cmake --build build -j"$(nproc)"
scripts/format.sh
scripts/tidy.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"
./web.sh
tests/web/run.sh
scripts/sanitize.sh build-asan
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
