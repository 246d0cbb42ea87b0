#!/usr/bin/env bash
# Energy and weight, each figure beside the same figure of another tree
# when one is named (its build/ and build-web/ built, e.g. a checkout of the
# previous version), in one run on the same machine:
#   the window (Xvfb): the whole process's processor time, as a task
#     manager counts it, during the title's walk (target 10% of one core) and
#     waiting on the play screen and in the start room (0.1%); SIGTERM to exit
#     (100 ms); press to frame (one refresh)
#   the page (headless chromium): its bytes gzipped and with brotli (120 KB
#     and 100 KB), load to title from file:// (100 ms), the renderer during
#     the title's walk (10%) and waiting on the play screen
#   scripts/measure/energy.sh [SECONDS [OTHER_TREE]]   (SECONDS: 60)
set -euo pipefail
source "$(dirname "$0")/common.sh"
scripts/ensure-packages.sh brotli
seconds=${1:-60}
other=${2:-}
./web.sh >/dev/null
games=("$game")
datas=("$data")
pages=("$PWD/build-web/gloambeast.html")
if [ -n "$other" ]; then
  other=$(cd "$other" && pwd)
  games+=("$other/build/gloambeast")
  datas+=("$other/build/data")
  pages+=("$other/build-web/gloambeast.html")
fi
for i in "${!games[@]}"; do
  echo "== ${games[$i]}"
  "$xvfb" "$probe" energy "$seconds" -- "${games[$i]}" --data "${datas[$i]}"
  "$xvfb" "$probe" sigterm 10 -- "${games[$i]}" --data "${datas[$i]}"
  "$xvfb" "$probe" latency 20 -- "${games[$i]}" --data "${datas[$i]}"
done
for page in "${pages[@]}"; do
  echo "$page: $(gzip -9nc "$page" | wc -c) bytes gzipped (gzip -9n), $(brotli -q 11 -c "$page" |
    wc -c) with brotli -q 11"
done
tests/web/install.sh
node scripts/measure/web_energy.js "$seconds" "${pages[@]}"
