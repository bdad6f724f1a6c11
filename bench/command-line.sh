#!/usr/bin/env bash
# skaldrun-names' figures: names per second of `--count 10000000 >/dev/null`
# for every race, against the engine's own time per name (a seeded
# generator's buffer form) from generation_bench in the same run, and
# against another build of skaldrun-names if one is given (an older
# commit's, say), the two run in turn; 10,000,000 names against names_floor,
# which makes the same draws and writes the same bytes through a buffered
# stdio stream; peak memory for a small and a huge count; and the time until
# the first line against C++'s hello world, medians over alternating runs.
# Usage: bench/command-line.sh [BUILD_DIR] [RUNS] [OTHER_SKALDRUN_NAMES]
set -euo pipefail
build=${1:-build}
runs=${2:-201}
other=${3:-}
names=$build/skaldrun-names
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/StartupTable.sh"

count=10000000
rounds=5
# elapsed PROGRAM ARGS...: nanoseconds that PROGRAM takes to write `count` names into /dev/null.
elapsed() {
    local start
    start=$(date +%s%N)
    "$@" --count "$count" --seed 1 >/dev/null
    echo $(($(date +%s%N) - start))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$build/bench/generation_bench" >"$work/engine" 2>/dev/null
printf '%-22s %12s %14s %16s %8s' "case" "names/s" "ns per name" "engine ns/name" "ratio"
[[ -n $other ]] && printf ' %14s' "other names/s"
printf '\n'
for race in alliance night-elves horde undead; do
    for nickname in "" --nickname; do
        : >"$work/this"
        : >"$work/other"
        for _ in $(seq "$rounds"); do
            elapsed "$names" --race "$race" $nickname >>"$work/this"
            [[ -z $other ]] || elapsed "$other" --race "$race" $nickname >>"$work/other"
        done
        label=$(sed 's/alliance/Alliance/; s/night-elves/NightElves/; s/horde/Horde/; s/undead/Undead/' <<<"$race")
        [[ -n $nickname ]] && label+=+nickname
        engine=$(awk -v c="$label" '$1 == c { print $4 }' "$work/engine")
        awk -v c="$label" -v ns="$(median <"$work/this")" -v n="$count" -v e="$engine" \
            'BEGIN { printf "%-22s %12.0f %14.1f %16.1f %8.2f", c, n / (ns / 1e9), ns / n, e, (ns / n) / e }'
        [[ -z $other ]] || awk -v ns="$(median <"$work/other")" -v n="$count" 'BEGIN { printf " %14.0f", n / (ns / 1e9) }'
        printf '\n'
    done
done

echo
# The same bytes first, then the better of three alternating runs of each.
elapsed_ms() {
    local start
    start=$(date +%s%N)
    "$@" >/dev/null
    echo $((($(date +%s%N) - start) / 1000000))
}
floor_count=10000000
printf '%-22s %16s %16s %8s   (%d names, the better of 3 runs)\n' "case" "skaldrun-names ms" "names_floor ms" \
    "ratio" "$floor_count"
code=0
for race in alliance night-elves horde undead; do
    code=$((code + 1))
    for nickname in 0 1; do
        option=()
        [[ $nickname == 1 ]] && option=(--nickname)
        cmp -s <("$names" --race "$race" "${option[@]}" --count 100000 --seed 1) \
            <("$build/bench/names_floor" "$code" "$nickname" 100000 1) ||
            { echo "names_floor does not print skaldrun-names' bytes for $race" >&2; exit 1; }
        best_names=
        best_floor=
        for _ in 1 2 3; do
            ms=$(elapsed_ms "$names" --race "$race" "${option[@]}" --count "$floor_count" --seed 1)
            [[ -z $best_names || $ms -lt $best_names ]] && best_names=$ms
            ms=$(elapsed_ms "$build/bench/names_floor" "$code" "$nickname" "$floor_count" 1)
            [[ -z $best_floor || $ms -lt $best_floor ]] && best_floor=$ms
        done
        label=$race
        [[ $nickname == 1 ]] && label+=+nickname
        awk -v c="$label" -v a="$best_names" -v b="$best_floor" \
            'BEGIN { printf "%-22s %16d %16d %8.2f\n", c, a, b, a / b }'
    done
done

echo
for n in 1000 100000000; do
    /usr/bin/time -f '%M' -o "$work/rss" "$names" --race horde --nickname --count "$n" >/dev/null
    printf 'peak RSS for %10d names: %6d KiB\n' "$n" "$(cat "$work/rss")"
done

echo
"$build/bench/first_line" "$names" --race horde >/dev/null
"$build/bench/first_line" "$build/bench/hello_world" >/dev/null
for _ in $(seq "$runs"); do
    "$build/bench/first_line" "$names" --race horde >>"$work/names"
    "$build/bench/first_line" "$build/bench/hello_world" >>"$work/hello"
done
print_startup_table skaldrun-names "$work/names" "hello world" "$work/hello" "$runs" ", to the first line"
