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
source "$(dirname "$0")/StartupTable.sh"
start_x_server

# One run of each first, so both start with warm caches.
"$watch" "$program" >/dev/null 2>&1
"$watch" "$bare" >/dev/null 2>&1
for run in $(seq "$runs"); do
    "$watch" "$program" 2>/dev/null >>"$work/program"
    "$watch" "$bare" 2>/dev/null >>"$work/bare"
done

print_startup_table skaldrun "$work/program" "bare window" "$work/bare" "$runs" ""
