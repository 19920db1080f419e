#include "chemistry/spinel_end_members.h"

namespace {

enum cation_index { ti = 1, al = 2, cr = 3, v = 4, fe3 = 5, fe2 = 6, mn = 7, mg = 8, zn = 10, ni = 11 };

struct cation_pair {
    int end_member_slot;
    cation_index divalent;
    cation_index other;
};

// In the order the raw values are summed: MnV2O4 (16) comes before FeV2O4 (15). Every
// end-member is divided by that sum and written with its last digits, so the order stays.
const cation_pair pairs[end_member_values::slot_count] = {
    {0, mg, al},   {1, fe2, al},  {2, mn, al},   {3, zn, al},   {4, mg, fe3},
    {5, fe2, fe3}, {6, mn, fe3},  {7, zn, fe3},  {8, ni, fe3},  {9, mg, cr},
    {10, fe2, cr}, {11, mn, cr},  {12, zn, cr},  {13, ni, cr},  {14, mg, v},
    {16, mn, v},   {15, fe2, v},  {17, mg, ti},  {18, fe2, ti},
};

// The raw values are scaled to eight formula units per unit cell; the 4.0 of the raw value
// cancels in the scaling.
constexpr double raw_factor = 4.0;
constexpr double formula_units_per_cell = 8.0;

} // namespace

void calculate_end_members(const cation_values &cations, end_member_values &end_members)
{
    end_member_values raw;
    for (const cation_pair &pair : pairs) {
        raw.set_value(pair.end_member_slot,
                      (cations.value(pair.other) * cations.value(pair.divalent)) * raw_factor);
    }
    const double raw_sum = raw.total();
    for (int slot = 0; slot < end_member_values::slot_count; ++slot)
        end_members.set_value(slot, (raw.value(slot) * formula_units_per_cell) / raw_sum);
}
