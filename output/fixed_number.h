#pragma once

#include "output/byte_buffer.h"

#include <QString>

// `x` in fixed-point notation with exactly `decimals` decimals: "." as the decimal point, a
// leading "-" for negative values (also "-0.000" for a small negative value, but "0.000" for
// -0.0 itself), no exponent, no digit grouping, every digit of the exact binary value before the
// point (1e300 gives 301 digits). The exact value is rounded, a tie away from zero: 0.0625
// gives "0.063". With 0 decimals there is no point ("3" for 2.5). NaN gives "nan", the
// infinities "inf" and "-inf".
//
// The text is character for character that of QString::number(x, 'f', decimals) for every
// double and every `decimals`. Values below 2^53 in magnitude with 0 to 3 decimals, all the
// numbers of the result files, are formatted here with exact integer arithmetic; anything else
// goes to QString::number().
QString fixed_number(double x, int decimals);

// Appends fixed_number(x, decimals) to `line`. On the direct path nothing is allocated besides
// the growth of `line` itself, so a line builder that reserves its line once formats a whole
// line of numbers without a temporary string per number.
void append_fixed_number(QString &line, double x, int decimals);

// Appends fixed_number(x, decimals) to `text` as bytes (the text is plain ASCII), with
// `decimal_mark` written in place of the ".". The writers build their lines this way straight
// in a result file's convention, so a decimal comma costs no second pass over the line.
void append_fixed_number(byte_buffer &text, double x, int decimals, char decimal_mark);
