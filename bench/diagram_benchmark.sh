#!/usr/bin/env bash
# Times tolvane-batch --diagrams png --group on the Coogan 2014 extract repeated to ROWS samples
# (five groups of its Location column), against the same run without diagrams, and what one
# redraw of each diagram costs at a window's size, whole and zoomed (bench/diagram_redraw).
#
#   bash bench/diagram_benchmark.sh [ROWS]        (default 100000)
#
# Environment: BUILD_DIR (default build-bench), RUNS (default 3).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build-bench}
rows=${1:-100000}
runs=${RUNS:-3}

bash "$root/scripts/install-deps.sh" time >/dev/null
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTOLVANE_BUILD_GUI=OFF \
    -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target tolvane-batch tolvane-batch-diagrams \
    diagram_redraw >/dev/null

work=$(mktemp -d /tmp/tolvane-diagram-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
example="$root/examples/coogan2014_spinel_extract.csv"
input="$work/coogan_$rows.csv"
head -n 1 "$example" >"$input"
tail -n +2 "$example" | awk -v rows="$rows" '{ line[NR] = $0 } END {
    for (i = 0; i < rows; ++i) print line[i % NR + 1] }' >>"$input"

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    printf "%.2f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Wall seconds of one run of the batch tool with options "$@" on the input.
seconds_of() {
    local start end
    rm -f "$work"/coogan_"$rows"_*
    start=$(date +%s.%N)
    "$build_dir/batch/tolvane-batch" --items fe2o3 --no-separate-files "$@" "$input" \
        >/dev/null 2>&1
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}
plain=() drawn=()
for ((run = 0; run < runs; ++run)); do
    plain+=("$(seconds_of)")
    drawn+=("$(seconds_of --diagrams png --group Location)")
done
echo "$rows samples, 5 groups; tolvane-batch --items fe2o3 --no-separate-files (median of $runs):"
echo "  without diagrams:                         $(median "${plain[@]}") s"
echo "  --diagrams png --group Location (174 mm, 300 dpi, three files): $(median "${drawn[@]}") s"
"$build_dir/bench/diagram_redraw" "$input" Location
