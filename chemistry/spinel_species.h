#pragma once

#include "chemistry/cation_values.h"

// The mineral species of a spinel-supergroup oxide, named by the nomenclature of the
// International Mineralogical Association (Bosi et al. 2019, American Mineralogist
// 104:627–637): first the dominant valency, then the dominant constituent of each valency.
//
// From the cations per formula unit (3 cations, 4 oxygens), a spinel is a 4-2 spinel (Ti4+
// and Si4+ beside divalent cations, as in Fe2TiO4) when Ti + Si > (Al + Cr + Fe3 + V)/2, and
// otherwise a 2-3 spinel (divalent and trivalent cations, as in MgAl2O4). A 4-2 spinel is named
// by its dominant tetravalent cation (Ti) and then its dominant divalent cation (Mg, Fe2, Mn,
// Ca, Zn, Ni); a 2-3 spinel by its dominant trivalent cation (Al, Cr, Fe3, V) and then its
// dominant divalent cation. Only the species these cations can express are named: a
// combination without an approved species (NiAl2O4, a Ca-dominant spinel, a silicate spinel),
// a tie for dominance, at either step or between the two valencies, and cations that are NaN
// or infinite give no species.
//
// The field names of the classification diagrams (chemistry/spinel_fields.h) are names of
// diagram fields, not of species.

// The index of the species of `cations` in spinel_species_names, or -1 for none.
int spinel_species_of(const cation_values &cations);

// The approved species Tolvane names, in a fixed order (UTF-8, as the nomenclature spells them).
extern const char *const spinel_species_names[];
extern const int spinel_species_count;

// The name of species `index`; an empty string for -1 or any index outside the list.
const char *spinel_species_name(int index);
