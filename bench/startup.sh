#!/usr/bin/env bash
# Start-up time until the main window is mapped, and peak resident memory, of
# the program against a bare Qt window built the same way, over alternating
# runs in a private X server. Prints medians and the two ratios.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
program=$build/skaldrun
bare=$build/bench/bare_window
watch=$build/bench/map_watch

source "$(dirname "$0")/../tests/PrivateXServer.sh"
start_x_server

# One run of each first, so both start with warm caches.
"$watch" "$program" >/dev/null 2>&1
"$watch" "$bare" >/dev/null 2>&1
for run in $(seq "$runs"); do
    "$watch" "$program" 2>/dev/null >>"$work/program"
    "$watch" "$bare" 2>/dev/null >>"$work/bare"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
program_ms=$(cut -d' ' -f1 "$work/program" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
program_kb=$(cut -d' ' -f2 "$work/program" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
printf '%-12s %14s %16s\n' "" "start-up ms" "peak RSS KiB"
printf '%-12s %14s %16s\n' "skaldrun" "$program_ms" "$program_kb"
printf '%-12s %14s %16s\n' "bare window" "$bare_ms" "$bare_kb"
awk -v a="$program_ms" -v b="$bare_ms" -v c="$program_kb" -v d="$bare_kb" -v n="$runs" \
    'BEGIN { printf "ratio        %14.2f %16.2f   (medians of %d alternating runs)\n", a / b, c / d, n }'
