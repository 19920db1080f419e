#pragma once

#include <QByteArray>

#include <cstdint>

// The ranges the olivine–spinel thermometers, the oxybarometer and the melting estimate were
// calibrated on, one row of calibration_limits (calibration_limits.cpp) per quantity of each
// calibration. A value outside its row's range is flagged, below or above; the value itself is
// kept, except for the melting degree, which is left empty outside its range.

enum class calibration { coogan2014, wan2008, ballhaus1991, hellebrand2001 };

// The quantities checked. Cations are per formula unit (3 cations, 4 oxygens) of the spinel.
enum class checked_quantity {
    temperature_c,      // the calibration's own temperature, or the temperature used (°C)
    pressure_gpa,       // the pressure used (GPa)
    cr_number,          // Cr/(Cr + Al)
    fe3,                // ferric iron, p.f.u.
    ti,                 // titanium, p.f.u.
    fe3_over_cr_al_fe3, // Fe3/(Cr + Al + Fe3)
};

struct calibration_limit {
    calibration model;
    checked_quantity quantity;
    // The range, bounds included; an infinite bound checks nothing on its side.
    double low;
    double high;
    // The flags' texts, "Coogan2014:T<1250" and "Coogan2014:T>1450" say: no blank, separator or
    // quote, so that a flags cell needs no quotes in either convention.
    const char *below_text;
    const char *above_text;
};

extern const calibration_limit calibration_limits[];
extern const int calibration_limit_count;

// The flags of one olivine–spinel pair: bit 2k for a value below row k of calibration_limits,
// bit 2k + 1 for a value above it.
using calibration_flags = std::uint32_t;

// The flag of `quantity` of `model` for `value`: 0 inside the range and for NaN (no value, so
// nothing to check).
calibration_flags flag_outside(calibration model, checked_quantity quantity, double value);

// The texts of `flags`, in table order, one blank between two; empty for none.
QByteArray flag_texts(calibration_flags flags);
