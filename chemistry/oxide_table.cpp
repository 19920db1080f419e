#include "chemistry/oxide_table.h"

#include "chemistry/slots.h"

namespace
{

struct oxide_numbers {
    double oxide_mass; // g/mol
    int cations;
    int charge;
    int oxygens;
    double atomic_mass; // g/mol
};

// In oxide_slot order. Molar masses are stored as listed, never derived from the atomic
// masses: the results are compared digit for digit with earlier runs, so the last bits of
// every mass matter. Ferric and ferrous iron share the atomic mass of iron.
constexpr oxide_numbers numbers[oxide_slot_count] = {
    {60.0843, 1, 4, 2, 28.0855},    // SiO2
    {79.8988, 1, 4, 2, 47.9},       // TiO2
    {101.96128, 2, 3, 3, 26.98154}, // Al2O3
    {151.9902, 2, 3, 3, 51.996},    // Cr2O3
    {149.881, 2, 3, 3, 50.9414},    // V2O3
    {159.6922, 2, 3, 3, 55.847},    // Fe2O3
    {71.8464, 1, 2, 1, 55.847},     // FeO
    {70.9374, 1, 2, 1, 54.938},     // MnO
    {40.3044, 1, 2, 1, 24.305},     // MgO
    {56.0794, 1, 2, 1, 40.08},      // CaO
    {81.3794, 1, 2, 1, 65.38},      // ZnO
    {74.7094, 1, 2, 1, 58.71},      // NiO
    {61.97894, 2, 1, 1, 22.98977},  // Na2O
    {94.196, 2, 1, 1, 39.0983},     // K2O
};

} // namespace

oxide_table::oxide_table()
{
    records_.reserve(oxide_count_);
    for (int slot = 0; slot < oxide_slot_count; ++slot) {
        const oxide_numbers &n = numbers[slot];
        records_.append(oxide_record(QString::fromLatin1(oxide_label[slot]),
                                     QString::fromLatin1(cation_label[slot]), n.oxide_mass,
                                     n.cations, n.charge, n.oxygens, n.atomic_mass));
    }
}
