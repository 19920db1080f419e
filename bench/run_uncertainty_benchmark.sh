#!/usr/bin/env bash
# The Monte Carlo uncertainty against its numpy peer, in one command: tolvane's Monte Carlo
# (uncertainty_benchmark, as tolvane-batch --uncertainty computes and writes it) on 1 and 2
# threads, and numpy_monte_carlo.py, the same model and recalculation vectorised with numpy, on
# the same generated analyses and draws count. Prints one table; fails on nothing.
#
#   bash bench/run_uncertainty_benchmark.sh [ANALYSES [DRAWS [PEER_ANALYSES]]]
#
# Defaults: 100000 analyses, 1000 draws; the numpy peer takes the first PEER_ANALYSES (default
# 2000) of them, as its time per draw does not depend on how many there are and a whole run
# would take minutes. The ratios are of the time per recalculated draw. The checksums of the
# uncertainty files written on 1 and 2 threads must be equal. Peak memory is given for the full
# run and for a tenth of it: the same, as memory does not grow with the number of analyses.
#
# Environment: BUILD_DIR (default build-bench), WORK_DIR (default a fresh folder under /tmp),
# PYTHON (default /usr/bin/python3, with numpy and pandas).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build-bench}
python=${PYTHON:-/usr/bin/python3}
analyses=${1:-100000}
draws=${2:-1000}
peer_analyses=${3:-2000}

cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTOLVANE_BUILD_GUI=OFF \
    -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=ON -DTOLVANE_PYTHON=OFF >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target generate_analyses uncertainty_benchmark >/dev/null

work=${WORK_DIR:-$(mktemp -d /tmp/tolvane-uncertainty-bench.XXXXXX)}
mkdir -p "$work"
"$build_dir/bench/generate_analyses" "$analyses" comma > "$work/analyses.csv"
head -n $((analyses / 10 + 1)) "$work/analyses.csv" > "$work/tenth.csv"

# analyses draws threads wall cpu ns_per_draw peak_mb checksum
mkdir -p "$work/one" "$work/two" "$work/tenth"
one=$("$build_dir/bench/uncertainty_benchmark" "$work/analyses.csv" "$draws" 1 "$work/one")
two=$("$build_dir/bench/uncertainty_benchmark" "$work/analyses.csv" "$draws" 2 "$work/two")
tenth=$("$build_dir/bench/uncertainty_benchmark" "$work/tenth.csv" "$draws" 2 "$work/tenth")
# analyses draws wall cpu ns_per_draw median_sd
peer=$("$python" "$root/bench/numpy_monte_carlo.py" "$work/analyses.csv" "$draws" "$peer_analyses")

field() { echo "$1" | awk -v k="$2" '{ print $k }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "| run | analyses | draws | wall s | cpu s | ns per draw | peak MB | checksum |"
echo "|---|---:|---:|---:|---:|---:|---:|---|"
for line in "$one" "$two" "$tenth"; do
    echo "| tolvane, $(field "$line" 3) thread(s) | $(field "$line" 1) | $(field "$line" 2) |" \
         "$(field "$line" 4) | $(field "$line" 5) | $(field "$line" 6) | $(field "$line" 7) |" \
         "$(field "$line" 8) |"
done
echo "| numpy | $(field "$peer" 1) | $(field "$peer" 2) | $(field "$peer" 3) |" \
     "$(field "$peer" 4) | $(field "$peer" 5) | | |"
echo
echo "two threads against one: $(ratio "$(field "$one" 4)" "$(field "$two" 4)")x"
echo "tolvane (2 threads) against numpy, per draw: $(ratio "$(field "$peer" 5)" "$(field "$two" 6)")x"
echo "tolvane (1 thread) against numpy, per draw: $(ratio "$(field "$peer" 5)" "$(field "$one" 6)")x"
echo "median sd of Fe3/(Fe3+Fe2): numpy $(field "$peer" 6)," \
     "tolvane $(cut -d, -f4 "$work/two/analyses_Uncertainty.csv" | tail -n +2 | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
