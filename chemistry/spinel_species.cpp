#include "chemistry/spinel_species.h"

#include "chemistry/slots.h"

#include <cmath>
#include <iterator>

namespace
{

// The divalent cations in the order of the columns of species_2_3 and species_4_2.
constexpr oxide_slot divalent[] = {MgO, FeO, MnO, CaO, ZnO, NiO};
constexpr int divalent_count = int(std::size(divalent));

// The tetravalent cations: Ti first, the only one with species named.
constexpr oxide_slot tetravalent[] = {TiO2, SiO2};

// The trivalent cations in the order of the rows of species_2_3.
constexpr oxide_slot trivalent[] = {Al2O3, Cr2O3, Fe2O3, V2O3};
constexpr int trivalent_count = int(std::size(trivalent));

// The species in the order of spinel_species_names.
enum species : int {
    none = -1,
    spinel,
    hercynite,
    galaxite,
    gahnite,
    magnesiochromite,
    chromite,
    manganochromite,
    zincochromite,
    nichromite,
    magnesioferrite,
    magnetite,
    jacobsite,
    franklinite,
    trevorite,
    magnesiocoulsonite,
    coulsonite,
    vuorelainenite,
    qandilite,
    ulvospinel,
    species_count
};

// The species of each trivalent (row) and divalent (column) cation, none where no species is
// approved.
constexpr species species_2_3[trivalent_count][divalent_count] = {
    // Mg, Fe2, Mn, Ca, Zn, Ni
    {spinel, hercynite, galaxite, none, gahnite, none},
    {magnesiochromite, chromite, manganochromite, none, zincochromite, nichromite},
    {magnesioferrite, magnetite, jacobsite, none, franklinite, trevorite},
    {magnesiocoulsonite, coulsonite, vuorelainenite, none, none, none},
};

// The species of each divalent cation beside Ti4+.
constexpr species species_4_2[divalent_count] = {qandilite, ulvospinel, none, none, none, none};

// The position in `slots` of the cation with the greatest value, or -1 on a tie for it.
template <int count> int dominant(const cation_values &cations, const oxide_slot (&slots)[count])
{
    int first = 0;
    bool tie = false;
    for (int i = 1; i < count; ++i) {
        const double value = cations.value(slots[i]);
        const double greatest = cations.value(slots[first]);
        if (value > greatest) {
            first = i;
            tie = false;
        } else if (value == greatest) {
            tie = true;
        }
    }
    return tie ? -1 : first;
}

} // namespace

const char *const spinel_species_names[] = {
    "spinel",     "hercynite",       "galaxite",      "gahnite",           "magnesiochromite",
    "chromite",   "manganochromite", "zincochromite", "nichromite",        "magnesioferrite",
    "magnetite",  "jacobsite",       "franklinite",   "trevorite",         "magnesiocoulsonite",
    "coulsonite", "vuorelainenite",  "qandilite",     "ulv\xc3\xb6spinel",
};
const int spinel_species_count = int(std::size(spinel_species_names));
static_assert(std::size(spinel_species_names) == species_count);

int spinel_species_of(const cation_values &cations)
{
    for (int i = 0; i < cation_values::slot_count; ++i) {
        if (!std::isfinite(cations.value(i)))
            return -1;
    }
    const double tetravalent_sum = cations.value(TiO2) + cations.value(SiO2);
    const double trivalent_sum =
        ((cations.value(Al2O3) + cations.value(Cr2O3)) + cations.value(Fe2O3)) +
        cations.value(V2O3);
    const double half_trivalent = trivalent_sum / 2.0;
    if (tetravalent_sum == half_trivalent)
        return -1;
    const int divalent_cation = dominant(cations, divalent);
    if (divalent_cation < 0)
        return -1;
    if (tetravalent_sum > half_trivalent) {
        // Si-dominant (silicate) spinels are not among the species named.
        if (dominant(cations, tetravalent) != 0)
            return -1;
        return species_4_2[divalent_cation];
    }
    const int trivalent_cation = dominant(cations, trivalent);
    if (trivalent_cation < 0)
        return -1;
    return species_2_3[trivalent_cation][divalent_cation];
}

const char *spinel_species_name(int index)
{
    return index >= 0 && index < spinel_species_count ? spinel_species_names[index] : "";
}
