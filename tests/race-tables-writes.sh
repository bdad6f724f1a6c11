#!/usr/bin/env bash
# race-tables-writes.sh RACE_TABLES RACES.toml SKALDRUN_NAMES: race_tables
# writes the tables, the list of races and the characters their names hold,
# or ends with status 1 and says which file it could not write and why,
# rather than leave a build to fail later on half a file.
set -uo pipefail
race_tables=$1
races=$2
names=$3
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$race_tables" "$races" "$work/Tables.h" "$work/races.tsv" "$work/characters" "$work/foldings" 2>"$work/err"
[[ $? == 0 && -s $work/Tables.h && ! -s $work/err ]] || fail "writing the files: $(cat "$work/err")"
# The races' ids and captions as the file writes them, one race a line.
paste <(sed -n 's/^id = "\(.*\)"$/\1/p' "$races") <(sed -n 's/^caption = "\(.*\)"$/\1/p' "$races") >"$work/expected.tsv"
cmp -s "$work/expected.tsv" "$work/races.tsv" || fail "the list of races is: $(cat "$work/races.tsv")"

# Each character once, and every character of the names among them.
[[ $(grep -o . "$work/characters" | sort | uniq -d) == "" ]] || fail "a character stands twice: $(cat "$work/characters")"
for race in $(cut -f1 "$work/races.tsv"); do
    "$names" --race "$race" --nickname --count 300 --seed 1
    "$names" --race "$race" --count 300 --seed 2
done | grep -o . | sort -u | while IFS= read -r character; do
    grep -qF -- "$character" "$work/characters" || echo "$character"
done >"$work/missing"
[[ ! -s $work/missing ]] || fail "names hold characters the list lacks: $(tr -d '\n' <"$work/missing")"

# written_to HEADER LIST EXPECTED-MESSAGE
written_to() {
    "$race_tables" "$races" "$1" "$2" "$work/characters" "$work/foldings" 2>"$work/err"
    local status=$?
    [[ $status == 1 && $(cat "$work/err") == "$3" ]] || fail "writing $1 and $2 ended with $status and said '$(cat "$work/err")'"
}
written_to "$work/none/Tables.h" "$work/races.tsv" "$work/none/Tables.h: cannot be written: No such file or directory"
written_to "$work/Tables.h" "$work/none/races.tsv" "$work/none/races.tsv: cannot be written: No such file or directory"
if [[ -w /dev/full ]]; then
    written_to /dev/full "$work/races.tsv" "/dev/full: cannot be written: No space left on device"
fi

[[ $failures == 0 ]] || exit 1
echo "race_tables writes the tables, the list and the characters, and tells a file it cannot write"
