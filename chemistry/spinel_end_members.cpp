#include "chemistry/spinel_end_members.h"

namespace
{

// Each end-member from the cations (by oxide slot) of its divalent and its other cation.
struct cation_pair {
    end_member_slot end_member;
    oxide_slot divalent;
    oxide_slot other;
};

// In the order the raw values are summed: MnV2O4 comes before FeV2O4. Every end-member is
// divided by that sum and written with its last digits, so the order stays.
const cation_pair pairs[end_member_slot_count] = {
    {MgAl2O4, MgO, Al2O3}, {FeAl2O4, FeO, Al2O3}, {MnAl2O4, MnO, Al2O3}, {ZnAl2O4, ZnO, Al2O3},
    {MgFe2O4, MgO, Fe2O3}, {FeFe2O4, FeO, Fe2O3}, {MnFe2O4, MnO, Fe2O3}, {ZnFe2O4, ZnO, Fe2O3},
    {NiFe2O4, NiO, Fe2O3}, {MgCr2O4, MgO, Cr2O3}, {FeCr2O4, FeO, Cr2O3}, {MnCr2O4, MnO, Cr2O3},
    {ZnCr2O4, ZnO, Cr2O3}, {NiCr2O4, NiO, Cr2O3}, {MgV2O4, MgO, V2O3},   {MnV2O4, MnO, V2O3},
    {FeV2O4, FeO, V2O3},   {Mg2TiO4, MgO, TiO2},  {Fe2TiO4, FeO, TiO2},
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
        raw.set_value(pair.end_member,
                      (cations.value(pair.other) * cations.value(pair.divalent)) * raw_factor);
    }
    const double raw_sum = raw.total();
    for (int slot = 0; slot < end_member_values::slot_count; ++slot)
        end_members.set_value(slot, (raw.value(slot) * formula_units_per_cell) / raw_sum);
}
