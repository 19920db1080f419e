"""The spinel recalculation vectorised with numpy: what a notebook user writes instead of calling
tolvane, and the peer of the Python benchmarks (python_benchmark.py, and the uncertainty
benchmark's draws).

recalculate() takes the analyses as one (rows, 14) array of wt.% in the oxide order below and
returns a dict of result columns under tolvane.compute()'s names: the recalculated FeO and Fe2O3,
the cations, the end-members, both prisms, the validation ratios and the numeric indices (not
the classification fields). The operations follow the core's order, so the numbers agree with
tolvane's to the last bits or nearly (numpy may sum in another order).
"""

import numpy as np

OXIDES = ["SiO2", "TiO2", "Al2O3", "Cr2O3", "V2O3", "Fe2O3", "FeO", "MnO", "MgO", "CaO", "ZnO",
          "NiO", "Na2O", "K2O"]
CATIONS = ["Si", "Ti", "Al", "Cr", "V", "Fe3", "Fe2", "Mn", "Mg", "Ca", "Zn", "Ni", "Na", "K"]
# g/mol, cations and charge per oxide formula.
OXIDE_MASS = np.array([60.0843, 79.8988, 101.96128, 151.9902, 149.881, 159.6922, 71.8464,
                       70.9374, 40.3044, 56.0794, 81.3794, 74.7094, 61.97894, 94.196])
CATIONS_PER_OXIDE = np.array([1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2], dtype=float)
CHARGE = np.array([4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 1, 1], dtype=float)
SI, TI, AL, CR, V, FE3, FE2, MN, MG, CA, ZN, NI, NA, K = range(14)

# End-member: (divalent cation, other cation), in the order their raw values are summed.
END_MEMBERS = {
    "MgAl2O4": (MG, AL), "FeAl2O4": (FE2, AL), "MnAl2O4": (MN, AL), "ZnAl2O4": (ZN, AL),
    "MgFe2O4": (MG, FE3), "FeFe2O4": (FE2, FE3), "MnFe2O4": (MN, FE3), "ZnFe2O4": (ZN, FE3),
    "NiFe2O4": (NI, FE3), "MgCr2O4": (MG, CR), "FeCr2O4": (FE2, CR), "MnCr2O4": (MN, CR),
    "ZnCr2O4": (ZN, CR), "NiCr2O4": (NI, CR), "MgV2O4": (MG, V), "MnV2O4": (MN, V),
    "FeV2O4": (FE2, V), "Mg2TiO4": (MG, TI), "Fe2TiO4": (FE2, TI),
}
MAG_PRISM = ["MgAl2O4", "FeAl2O4", "MgFe2O4", "FeFe2O4", "MgCr2O4", "FeCr2O4"]
USP_PRISM = ["MgAl2O4", "FeAl2O4", "Mg2TiO4", "Fe2TiO4", "MgCr2O4", "FeCr2O4"]
RATIOS = [("FeAl2O4", "MgAl2O4"), ("FeFe2O4", "MgFe2O4"), ("FeCr2O4", "MgCr2O4"),
          ("FeV2O4", "MgV2O4"), ("MnAl2O4", "FeAl2O4"), ("MnFe2O4", "FeFe2O4"),
          ("MnCr2O4", "FeCr2O4"), ("MnV2O4", "FeV2O4"), ("MnAl2O4", "MgAl2O4"),
          ("MnFe2O4", "MgFe2O4"), ("MnCr2O4", "MgCr2O4"), ("MnV2O4", "MgV2O4"),
          ("MgCr2O4", "MgAl2O4"), ("FeCr2O4", "FeAl2O4"), ("MnCr2O4", "MnAl2O4"),
          ("MgFe2O4", "MgAl2O4"), ("FeFe2O4", "FeAl2O4"), ("MnFe2O4", "MnAl2O4"),
          ("MgFe2O4", "MgCr2O4"), ("FeFe2O4", "FeCr2O4"), ("MnFe2O4", "MnCr2O4"),
          ("Mg2TiO4", "MgAl2O4"), ("Fe2TiO4", "FeAl2O4"), ("MgV2O4", "MgAl2O4"),
          ("FeV2O4", "FeAl2O4"), ("MnV2O4", "MnAl2O4"), ("MgFe2O4", "MgV2O4"),
          ("FeFe2O4", "FeV2O4"), ("MnFe2O4", "MnV2O4")]
MINOR_OXIDE_LIMIT = 0.45  # wt.%: MnO, ZnO, V2O3 or NiO above it leaves both prisms empty


