#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: makefile_test.sh SOURCE_DIR
# The Makefile as a newcomer uses it, on a copy of the sources without .git (an unpacked
# archive): `make start` runs the program in GAME from BUILD, each absolute or relative;
# without a display it says how to get one and starts nothing; `make format-check` and
# `make layers` check the files they find, never reading standard input.
set -uo pipefail

source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

copy="$work/sources"
mkdir "$copy"
tar -C "$source_dir" --exclude=./.git --exclude='./build*' --exclude=./demo-game -cf - . |
  tar -C "$copy" -xf -
[ ! -e "$copy/.git" ] || fail "the copy holds .git"

# A stand-in program that notes where it was started.
make_build() {
  mkdir -p "$1"
  printf '#!/bin/sh\npwd > "%s/started-in"\n' "$work" > "$1/sortie-maker"
  chmod +x "$1/sortie-maker"
}

# GAME, BUILD, where the program must start (relative paths are relative to the copy).
while read -r game build expected; do
  game=${game//@/$work} build=${build//@/$work} expected=${expected//@/$work}
  rm -f "$work/started-in"
  mkdir -p "$expected"
  case "$build" in /*) make_build "$build" ;; *) make_build "$copy/$build" ;; esac
  if ! DISPLAY=:99 make -s -C "$copy" start GAME="$game" BUILD="$build" \
      </dev/null >"$work/out" 2>&1; then
    fail "make start GAME=$game BUILD=$build failed: $(cat "$work/out")"
  elif [ "$(cat "$work/started-in" 2>/dev/null)" != "$expected" ]; then
    fail "make start GAME=$game BUILD=$build started in '$(cat "$work/started-in" 2>/dev/null)'"
  fi
done <<'CASES'
@/game-a    @/build-a   @/game-a
game-b      build-b     @/sources/game-b
@/game-c    build-c     @/game-c
games/d     @/build-d   @/sources/games/d
CASES

# A game folder whose path holds spaces, as a Wine prefix's does.
spaced="$work/wine/drive_c/Program Files/sim"
mkdir -p "$spaced"
rm -f "$work/started-in"
DISPLAY=:99 make -s -C "$copy" start GAME="$spaced" BUILD="$work/build-a" </dev/null \
  >"$work/out" 2>&1 || fail "make start GAME='$spaced' failed: $(cat "$work/out")"
[ "$(cat "$work/started-in" 2>/dev/null)" = "$spaced" ] ||
  fail "make start GAME='$spaced' started in '$(cat "$work/started-in" 2>/dev/null)'"

# A game folder that does not exist is refused before anything is built or made up; the demo
# game is made only where it is asked for.
for game in "$work/no such game" "$work/missing"; do
  if make -s -C "$copy" run GAME="$game" BUILD="$work/build-a" </dev/null >"$work/out" 2>&1; then
    fail "make run GAME='$game' succeeded"
  fi
  grep -q "there is no folder $game" "$work/out" && grep -q "DEMO=1" "$work/out" ||
    fail "make run GAME='$game' said: $(cat "$work/out")"
  [ ! -e "$game" ] || fail "make run GAME='$game' made the folder"
done

# Without a display: a message that says how to get one, and no program started.
rm -f "$work/started-in"
if env -u DISPLAY -u WAYLAND_DISPLAY make -s -C "$copy" start GAME="$work/game-a" \
    BUILD="$work/build-a" </dev/null >"$work/out" 2>&1; then
  fail "make start without a display succeeded"
fi
grep -q "no display" "$work/out" && grep -q "ssh -X" "$work/out" ||
  fail "make start without a display said: $(cat "$work/out")"
[ ! -e "$work/started-in" ] || fail "make start without a display started the program"

# The checks without .git: the tree as it is passes; a badly laid out file is named.
make -s -C "$copy" format-check layers </dev/null >"$work/out" 2>&1 ||
  fail "format-check or layers failed on the copy: $(cat "$work/out")"
printf 'int  main( ) {return 0 ;}\n' > "$copy/tools/badly_laid_out.cpp"
if make -s -C "$copy" format-check </dev/null >"$work/out" 2>&1; then
  fail "format-check passed a badly laid out file"
fi
grep -q "badly_laid_out.cpp" "$work/out" || fail "format-check did not name the file: $(cat "$work/out")"

[ "$failures" -eq 0 ] && echo "all Makefile cases pass"
exit $((failures > 0))
