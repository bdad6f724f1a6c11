#!/usr/bin/env bash
# imports-test.sh PROGRAM.exe: the program imports from Windows' own DLLs
# alone, so it needs nothing installed beside it.
set -euo pipefail
windows_own='^(KERNEL32|USER32|GDI32|COMCTL32|ole32|OLEAUT32|msvcrt|ADVAPI32|SHELL32)\.dll$'
imports=$("${OBJDUMP:-x86_64-w64-mingw32-objdump}" -p "$1" | sed -n 's/^\tDLL Name: //p')
echo "$1 imports: $(echo $imports)"
others=$(grep -viE "$windows_own" <<<"$imports" || true)
[[ -z $others ]] || { echo "FAIL: not Windows' own: $others" >&2; exit 1; }
echo "only Windows' own DLLs"
