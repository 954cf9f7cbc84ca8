#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: scripts/bootstrap.sh [run|test|fuzz|package]
# Installs what `make run` (run), `make test` and `make sanitize` (test), `make fuzz` (fuzz) or
# `make package` and its checks (package) need, and nothing that is already there. test and fuzz
# include the levels before them, package only run; the test and fuzz tools are not installed
# for `make run`. Says what it installs and why, then runs
# apt-get as root or through sudo, with its progress shown. Idempotent.
set -euo pipefail

level=${1:-run}

# Building and running the program; rsvg-convert draws the icon's PNGs from its SVG; Qt's
# lrelease and lupdate (qt6-l10n-tools) compile and update the German and French catalogues,
# and Qt's own translations (qt6-translations-l10n) translate its standard dialogs and buttons.
run_packages=(
  build-essential cmake ninja-build pkg-config librsvg2-bin
  qt6-base-dev qt6-image-formats-plugins libgl-dev
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  fonts-dejavu-core fonts-liberation
  qt6-l10n-tools qt6-translations-l10n
)
# The tests, the format and layering checks, the benchmarks: GoogleTest, clang-format,
# Python, pdftotext (the briefing card's PDF read back), a private X server driven with
# xdotool, a private D-Bus session with the AT-SPI bus for the accessibility test (Qt's lupdate
# for the translation checks comes with the run packages).
test_packages=(
  libgtest-dev googletest clang-format python3 poppler-utils
  xvfb xdotool x11-utils libxcb1-dev
  dbus dbus-x11 at-spi2-core python3-pyatspi
)
# The fuzz targets: clang with libFuzzer (about 240 MB).
fuzz_packages=(clang libclang-rt-14-dev)
# The Debian package and its checks (.ci/run): lintian, the menu entry's and the metainfo's
# validators, and mmdebstrap to install the package into a fresh Debian root.
package_packages=(file lintian desktop-file-utils appstream mmdebstrap)

case "$level" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  fuzz) packages=("${run_packages[@]}" "${test_packages[@]}" "${fuzz_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  *) echo "usage: $0 [run|test|fuzz|package]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "bootstrap: 'make $level' needs these Debian packages, not installed yet:"
echo "  ${missing[*]}"
echo "bootstrap: installing them with apt-get (with their dependencies)"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "bootstrap: installing needs root, and this machine has no sudo. Install them as root:" >&2
    echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'" >&2
    echo "then run 'make $level' again." >&2
    exit 1
  fi
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq </dev/null
$sudo apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
