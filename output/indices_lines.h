#pragma once

#include "output/byte_buffer.h"
#include "output/index_table.h"
#include "output/result_lines.h"

#include <QByteArray>
#include <QString>

// The lines of the indices file ("_Indices.csv"): a header line, then one line per sample: the
// sample's name and the cells of output/index_table.h, in the run's convention (separator and
// decimal mark).

// "sample" and every column label, separated by `separator`, and "\n". The labels hold no
// separator, so they need no quotes.
QByteArray indices_header_line(char separator);

// The text of one cell, exactly as in the file, with `decimal_mark` as the decimal point.
QString index_cell_text(const index_cell &cell, char decimal_mark);

// Appends the data line of one sample to `line`, ending with "\n": the name as name_field()
// writes it in the other result files, then the index_column_count cells of `cells`.
void append_indices_line(byte_buffer &line, const QString &name, const index_cell *cells,
                         const line_convention &convention);

// The same with the `count` cells of `cells`: the line of any result file of typed cells (the
// indices file, the uncertainty file).
void append_cells_line(byte_buffer &line, const QString &name, const index_cell *cells, int count,
                       const line_convention &convention);
