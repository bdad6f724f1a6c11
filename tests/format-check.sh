#!/usr/bin/env bash
# format-check.sh SOURCE_DIR: every C++ source of the tree is laid out as
# .clang-format says; prints the files that are not, with what would change.
set -euo pipefail
cd "$1"
format=$(command -v clang-format-14 || command -v clang-format)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t sources < <(find . -path ./node_modules -prune -o -path './build*' -prune -o \
        \( -name '*.cpp' -o -name '*.h' \) -print)
fi
status=0
for source in "${sources[@]}"; do
    [[ -f $source ]] || continue
    if ! "$format" --dry-run --Werror "$source" 2>/dev/null; then
        echo "not formatted: $source (clang-format -i $source)" >&2
        "$format" "$source" | diff -u "$source" - | head -20 >&2 || true
        status=1
    fi
done
[[ $status == 0 ]] && echo "${#sources[@]} sources laid out as .clang-format says"
exit $status
