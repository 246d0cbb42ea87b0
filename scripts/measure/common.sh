# Shared by the measurement scripts: the build they measure (BUILD, default
# build-perf, RelWithDebInfo), built with the game's own pictures.
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build=${BUILD:-build-perf}
scripts/ensure-packages.sh xvfb xauth hyperfine libxtst-dev
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOAM_BUILD_TESTS=ON \
  -DGLOAM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target gloambeast gloam_data gloam_window_probe \
  gloam_window_replays gloam_benchmarks >/dev/null
game="$PWD/$build/gloambeast"
data="$PWD/$build/data"
probe="$PWD/$build/tests/window/gloam_window_probe"
moments="$PWD/$build/tests/window/moments.replay"
xvfb="$PWD/scripts/measure/with_xvfb.sh"
