#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark in BUILD/bench and prints its figures. Benchmarks that need a window run
# in a private X server when there is no display.
set -euo pipefail
build=${1:-build}
status=0
for bench in "$build"/bench/*; do
  [ -x "$bench" ] && [ -f "$bench" ] || continue
  echo "== $(basename "$bench")"
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$bench" "$build" || status=1
  else
    "$bench" "$build" || status=1
  fi
done
exit $status
