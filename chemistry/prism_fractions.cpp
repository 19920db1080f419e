#include "chemistry/prism_fractions.h"

#include "chemistry/oxide_table.h"

namespace
{

constexpr double minor_oxide_limit = 0.45; // wt.%

} // namespace

bool takes_mag_prism(const oxide_values &recalculated_oxides)
{
    const double titanium = recalculated_oxides.value(TiO2);
    if (recalculated_oxides.value(Fe2O3) > titanium + titanium)
        return true;
    return titanium == 0.0;
}

bool exceeds_minor_oxide_limit(const oxide_values &analysis)
{
    for (int slot = 0; slot < oxide_slot_count; ++slot) {
        if (oxide_records[slot].minor_oxide_limit && analysis.value(slot) > minor_oxide_limit)
            return true;
    }
    return false;
}

void calculate_prism_fractions(const oxide_values &analysis, const end_member_values &end_members,
                               prism_end_members &prism)
{
    const bool mag_prism = prism.is_mag_prism();
    const end_member_slot *const members = mag_prism ? mag_prism_end_member : usp_prism_end_member;
    const auto end_member_in = [&end_members, members](prism_slot slot) {
        return end_members.value(members[slot]);
    };
    const double mg_aluminate = end_member_in(prism_mg_aluminate);
    const double fe_aluminate = end_member_in(prism_fe_aluminate);
    const double mg_second = end_member_in(prism_mg_ferrite_or_titanate);
    const double fe_second = end_member_in(prism_fe_ferrite_or_titanate);
    const double mg_chromite = end_member_in(prism_mg_chromite);
    const double fe_chromite = end_member_in(prism_fe_chromite);

    // The six are summed in this order for each prism (the ferrites before the chromites, the
    // titanates after them); the fractions keep their last digits.
    const double six_sum =
        mag_prism ? mg_aluminate + fe_aluminate + mg_second + fe_second + mg_chromite + fe_chromite
                  : mg_aluminate + fe_aluminate + mg_chromite + fe_chromite + mg_second + fe_second;

    if (exceeds_minor_oxide_limit(analysis))
        return;

    // Stored in this order: the running total keeps its last bits.
    prism.set_value(prism_mg_aluminate, mg_aluminate / six_sum);
    prism.set_value(prism_fe_aluminate, fe_aluminate / six_sum);
    prism.set_value(prism_mg_chromite, mg_chromite / six_sum);
    prism.set_value(prism_fe_chromite, fe_chromite / six_sum);
    prism.set_value(prism_mg_ferrite_or_titanate, mg_second / six_sum);
    prism.set_value(prism_fe_ferrite_or_titanate, fe_second / six_sum);
}
