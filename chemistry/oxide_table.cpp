#include "chemistry/oxide_table.h"

// Molar masses are stored as listed, never derived from the atomic masses: the results are
// compared digit for digit with earlier runs, so the last bits of every mass matter. Ferric and
// ferrous iron share the atomic mass of iron.
oxide_table::oxide_table()
{
    records_.reserve(oxide_count_);
    //                        oxide    element  oxide mass cations charge oxygens atomic mass
    records_.append(oxide_record("SiO2", "Si", 60.0843, 1, 4, 2, 28.0855));
    records_.append(oxide_record("TiO2", "Ti", 79.8988, 1, 4, 2, 47.9));
    records_.append(oxide_record("Al2O3", "Al", 101.96128, 2, 3, 3, 26.98154));
    records_.append(oxide_record("Cr2O3", "Cr", 151.9902, 2, 3, 3, 51.996));
    records_.append(oxide_record("V2O3", "V", 149.881, 2, 3, 3, 50.9414));
    records_.append(oxide_record("Fe2O3", "Fe3", 159.6922, 2, 3, 3, 55.847));
    records_.append(oxide_record("FeO", "Fe2", 71.8464, 1, 2, 1, 55.847));
    records_.append(oxide_record("MnO", "Mn", 70.9374, 1, 2, 1, 54.938));
    records_.append(oxide_record("MgO", "Mg", 40.3044, 1, 2, 1, 24.305));
    records_.append(oxide_record("CaO", "Ca", 56.0794, 1, 2, 1, 40.08));
    records_.append(oxide_record("ZnO", "Zn", 81.3794, 1, 2, 1, 65.38));
    records_.append(oxide_record("NiO", "Ni", 74.7094, 1, 2, 1, 58.71));
    records_.append(oxide_record("Na2O", "Na", 61.97894, 2, 1, 1, 22.98977));
    records_.append(oxide_record("K2O", "K", 94.196, 2, 1, 1, 39.0983));
}
