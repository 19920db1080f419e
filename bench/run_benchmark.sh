#!/usr/bin/env bash
# Times tolvane-batch and the app's run (app_path) on generated analyses of 10^4, 10^5 and 10^6
# rows, all five items with separate files, and prints one table. The "cp" column is the time
# to copy the produced result files to a fresh folder on the same disk: the floor no writer can
# beat. The checksum column lets a change to the code be checked for identical output.
#
# Both the tools and cp are timed alike: from a synced disk until their result files are synced
# to it, so neither is credited with data still waiting in the page cache. Each size is run
# RUNS times, the batch tool, cp and the app in turn, so that a drift of the shared disk touches
# all three alike; the table gives the medians, and the ratios are the medians of the ratios of
# each round.
#
#   bash bench/run_benchmark.sh [ROWS...]        (default: 10000 100000 1000000)
#
# Environment: BUILD_DIR (default build-bench), WORK_DIR (default a fresh folder under /tmp),
# CONVENTION (semicolon or comma, default semicolon), RUNS (default 5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build-bench}
convention=${CONVENTION:-semicolon}
runs=${RUNS:-5}
rows_list=("$@")
[ ${#rows_list[@]} -eq 0 ] && rows_list=(10000 100000 1000000)

bash "$root/scripts/install-deps.sh" time >/dev/null
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTOLVANE_BUILD_GUI=OFF \
    -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target tolvane-batch generate_analyses app_path >/dev/null

work=${WORK_DIR:-$(mktemp -d /tmp/tolvane-bench.XXXXXX)}
mkdir -p "$work"

seconds_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    printf "%.3f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / (b > 0 ? b : 0.001) }'; }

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

# Copies the result files of base path $1 to a fresh folder and syncs them; sets copy_seconds.
measure_copy() {
    local copy_dir="$work/copy" start end
    rm -rf "$copy_dir" && mkdir "$copy_dir"
    sync
    start=$(date +%s.%N)
    cp $(results_of "$1") "$copy_dir"/
    sync "$copy_dir"/*
    end=$(date +%s.%N)
    copy_seconds=$(seconds_between "$start" "$end")
    rm -rf "$copy_dir"
}

printf '%-9s %-6s %8s %10s %9s %8s %8s %8s %8s %7s %8s  %s\n' rows tool wall_s rows_per_s \
    result_MB MB_per_s peak_MB input_MB cp_s vs_cp vs_batch sha256_of_results
for rows in "${rows_list[@]}"; do
    input="$work/analyses_$rows.csv"
    base="${input%.csv}"
    "$build_dir/bench/generate_analyses" "$rows" "$convention" >"$input"
    input_mb=$(awk -v b="$(stat -c %s "$input")" 'BEGIN { printf "%.1f", b / 1048576 }')

    batch_times=() app_times=() copy_times=() batch_vs_cp=() app_vs_cp=() app_vs_batch=()
    batch_rss=0 app_rss=0
    for ((run = 0; run < runs; ++run)); do
        rm -f "$base"_*.csv && sync
        measure "$base" "$build_dir/batch/tolvane-batch" --items all "$input"
        batch_seconds=$wall_seconds batch_rss=$peak_rss_mb
        batch_sum=$(cat $(results_of "$base") | sha256sum | cut -c1-16)
        result_bytes=$(cat $(results_of "$base") | wc -c)
        measure_copy "$base"
        rm -f "$base"_*.csv && sync
        measure "$base" "$build_dir/bench/app_path" "$input"
        app_seconds=$wall_seconds app_rss=$peak_rss_mb
        app_sum=$(cat $(results_of "$base") | sha256sum | cut -c1-16)
        batch_times+=("$batch_seconds") app_times+=("$app_seconds") copy_times+=("$copy_seconds")
        batch_vs_cp+=("$(ratio "$batch_seconds" "$copy_seconds")")
        app_vs_cp+=("$(ratio "$app_seconds" "$copy_seconds")")
        app_vs_batch+=("$(ratio "$app_seconds" "$batch_seconds")")
    done
    cp_median=$(median "${copy_times[@]}")
    row() { # tool, wall seconds, peak MB, vs cp, vs batch, checksum
        awk -v rows="$rows" -v tool="$1" -v t="$2" -v bytes="$result_bytes" -v rss="$3" \
            -v in_mb="$input_mb" -v cp="$cp_median" -v vs_cp="$4" -v vs_batch="$5" -v sum="$6" '
            BEGIN { mb = bytes / 1048576; if (t <= 0) t = 0.001
                printf "%-9d %-6s %8.3f %10.0f %9.1f %8.1f %8s %8s %8.3f %7.2f %8.2f  %s\n",
                    rows, tool, t, rows / t, mb, mb / t, rss, in_mb, cp, vs_cp, vs_batch, sum }'
    }
    row batch "$(median "${batch_times[@]}")" "$batch_rss" "$(median "${batch_vs_cp[@]}")" 1 \
        "$batch_sum"
    row app "$(median "${app_times[@]}")" "$app_rss" "$(median "${app_vs_cp[@]}")" \
        "$(median "${app_vs_batch[@]}")" "$app_sum"
    rm -f "$input" "$base"_*.csv
done
echo "(medians of $runs rounds; wall_s: run and sync of the result files; peak_MB from"
echo " /usr/bin/time -v; vs_cp and vs_batch: medians of the ratios within each round)"
