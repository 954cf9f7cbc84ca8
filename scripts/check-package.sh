#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: scripts/check-package.sh BUILD_DIR
# Checks the Debian package that `make package` made: lintian reports no error and none of its
# hardening tags (its warnings and notes are printed), and the menu entry and the AppStream
# metainfo it holds pass desktop-file-validate and `appstreamcli validate --no-net`.
set -euo pipefail

build=$(realpath "$1")
debs=("$build"/sortie-maker_*.deb)
[ -f "${debs[0]}" ] || { echo "check-package: no package in $build: run 'make package'" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

echo "check-package: lintian ${debs[0]##*/}"
lintian --fail-on error --display-info --tag-display-limit 0 "${debs[0]}" >"$work/lintian" 2>&1 ||
  { echo "FAIL: lintian reports errors"; failures=1; }
grep -v '^running with root' "$work/lintian" || true
# The program is built hardened (CMake's SORTIE_HARDENING, dpkg-buildflags through the Makefile).
if grep -q ' hardening-' "$work/lintian"; then
  echo "FAIL: lintian finds the program built without hardening"
  failures=1
fi

mkdir "$work/files"
dpkg-deb -x "${debs[0]}" "$work/files"
for desktop in "$work"/files/usr/share/applications/*.desktop; do
  echo "check-package: desktop-file-validate ${desktop#"$work/files"}"
  desktop-file-validate "$desktop" || { echo "FAIL: ${desktop##*/} is not valid"; failures=1; }
done
for metainfo in "$work"/files/usr/share/metainfo/*.xml; do
  echo "check-package: appstreamcli validate --no-net ${metainfo#"$work/files"}"
  appstreamcli validate --no-net "$metainfo" || { echo "FAIL: ${metainfo##*/} is not valid"; failures=1; }
done
[ "$failures" -eq 0 ] && echo "check-package: ok"
exit "$failures"
