#include "chemistry/spinel_indices.h"

#include "chemistry/oxide_table.h"
#include "chemistry/slots.h"
#include "chemistry/spinel_fields.h"
#include "chemistry/spinel_species.h"

#include <array>
#include <cmath>
#include <limits>

namespace
{

constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

// The charge of each cation slot, read once from the oxide table.
const std::array<double, cation_values::slot_count> &cation_charges()
{
    static const std::array<double, cation_values::slot_count> charges = [] {
        const oxide_table table;
        std::array<double, cation_values::slot_count> values{};
        for (int i = 0; i < cation_values::slot_count; ++i)
            values[i] = table.record(i).charge;
        return values;
    }();
    return charges;
}

} // namespace

spinel_indices ratios_of(const cation_values &cations)
{
    // The cation slots are named after their oxides.
    double values[cation_values::slot_count];
    for (int i = 0; i < cation_values::slot_count; ++i)
        values[i] = cations.value(i);
    const iron_ratios iron = iron_ratios_of(values);
    const double al = values[Al2O3];
    const double cr = values[Cr2O3];
    const double trivalent = (cr + al) + values[Fe2O3];

    spinel_indices indices;
    indices.cr_number = iron.cr_number;
    indices.mg_number = iron.mg_number;
    indices.fe2_over_mg_fe2 = iron.fe2_over_mg_fe2;
    indices.fe3_over_al_fe3 = iron.fe3_over_al_fe3;
    indices.fe3_over_cr_al_fe3 = iron.fe3_over_cr_al_fe3;
    indices.fe3_over_total_fe = iron.fe3_over_total_fe;
    indices.cr_over_cr_al_fe3 = ratio_of(cr, trivalent);
    indices.al_over_cr_al_fe3 = ratio_of(al, trivalent);
    indices.oxide_total = undefined;
    indices.cation_sum = undefined;
    indices.cation_charge = undefined;
    indices.cr_al_fe3_field = -1;
    indices.fe_bivariate_field = -1;
    indices.species = -1;
    return indices;
}

double cation_charge(const cation_values &cations)
{
    const std::array<double, cation_values::slot_count> &charges = cation_charges();
    double charge = 0.0;
    for (int i = 0; i < cation_values::slot_count; ++i)
        charge += cations.value(i) * charges[i];
    return charge;
}

spinel_indices indices_of(const cation_values &cations, const oxide_values &analysis)
{
    spinel_indices indices = ratios_of(cations);
    indices.oxide_total = analysis.total();
    indices.cation_sum = cations.total();
    indices.cation_charge = cation_charge(cations);

    // The fields are looked up in per cent, the unit of their vertices; an undefined ratio is a
    // NaN coordinate, which lies in no field.
    const ternary_point point =
        ternary_percent(indices.cr_over_cr_al_fe3, indices.al_over_cr_al_fe3);
    indices.cr_al_fe3_field = field_containing(field_diagram::cr_al_fe3, point.cr, point.al);
    indices.fe_bivariate_field =
        field_containing(field_diagram::fe_bivariate, 100.0 * indices.fe2_over_mg_fe2,
                         100.0 * indices.fe3_over_al_fe3);
    indices.species = spinel_species_of(cations);
    return indices;
}

spinel_indices indices_of(const sample &specimen)
{
    const sample_results &results = specimen.results();
    if (!results.is_valid()) {
        return {undefined, undefined, undefined, undefined, undefined, undefined, undefined,
                undefined, undefined, undefined, undefined, -1,        -1,        -1};
    }
    return indices_of(results.cation_proportions(), specimen);
}
