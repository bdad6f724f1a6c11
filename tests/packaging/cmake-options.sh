#!/usr/bin/env bash
# cmake-options.sh SOURCE_DIR: configures the sources as a distribution's
# build and a parent project would, each in a fresh folder, and reads back
# where the library would be installed and what would be built:
# - the library folder a packager gives, with a type or without, is kept
#   inside the prefix, and the architecture's folder is chosen only when
#   none is given;
# - a parent project that takes Skaldrun in gets neither its tests nor its
#   benchmarks;
# - a machine without clang configures the tests without the fuzzer, and
#   says so.
set -uo pipefail
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

configure() {  # configure FOLDER ARGUMENT...
    local folder=$work/$1
    shift
    cmake -S "$source_dir" -B "$folder" "$@" >"$folder.log" 2>&1 || { cat "$folder.log" >&2; return 1; }
}

# Where the install script puts libskaldrun.a, relative to the prefix.
library_destination() {
    sed -n 's|.*file(INSTALL DESTINATION "\([^"]*\)" TYPE STATIC_LIBRARY.*|\1|; T; s|^${CMAKE_INSTALL_PREFIX}/||; p' \
        "$work/$1/packaging/cmake_install.cmake"
}

# folder, the library folder's argument (none: not given), where it goes.
libdir_cases=(
    "untyped|-DCMAKE_INSTALL_LIBDIR=lib|lib"
    "typed|-DCMAKE_INSTALL_LIBDIR:PATH=lib|lib"
    "lib64|-DCMAKE_INSTALL_LIBDIR=lib64|lib64"
    "nested|-DCMAKE_INSTALL_LIBDIR=lib/skaldrun|lib/skaldrun"
    "default||lib/$multiarch"
)
for case in "${libdir_cases[@]}"; do
    IFS='|' read -r folder argument expected <<<"$case"
    configure "$folder" ${argument:+"$argument"} -DSKALDRUN_BUILD_TESTS=OFF -DSKALDRUN_BUILD_BENCH=OFF \
        || { fail "$folder: configuring fails"; continue; }
    found=$(library_destination "$folder")
    [[ $found == "$expected" ]] || fail "${argument:-no library folder}: the library goes to '$found', not '$expected'"
    configure "$folder" >/dev/null || fail "$folder: configuring again fails"
    found=$(library_destination "$folder")
    [[ $found == "$expected" ]] || fail "${argument:-no library folder}, configured again: the library goes to '$found'"
done

# A parent project that takes the sources in as a subfolder.
mkdir -p "$work/parent-source"
cat >"$work/parent-source/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.25)
project(Parent LANGUAGES CXX)
add_subdirectory("$source_dir" skaldrun)
END
if cmake -S "$work/parent-source" -B "$work/parent" >"$work/parent.log" 2>&1; then
    for option in SKALDRUN_BUILD_TESTS SKALDRUN_BUILD_BENCH; do
        grep -qx "$option:BOOL=OFF" "$work/parent/CMakeCache.txt" || fail "a parent project gets $option on"
    done
    [[ ! -e $work/parent/skaldrun/tests && ! -e $work/parent/skaldrun/bench ]] \
        || fail "a parent project builds Skaldrun's tests or benchmarks"
else
    cat "$work/parent.log" >&2
    fail "a parent project cannot take Skaldrun in"
fi

# No clang to be found: the folders of programs are ignored, and a folder
# with every program of theirs but clang's is searched instead.
mkdir "$work/programs"
for program in /usr/local/bin/* /usr/bin/*; do
    case $(basename "$program") in
    clang* | *-clang*) ;;
    *) ln -sf "$program" "$work/programs/" ;;
    esac
done
if configure no-clang -DCMAKE_CXX_COMPILER="$(command -v g++)" -DCMAKE_MAKE_PROGRAM="$(command -v make)" \
    "-DCMAKE_IGNORE_PATH=/usr/bin;/bin;/usr/local/bin" -DCMAKE_PROGRAM_PATH="$work/programs" \
    -DSKALDRUN_BUILD_BENCH=OFF; then
    grep -q 'No clang++: the recipe loader.s fuzzer is left out' "$work/no-clang.log" \
        || fail "without clang, configuring does not say that the fuzzer is left out"
    ! grep -q 'recipe_fuzz' "$work/no-clang/tests/CTestTestfile.cmake" || fail "without clang, the fuzzer is tested"
    grep -q 'generation_tests' "$work/no-clang/tests/CTestTestfile.cmake" || fail "without clang, the tests are gone"
else
    fail "without clang, the tests cannot be configured"
fi

[[ $failures == 0 ]] && echo "the library folders, a parent project and a machine without clang configure as they should"
exit $((failures > 0))
