#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the small seed files of fuzz/corpus/<fuzzer>/. Run from anywhere; the seeds are
# committed, so this is only needed when they change.
set -eu
corpus=$(cd "$(dirname "$0")/.." && pwd)/fuzz/corpus

# Little-endian 16- and 32-bit values, and n zero bytes.
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }
zeros() { head -c "$1" /dev/zero; }

# A 32-byte target record: x, y, name index.
target() { le32 "$1"; le32 "$2"; zeros 8; le16 "$3"; printf '\x01\x02\x03\x04'; zeros 10; }
# A 44-byte airfield record pointing at a target index.
airfield() { zeros 36; le16 "$1"; zeros 6; }

mkdir -p "$corpus/string_table_fuzzer" "$corpus/targets_fuzzer" "$corpus/airfields_fuzzer"
cd "$corpus/string_table_fuzzer"
{ le32 24; le32 2; le32 8; le32 17; printf 'Spitfire\0Bf 109\0'; } >two-strings
{ le32 4; le32 0; printf 'abc\0'; } >no-strings
{ le32 15; le32 3; le32 12; le32 13; le32 14; zeros 3; } >empty-slots
{ le32 8; le32 1; le32 4; printf '\x80\xe9\x9f\0'; } >windows-1252
{ le32 40; le32 1; le32 30; printf 'ab'; } >past-the-end

cd "$corpus/targets_fuzzer"
{ printf 'TGTS'; target -41943040 -20971520 0; } >one
{ printf 'TGTS'; target 1000 2000 1; target -5 7 3; target 0 0 200; } >three
{ printf 'TGTS'; target 1 2 2; target 3 4 1 | head -c 20; } >short-last

cd "$corpus/airfields_fuzzer"
{ printf 'AFLD'; airfield 95; airfield 200; } >two
{ printf 'AFLD'; airfield 256; airfield 7 | head -c 30; } >short-last
