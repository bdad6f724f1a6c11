#!/usr/bin/env bash
# imports-test.sh PROGRAM.exe [README]: the program imports from Windows' own
# DLLs alone, so it needs nothing installed beside it. With README, that
# file's list of the DLLs the program needs names every one it imports.
set -euo pipefail
windows_own='^(KERNEL32|USER32|GDI32|COMCTL32|ole32|OLEAUT32|msvcrt|ADVAPI32|SHELL32)\.dll$'
imports=$("${OBJDUMP:-x86_64-w64-mingw32-objdump}" -p "$1" | sed -n 's/^\tDLL Name: //p')
echo "$1 imports: $(echo $imports)"
others=$(grep -viE "$windows_own" <<<"$imports" || true)
[[ -z $others ]] || { echo "FAIL: not Windows' own: $others" >&2; exit 1; }
echo "only Windows' own DLLs"
if [[ $# -ge 2 ]]; then
    listed=$(tr '\n' ' ' <"$2" | grep -o "needs no DLL beyond Windows' own ([^)]*)" || true)
    [[ -n $listed ]] || { echo "FAIL: $2 has no list of the DLLs the program needs" >&2; exit 1; }
    for dll in $imports; do
        name=$(tr 'A-Z' 'a-z' <<<"${dll%.dll}")
        grep -qw "$name" <<<"$listed" || { echo "FAIL: $2 does not name $name: $listed" >&2; exit 1; }
    done
    echo "and $2 names each: $listed"
fi
