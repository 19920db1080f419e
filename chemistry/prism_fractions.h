#pragma once

#include "chemistry/end_member_values.h"
#include "chemistry/oxide_values.h"
#include "chemistry/prism_end_members.h"

// True when the sample belongs to the magnetite prism: its recalculated Fe2O3 is more than twice
// its TiO2, or it has no TiO2 at all. Otherwise, NaN values included, the ulvospinel prism.
bool takes_mag_prism(const oxide_values &recalculated_oxides);

// True when the analysis has more than 0.45 wt.% of an oxide in the minor-oxide limit of its
// row (MnO, ZnO, V2O3, NiO): such a sample lies too far outside either prism to be expressed
// by its six end-members.
bool exceeds_minor_oxide_limit(const oxide_values &analysis);

// Fills `prism` (fresh, of the kind takes_mag_prism chose) with the fractions of its six
// end-members, re-scaled from the nineteen so that they sum to 1. A sample that exceeds the
// minor-oxide limit keeps six 0.0 fractions. When the six chosen end-members are all 0.0 the
// fractions are NaN.
void calculate_prism_fractions(const oxide_values &analysis, const end_member_values &end_members,
                               prism_end_members &prism);
