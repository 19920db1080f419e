"""compute() as a partition function of Dask on a cluster of worker processes."""

import dask.dataframe as dask_dataframe
import distributed
import numpy as np
import pandas as pd

import tolvane
from conftest import OXIDES, generated_values


def test_partitions_on_two_worker_processes_give_the_whole_frame_s_numbers():
    analyses = pd.DataFrame(generated_values(100_000, seed=5), columns=OXIDES)
    whole = tolvane.compute(analyses)

    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, \
            distributed.Client(cluster):
        partitions = dask_dataframe.from_pandas(analyses, npartitions=8)
        results = partitions.map_partitions(tolvane.compute, meta=tolvane.result_meta()).compute()

    assert results.index.equals(whole.index)
    assert results.dtypes.equals(whole.dtypes)
    numbers = whole.select_dtypes("float64").columns
    assert np.array_equal(results[numbers].to_numpy().view(np.int64),
                          whole[numbers].to_numpy().view(np.int64))
    others = whole.columns.difference(numbers)
    pd.testing.assert_frame_equal(results[others], whole[others])
