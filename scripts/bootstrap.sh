#!/usr/bin/env bash
# Installs what building, running and testing need, and nothing that is already there.
# Idempotent; runs apt-get as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  qt6-base-dev qt6-image-formats-plugins libgl-dev
  libgtest-dev googletest
  fonts-dejavu-core fonts-liberation
  xvfb xdotool x11-utils libxcb1-dev
  clang libclang-rt-14-dev clang-format
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  dbus dbus-x11 at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "bootstrap: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
