#!/usr/bin/env bash
# Runs the browser tests in Debian's chromium: the page (build-web/) against
# the native headless program (build/), which must both be built.
#   GLOAM_BUILD, GLOAM_PAGE, GLOAM_SITE: other builds to test.
set -euo pipefail
cd "$(dirname "$0")"
./install.sh
exec node --test replays.test.js input.test.js presses.test.js page.test.js read_aloud.test.js \
  kept_game.test.js app.test.js corners.test.js pointerless.test.js languages.test.js
