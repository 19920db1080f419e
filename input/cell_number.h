#pragma once

#include <QStringView>

// Converts one cell of an analysis row to a number the way the reader has always read cells:
// "." as the decimal point, an optional exponent, surrounding whitespace allowed, no digit
// grouping. The result is used as it is: a text that does not convert (a word, "n.d.", a value
// with a unit, "1,000") gives 0.0; "nan", "inf", "+inf" and "-inf" in any case give NaN and the
// infinities; a value too large for a double (1e400) gives an infinity and one too small
// (1e-400) gives 0.0.
//
// The result is bit for bit that of QString::toDouble() for every text, signed zeros included
// ("-0" gives -0.0). Plain decimals in ASCII, `[sign] digits [. digits]` with at most 19
// digits making an integer up to 2^53 (15 or 16 significant digits) and at most 22 decimals,
// the cells of a microprobe file, are converted here directly; every other text goes to
// QString::toDouble().
//
// A cell that is part of a longer string (a line of the file) is read in place, with no
// allocation on the direct path. `is_number` is false when the text does not convert and the
// cell reads 0.0 (a word, "n.d.", "<0.01", a blank). A value beyond the range of a double
// converts to an infinity and one too small to be told from 0 (1e-400) to 0.0; both count as
// numbers. With `comma_is_decimal` (a cell of a semicolon-separated row) every
// "," is a decimal point: the value is exactly that of the text with every "," replaced by ".",
// without making that copy when the text is a plain decimal. So "12,5" and "12.5" both give
// 12.5, and "1,2,3", like "1.2.3", gives 0.0.
double parse_cell_number(QStringView text, bool comma_is_decimal, bool &is_number);
