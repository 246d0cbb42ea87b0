#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, when any is missing:
# with apt-get as root, else with sudo, else prints the exact line and stops.
set -euo pipefail

packages=(cmake g++ make pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev
          libbenchmark-dev librsvg2-bin netpbm python3 flite1-dev "$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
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
