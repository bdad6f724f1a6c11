# Sourced by the start-up benchmarks: prints the medians of two programs'
# "<milliseconds> <kilobytes>" lines from map_watch, and their ratios.
# print_startup_table NAME RESULTS FLOOR_NAME FLOOR_RESULTS RUNS WHERE
print_startup_table() {
    median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
    local ms kb floor_ms floor_kb
    ms=$(cut -d' ' -f1 "$2" | median)
    kb=$(cut -d' ' -f2 "$2" | median)
    floor_ms=$(cut -d' ' -f1 "$4" | median)
    floor_kb=$(cut -d' ' -f2 "$4" | median)
    printf '%-14s %14s %16s\n' "" "start-up ms" "peak RSS KiB"
    printf '%-14s %14s %16s\n' "$1" "$ms" "$kb"
    printf '%-14s %14s %16s\n' "$3" "$floor_ms" "$floor_kb"
    awk -v a="$ms" -v b="$floor_ms" -v c="$kb" -v d="$floor_kb" -v n="$5" -v where="$6" \
        'BEGIN { printf "ratio          %14.2f %16.2f   (medians of %d alternating runs%s)\n", a / b, c / d, n, where }'
}
