#pragma once

#include <QString>

// `x` in fixed-point notation with exactly `decimals` decimals: "." as the decimal point, a
// leading "-" for negative values (also "-0.000" for a small negative value), no exponent, no
// digit grouping. NaN gives "nan", the infinities "inf" and "-inf".
//
// Kept apart from the line builders so that a faster formatter with the same text can
// replace it.
QString fixed_number(double x, int decimals);
