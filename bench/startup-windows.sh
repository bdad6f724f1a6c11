#!/usr/bin/env bash
# Skaldrun.exe's start-up under Wine: the time from the process's start until
# its main window is mapped, and its peak resident memory (Wine's working set
# is the process's resident memory), against a minimal Win32 program with the
# same manifest (bench/Win32Floor.cpp), over alternating runs in a fresh Wine
# prefix on a private X server with no window manager, whose reparenting
# would hide the map from the watcher. Prints medians, the ratios, and what
# takes the space in the stripped executable.
# Usage: bench/startup-windows.sh [LINUX_BUILD_DIR] [WINDOWS_BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
windows_build=${2:-build-windows}
runs=${3:-15}
watch=$build/bench/map_watch
program=$windows_build/Skaldrun.exe
floor=$windows_build/win32_floor.exe

source "$(dirname "$0")/../tests/PrivateXServer.sh"
source "$(dirname "$0")/StartupTable.sh"
start_x_server
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
{ wineserver -p; wineboot -i || true; } </dev/null >"$work/wine.log" 2>&1
# The loader itself, not Debian's script around it, so the watched process is
# the Windows program from its first instruction.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)

# Warm caches for both, then alternate.
"$watch" "$wine" "$program" >/dev/null 2>&1 </dev/null
"$watch" "$wine" "$floor" >/dev/null 2>&1 </dev/null
for run in $(seq "$runs"); do
    "$watch" "$wine" "$program" 2>/dev/null </dev/null >>"$work/program"
    "$watch" "$wine" "$floor" 2>/dev/null </dev/null >>"$work/floor"
done
wineserver -k || true

print_startup_table "$runs" " under Wine" Skaldrun.exe "$work/program" "Win32 floor" "$work/floor"

x86_64-w64-mingw32-strip -o "$work/Skaldrun.exe" "$program"
echo
echo "Skaldrun.exe: $(stat -c %s "$program") bytes as built, $(stat -c %s "$work/Skaldrun.exe") stripped; by section:"
x86_64-w64-mingw32-objdump -h "$work/Skaldrun.exe" | while read -r index name size _; do
    [[ $index =~ ^[0-9]+$ ]] && printf '  %-8s %8d bytes\n' "$name" "$((16#$size))"
done
