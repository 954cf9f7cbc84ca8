#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS
# Runs every fuzz target in BUILD_DIR/fuzz that has a seed corpus fuzz/corpus/<name>, for
# SECONDS each, on a temporary copy of that corpus (the repository is left as it is).
# Crash inputs are kept in BUILD_DIR/fuzz/artifacts/<name>/. Fails when any target fails.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ran=0
failed=()
for fuzzer in "$build"/fuzz/*; do
    name=$(basename "$fuzzer")
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] && [ -d "$root/fuzz/corpus/$name" ] || continue
    corpus="$work/$name"
    artifacts="$build/fuzz/artifacts/$name"
    mkdir -p "$corpus" "$artifacts"
    cp -R "$root/fuzz/corpus/$name/." "$corpus/"
    echo "== $name: ${seconds}s"
    if "$fuzzer" -max_total_time="$seconds" -max_len=100000 -rss_limit_mb=2048 -timeout=20 \
        -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" >"$work/$name.log" 2>&1; then
        grep -E '^(Done|stat::number_of_executed_units)' "$work/$name.log" || true
    else
        failed+=("$name")
        tail -n 60 "$work/$name.log"
    fi
    ran=$((ran + 1))
done

if [ "$ran" -eq 0 ]; then
    echo "no fuzz targets with a seed corpus in $build/fuzz" >&2
    exit 1
fi
if [ ${#failed[@]} -ne 0 ]; then
    echo "failed: ${failed[*]} (inputs in $build/fuzz/artifacts)" >&2
    exit 1
fi
echo "all $ran fuzz targets passed"
