"""tolvane in Python against what a notebook user writes instead (numpy_recalculation.py), on a
file of generated analyses. Prints the figures; fails on nothing.

    build/bench/generate_analyses 1000000 comma > /tmp/analyses.csv
    PYTHONPATH=build/python python3 bench/python_benchmark.py /tmp/analyses.csv

Each time is the median of three runs, as wall time and as CPU time (all threads of the process,
user and system): on a machine shared with other work the wall time follows the load, the CPU
time what the work costs. Peak memory is measured in a fresh process per case:
the peak of the resident set (reset just before the case) over the resident set before it, with
the analyses already in memory for compute and the numpy recalculation.
"""

import os
import pathlib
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


class Timing:
    """Median wall and CPU seconds of a few runs of `function`."""

    def __init__(self, function, repeats=3):
        walls, cpus = [], []
        for _ in range(repeats):
            wall, cpu = time.perf_counter(), time.process_time()
            function()
            walls.append(time.perf_counter() - wall)
            cpus.append(time.process_time() - cpu)
        self.wall = statistics.median(walls)
        self.cpu = statistics.median(cpus)

    def against(self, peer):
        return (f"wall {self.wall:.3f} s against {peer.wall:.3f} s ({peer.wall / self.wall:.1f}x), "
                f"CPU {self.cpu:.3f} s against {peer.cpu:.3f} s ({peer.cpu / self.cpu:.1f}x)")


def memory_mib(key):
    """VmRSS (now) or VmHWM (the peak since the last reset) of this process."""
    with open("/proc/self/status", encoding="ascii") as status:
        for line in status:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024
    raise RuntimeError(f"no {key} in /proc/self/status")


def reset_peak_memory():
    with open("/proc/self/clear_refs", "w", encoding="ascii") as clear_refs:
        clear_refs.write("5")


def peak_growth(case, path):
    """Runs `case` of memory_case() in a fresh interpreter; returns its (growth, result) MiB."""
    output = subprocess.run([sys.executable, __file__, "--memory", case, path], check=True,
                            capture_output=True, text=True).stdout.split()
    return float(output[0]), float(output[1])


def memory_case(case, path):
    if case == "compute":
        analyses = pd.read_csv(path)
    elif case == "numpy":
        values = pd.read_csv(path)[OXIDES].to_numpy()
    reset_peak_memory()
    before = memory_mib("VmRSS")
    if case == "compute":
        results = tolvane.compute(analyses)
    elif case == "numpy":
        results = pd.DataFrame(numpy_recalculation.recalculate(values))
    else:
        results = tolvane.compute(tolvane.read(path)[0])
    print(memory_mib("VmHWM") - before, results.memory_usage(deep=True).sum() / 2**20)


def main(path):
    analyses = pd.read_csv(path)
    values = analyses[OXIDES].to_numpy()
    rows = len(analyses)
    print(f"{rows} analyses, {os.cpu_count()} cores, tolvane {tolvane.__version__}")

    numpy_time = Timing(lambda: numpy_recalculation.recalculate(values))
    compute_time = Timing(lambda: tolvane.compute(analyses))
    print(f"tolvane.compute against the numpy recalculation: {compute_time.against(numpy_time)}")

    pandas_time = Timing(lambda: numpy_recalculation.recalculate(
        pd.read_csv(path)[OXIDES].to_numpy()))
    read_time = Timing(lambda: tolvane.compute(tolvane.read(path)[0]))
    print(f"tolvane.read + compute against pandas.read_csv + numpy: "
          f"{read_time.against(pandas_time)}")

    # compute() runs on every core by itself; with the core held to one thread each, two Python
    # threads overlap only if the GIL is released.
    columns = [np.ascontiguousarray(values[:, k]) for k in range(len(OXIDES))]
    def on_one_core():
        tolvane._core.compute(columns, [0] * len(OXIDES), rows, threads=1)
    for label, function in (("compute()", lambda: tolvane.compute(analyses)),
                            ("the core on one thread", on_one_core)):
        alone = Timing(function).wall
        def two_at_once():
            threads = [threading.Thread(target=function) for _ in range(2)]
            for thread in threads:
                thread.start()
            for thread in threads:
                thread.join()
        both = Timing(two_at_once).wall
        print(f"two Python threads at once, {label}: {both:.3f} s, one alone {alone:.3f} s: "
              f"{both / alone:.2f}x")

    for case, label in (("compute", "compute"), ("read", "read + compute"),
                        ("numpy", "numpy recalculation")):
        growth, result = peak_growth(case, path)
        print(f"peak memory, {label}: {growth:.0f} MiB over the start, result DataFrame "
              f"{result:.0f} MiB: {growth - result:+.0f} MiB")

    peer = numpy_recalculation.recalculate(values[:10000])
    ours = tolvane.compute(analyses.iloc[:10000])
    with np.errstate(invalid="ignore"):
        worst = max(np.nanmax(np.abs(peer[name] - ours[name].to_numpy()), initial=0.0)
                    for name in peer if name != "Mag_prism")
    print(f"largest difference of the numpy peer from tolvane on 10^4 rows: {worst:.1e}")


if __name__ == "__main__":
    if sys.argv[1] == "--memory":
        memory_case(sys.argv[2], sys.argv[3])
    else:
        main(sys.argv[1])
