#!/usr/bin/env bash
# The browser game as an app, measured in Debian's headless chromium: the
# served site's and the one file's bytes, gzip -9 and brotli -q 11 sizes;
# load to title from file:// and from the service worker's cache; the time
# to go on with a kept game of 40 commands; the renderer's processor time on
# the play screen. Targets: load within 300 ms, idle under 2% of one core.
#   scripts/measure/web_app.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/ensure-packages.sh brotli
./web.sh >/dev/null
cmake --build build --target gloambeast gloam_game_replays >/dev/null 2>&1 ||
  cmake --build build --target gloambeast >/dev/null
site="$PWD/build-web/site"
sizes() {
  local bytes=0 gz=0 br=0 f
  for f in "$@"; do
    bytes=$((bytes + $(stat -c %s "$f")))
    gz=$((gz + $(gzip -9c "$f" | wc -c)))
    br=$((br + $(brotli -q 11 -c "$f" | wc -c)))
  done
  echo "$bytes bytes, $gz gzipped, $br with brotli"
}
echo "the site as cached (index.html, manifest, icons, service worker): $(sizes \
  "$site/index.html" "$site/manifest.webmanifest" "$site/service-worker.js" "$site"/icons/*)"
echo "  index.html alone: $(sizes "$site/index.html")"
echo "the one file gloambeast.html: $(sizes build-web/gloambeast.html)"

# A kept game of 40 commands: into the start room, then door 1 tried 40
# times (it stays shut, so the game never ends), as the game records it.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
{ echo "include $PWD/tests/game/replays/start.list"
  for _ in $(seq 40); do echo "Operate Hotspot1"; done; } > "$work/forty.list"
python3 tools/make_replay.py "$work/forty.list" > "$work/forty.replay"
build/gloambeast --headless --data build/data --replay "$work/forty.replay" \
  --record "$work/kept.replay" >/dev/null 2>&1 || true  # ends as the replay runs out
tests/web/install.sh
node scripts/measure/web_app.js "$site" "$work/kept.replay"
