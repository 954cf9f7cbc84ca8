#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: readme_test.sh README BUILD_DIR
# Runs every fenced shell example of the README's command-line section, in the order printed,
# as a newcomer would: from a folder holding a fresh demo game (demo-game/) and the built
# program (build/). Each command must succeed; the README cannot drift from the program.
set -uo pipefail

readme=$(realpath "$1")
build=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The section's shell blocks, backslash continuations kept, one script.
awk '/^## / { inside = ($0 == "## The command line") }
     inside && /^```sh$/ { block = 1; next }
     inside && /^```$/ { block = 0; next }
     inside && block' "$readme" > "$work/examples.sh"
commands=$(grep -c 'sortie-maker' "$work/examples.sh")
if [ "$commands" -lt 5 ]; then
  echo "FAIL: the README's command-line section holds $commands commands, not the examples"
  exit 1
fi

ln -s "$build" "$work/build"
"$build/make-demo-game" "$work/demo-game" >/dev/null || { echo "FAIL: no demo game"; exit 1; }
echo "$commands commands from the README, run in $work:"
cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY bash -e -x "$work/examples.sh" </dev/null
status=$?
[ "$status" -eq 0 ] || echo "FAIL: the README's example above ended with status $status"
exit "$status"
