#!/usr/bin/env bash
# without-loader.sh WITH_LOADER PROGRAM...: each PROGRAM, which reads no
# recipe file, carries none of the recipe loader, toml++ with it, so it
# stays as small as before books: none holds the loader's message for a
# file that is not TOML. WITH_LOADER, which reads recipe files, must hold
# it, or the check would prove nothing.
set -uo pipefail
marker='это не TOML'
with_loader=$1
shift
grep -qaF "$marker" "$with_loader" || { echo "FAIL: $with_loader holds no loader: the marker is stale" >&2; exit 1; }
failures=0
for program in "$@"; do
    if grep -qaF "$marker" "$program"; then
        echo "FAIL: $program links the recipe loader" >&2
        failures=$((failures + 1))
    fi
done
[[ $failures == 0 ]] && echo "no recipe loader in: $*"
exit $((failures > 0))
