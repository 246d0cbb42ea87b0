#!/usr/bin/env bash
# Runs the browser tests in Debian's chromium: the page (build-web/) against
# the native headless program (build/), which must both be built.
#   GLOAM_BUILD, GLOAM_PAGE, GLOAM_SITE: other builds to test.
set -euo pipefail
cd "$(dirname "$0")"
../../scripts/ensure-packages.sh chromium nodejs
command -v npm >/dev/null || ../../scripts/ensure-packages.sh npm

# playwright-core as the lock file pins it; it never downloads a browser.
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
if ! cmp -s package-lock.json node_modules/.gloam-installed-lock 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.gloam-installed-lock
fi
exec node --test replays.test.js input.test.js presses.test.js page.test.js read_aloud.test.js \
  kept_game.test.js app.test.js corners.test.js pointerless.test.js languages.test.js
