#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: scripts/check-package.sh BUILD_DIR
# Checks the Debian package that `make package` made: lintian reports no error (every tag, down
# to the pedantic and informational ones, is printed), the hardening tags none; the menu entry
# passes desktop-file-validate without an error, a warning or a hint, and the AppStream metainfo
# `appstreamcli validate --no-net --pedantic` without an issue.
set -euo pipefail

build=$(realpath "$1")
debs=("$build"/sortie-maker_*.deb)
[ -f "${debs[0]}" ] || { echo "check-package: no package in $build: run 'make package'" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

echo "check-package: lintian ${debs[0]##*/}"
lintian -I --pedantic --fail-on error --tag-display-limit 0 "${debs[0]}" >"$work/lintian" 2>&1 ||
  { echo "FAIL: lintian reports errors"; failures=1; }
grep -v '^running with root' "$work/lintian" || true
if grep -q 'hardening-' "$work/lintian"; then
  echo "FAIL: lintian finds the program built without the distribution's hardening"
  failures=1
fi

mkdir "$work/files"
dpkg-deb -x "${debs[0]}" "$work/files"
for desktop in "$work"/files/usr/share/applications/*.desktop; do
  echo "check-package: desktop-file-validate ${desktop#"$work/files"}"
  if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
    echo "$out"
    echo "FAIL: ${desktop##*/} is not valid, or draws hints"
    failures=1
  fi
done
for metainfo in "$work"/files/usr/share/metainfo/*.xml; do
  echo "check-package: appstreamcli validate --no-net ${metainfo#"$work/files"}"
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) && ! grep -q '^[EWIP]: ' <<<"$out" ||
    { echo "$out"; echo "FAIL: ${metainfo##*/} is not valid or has issues"; failures=1; }
done
[ "$failures" -eq 0 ] && echo "check-package: ok"
exit "$failures"
