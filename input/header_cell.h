#pragma once

#include "chemistry/slots.h"

#include <QStringView>

// What one cell of a header row names. Letter case is ignored, and so is white space at both
// ends of the cell. A cell names a column:
//   - by its name, one of the 15 column labels (rank 0);
//   - for an oxide, by its name and a unit or mineral suffix, with or without blanks between:
//     "MgO_Sp", "MgO_pct", "SiO2 (wt%)", "Cr2O3(Mass%)" (rank 1);
//   - for FeO, by total iron as FeO, "FeOt", "FeO*", "FeO_total" and the like, also with a
//     suffix (rank 2), or by total iron as Fe2O3, "Fe2O3t", "Fe2O3*" and the like, read as FeO
//     (rank 3);
//   - for V2O3, by "V2O5", also with a suffix, read as V2O3 (rank 2);
//   - for the sample name, by "sample name", "sample_id", "name", "id" and the other names
//     of sample_aliases, the earlier in that list the better (rank 1 on).
// For each column, the cell of the lowest rank counts, and among those the leftmost.

// The columns of an analysis file: the oxide slots, then the sample name.
inline constexpr int name_slot = oxide_slot_count;
inline constexpr int column_slot_count = oxide_slot_count + 1;

// The name of an oxide slot or of the sample-name column, as headers and messages write it.
inline const char *column_label(int slot)
{
    return slot == name_slot ? "sample" : oxide_label[slot];
}

// A column whose values are given as another oxide of the same element.
enum class value_conversion { none, from_fe2o3, from_v2o5 };

struct header_cell_meaning {
    int slot = -1; // 0..13 an oxide, 14 the sample name, -1 nothing
    int rank = 0;
    value_conversion conversion = value_conversion::none;
};

header_cell_meaning meaning_of_header_cell(QStringView cell);

// Whether `cell` names an oxide or a halogen that analyses carry but the formula does not use
// (CoO, CuO, Nb2O5, Ta2O5, ZrO2, P2O5, BaO, F, Cl and the like), with or without a unit or
// mineral suffix, in any letter case.
bool names_unused_oxide(QStringView cell);

// The value of a converted column as wt.% of the slot's own oxide: for the same amount of the
// element, v x 2 FeO / Fe2O3 or v x V2O3 / V2O5.
double converted_value(value_conversion conversion, double weight_percent);

// " (converted from Fe2O3)" or " (converted from V2O5)", as the note on renamed columns says;
// empty for none.
const char *conversion_remark(value_conversion conversion);
