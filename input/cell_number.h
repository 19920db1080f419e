#pragma once

#include <QString>

// Converts one cell of an analysis row to a number the way the reader has always read cells:
// "." as the decimal point, an optional exponent, surrounding whitespace allowed, no digit
// grouping. The result is used as it is: a text that does not convert (a word, "n.d.", a value
// with a unit) gives 0.0; "nan", "inf" and "-inf" in any case give NaN and the infinities; a
// value too large for a double (1e400) gives an infinity and one too small (1e-400) gives 0.0.
//
// Kept apart from the reader so that a faster conversion with the same results can replace it.
double parse_cell_number(const QString &text);
