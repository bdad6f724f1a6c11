# Sourced by the start-up benchmarks: prints the medians of programs'
# "<milliseconds> <kilobytes>" lines from map_watch, and the first program's
# ratios to each of the others, its floors.
# print_startup_table RUNS WHERE NAME RESULTS FLOOR_NAME FLOOR_RESULTS [FLOOR_NAME FLOOR_RESULTS]...
print_startup_table() {
    median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
    local runs=$1 where=$2 name ms kb first_ms first_kb
    shift 2
    printf '%-14s %14s %16s\n' "" "start-up ms" "peak RSS KiB"
    while (($# >= 2)); do
        name=$1
        ms=$(cut -d' ' -f1 "$2" | median)
        kb=$(cut -d' ' -f2 "$2" | median)
        printf '%-14s %14s %16s' "$name" "$ms" "$kb"
        if [[ -z ${first_ms:-} ]]; then
            first_ms=$ms first_kb=$kb
            echo
        else
            awk -v a="$first_ms" -v b="$ms" -v c="$first_kb" -v d="$kb" \
                'BEGIN { printf "   ratio %.2f, %.2f\n", a / b, c / d }'
        fi
        shift 2
    done
    echo "(medians of $runs alternating runs$where)"
}
