#!/usr/bin/env bash
# skaldrun --help and --version answer on standard output, in Russian, with
# no display to open a window on, and end with status 0.
# Usage: HelpAndVersion.sh SKALDRUN VERSION
set -uo pipefail
program=$1
version=$2
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# the arguments, the answer's first line, and Russian words in it
while IFS='|' read -r arguments first words; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $arguments >"$out" 2>"$err"
    status=$?
    if [[ $status != 0 || $(head -n 1 "$out") != "$first" || -s $err ]] || ! grep -qF "$words" "$out"; then
        echo "FAIL skaldrun $arguments: status $status, first line '$(head -n 1 "$out")', errors '$(cat "$err")'"
        failures=$((failures + 1))
    else
        echo "ok   skaldrun $arguments"
    fi
done <<END
--help|Использование: skaldrun [ПАРАМЕТР]|показать версию и выйти
--version|skaldrun (Skaldrun) $version|Лицензия MIT
-platform xcb --help|Использование: skaldrun [ПАРАМЕТР]|показать версию и выйти
--version --help|skaldrun (Skaldrun) $version|Лицензия MIT
END
echo "$failures failed"
[[ $failures == 0 ]]
