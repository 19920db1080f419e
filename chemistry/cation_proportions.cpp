#include "chemistry/cation_proportions.h"

namespace
{

// Positive charge per unit cell: it balances the 32 oxygens.
constexpr double unit_cell_charge = 2 * unit_cell_oxygens;

// Unit cell to formula unit: eight formula units of 3 cations and 4 oxygens per cell.
constexpr double formula_units_per_cell_inverse = 0.125;

// 1.1113: Fe2O3 per FeO for the same iron, (159.6922 / 2) / 71.8464 rounded to four decimals.
// The rounded literal is used on purpose, not the ratio of the table's masses: the recalculated
// oxides are written with their last digits and must not move.
constexpr double ferric_per_ferrous_oxide_mass = 1.1113;

// Cations per unit cell: the charge of every cation is scaled so that it balances 32 oxygens.
// Returns S, the cation sum on that basis; fills `cations_per_cell` (c).
double cations_per_32_oxygens(const oxide_table &table, const oxide_values &analysis,
                              oxide_values &cations_per_cell, double &charge_total)
{
    oxide_values atomic_proportions; // a: mol of cation per 100 g
    oxide_values charges;            // q: mol of charge per 100 g
    for (int i = 0; i < oxide_values::slot_count; ++i) {
        const oxide_record &record = table.record(i);
        const double atoms = (analysis.value(i) * record.cations) / record.oxide_mass;
        atomic_proportions.set_value(i, atoms);
        charges.set_value(i, atoms * record.charge);
    }
    charge_total = charges.total();
    const double oxygen_factor = unit_cell_charge / charge_total;
    for (int i = 0; i < oxide_values::slot_count; ++i)
        cations_per_cell.set_value(i, atomic_proportions.value(i) * oxygen_factor);
    return cations_per_cell.total();
}

} // namespace

unit_cell_recalculation recalculate_cations(const oxide_table &table, const oxide_values &analysis,
                                            cation_values &cations, oxide_values &oxides)
{
    unit_cell_recalculation working;
    oxide_values cations_per_cell; // c
    working.cation_sum =
        cations_per_32_oxygens(table, analysis, cations_per_cell, working.charge_total);
    const double cation_sum = working.cation_sum;
    const int cation_basis = table.cation_basis();

    oxide_values normalised; // d: cations per unit cell, 24 in all
    for (int i = 0; i < oxide_values::slot_count; ++i)
        normalised.set_value(i, (cations_per_cell.value(i) * cation_basis) / cation_sum);

    oxide_values &adjusted = working.unit_cell_cations; // e
    for (int i = 0; i < oxide_values::slot_count; ++i)
        adjusted.set_value(i, normalised.value(i));

    // More than 24 cations per 32 oxygens means too little positive charge was assumed: the
    // excess is ferric iron, F = 2X(1 - T/S) with X = 32 oxygens and T = 24 cations. It is
    // taken out of the ferrous iron, and never more than the ferrous iron there is: an estimate
    // above it makes all of the iron ferric, so the formula never gains iron that the analysis
    // does not hold. A NaN S fails the comparison, so no estimate is made for it. With a given
    // Fe2O3 value the FeO column already is the ferrous iron alone: both stay as given.
    const double given_ferric_oxide = analysis.value(Fe2O3);
    if (cation_sum > cation_basis && given_ferric_oxide == 0.0) {
        const double estimate = (1.0 - cation_basis / cation_sum) * unit_cell_charge;
        const double ferrous_before = normalised.value(FeO);
        const double ferric = estimate > ferrous_before ? ferrous_before : estimate;
        adjusted.set_value(Fe2O3, ferric);
        adjusted.set_value(FeO, ferrous_before - ferric);
    }
    const double ferric_cations = adjusted.value(Fe2O3);

    for (int i = 0; i < oxide_values::slot_count; ++i)
        cations.set_value(i, adjusted.value(i) * formula_units_per_cell_inverse);

    for (int i = 0; i < oxide_values::slot_count; ++i) {
        if (i != Fe2O3 && i != FeO)
            oxides.set_value(i, analysis.value(i));
    }
    const double given_ferrous_oxide = analysis.value(FeO);
    if (given_ferric_oxide == 0.0) {
        const double ferrous_cations = adjusted.value(FeO);
        const double iron_cations = ferric_cations + ferrous_cations;
        if (iron_cations == 0.0) {
            oxides.set_value(Fe2O3, 0.0);
            oxides.set_value(FeO, 0.0);
        } else {
            oxides.set_value(Fe2O3, (given_ferrous_oxide * ferric_per_ferrous_oxide_mass) *
                                        (ferric_cations / iron_cations));
            oxides.set_value(FeO, given_ferrous_oxide * (ferrous_cations / iron_cations));
        }
    } else {
        oxides.set_value(FeO, given_ferrous_oxide);
        oxides.set_value(Fe2O3, given_ferric_oxide);
    }
    return working;
}
