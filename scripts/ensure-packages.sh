#!/usr/bin/env bash
# Installs the Debian packages the game needs, when any is missing: with
# apt-get as root, else with sudo, else prints the exact line and stops.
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

line="apt-get install -y ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "gloambeast needs these packages; please run as root:" >&2
  echo "  apt-get update && $line" >&2
  exit 1
fi
