#!/usr/bin/env bash
# needs-cxx20.sh COMPILER INCLUDE_DIR...: a program that includes the public
# header and nothing else compiles as C++20 without a single warning of
# -Wall -Wextra -Wpedantic, and as C++17 fails with exactly one error, the
# one that says the library needs C++20.
set -euo pipefail
compiler=$1
shift
includes=()
for dir in "$@"; do includes+=("-I$dir"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
echo '#include <skaldrun/NameGenerator.h>' >"$work/program.cpp"

"$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only "${includes[@]}" "$work/program.cpp" \
    2>"$work/c++20.log" || { cat "$work/c++20.log"; fail "the header alone does not compile cleanly as C++20"; }
if "$compiler" -std=c++17 -fsyntax-only "${includes[@]}" "$work/program.cpp" 2>"$work/c++17.log"; then
    fail "the header compiles as C++17"
fi
errors=$(grep -c 'error:' "$work/c++17.log" || true)
[[ $errors == 1 ]] || { cat "$work/c++17.log"; fail "C++17 gives $errors errors, not one"; }
grep -q "error: #error \"Skaldrun's library needs C++20: compile with -std=c++20 or later\"" "$work/c++17.log" \
    || { cat "$work/c++17.log"; fail "the one error does not say that the library needs C++20"; }
echo "as C++17 the header gives one error: $(grep 'error:' "$work/c++17.log" | sed 's/.*error: //')"
