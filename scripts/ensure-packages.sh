#!/usr/bin/env bash
# Installs the Debian packages the game needs, when any is missing: with
# apt-get as root, else with sudo, else prints the exact line and stops.
# An install says one line; the package manager's log shows only when it
# fails. Recommended extras are left out: the tests need none of them.
#   ensure-packages.sh --play        what building and playing the game needs
#   ensure-packages.sh [PACKAGE...]  that, the test libraries and PACKAGEs
set -euo pipefail

play=(cmake g++ make pkg-config libsdl2-dev libpng-dev librsvg2-bin flite1-dev)
tests=(libgtest-dev libgmock-dev libbenchmark-dev netpbm python3)
if [ "${1:-}" = --play ]; then
  packages=("${play[@]}")
else
  packages=("${play[@]}" "${tests[@]}" "$@")
fi

# One query for them all: a package dpkg does not know is missing too.
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [[ $'\n'$installed$'\n' == *$'\n'"ii  $p"$'\n'* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "gloambeast needs these packages; please run as root:" >&2
  echo "  apt-get update && ${install[*]}" >&2
  exit 1
fi

echo "installing ${#missing[@]} packages: ${missing[*]} ..."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Another install may hold the package manager's lock for a while.
lock=(-o DPkg::Lock::Timeout=600)
if ! { "${as_root[@]}" apt-get "${lock[@]}" update -q &&
       "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" install -y -q \
         --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "ensure-packages.sh: installing ${missing[*]} failed (the log is above)" >&2
  exit 1
fi
