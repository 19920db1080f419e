#include "output/indices_lines.h"

#include "output/fixed_number.h"
#include "output/utf8_text.h"

#include <cstring>

namespace
{

// Appends the cell; its text is UTF-8.
void append_cell(byte_buffer &text, const index_cell &cell, char decimal_mark)
{
    switch (cell.kind) {
    case index_cell::kind::empty:
        return;
    case index_cell::kind::text:
        text.append(cell.text, std::strlen(cell.text));
        return;
    case index_cell::kind::number:
        append_fixed_number(text, cell.number, cell.decimals, decimal_mark);
        return;
    }
}

} // namespace

QByteArray indices_header_line(char separator)
{
    QByteArray line("sample");
    for (int column = 0; column < index_column_count; ++column) {
        line += separator;
        line += index_table[column].label;
    }
    line += '\n';
    return line;
}

QString index_cell_text(const index_cell &cell, char decimal_mark)
{
    byte_buffer text;
    append_cell(text, cell, decimal_mark);
    return QString::fromUtf8(text.data(), int(text.size()));
}

void append_indices_line(byte_buffer &line, const QString &name, const index_cell *cells,
                         const line_convention &convention)
{
    append_cells_line(line, name, cells, index_column_count, convention);
}

void append_cells_line(byte_buffer &line, const QString &name, const index_cell *cells, int count,
                       const line_convention &convention)
{
    append_utf8(line, name_field(name, convention.separator));
    for (int column = 0; column < count; ++column) {
        line.append(convention.separator);
        append_cell(line, cells[column], convention.decimal_mark);
    }
    line.append('\n');
}
