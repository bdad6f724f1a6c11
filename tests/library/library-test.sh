#!/usr/bin/env bash
# library-test.sh BUILD_DIR SKALDRUN-NAMES [FLAGS...]: installs the library
# from the build with `cmake --install`, moves the installed files elsewhere,
# and builds a program against them outside the source tree twice, through
# find_package(Skaldrun) and through pkg-config; both must print what
# skaldrun-names prints for the same seed, from a built-in race and, through
# find_package, from a recipe file. FLAGS go to compiler and linker
# (the sanitizers of a sanitized build).
set -euo pipefail
build_dir=$1
names=$2
shift 2
flags="$*"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/installed" --component Development >/dev/null
mv "$work/installed" "$work/moved"
cp "$here/Consumer.cpp" "$here/CMakeLists.txt" "$work/"

"$names" --race undead --nickname --count 20 --seed 2007 >"$work/expected"

cmake -S "$work" -B "$work/by-cmake" -DCMAKE_PREFIX_PATH="$work/moved" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$work/cmake.log" || { cat "$work/cmake.log"; exit 1; }
cmake --build "$work/by-cmake" >"$work/build.log" || { cat "$work/build.log"; exit 1; }
"$work/by-cmake/consumer" undead 2007 20 >"$work/by-cmake.out"
cmp "$work/expected" "$work/by-cmake.out" || { echo "FAIL: find_package build printed other names" >&2; exit 1; }
# A book of its own, which the installed library reads with the loader inside it.
dwarves=$here/../../docs/examples/dwarves.toml
"$names" --recipes "$dwarves" --race dwarves --nickname --count 20 --seed 7 >"$work/expected-dwarves"
"$work/by-cmake/consumer" dwarves 7 20 "$dwarves" >"$work/dwarves.out"
cmp "$work/expected-dwarves" "$work/dwarves.out" || { echo "FAIL: the library read other names from a book" >&2; exit 1; }

pc_dir=$(dirname "$(find "$work/moved" -name skaldrun.pc)")
# shellcheck disable=SC2046,SC2086
c++ -std=c++20 $flags "$work/Consumer.cpp" -o "$work/by-pkg-config" \
    $(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs skaldrun)
"$work/by-pkg-config" undead 2007 20 >"$work/by-pkg-config.out"
cmp "$work/expected" "$work/by-pkg-config.out" || { echo "FAIL: pkg-config build printed other names" >&2; exit 1; }
echo "the installed library, moved away from its prefix, builds through find_package and pkg-config"
