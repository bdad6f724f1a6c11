#!/usr/bin/env bash
# library-test.sh static BUILD_DIR SKALDRUN-NAMES [FLAGS...]
# library-test.sh shared SOURCE_DIR SKALDRUN-NAMES [FLAGS...]
# Installs the library with `cmake --install`: the static one of the build,
# or a shared one built from the sources with BUILD_SHARED_LIBS=ON in a
# folder of its own. Moves the installed files elsewhere, checks which names
# the library defines, and builds a program against them outside the source
# tree twice, through find_package(Skaldrun) and through pkg-config; both
# must print what skaldrun-names prints for the same seeds, from built-in
# races and from a recipe file, though the program has global names of its
# own that the engine uses inside, and reads the recipe file with Debian's
# toml++ of its own as well. FLAGS go to compiler and linker (the
# sanitizers of a sanitized build).
set -euo pipefail
kind=$1
tree=$2
names=$3
shift 3
flags="$*"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
quietly() {  # quietly LOG COMMAND...: the command's output only if it fails
    "${@:2}" >"$work/$1" 2>&1 || { cat "$work/$1"; exit 1; }
}

case $kind in
static) build_dir=$tree ;;
shared)
    build_dir=$work/shared-build
    # Under the sanitizers the recipe parser takes minutes to optimise and
    # seconds not to; what they check doesn't depend on it.
    build_type=RelWithDebInfo
    [[ -z $flags ]] || build_type=Debug
    quietly configure.log cmake -S "$tree" -B "$build_dir" -DBUILD_SHARED_LIBS=ON -DSKALDRUN_BUILD_TESTS=OFF \
        -DSKALDRUN_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=$build_type -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_SHARED_LINKER_FLAGS="$flags"
    quietly library.log cmake --build "$build_dir" --target generation -j "$(nproc)"
    ;;
*) fail "the first argument is static or shared, not '$kind'" ;;
esac
cmake --install "$build_dir" --prefix "$work/installed" --component Development >/dev/null
mv "$work/installed" "$work/moved"
cp "$here/Consumer.cpp" "$here/CMakeLists.txt" "$work/"
pc_dir=$(dirname "$(find "$work/moved" -name skaldrun.pc)")
pkg_config() { PKG_CONFIG_PATH=$pc_dir pkg-config "$@"; }
libdir=$(pkg_config --variable=libdir skaldrun)
version=$(pkg_config --modversion skaldrun)

# The library's own names, what a sanitizer adds aside. The defined names of
# the static library all live in skaldrun::, but for the compiler's weak
# copies of the standard library's templates; the shared one exports the
# public header's functions and nothing else.
defined_names() {  # defined_names NM-OPTIONS... FILE: TYPE NAME lines
    nm -C --defined-only "$@" | sed -n 's/^[0-9a-f]* \([A-Za-z]\) \(.*\)$/\1 \2/p' \
        | grep -Ev '^[A-Za-z] (__asan|__odr_asan|__sancov|__ubsan)' | sort -u
}
if [[ $kind == static ]]; then
    library=$libdir/libskaldrun.a
    [[ -f $library ]] || fail "no static library installed"
    defined_names --extern-only "$library" >"$work/defined"
    [[ -s $work/defined ]] || fail "nm found no names in $library"
    # Weak copies of the standard library's templates and inline functions
    # (V, W, u) merge with a caller's own, as every C++ library's do; the
    # loader's parser, toml++, lies in skaldrun:: too, so that a caller's own
    # toml++, built with other settings, never meets it.
    grep -Ev '^[A-Za-z] (((typeinfo|typeinfo name|vtable) for )|([^ (]+|decltype ?\(.*\)) )?skaldrun::' "$work/defined" \
        | grep -Ev '^[VWu] (((typeinfo|typeinfo name|vtable) for )|([^ (]+|decltype ?\(.*\)) )?std::' \
        | grep -Ev '^[VWu] DW\.ref\.__gxx_personality_v0$' >"$work/outside" || true
    [[ ! -s $work/outside ]] || { cat "$work/outside"; fail "the static library defines names outside skaldrun::"; }
else
    library=$libdir/libskaldrun.so.${version%%.*}
    [[ -f $library ]] || fail "no $(basename "$library") installed"
    soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
    [[ $soname == "libskaldrun.so.${version%%.*}" ]] || fail "the shared library's SONAME is '$soname'"
    # The standard library's templates keep its default visibility wherever
    # they are instantiated; every C++ shared library exports such copies.
    defined_names -D "$library" | cut -d' ' -f2- \
        | grep -Ev '^(((typeinfo|typeinfo name|vtable) for )|[^ (]+ )?std::' >"$work/exported" || true
    cat >"$work/public" <<'NAMES'
