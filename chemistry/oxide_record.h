#pragma once

#include <QString>

// One oxide component of the analysis: its formula, its cation, and the numbers the
// recalculation needs.
struct oxide_record {
    QString oxide;          // formula as written in labels, e.g. "SiO2"
    QString element;        // cation label, e.g. "Si"; "Fe3" and "Fe2" for the two irons
    double oxide_mass = 0;  // molar mass of the oxide formula, g/mol
    int cations = 0;        // cations per oxide formula
    int oxygens = 0;        // oxygens per oxide formula
    int charge = 0;         // valence of the cation
    double atomic_mass = 0; // atomic mass of the cation, g/mol

    oxide_record() = default;
    // The charge comes before the oxygens here, unlike the fields.
    oxide_record(const QString &oxide, const QString &element, double oxide_mass, int cations,
                 int charge, int oxygens, double atomic_mass)
        : oxide(oxide), element(element), oxide_mass(oxide_mass), cations(cations),
          oxygens(oxygens), charge(charge), atomic_mass(atomic_mass)
    {
    }
};
