#!/usr/bin/env bash
# Builds the site and the npm package twice from the same sources, in two
# folders of different names, at different times and under different
# umasks, and compares every file of the site (its bytes, mode and date) and
# the package byte for byte. Usage: check-reproducible.sh [SOURCE_DIR]
set -euo pipefail
source "$(dirname "$0")/../compare-builds.sh"
source_dir=$(realpath "${1:-$(dirname "$0")/../..}")
# As make web builds: each build finds the date of its files itself, the
# last commit's, and nothing else of the time may reach the bytes.
unset SOURCE_DATE_EPOCH
make_build_folders web

build() {
    (umask "$2"
        cmake -S "$source_dir" -B "$1" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/wasm32-wasi.cmake" \
            -DCMAKE_BUILD_TYPE=MinSizeRel -DSKALDRUN_BUILD_TESTS=OFF >"$1.log" 2>&1
        cmake --build "$1" -j "$(nproc)" >>"$1.log" 2>&1) || { cat "$1.log"; exit 1; }
}
# Each file of the site as a line: its path, mode, date and digest.
listing() {
    (cd "$1/site" && find . -printf '%p %m %T@ ' -type f -exec sh -c 'sha256sum <"$1" | cut -d" " -f1' sh {} \; -o -printf '\n' | sort)
}
build "$first" 022
sleep 2
build "$second" 002

status=0
if diff <(listing "$first") <(listing "$second"); then
    echo "same      site/ ($(listing "$first" | wc -l) entries)"
else
    echo "DIFFERENT site/"
    status=1
fi
# The npm package, under the name its version gives it in the build.
package=$(cd "$first" && echo skaldrun-*.tgz)
compare_builds "$first" "$second" "$package" || status=1
rm -f "$first.log" "$second.log"
exit $status
