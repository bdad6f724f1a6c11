#!/usr/bin/env bash
# Builds Skaldrun.exe, skaldrun-names.exe, the zip and the installer twice
# from the same sources, in two folders of different names and at different
# times, and compares the artefacts byte for byte.
# Usage: check-reproducible.sh [SOURCE_DIR]
set -euo pipefail
source "$(dirname "$0")/../compare-builds.sh"
source_dir=$(realpath "${1:-$(dirname "$0")/../..}")
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
make_build_folders windows

build() {
    cmake -S "$source_dir" -B "$1" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DSKALDRUN_BUILD_TESTS=OFF -DSKALDRUN_BUILD_BENCH=OFF >"$1.log" 2>&1
    cmake --build "$1" --target windows-package -j "$(nproc)" >>"$1.log" 2>&1 || { cat "$1.log"; exit 1; }
}
build "$first"
sleep 2
build "$second"

# The version the sources give, as the build read it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$first/CMakeCache.txt")
status=0
compare_builds "$first" "$second" Skaldrun.exe skaldrun-names.exe "Skaldrun-$version-win64.zip" \
    "Skaldrun-$version-win64-setup.exe" || status=1
rm -f "$first.log" "$second.log"
exit $status
