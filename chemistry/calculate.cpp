#include "chemistry/calculate.h"

#include "chemistry/cation_proportions.h"
#include "chemistry/prism_fractions.h"
#include "chemistry/spinel_end_members.h"
#include "chemistry/validation_ratios.h"

sample_results calculate(const oxide_table &table, const oxide_values &analysis)
{
    // One block for all results keeps a sample to a single allocation.
    auto results = std::make_shared<computed_results>();
    calculate_into(table, analysis, *results);
    return sample_results(std::move(results));
}

void calculate_into(const oxide_table &table, const oxide_values &analysis,
                    computed_results &results)
{
    recalculate_cations(table, analysis, results.cations, results.oxides);
    calculate_end_members(results.cations, results.end_members);

    results.takes_mag_prism = takes_mag_prism(results.oxides);
    prism_end_members &prism = results.takes_mag_prism
                                   ? static_cast<prism_end_members &>(results.mag_prism)
                                   : static_cast<prism_end_members &>(results.usp_prism);
    calculate_prism_fractions(analysis, results.end_members, prism);

    calculate_validation_ratios(results.end_members, results.ratios);
}
