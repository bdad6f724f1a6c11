#!/usr/bin/env bash
# one-way-includes.sh FOLDER: no unit under FOLDER reaches itself again
# through its includes, however long the way round. A unit is a header and
# its source together (Unit1.h and Unit1.cpp); a quoted include is looked up
# beside the including file first, then at the top of FOLDER.
set -euo pipefail
root=$1
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
while IFS= read -r file; do
    unit=${file%.*}
    while IFS= read -r included; do
        for candidate in "$(dirname "$file")/$included" "$root/$included"; do
            if [[ -f $candidate ]]; then
                target=${candidate%.*}
                [[ ${target#./} == "${unit#./}" ]] || echo "${unit#"$root"/} ${target#"$root"/}"
                break
            fi
        done
    done < <(sed -n 's/^#include "\(.*\)"$/\1/p' "$file")
done < <(find "$root" -name '*.cpp' -o -name '*.h') >"$edges"
# tsort names the units of every loop it finds, and fails.
if ! tsort "$edges" >/dev/null 2>"$edges.loops"; then
    echo "FAIL: includes run in a circle through:" >&2
    grep -v 'input contains a loop' "$edges.loops" | sed 's/^tsort: /  /' >&2
    rm -f "$edges.loops"
    exit 1
fi
rm -f "$edges.loops"
echo "$(wc -l <"$edges") includes between the units of $root, all one way"
