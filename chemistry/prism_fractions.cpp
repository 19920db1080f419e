#include "chemistry/prism_fractions.h"

namespace {

// Slots of the nineteen end-members that take part in a prism.
enum end_member_slot {
    mg_al2o4 = 0,
    fe_al2o4 = 1,
    mg_fe2o4 = 4,
    fe_fe2o4 = 5,
    mg_cr2o4 = 9,
    fe_cr2o4 = 10,
    mg2_tio4 = 17,
    fe2_tio4 = 18,
};

enum oxide_index { tio2 = 1, v2o3 = 4, fe2o3 = 5, mno = 7, zno = 10, nio = 11 };

constexpr double minor_oxide_limit = 0.45; // wt.%

} // namespace

bool takes_mag_prism(const oxide_values &recalculated_oxides)
{
    const double titanium = recalculated_oxides.value(tio2);
    if (recalculated_oxides.value(fe2o3) > titanium + titanium)
        return true;
    return titanium == 0.0;
}

bool exceeds_minor_oxide_limit(const oxide_values &analysis)
{
    return analysis.value(mno) > minor_oxide_limit || analysis.value(zno) > minor_oxide_limit ||
           analysis.value(v2o3) > minor_oxide_limit || analysis.value(nio) > minor_oxide_limit;
}

void calculate_prism_fractions(const oxide_values &analysis, const end_member_values &end_members,
                               prism_end_members &prism)
{
    const auto p = [&end_members](int slot) { return end_members.value(slot); };

    // The six are summed in this order for each prism; the fractions keep their last digits.
    const bool magnetite = prism.is_mag_prism();
    const double six_sum = magnetite ? p(mg_al2o4) + p(fe_al2o4) + p(mg_fe2o4) + p(fe_fe2o4) +
                                           p(mg_cr2o4) + p(fe_cr2o4)
                                     : p(mg_al2o4) + p(fe_al2o4) + p(mg_cr2o4) + p(fe_cr2o4) +
                                           p(mg2_tio4) + p(fe2_tio4);

    if (exceeds_minor_oxide_limit(analysis))
        return;

    prism.set_value(0, p(mg_al2o4) / six_sum);
    prism.set_value(1, p(fe_al2o4) / six_sum);
    prism.set_value(4, p(mg_cr2o4) / six_sum);
    prism.set_value(5, p(fe_cr2o4) / six_sum);
    prism.set_value(2, p(magnetite ? mg_fe2o4 : mg2_tio4) / six_sum);
    prism.set_value(3, p(magnetite ? fe_fe2o4 : fe2_tio4) / six_sum);
}