skaldrun::Race::Race(std::shared_ptr<skaldrun::Race::Definition const>)
skaldrun::Race::caption() const
skaldrun::Race::hasFemaleNames() const
skaldrun::Race::id() const
skaldrun::RaceNamed(std::basic_string_view<char, std::char_traits<char> >)
skaldrun::RaceNames()
skaldrun::RecipeBook::BuiltIn()
skaldrun::RecipeBook::RecipeBook(skaldrun::RecipeBook const&)
skaldrun::RecipeBook::RecipeBook(skaldrun::RecipeBook&&)
skaldrun::RecipeBook::RecipeBook(std::basic_string_view<char, std::char_traits<char> >, std::basic_string_view<char, std::char_traits<char> >)
skaldrun::RecipeBook::RecipeBook(std::shared_ptr<skaldrun::RecipeBook::Contents const>)
skaldrun::RecipeBook::error() const
skaldrun::RecipeBook::operator bool() const
skaldrun::RecipeBook::operator=(skaldrun::RecipeBook const&)
skaldrun::RecipeBook::operator=(skaldrun::RecipeBook&&)
skaldrun::RecipeBook::race(std::basic_string_view<char, std::char_traits<char> >) const
skaldrun::RecipeBook::races() const
skaldrun::RecipeBook::~RecipeBook()
skaldrun::RecipeError::describe[abi:cxx11]() const
skaldrun::SeedFromClock()
skaldrun::SeededGenerator::FromClock()
skaldrun::SeededGenerator::SeededGenerator(unsigned int)
skaldrun::SeededGenerator::SeededGenerator(unsigned long, unsigned long)
skaldrun::SeededGenerator::generate(skaldrun::Race const&, bool, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >&)
skaldrun::SeededGenerator::generate(skaldrun::RaceCode, bool, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >&)
skaldrun::SeededGenerator::generate[abi:cxx11](skaldrun::Race const&, bool)
skaldrun::SeededGenerator::generate[abi:cxx11](skaldrun::RaceCode, bool)
NAMES
    diff "$work/public" "$work/exported" || fail "the shared library exports other names than the public header's"
fi

for race in horde alliance undead; do
    "$names" --race "$race" --nickname --count 20 --seed 2007
done >"$work/expected"
# A book of its own, which the installed library reads with the loader inside it.
dwarves=$here/../../docs/examples/dwarves.toml
"$names" --recipes "$dwarves" --race dwarves --nickname --count 20 --seed 7 >>"$work/expected"
consumer_prints() {  # consumer_prints PROGRAM: what it prints for the same races and seeds
    for race in horde alliance undead; do
        "$1" "$race" 2007 20 || fail "$1 $race ended with status $?"
    done
    "$1" dwarves 7 20 "$dwarves" || fail "$1 dwarves ended with status $?"
}

quietly cmake.log cmake -S "$work" -B "$work/by-cmake" -DCMAKE_PREFIX_PATH="$work/moved" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
quietly build.log cmake --build "$work/by-cmake"
# shellcheck disable=SC2046,SC2086
c++ -std=c++20 $flags "$work/Consumer.cpp" -o "$work/by-pkg-config" $(pkg_config --cflags --libs skaldrun) \
    $([[ $kind == shared ]] && echo "-Wl,-rpath,$libdir")

IFS=. read -r major minor _ <<<"$version"
for consumer in "$work/by-cmake/consumer" "$work/by-pkg-config"; do
    how=$(basename "$(dirname "$consumer")")
    [[ $consumer == *pkg-config ]] && how=pkg-config
    consumer_prints "$consumer" | cmp -s "$work/expected" - || fail "the $how build printed other names"
    [[ $("$consumer" --version) == "$version $major $minor" ]] \
        || fail "the $how build's version header says '$("$consumer" --version)', the package $version"
    if [[ $kind == shared ]]; then
        readelf -d "$consumer" | grep -q "NEEDED.*\[$soname\]" || fail "the $how build does not load $soname"
    else
        ! readelf -d "$consumer" | grep -q 'NEEDED.*libskaldrun' || fail "the $how build loads a shared library"
    fi
done
echo "the installed $kind library, moved away from its prefix, builds through find_package and pkg-config"
