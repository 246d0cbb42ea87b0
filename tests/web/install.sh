#!/usr/bin/env bash
# What the browser tests and the page's measurements run on: Debian's
# chromium and node, and playwright-core as the lock file pins it (it never
# downloads a browser), installed once for each lock file.
#   tests/web/install.sh
set -euo pipefail
cd "$(dirname "$0")"
../../scripts/ensure-packages.sh chromium nodejs
command -v npm >/dev/null || ../../scripts/ensure-packages.sh npm
if ! cmp -s package-lock.json node_modules/.gloam-installed-lock 2>/dev/null; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.gloam-installed-lock
fi