def _ratio(numerator, denominator):
    """NaN where the denominator is 0 or NaN, as the indices have it."""
    with np.errstate(divide="ignore", invalid="ignore"):
        return np.where((denominator == 0.0) | np.isnan(denominator), np.nan,
                        numerator / denominator)


def recalculate(oxides):
    """The results of the analyses `oxides`, a (rows, 14) array of wt.%, as a dict of columns."""
    oxides = np.asarray(oxides, dtype=np.float64)
    with np.errstate(divide="ignore", invalid="ignore"):
        atoms = (oxides * CATIONS_PER_OXIDE) / OXIDE_MASS
        charge_total = (atoms * CHARGE).sum(axis=1)
        per_cell = atoms * (64.0 / charge_total)[:, None]
        cation_sum = per_cell.sum(axis=1)
        cations = (per_cell * 24) / cation_sum[:, None]

        # Ferric iron by charge balance, only where no Fe2O3 is given.
        estimate = (1.0 - 24.0 / cation_sum) * 64.0
        ferrous_before = cations[:, FE2]
        ferric = np.where(estimate > ferrous_before, ferrous_before, estimate)
        recalculate_iron = (cation_sum > 24) & (oxides[:, FE3] == 0.0)
        cations[:, FE3] = np.where(recalculate_iron, ferric, cations[:, FE3])
        cations[:, FE2] = np.where(recalculate_iron, ferrous_before - ferric, ferrous_before)
        cations *= 0.125

        results = {}
        iron = cations[:, FE3] + cations[:, FE2]
        given_ferric = oxides[:, FE3] != 0.0
        no_iron = iron == 0.0
        results["FeO_calc"] = np.where(given_ferric, oxides[:, FE2], np.where(
            no_iron, 0.0, oxides[:, FE2] * ((cations[:, FE2] * 8) / (iron * 8))))
        results["Fe2O3_calc"] = np.where(given_ferric, oxides[:, FE3], np.where(
            no_iron, 0.0, (oxides[:, FE2] * 1.1113) * ((cations[:, FE3] * 8) / (iron * 8))))
        for k, cation in enumerate(CATIONS):
            results[f"{cation}_apfu"] = cations[:, k]

        raw = {name: (cations[:, other] * cations[:, divalent]) * 4.0
               for name, (divalent, other) in END_MEMBERS.items()}
        raw_sum = sum(raw.values())
        end_members = {name: (value * 8.0) / raw_sum for name, value in raw.items()}
        results.update(end_members)

        titanium = oxides[:, TI]
        mag = (results["Fe2O3_calc"] > titanium + titanium) | (titanium == 0.0)
        results["Mag_prism"] = mag
        minor = ((oxides[:, MN] > MINOR_OXIDE_LIMIT) | (oxides[:, ZN] > MINOR_OXIDE_LIMIT)
                 | (oxides[:, V] > MINOR_OXIDE_LIMIT) | (oxides[:, NI] > MINOR_OXIDE_LIMIT))
        for prism, members, takes in (("Mag", MAG_PRISM, mag), ("Usp", USP_PRISM, ~mag)):
            six_sum = sum(end_members[name] for name in members)
            filled = takes & ~minor
            total = np.zeros(len(oxides))
            for name in members:
                fraction = np.where(filled, end_members[name] / six_sum, 0.0)
                results[f"{prism}_{name}"] = fraction
                total = total + fraction
            results[f"{prism}_sum"] = total

        for numerator, denominator in RATIOS:
            results[f"{numerator}_over_{denominator}"] = \
                end_members[numerator] / end_members[denominator]

    al, cr, fe3, fe2, mg = (cations[:, k] for k in (AL, CR, FE3, FE2, MG))
    trivalent = (cr + al) + fe3
    results["Cr_number"] = _ratio(cr, cr + al)
    results["Mg_number"] = _ratio(mg, mg + fe2)
    results["Fe2_over_Mg_Fe2"] = _ratio(fe2, mg + fe2)
    results["Fe3_over_Al_Fe3"] = _ratio(fe3, al + fe3)
    results["Fe3_over_Cr_Al_Fe3"] = _ratio(fe3, trivalent)
    results["Fe3_over_FeTotal"] = _ratio(fe3, fe3 + fe2)
    results["Cr_over_Cr_Al_Fe3"] = _ratio(cr, trivalent)
    results["Al_over_Cr_Al_Fe3"] = _ratio(al, trivalent)
    results["oxide_total"] = oxides.sum(axis=1)
    results["cation_sum"] = cations.sum(axis=1)
    results["cation_charge"] = (cations * CHARGE).sum(axis=1)
    return results
