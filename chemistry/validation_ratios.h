#pragma once

#include "chemistry/end_member_values.h"
#include "chemistry/ratio_values.h"

// The twenty-nine end-member ratios that let a user judge an analysis: Fe/Mg, Mn/Fe and Mn/Mg
// within each end-member family, and Cr/Al, Fe3+/Al, Fe3+/Cr, Ti/Al, V/Al and Fe3+/V at a fixed
// divalent cation. Each is P(numerator) / P(denominator) of the scaled end-members.
//
// No denominator is guarded: a zero denominator gives an infinity of the numerator's sign, or
// NaN over a zero numerator, and NaN end-members give NaN ratios.
void calculate_validation_ratios(const end_member_values &end_members, ratio_values &ratios);
