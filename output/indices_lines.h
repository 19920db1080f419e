#pragma once

#include "chemistry/spinel_indices.h"
#include "output/byte_buffer.h"
#include "output/result_lines.h"

#include <QByteArray>
#include <QString>

// The lines of the indices file ("_Indices.csv"): a header line, then one line per sample: the
// sample's name and the columns below, in the run's convention (separator and decimal mark).
//
//   Cr#, Mg#, Fe2/(Mg+Fe2), Fe3/(Al+Fe3), Fe3/(Cr+Al+Fe3), Fe3/(Fe3+Fe2): three decimals; an
//       undefined ratio is an empty cell;
//   Oxide total (wt.%), Cation sum (p.f.u.), Cation charge: three decimals ("nan" and "inf" as
//       in the other result files);
//   Stevens field, Fe-bivariate field: the field's name, empty for none.

// The number of columns after the sample column.
constexpr int indices_column_count = 11;

// The header text of `column` (0 to indices_column_count - 1), or an empty string outside.
QString indices_column_label(int column);

// "sample" and every column label, separated by `separator`, and "\n". The labels hold no
// separator, so they need no quotes.
QByteArray indices_header_line(char separator);

// The text of one cell, exactly as in the file, with `decimal_mark` as the decimal point; an
// empty string for an undefined ratio, no field, or a column outside the table.
QString indices_cell_text(const spinel_indices &indices, int column, char decimal_mark);

// The number in a numeric column (NaN for an undefined ratio); NaN for the field columns and
// outside the table.
double indices_cell_value(const spinel_indices &indices, int column);

// Whether `column` holds a field name rather than a number.
bool indices_column_is_field(int column);

// Appends the data line of one sample to `line`, ending with "\n". The name is written in UTF-8
// as name_field() writes it in the other result files: as read, or quoted when it must be.
void append_indices_line(byte_buffer &line, const QString &name, const spinel_indices &indices,
                         const line_convention &convention);
