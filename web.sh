#!/usr/bin/env bash
# Builds the game for a browser: build-web/gloambeast.html, one file with the
# page, the program and the six picture files inside, that opens from disk or
# any static web host; and from the same build build-web/site/, the game as
# an installable app that plays offline (index.html, its manifest, icons and
# service worker, and the one file beside them). --serve also serves the site
# on 127.0.0.1 and prints the URLs.
set -euo pipefail
cd "$(dirname "$0")"
serve=false
case "${1:-}" in
  --serve) serve=true ;;
  "") ;;
  *) echo "usage: ./web.sh [--serve]" >&2; exit 64 ;;
esac

scripts/ensure-packages.sh emscripten wabt terser
# The pictures and icons the normal build draws, and the translations it checks.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target gloam_data gloam_page_pictures gloam_icons gloam_translations >/dev/null
# Debian's emcc needs Debian's own JavaScript modules when another node
# comes first on PATH.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DGLOAM_WEB_DATA="$PWD/build/data" \
  -DGLOAM_WEB_PICTURES="$PWD/build/page-pictures" -DGLOAM_WEB_ICONS="$PWD/build/icons/web" \
  -DGLOAM_WEB_TRANSLATIONS="$PWD/build/src/game/translation_table.cpp" \
  > /dev/null 2> >(grep -v "^configure:" >&2)
cmake --build build-web -j"$(nproc)"
ls -l build-web/gloambeast.html
echo "build-web/site/: $(ls build-web/site | tr '\n' ' ')"

if $serve; then
  # A free port unless PORT names one.
  port="${PORT:-$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}"
  echo "Serving http://127.0.0.1:$port/ (the app) and http://127.0.0.1:$port/gloambeast.html (Ctrl+C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
fi
