#pragma once

#include "chemistry/slots.h"

#include <array>
#include <cstddef>

// The oxides of an analysis, one row each, in oxide_slot order: everything the system knows of
// an oxide is in its row. The recalculation reads the masses, cations and charges; the prisms
// the minor-oxide limit; the reader of analysis files the label, the other names and what each
// of them is converted from; the writers the labels. Adding an analysed oxide is adding a slot
// and its row.

// A column of an analysis file whose values are given as another oxide of the slot's element,
// converted for the same amount of the element: a row of oxide_conversions.
enum class value_conversion { none, from_fe2o3, from_v2o5 };

// A header name of an oxide's column other than its label.
struct oxide_alias {
    const char *name; // in any letter case, also followed by a unit or mineral suffix
    int rank;         // for a header with several cells for one oxide: the lower the better; a
                      // label ranks 0, a label with a suffix 1
    value_conversion conversion;
};

struct oxide_alias_list {
    const oxide_alias *first = nullptr;
    int count = 0;
    constexpr const oxide_alias *begin() const { return first; }
    constexpr const oxide_alias *end() const { return first + count; }
};

template <std::size_t count>
constexpr oxide_alias_list alias_list(const oxide_alias (&aliases)[count])
{
    return {aliases, int(count)};
}

// One oxide component. Molar masses are stored as listed, never derived from the atomic masses:
// the results are compared digit for digit with earlier runs, so the last bits of every mass
// matter. Ferric and ferrous iron share the atomic mass of iron.
struct oxide_record {
    const char *oxide;   // its label: the column name of the result files and of analysis files
    const char *element; // its cation's label; "Fe3" and "Fe2" for the two irons
    double oxide_mass;   // g/mol, of the oxide formula
    int cations;         // per oxide formula
    int charge;          // of the cation
    int oxygens;         // per oxide formula
    double atomic_mass;  // g/mol, of the cation
    // Above 0.45 wt.% of it the analysis is too far from the prisms' end-members to place.
    bool minor_oxide_limit;
    oxide_alias_list aliases;
};

// Total iron given as FeO, and given as Fe2O3 (read as FeO).
inline constexpr oxide_alias feo_aliases[] = {
    {"FeOt", 2, value_conversion::none},
    {"FeO*", 2, value_conversion::none},
    {"FeOtot", 2, value_conversion::none},
    {"FeO(t)", 2, value_conversion::none},
    {"FeO_t", 2, value_conversion::none},
    {"FeO_total", 2, value_conversion::none},
    {"FeO total", 2, value_conversion::none},
    {"FeOtotal", 2, value_conversion::none},
    {"Fe2O3t", 3, value_conversion::from_fe2o3},
    {"Fe2O3*", 3, value_conversion::from_fe2o3},
    {"Fe2O3tot", 3, value_conversion::from_fe2o3},
    {"Fe2O3(t)", 3, value_conversion::from_fe2o3},
    {"Fe2O3_total", 3, value_conversion::from_fe2o3},
    {"Fe2O3 total", 3, value_conversion::from_fe2o3},
};
inline constexpr oxide_alias v2o3_aliases[] = {{"V2O5", 2, value_conversion::from_v2o5}};

inline constexpr oxide_record oxide_records[oxide_slot_count] = {
    {"SiO2", "Si", 60.0843, 1, 4, 2, 28.0855, false, {}},
    {"TiO2", "Ti", 79.8988, 1, 4, 2, 47.9, false, {}},
    {"Al2O3", "Al", 101.96128, 2, 3, 3, 26.98154, false, {}},
    {"Cr2O3", "Cr", 151.9902, 2, 3, 3, 51.996, false, {}},
    {"V2O3", "V", 149.881, 2, 3, 3, 50.9414, true, alias_list(v2o3_aliases)},
    {"Fe2O3", "Fe3", 159.6922, 2, 3, 3, 55.847, false, {}},
    {"FeO", "Fe2", 71.8464, 1, 2, 1, 55.847, false, alias_list(feo_aliases)},
    {"MnO", "Mn", 70.9374, 1, 2, 1, 54.938, true, {}},
    {"MgO", "Mg", 40.3044, 1, 2, 1, 24.305, false, {}},
    {"CaO", "Ca", 56.0794, 1, 2, 1, 40.08, false, {}},
    {"ZnO", "Zn", 81.3794, 1, 2, 1, 65.38, true, {}},
    {"NiO", "Ni", 74.7094, 1, 2, 1, 58.71, true, {}},
    {"Na2O", "Na", 61.97894, 2, 1, 1, 22.98977, false, {}},
    {"K2O", "K", 94.196, 2, 1, 1, 39.0983, false, {}},
};

// An oxide given in place of a slot's, by value_conversion.
struct oxide_conversion {
    const char *given; // the oxide given
    double given_mass; // g/mol
    int given_cations; // per formula of the oxide given
    oxide_slot read_as;
};

// In value_conversion order, from from_fe2o3. Fe2O3 is an analysed oxide, so its row gives its
// numbers; V2O5 is read only as V2O3.
inline constexpr oxide_conversion oxide_conversions[] = {
    {oxide_records[Fe2O3].oxide, oxide_records[Fe2O3].oxide_mass, oxide_records[Fe2O3].cations,
     FeO},
    {"V2O5", 181.8798, 2, V2O3},
};

// The row of a conversion other than none.
constexpr const oxide_conversion &conversion_row(value_conversion conversion)
{
    return oxide_conversions[int(conversion) - 1];
}

// The labels of the oxides and of their cations, in slot order.
inline constexpr std::array<const char *, oxide_slot_count> oxide_label = [] {
    std::array<const char *, oxide_slot_count> labels{};
    for (int slot = 0; slot < oxide_slot_count; ++slot)
        labels[std::size_t(slot)] = oxide_records[slot].oxide;
    return labels;
}();
inline constexpr std::array<const char *, oxide_slot_count> cation_label = [] {
    std::array<const char *, oxide_slot_count> labels{};
    for (int slot = 0; slot < oxide_slot_count; ++slot)
        labels[std::size_t(slot)] = oxide_records[slot].element;
    return labels;
}();

// The oxide table as the recalculation reads it, and the spinel unit cell: 32 oxygens and 24
// cations (eight formula units of 3 cations, 4 oxygens).
class oxide_table
{
public:
    // `index` must lie in 0..oxide_slot_count - 1 (not checked).
    const oxide_record &record(int index) const { return oxide_records[index]; }

    static constexpr int cation_basis() { return 24; }
};

// The 32 oxygens of the unit cell, which the cations' charge balances.
inline constexpr int unit_cell_oxygens = 32;
