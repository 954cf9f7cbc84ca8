#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: scripts/package-root-test.sh BUILD_DIR
# Installs the Debian package made by `make package` into a fresh, minimal Debian 12 root
# (mmdebstrap from Debian's mirror) with `apt-get install ./PACKAGE.deb`, so that the package's
# dependencies are proven, and runs there: `sortie-maker --version`, `sortie-maker make` and
# `sortie-maker check` on a demo game, `xdg-mime query filetype` on mission files, ldd on
# the extras module (every library it needs is installed), and the window started as its menu
# entry starts it, on a virtual display, with a remembered game folder that lost a file: the
# program says why it cannot start, offers the folder dialog, and starts in the folder chosen
# there, which it remembers. The
# packages downloaded are kept in BUILD_DIR/package-root-cache for the next run. Making a root
# needs root privileges: without them the test is skipped with a note (exit 0).
set -euo pipefail

build=$(realpath "$1")
debs=("$build"/sortie-maker_*.deb)
[ -f "${debs[0]}" ] || { echo "package-root-test: no package in $build: run 'make package'" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ]; then
  echo "package-root-test: SKIPPED: making a Debian root needs root privileges (run as root)"
  exit 0
fi

cache="$build/package-root-cache"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$cache"
cp "${debs[0]}" "$work/sortie-maker.deb"
"$build/make-demo-game" "$work/game" >/dev/null

# Run inside the root, as a user would; the output is checked on this side.
cat > "$work/inside.sh" <<'INSIDE'
set -eu
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends ./sortie-maker.deb >/tmp/apt.log 2>&1 ||
  { cat /tmp/apt.log; exit 1; }
echo "version: $(sortie-maker --version)"
missing=$(ldd /usr/lib/*/sortie-maker/libsortie-maker-extras.so | grep -c "not found" || true)
echo "extras module: $missing libraries missing"
cd /tmp/game
sortie-maker make Raid --year 1943 --number-of-planes 6 --description "Dawn raid"
echo "check: $(sortie-maker check Savedata/Raid.msn)"
cp Savedata/Raid.msn /tmp/UPPER.MSN
echo "filetype: $(xdg-mime query filetype Savedata/Raid.msn)"
echo "filetype: $(xdg-mime query filetype /tmp/UPPER.MSN)"

# The menu entry with a remembered folder that lost its terrain.
cp -r /tmp/game /tmp/broken
rm -f /tmp/broken/eaw.tm /tmp/broken/QEX/eaw.tm
mkdir -p "$HOME/.config/sortie-maker"
printf '[General]\ngameFolder=/tmp/broken\n' > "$HOME/.config/sortie-maker/sortie-maker.conf"
Xvfb :5 -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:5
command=$(sed -n 's/^Exec=//p' /usr/share/applications/sortie-maker.desktop | sed 's/ %[fFuU]//')
cd /
$command >/tmp/window.log 2>&1 &
window=$!
waitfor() { for _ in $(seq 60); do xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0; sleep 0.5; done; return 1; }
if waitfor "^Qex Sortie Maker$"; then
  echo "menu entry: the failure is told"
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Qex Sortie Maker$' | head -n1)" key Return
fi
if waitfor "Choose the game folder"; then
  echo "menu entry: the folder dialog opens"
  dialog=$(xdotool search --onlyvisible --name "Choose the game folder" | head -n1)
  xdotool windowfocus --sync "$dialog" key ctrl+a type --delay 20 /tmp/game
  xdotool key Return
fi
waitfor "QEX .*Qex Sortie Maker" && echo "menu entry: the window starts in the folder chosen"
grep -q '^gameFolder=/tmp/game$' "$HOME/.config/sortie-maker/sortie-maker.conf" &&
  echo "menu entry: the folder chosen is remembered"
grep -q "cannot start" /tmp/window.log && echo "menu entry: it says why"
kill "$window" "$xvfb" 2>/dev/null || true
wait 2>/dev/null || true
INSIDE

start=$(date +%s)
mmdebstrap --quiet --variant=minbase --include=xdg-utils,libfile-mimeinfo-perl,xvfb,xdotool \
  --setup-hook='mkdir -p "$1/var/cache/apt/archives"' \
  --setup-hook="sync-in '$cache' /var/cache/apt/archives" \
  --customize-hook="copy-in '$work/sortie-maker.deb' '$work/inside.sh' /" \
  --customize-hook="copy-in '$work/game' /tmp" \
  --customize-hook='chroot "$1" sh -c "cd / && sh /inside.sh"'" > '$work/out'" \
  --customize-hook="sync-out /var/cache/apt/archives '$cache'" \
  --skip=cleanup/apt/cache \
  bookworm /dev/null
cat "$work/out"
echo "package-root-test: the root made and checked in $(($(date +%s) - start)) s"

failures=0
expect() { grep -qxF "$1" "$work/out" || { echo "FAIL: no line '$1'"; failures=$((failures + 1)); }; }
expect "version: sortie-maker $(dpkg-deb -f "${debs[0]}" Version)"
expect "check: Savedata/Raid.msn: ok"
expect "extras module: 0 libraries missing"
for step in "the failure is told" "the folder dialog opens" "the window starts in the folder chosen" \
  "the folder chosen is remembered" "it says why"; do
  expect "menu entry: $step"
done
[ "$(grep -c '^filetype: application/x-sortie-maker-mission$' "$work/out")" -eq 2 ] ||
  { echo "FAIL: the mission files are not of the mission type"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "package-root-test: ok"
exit $((failures > 0))
