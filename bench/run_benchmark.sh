#!/usr/bin/env bash
# Times tolvane-batch and the app's run (app_path) on generated analyses of 10^4, 10^5 and 10^6
# rows, all five items with separate files, and prints one table. The "cp" column is the time
# to copy the produced result files to a fresh folder on the same disk: the floor no writer can
# beat. The checksum column lets a change to the code be checked for identical output.
#
# Both the tools and cp are timed alike: from a synced disk until their result files are synced
# to it, so neither is credited with data still waiting in the page cache.
#
#   bash bench/run_benchmark.sh [ROWS...]        (default: 10000 100000 1000000)
#
# Environment: BUILD_DIR (default build-bench), WORK_DIR (default a fresh folder under /tmp),
# CONVENTION (semicolon or comma, default semicolon).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build-bench}
convention=${CONVENTION:-semicolon}
rows_list=("$@")
[ ${#rows_list[@]} -eq 0 ] && rows_list=(10000 100000 1000000)

bash "$root/scripts/install-deps.sh" time >/dev/null
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTOLVANE_BUILD_GUI=OFF \
    -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target tolvane-batch generate_analyses app_path >/dev/null

work=${WORK_DIR:-$(mktemp -d /tmp/tolvane-bench.XXXXXX)}
mkdir -p "$work"

seconds_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }

# Runs a tool that writes the result files of base path $1 under /usr/bin/time and syncs those
# files; sets wall_seconds (tool and sync, as cp is timed) and peak_rss_mb.
measure() {
    local base=$1 log="$work/time.log" start end
    shift
    start=$(date +%s.%N)
    /usr/bin/time -v -o "$log" "$@" >/dev/null 2>"$work/stderr.log"
    sync $(results_of "$base")
    end=$(date +%s.%N)
    wall_seconds=$(seconds_between "$start" "$end")
    peak_rss_mb=$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$log")
}

results_of() { ls "$1"_TLV_CompilationData.csv "$1"_Fe2O3.csv "$1"_EndMembers.csv \
    "$1"_CationProportions.csv "$1"_PrismsEndMembers.csv "$1"_DataValidation.csv; }

printf '%-9s %-6s %9s %11s %9s %9s %8s %9s %9s %8s %8s  %s\n' rows tool wall_s rows_per_s \
    result_MB MB_per_s peak_MB input_MB cp_s vs_cp vs_batch sha256_of_results
declare -A batch_seconds
for rows in "${rows_list[@]}"; do
    input="$work/analyses_$rows.csv"
    base="${input%.csv}"
    "$build_dir/bench/generate_analyses" "$rows" "$convention" >"$input"
    input_mb=$(awk -v b="$(stat -c %s "$input")" 'BEGIN { printf "%.1f", b / 1048576 }')

    for tool in batch app; do
        rm -f "$base"_*.csv
        sync
        if [ "$tool" = batch ]; then
            measure "$base" "$build_dir/batch/tolvane-batch" --items all "$input"
        else
            measure "$base" "$build_dir/bench/app_path" "$input"
        fi
        tool_seconds=$wall_seconds
        [ "$tool" = batch ] && batch_seconds[$rows]=$tool_seconds
        result_bytes=$(cat $(results_of "$base") | wc -c)
        checksum=$(cat $(results_of "$base") | sha256sum | cut -c1-16)

        copy_dir="$work/copy_$rows"
        rm -rf "$copy_dir" && mkdir "$copy_dir"
        sync
        start=$(date +%s.%N)
        cp $(results_of "$base") "$copy_dir"/
        sync "$copy_dir"/*
        end=$(date +%s.%N)
        copy_seconds=$(seconds_between "$start" "$end")
        rm -rf "$copy_dir"

        awk -v rows="$rows" -v tool="$tool" -v t="$tool_seconds" -v bytes="$result_bytes" \
            -v rss="$peak_rss_mb" -v in_mb="$input_mb" -v cp="$copy_seconds" \
            -v batch="${batch_seconds[$rows]}" -v sum="$checksum" 'BEGIN {
            mb = bytes / 1048576; if (t <= 0) t = 0.001
            printf "%-9d %-6s %9.2f %11.0f %9.1f %9.1f %8s %9s %9.3f %8.2f %8.2f  %s\n",
                rows, tool, t, rows / t, mb, mb / t, rss, in_mb, cp, t / (cp > 0 ? cp : 0.001),
                t / (batch > 0 ? batch : 0.001), sum }'
    done
    rm -f "$input" "$base"_*.csv
done
echo "(wall_s: run and sync of the result files; peak_MB from /usr/bin/time -v; vs_cp = wall / cp;"
echo " vs_batch = wall / batch wall)"
