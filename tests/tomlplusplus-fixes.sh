#!/usr/bin/env bash
# tomlplusplus-fixes.sh SOURCE_DIR VERSION: configures the host tool's
# project against copies of toml++'s headers. The release the fixes are
# made for takes them; another release, and headers the patch does not
# apply to, stop the configure step with a message that says so.
set -uo pipefail
source_dir=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# configure NAME HEADERS: configures into $work/NAME; $status and $work/NAME.log.
configure() {
    cmake -S "$source_dir/generation/tools" -B "$work/$1" -DSKALDRUN_TOMLPLUSPLUS_DIR="$2" \
        -DSKALDRUN_VERSION="$version" >"$work/$1.log" 2>&1
    status=$?
}

cp -r /usr/include/toml++ "$work/as-shipped"
configure shipped "$work/as-shipped"
[[ $status == 0 ]] || fail "toml++ as Debian ships it was refused: $(tail -5 "$work/shipped.log")"
grep -q 'TOML_MAX_DOTTED_KEYS_DEPTH' "$work/shipped/tomlplusplus/toml++/impl/parser.inl" ||
    fail "the copy of toml++ was made without the fixes"

cp -r /usr/include/toml++ "$work/other-release"
sed -i 's/^#define TOML_LIB_MINOR [0-9]*$/#define TOML_LIB_MINOR 9/' "$work/other-release/impl/version.h"
configure other "$work/other-release"
[[ $status != 0 ]] && grep -q 'is 3\.9\.0; the recipe loader.s' "$work/other.log" ||
    fail "another release of toml++ configured with status $status: $(grep -A2 'Error' "$work/other.log" | head -5)"

cp -r /usr/include/toml++ "$work/changed"
sed -i 's/key_buffer.push_back(key_segment, key_begin, key_end);/key_buffer.push_back(key_segment, key_end, key_begin);/' \
    "$work/changed/impl/parser.inl"
configure changed "$work/changed"
[[ $status != 0 ]] && grep -q 'does not apply to toml++' "$work/changed.log" ||
    fail "headers the patch does not apply to configured with status $status: $(grep -A2 'Error' "$work/changed.log" | head -5)"

[[ $failures == 0 ]] || exit 1
echo "toml++ $(sed -n 's/^#define TOML_LIB_\(MAJOR\|MINOR\|PATCH\) //p' /usr/include/toml++/impl/version.h | paste -sd.) takes the fixes; another release and changed headers stop the configure step"
