#include "chemistry/validation_ratios.h"

namespace {

struct end_member_ratio {
    int numerator;
    int denominator;
};

// End-member slots, in ratio slot order; the Zn and Ni end-members take part in none.
const end_member_ratio ratio_definitions[ratio_values::slot_count] = {
    {1, 0},   // FeAl2O4 / MgAl2O4
    {5, 4},   // FeFe2O4 / MgFe2O4
    {10, 9},  // FeCr2O4 / MgCr2O4
    {15, 14}, // FeV2O4 / MgV2O4
    {2, 1},   // MnAl2O4 / FeAl2O4
    {6, 5},   // MnFe2O4 / FeFe2O4
    {11, 10}, // MnCr2O4 / FeCr2O4
    {16, 15}, // MnV2O4 / FeV2O4
    {2, 0},   // MnAl2O4 / MgAl2O4
    {6, 4},   // MnFe2O4 / MgFe2O4
    {11, 9},  // MnCr2O4 / MgCr2O4
    {16, 14}, // MnV2O4 / MgV2O4
    {9, 0},   // MgCr2O4 / MgAl2O4
    {10, 1},  // FeCr2O4 / FeAl2O4
    {11, 2},  // MnCr2O4 / MnAl2O4
    {4, 0},   // MgFe2O4 / MgAl2O4
    {5, 1},   // FeFe2O4 / FeAl2O4
    {6, 2},   // MnFe2O4 / MnAl2O4
    {4, 9},   // MgFe2O4 / MgCr2O4
    {5, 10},  // FeFe2O4 / FeCr2O4
    {6, 11},  // MnFe2O4 / MnCr2O4
    {17, 0},  // Mg2TiO4 / MgAl2O4
    {18, 1},  // Fe2TiO4 / FeAl2O4
    {14, 0},  // MgV2O4 / MgAl2O4
    {15, 1},  // FeV2O4 / FeAl2O4
    {16, 2},  // MnV2O4 / MnAl2O4
    {4, 14},  // MgFe2O4 / MgV2O4
    {5, 15},  // FeFe2O4 / FeV2O4
    {6, 16},  // MnFe2O4 / MnV2O4
};

} // namespace

void calculate_validation_ratios(const end_member_values &end_members, ratio_values &ratios)
{
    for (int slot = 0; slot < ratio_values::slot_count; ++slot) {
        const end_member_ratio &ratio = ratio_definitions[slot];
        ratios.set_value(slot,
                         end_members.value(ratio.numerator) / end_members.value(ratio.denominator));
    }
}
