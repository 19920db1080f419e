#pragma once

#include "chemistry/oxide_table.h"

#include <QString>
#include <QStringView>

// What one cell of a header row names. Letter case is ignored, and so is white space at both
// ends of the cell. The rules, in the order they are tried; a cell names a column:
//   - by its name, "sample" or an oxide's label (rank 0);
//   - for an oxide, by its label and a unit or mineral suffix, with or without blanks between:
//     "MgO_Sp", "MgO_pct", "SiO2 (wt%)", "Cr2O3(Mass%)" (rank 1);
//   - for an oxide, by an alias of its row in oxide_records, also with a suffix, at the
//     alias's rank and with its conversion: total iron as FeO, "FeOt", "FeO*", "FeO_total"
//     and the like (rank 2), total iron as Fe2O3, "Fe2O3t" and the like, read as FeO
//     (rank 3), "V2O5" read as V2O3 (rank 2);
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

struct header_cell_meaning {
    int slot = -1; // an oxide slot, name_slot, or -1: nothing
    int rank = 0;
    value_conversion conversion = value_conversion::none;
};

header_cell_meaning meaning_of_header_cell(QStringView cell);

// Whether `cell` names an oxide or a halogen that analyses carry but the formula does not use
// (CoO, CuO, Nb2O5, Ta2O5, ZrO2, P2O5, BaO, F, Cl and the like), with or without a unit or
// mineral suffix, in any letter case.
bool names_unused_oxide(QStringView cell);

// The value of a converted column as wt.% of the slot's own oxide: for the same amount of the
// element, v x 2 FeO / Fe2O3 or v x V2O3 / V2O5, from the masses of the oxide table.
double converted_value(value_conversion conversion, double weight_percent);

// " (converted from Fe2O3)" or " (converted from V2O5)", as the note on renamed columns says;
// empty for none.
QString conversion_remark(value_conversion conversion);
