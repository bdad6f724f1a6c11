#!/usr/bin/env bash
# pinned-names.sh 'ARGUMENTS': prints the names seeded-names.txt pins for
# that line of skaldrun-names arguments, as the program prints them.
set -euo pipefail
block=$(sed -n "/^$1\$/,/^\$/p" "$(dirname "$0")/seeded-names.txt" | sed '1d;/^$/d')
[[ -n $block ]] || { echo "no names are pinned for '$1'" >&2; exit 1; }
printf '%s\n' "$block"
