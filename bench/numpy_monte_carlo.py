"""The Monte Carlo uncertainty of the ferric iron vectorised with numpy: the peer of
uncertainty_benchmark (tolvane's Monte Carlo in C++), as a notebook user would write it with the
recalculation of numpy_recalculation.py. Same model and statistics: each analysed oxide drawn
from a normal distribution about its value with sqrt((r c)^2 + a^2) (an oxide at 0 in every
analysis, and Fe2O3 given as 0, not drawn), draws below 0 taken as 0, every draw recalculated,
then the mean, sd and 2.5/97.5 % percentiles of Fe3/(Fe3+Fe2) over the defined draws. numpy's
own generator gives the draws, so the numbers agree with tolvane's statistically, not bit for bit.

    python3 bench/numpy_monte_carlo.py FILE DRAWS [ANALYSES]

Takes the first ANALYSES analyses of FILE (all by default), a CSV file of generate_analyses, in
chunks that keep the draws of a chunk within about 200 MB. Prints analyses, draws, wall and CPU
seconds, ns per recalculated draw and the median sd of Fe3/(Fe3+Fe2).
"""

import pathlib
import sys
import time

import numpy as np
import pandas as pd

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import numpy_recalculation  # noqa: E402

OXIDES = numpy_recalculation.OXIDES
FE2O3 = OXIDES.index("Fe2O3")
RELATIVE, FLOOR = 0.01, 0.02


def monte_carlo(oxides, draws, generator):
    """Value-free statistics of Fe3/(Fe3+Fe2) for each row of `oxides` (rows, 14)."""
    rows = len(oxides)
    analysed = np.broadcast_to((oxides != 0.0).any(axis=0), oxides.shape).copy()
    analysed[:, FE2O3] &= oxides[:, FE2O3] != 0.0
    sigma = np.where(analysed, np.sqrt((RELATIVE * oxides) ** 2 + FLOOR ** 2), 0.0)
    drawn = oxides[:, None, :] + sigma[:, None, :] * generator.standard_normal((rows, draws, 14))
    drawn = np.where(sigma[:, None, :] > 0.0, np.maximum(drawn, 0.0), oxides[:, None, :])
    share = numpy_recalculation.recalculate(drawn.reshape(rows * draws, 14))["Fe3_over_FeTotal"]
    share = share.reshape(rows, draws)
    with np.errstate(invalid="ignore"):
        mean = np.nanmean(share, axis=1)
        sd = np.nanstd(share, axis=1, ddof=1)
        low, high = np.nanpercentile(share, [2.5, 97.5], axis=1)
    return mean, sd, low, high


def main():
    path, draws = sys.argv[1], int(sys.argv[2])
    oxides = pd.read_csv(path)[OXIDES].to_numpy(dtype=np.float64)
    if len(sys.argv) > 3:
        oxides = oxides[: int(sys.argv[3])]
    generator = np.random.default_rng(1)
    chunk = max(1, 200_000_000 // (draws * 14 * 8 * 4))
    wall, cpu = time.perf_counter(), time.process_time()
    sds = []
    for start in range(0, len(oxides), chunk):
        sds.append(monte_carlo(oxides[start:start + chunk], draws, generator)[1])
    wall, cpu = time.perf_counter() - wall, time.process_time() - cpu
    sd = np.concatenate(sds)
    print(len(oxides), draws, f"{wall:.3f}", f"{cpu:.3f}",
          f"{wall / (len(oxides) * draws) * 1e9:.1f}", f"{np.nanmedian(sd):.4f}")


if __name__ == "__main__":
    main()
