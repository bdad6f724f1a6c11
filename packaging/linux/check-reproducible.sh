#!/usr/bin/env bash
# Builds the Debian packages twice, from two copies of the same sources in
# folders of different names and at different times, and compares the
# packages byte for byte. Usage: check-reproducible.sh [SOURCE_DIR]
set -euo pipefail
source "$(dirname "$0")/../compare-builds.sh"
source_dir=$(realpath "${1:-$(dirname "$0")/../..}")
# As make package builds: the packages find their date themselves, the last
# commit's, and nothing else of the time may reach the bytes.
unset SOURCE_DATE_EPOCH
make_build_folders debs

# A clone of the sources, with the work not yet committed copied over it.
copy_sources() {
    git clone --quiet --no-local "$source_dir" "$1"
    (cd "$source_dir" && git ls-files --modified --others --exclude-standard -z \
        | xargs -0 -r cp --parents --no-dereference -t "$1")
}
build() {
    copy_sources "$1/source"
    cmake -S "$1/source" -B "$1/build" -DSKALDRUN_BUILD_TESTS=OFF -DSKALDRUN_BUILD_BENCH=OFF >"$1.log" 2>&1
    { cmake --build "$1/build" -j "$(nproc)" && cpack --config "$1/build/CPackConfig.cmake" -B "$1/debs"; } \
        >>"$1.log" 2>&1 || { cat "$1.log"; exit 1; }
}
build "$first"
sleep 2
build "$second"

packages=$(cd "$first/debs" && ls ./*.deb)
[[ -n $packages ]] || { echo "no packages were built" >&2; exit 1; }
status=0
# shellcheck disable=SC2086
compare_builds "$first/debs" "$second/debs" $packages || status=1
rm -f "$first.log" "$second.log"
exit $status
