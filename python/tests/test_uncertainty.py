"""tolvane.uncertainty(): the core's Monte Carlo on a DataFrame."""

import numpy as np
import pandas as pd
import pytest

import tolvane
from conftest import OXIDES, generated_values

ANALYSES = pd.DataFrame(generated_values(40, seed=5), columns=OXIDES,
                        index=pd.RangeIndex(100, 140, name="spot"))
# The small frames below leave out oxides on purpose.
pytestmark = pytest.mark.filterwarnings("ignore::tolvane.ReadWarning")
QUANTITIES = ["Fe3_over_FeTotal", "Fe3_apfu", "Fe2O3_calc", "Cr_number", "Mg_number",
              "Fe3_over_Cr_Al_Fe3"]


def bits(frame):
    return frame.to_numpy(dtype=np.float64).view(np.int64)


def test_values_are_compute_s_and_the_index_is_kept():
    results = tolvane.uncertainty(ANALYSES, draws=20)
    assert results.index.equals(ANALYSES.index)
    assert np.array_equal(bits(results[QUANTITIES]), bits(tolvane.compute(ANALYSES)[QUANTITIES]))
    assert list(results.columns[:5]) == ["Fe3_over_FeTotal", "Fe3_over_FeTotal_mean",
                                         "Fe3_over_FeTotal_sd", "Fe3_over_FeTotal_p2_5",
                                         "Fe3_over_FeTotal_p97_5"]
    assert list(results.columns[-4:]) == ["no_ferric_share", "all_ferric_share",
                                          "recalculated_total", "flags"]


def test_the_seed_and_nothing_else_chooses_the_draws():
    first = tolvane.uncertainty(ANALYSES, draws=50, seed=7)
    assert np.array_equal(bits(first.drop(columns="flags")),
                          bits(tolvane.uncertainty(ANALYSES, draws=50, seed=7)
                               .drop(columns="flags")))
    other = tolvane.uncertainty(ANALYSES, draws=50, seed=8)
    assert not np.array_equal(first["Fe3_over_FeTotal_sd"], other["Fe3_over_FeTotal_sd"])


def test_sigma_is_the_model_of_every_analysed_oxide():
    chromite = {"SiO2": [0.1], "TiO2": [0.2], "Al2O3": [10.0], "Cr2O3": [55.0], "FeO": [22.0],
                "MgO": [12.0], "MnO": [0.0]}
    exact = tolvane.uncertainty(chromite, draws=30, sigma=(0.0, 0.0))
    assert exact["Fe3_over_FeTotal_sd"][0] == 0.0
    assert exact["Fe3_over_FeTotal_mean"][0] == exact["Fe3_over_FeTotal"][0]
    default = tolvane.uncertainty(chromite, draws=500)
    assert 0.005 < default["Fe3_over_FeTotal_sd"][0] < 0.05
    wider = tolvane.uncertainty(chromite, draws=500, sigma=(2.0, 0.02))
    assert wider["Fe3_over_FeTotal_sd"][0] > 1.5 * default["Fe3_over_FeTotal_sd"][0]
    # An oxide analysed as 0.00 is drawn (its floor), one without a column is not.
    without_mno = tolvane.uncertainty({k: v for k, v in chromite.items() if k != "MnO"},
                                      draws=500)
    assert without_mno["Fe3_over_FeTotal_sd"][0] != default["Fe3_over_FeTotal_sd"][0]


def test_flags_name_their_reasons():
    analyses = pd.DataFrame({"SiO2": [0.05, 1.2], "Al2O3": [63.0, 63.0], "FeO": [14.0, 14.0],
                             "MgO": [23.0, 23.0]})
    flags = tolvane.uncertainty(analyses, draws=10)["flags"].tolist()
    assert flags[0] == "" and flags[1].split()[0] == "SiO2"


def test_bad_arguments_raise():
    with pytest.raises(ValueError, match="draws"):
        tolvane.uncertainty(ANALYSES, draws=0)
    with pytest.raises(TypeError):
        tolvane.uncertainty(ANALYSES, seed=-1)
