#!/usr/bin/env bash
# fuzz.sh FUZZER SEEDS SOURCE_DIR SECONDS FINDINGS [CORPUS [SEED]]: runs the
# recipe loader's fuzzer for SECONDS (0: until stopped) from a corpus of the
# built-in file, the worked example and the refused files of the tests, and
# fails on any finding, which it keeps in FINDINGS to be run again
# (FUZZER FILE). Without CORPUS, or with an empty one, the corpus is a fresh
# one, dropped after. SEED fixes libFuzzer's random choices, so that a run
# repeats the last one's mutations; without it they come from the clock.
set -euo pipefail
fuzzer=$1
seeds=$2
source_dir=$3
seconds=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=$5
corpus=${6:-$work/corpus}
seed=${7:-0}
mkdir -p "$corpus" "$findings"

"$seeds" "$corpus"
cp "$source_dir/generation/races.toml" "$corpus/built-in.toml"
cp "$source_dir/docs/examples/dwarves.toml" "$corpus/dwarves.toml"

# One process on one core, so that CI on two cores keeps the other for the rest.
if "$fuzzer" -seed="$seed" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="$source_dir/tests/fuzz/recipes.dict" -artifact_prefix="$findings/" "$corpus" 2>"$work/log"; then
    grep -m1 'INFO: Seed:' "$work/log" || true
    tail -n 12 "$work/log"
    exit 0
fi
cat "$work/log" >&2
echo "FAIL: the fuzzer found an input that breaks the loader; it is in $findings" >&2
exit 1
