#!/usr/bin/env bash
# The browser build, measured in Debian's headless chromium: the file's size
# raw and gzipped, load to title from file://, the renderer's processor time
# while the game waits for a click, a slide's wall time, and press (and a
# tap's lift) to frame.
# Targets: under 600 KB (150 KB gzipped), 300 ms, 2% of one core, within 1%
# of 1820 ms, within one animation frame.
#   scripts/measure/web.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
./web.sh >/dev/null
cmake --build build --target gloam_window_replays >/dev/null
page="$PWD/build-web/gloambeast.html"
echo "file: $(stat -c %s "$page") bytes, $(gzip -9c "$page" | wc -c) gzipped"
tests/web/install.sh
node scripts/measure/web_page.js "$page" build/tests/window/moments.replay
