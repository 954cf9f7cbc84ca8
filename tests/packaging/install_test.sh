#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: install_test.sh BUILD_DIR
# `cmake --install` into an empty folder installs exactly these files, and nothing elsewhere:
# the program and its extras module, the menu entry, the icon as SVG and PNGs at every hicolor
# size (each PNG its size), the mission file type, the metainfo, the manual page, the players'
# README, the licence and the changelogs, compressed as Debian keeps them; the README names no
# file that is not installed. Installed into a prefix without DESTDIR (the running system), the
# desktop's file type cache is brought up to date.
# The German and French catalogues are installed too, and the installed program finds them.
set -uo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR="$work" cmake --install "$build" --prefix /usr >"$work.log" 2>&1 </dev/null ||
  { cat "$work.log"; fail "cmake --install failed"; }
rm -f "$work.log"

triplet=$(c++ -print-multiarch) # the program's private library folder: /usr/lib/<triplet>/
expected="usr/bin/sortie-maker
usr/lib/$triplet/sortie-maker/libsortie-maker-extras.so
usr/share/applications/sortie-maker.desktop
usr/share/doc/sortie-maker/CHANGELOG.md.gz
usr/share/doc/sortie-maker/README.md.gz
usr/share/doc/sortie-maker/changelog.gz
usr/share/doc/sortie-maker/copyright
usr/share/icons/hicolor/128x128/apps/sortie-maker.png
usr/share/icons/hicolor/16x16/apps/sortie-maker.png
usr/share/icons/hicolor/22x22/apps/sortie-maker.png
usr/share/icons/hicolor/24x24/apps/sortie-maker.png
usr/share/icons/hicolor/256x256/apps/sortie-maker.png
usr/share/icons/hicolor/32x32/apps/sortie-maker.png
usr/share/icons/hicolor/48x48/apps/sortie-maker.png
usr/share/icons/hicolor/64x64/apps/sortie-maker.png
usr/share/icons/hicolor/scalable/apps/sortie-maker.svg
usr/share/man/man1/sortie-maker.1.gz
usr/share/metainfo/io.github.sortie_maker.sortie_maker.metainfo.xml
usr/share/mime/packages/sortie-maker.xml
usr/share/sortie-maker/translations/sortie-maker_de.qm
usr/share/sortie-maker/translations/sortie-maker_fr.qm"
installed=$(cd "$work" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$(LC_ALL=C sort <<<"$expected")" ] ||
  fail "installed files differ from the list:"$'\n'"$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$installed"))"

for png in "$work"/usr/share/icons/hicolor/*x*/apps/sortie-maker.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  file "$png" | grep -q "PNG image data, ${size/x/ x }," || fail "$png is not a ${size} PNG"
done
[ -x "$work/usr/bin/sortie-maker" ] || fail "the program is not executable"
grep -q '^Exec=sortie-maker %f$' "$work/usr/share/applications/sortie-maker.desktop" ||
  fail "the menu entry does not start sortie-maker with the file"
for language in de fr; do
  help=$("$work/usr/bin/sortie-maker" --language $language --help 2>&1)
  [ "$help" != "$("$work/usr/bin/sortie-maker" --language en --help 2>&1)" ] ||
    fail "the installed program does not find its catalogue for $language"
done
grep -q 'version="[0-9]' "$work"/usr/share/metainfo/*.xml || fail "the metainfo names no release"

readme=$(gzip -dc "$work/usr/share/doc/sortie-maker/README.md.gz")
grep -q "eaw.exe" <<<"$readme" || fail "the installed README does not say what the program is for"
for outside in docs/ CONTRIBUTING make-demo-game '](LICENSE)' '](CHANGELOG.md)'; do
  ! grep -qF "$outside" <<<"$readme" || fail "the installed README names '$outside', not installed"
done

if command -v update-mime-database >/dev/null; then
  cmake --install "$build" --prefix "$work/system" >"$work.log" 2>&1 </dev/null ||
    { cat "$work.log"; fail "cmake --install --prefix failed"; }
  rm -f "$work.log"
  grep -q "application/x-sortie-maker-mission" "$work/system/share/mime/globs2" 2>/dev/null ||
    fail "installing into a prefix did not update its MIME cache"
fi

[ "$failures" -eq 0 ] && echo "install: $(wc -l <<<"$installed") files, as listed"
exit $((failures > 0))
