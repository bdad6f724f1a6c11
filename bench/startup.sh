#!/usr/bin/env bash
# Start-up time until the main window is mapped, and peak resident memory, of
# the program against two Qt windows built the same way, over alternating
# runs in a private X server: one that shows a line of text, and so loads the
# fonts as the program must, and a bare one. Prints medians and the ratios.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
watch=$build/bench/map_watch
programs=(skaldrun bench/text_window bench/bare_window)

source "$(dirname "$0")/../tests/PrivateXServer.sh"
source "$(dirname "$0")/StartupTable.sh"
start_x_server

# One run of each first, so all start with warm caches.
for program in "${programs[@]}"; do "$watch" "$build/$program" >/dev/null 2>&1; done
for run in $(seq "$runs"); do
    for program in "${programs[@]}"; do
        "$watch" "$build/$program" 2>/dev/null >>"$work/${program##*/}"
    done
done

print_startup_table "$runs" "" skaldrun "$work/skaldrun" "text window" "$work/text_window" \
    "bare window" "$work/bare_window"
