"""tolvane in Python against what a notebook user writes instead (numpy_recalculation.py), on a
file of generated analyses. Prints the figures; fails on nothing.

    build/bench/generate_analyses 1000000 comma > /tmp/analyses.csv
    PYTHONPATH=build/python python3 bench/python_benchmark.py /tmp/analyses.csv

Each figure is the median of three runs. Peak memory is measured in a fresh process per case:
the growth of the resident set over the process after its imports (and, for compute, after the
analyses are in memory).
"""

import os
import pathlib
import resource
import statistics
import subprocess
import sys
import threading
import time
import warnings

import numpy as np
import pandas as pd

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import numpy_recalculation  # noqa: E402
import tolvane  # noqa: E402

warnings.simplefilter("ignore", tolvane.ReadWarning)
OXIDES = numpy_recalculation.OXIDES


def seconds(function, repeats=3):
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def rss_mib():
    with open("/proc/self/statm", encoding="ascii") as statm:
        return int(statm.read().split()[1]) * os.sysconf("SC_PAGE_SIZE") / 2**20


def peak_growth(case, path):
    """Runs `case` of memory_case() in a fresh interpreter; returns its (growth, result) MiB."""
    output = subprocess.run([sys.executable, __file__, "--memory", case, path], check=True,
                            capture_output=True, text=True).stdout.split()
    return float(output[0]), float(output[1])


def memory_case(case, path):
    if case == "compute":
        analyses = pd.read_csv(path)
        before = rss_mib()
        results = tolvane.compute(analyses)
    elif case == "numpy":
        values = pd.read_csv(path)[OXIDES].to_numpy()
        before = rss_mib()
        results = pd.DataFrame(numpy_recalculation.recalculate(values))
    else:
        before = rss_mib()
        results = tolvane.compute(tolvane.read(path)[0])
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
    print(peak - before, results.memory_usage(deep=True).sum() / 2**20)


def main(path):
    analyses = pd.read_csv(path)
    values = analyses[OXIDES].to_numpy()
    rows = len(analyses)
    print(f"{rows} analyses, {os.cpu_count()} cores, tolvane {tolvane.__version__}")

    numpy_time = seconds(lambda: numpy_recalculation.recalculate(values))
    compute_time = seconds(lambda: tolvane.compute(analyses))
    print(f"compute:          tolvane {compute_time:.3f} s, numpy {numpy_time:.3f} s: "
          f"{numpy_time / compute_time:.1f}x")

    pandas_time = seconds(lambda: numpy_recalculation.recalculate(
        pd.read_csv(path)[OXIDES].to_numpy()))
    read_time = seconds(lambda: tolvane.compute(tolvane.read(path)[0]))
    print(f"read and compute: tolvane {read_time:.3f} s, pandas.read_csv + numpy "
          f"{pandas_time:.3f} s: {pandas_time / read_time:.1f}x")

    one_thread = seconds(lambda: tolvane.compute(analyses))
    def two_at_once():
        threads = [threading.Thread(target=tolvane.compute, args=(analyses,)) for _ in range(2)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
    both = seconds(two_at_once)
    print(f"two Python threads computing at once: {both:.3f} s, one alone {one_thread:.3f} s: "
          f"{both / one_thread:.2f}x")

    for case, label in (("compute", "compute"), ("read", "read + compute"),
                        ("numpy", "numpy recalculation")):
        growth, result = peak_growth(case, path)
        print(f"peak memory, {label}: {growth:.0f} MiB over the start, result DataFrame "
              f"{result:.0f} MiB: {growth - result:+.0f} MiB")

    peer = numpy_recalculation.recalculate(values[:10000])
    ours = tolvane.compute(analyses.iloc[:10000])
    worst = max(np.nanmax(np.abs(peer[name] - ours[name].to_numpy()), initial=0.0)
                for name in peer if name != "Mag_prism")
    print(f"largest difference of the numpy peer from tolvane on 10^4 rows: {worst:.1e}")


if __name__ == "__main__":
    if sys.argv[1] == "--memory":
        memory_case(sys.argv[2], sys.argv[3])
    else:
        main(sys.argv[1])
