#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), seeded with
# the test fixtures, the example file and the seeds of fuzz/seeds (quoted cells, tab and UTF-16
# exports). New corpus entries are kept in fuzz/corpus-<target>/
# (ignored by git), so longer campaigns resume where the last one stopped.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/install-deps.sh clang libclang-rt-14-dev
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLVANE_BUILD_FUZZ=ON -DTOLVANE_BUILD_GUI=OFF -DTOLVANE_BUILD_TESTS=OFF \
    -DTOLVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_core_path fuzz_numbers fuzz_workbook tolvane-batch

seeds=()
for folder in tests/fixtures examples tests/input/data fuzz/seeds; do
    [ -d "$folder" ] && seeds+=("$folder")
done
# The workbook target takes a first byte that says what follows (0: a whole workbook file):
# its seeds are the XML seeds beside it and a results workbook written by the batch tool.
workbook_seeds="$build/seeds-workbook"
rm -rf "$workbook_seeds" && mkdir -p "$workbook_seeds"
cp fuzz/seeds-workbook/* "$workbook_seeds/"
"$build/batch/tolvane-batch" --xlsx --items fe2o3,prisms --no-separate-files \
    --output-dir "$workbook_seeds" examples/spinel_examples.csv >/dev/null
{ printf '\0'; cat "$workbook_seeds/spinel_examples_TLV_Results.xlsx"; } >"$workbook_seeds/results.bin"
rm -f "$workbook_seeds"/*.csv "$workbook_seeds"/*.xlsx
for target in fuzz_core_path fuzz_numbers fuzz_workbook; do
    corpus="fuzz/corpus-$target"
    mkdir -p "$corpus"
    target_seeds=("${seeds[@]}")
    [ "$target" = fuzz_workbook ] && target_seeds=("$workbook_seeds")
    echo "== $target for ${seconds}s"
    # Leak checking stays on; a finding stops the run with a non-zero status and a crash file.
    log="$build/$target.log"
    # The scratch folder in memory: every result file is synced to the disk before it is put in
    # place, which on a disk would slow each run down many times.
    if ! TMPDIR="${TMPDIR:-/dev/shm}" "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="fuzz/" \
        "$corpus" "${target_seeds[@]}" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    tail -n 12 "$log"
done
