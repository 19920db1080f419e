#include "output/indices_lines.h"

#include "chemistry/spinel_fields.h"
#include "output/fixed_number.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{

enum class column_kind {
    ratio,    // an undefined ratio (NaN) is an empty cell
    quantity, // written like every number of the result files
    field,    // the name of a classification field
};

struct indices_column {
    const char *label;
    column_kind kind;
    double spinel_indices::*value; // ratio and quantity columns
    int spinel_indices::*field;    // field columns
    field_diagram diagram;         // field columns
};

constexpr field_diagram unused = field_diagram::cr_al_fe3;

const indices_column columns[indices_column_count] = {
    {"Cr#", column_kind::ratio, &spinel_indices::cr_number, nullptr, unused},
    {"Mg#", column_kind::ratio, &spinel_indices::mg_number, nullptr, unused},
    {"Fe2/(Mg+Fe2)", column_kind::ratio, &spinel_indices::fe2_over_mg_fe2, nullptr, unused},
    {"Fe3/(Al+Fe3)", column_kind::ratio, &spinel_indices::fe3_over_al_fe3, nullptr, unused},
    {"Fe3/(Cr+Al+Fe3)", column_kind::ratio, &spinel_indices::fe3_over_cr_al_fe3, nullptr, unused},
    {"Fe3/(Fe3+Fe2)", column_kind::ratio, &spinel_indices::fe3_over_total_fe, nullptr, unused},
    {"Oxide total (wt.%)", column_kind::quantity, &spinel_indices::oxide_total, nullptr, unused},
    {"Cation sum (p.f.u.)", column_kind::quantity, &spinel_indices::cation_sum, nullptr, unused},
    {"Cation charge", column_kind::quantity, &spinel_indices::cation_charge, nullptr, unused},
    {"Stevens field", column_kind::field, nullptr, &spinel_indices::cr_al_fe3_field,
     field_diagram::cr_al_fe3},
    {"Fe-bivariate field", column_kind::field, nullptr, &spinel_indices::fe_bivariate_field,
     field_diagram::fe_bivariate},
};

bool inside_table(int column)
{
    return column >= 0 && column < indices_column_count;
}

// Appends the cell of `column`; all of it is ASCII.
void append_cell(byte_buffer &text, const spinel_indices &indices, const indices_column &column,
                 char decimal_mark)
{
    if (column.kind == column_kind::field) {
        const char *name = field_name(column.diagram, indices.*column.field);
        text.append(name, std::strlen(name));
        return;
    }
    const double value = indices.*column.value;
    if (column.kind == column_kind::ratio && std::isnan(value))
        return;
    append_fixed_number(text, value, 3, decimal_mark);
}

// A name of plain ASCII, the usual case, is copied without a conversion.
void append_utf8(byte_buffer &text, const QString &name)
{
    const QChar *const begin = name.constData();
    const QChar *const end = begin + name.size();
    if (std::all_of(begin, end, [](QChar c) { return c.unicode() < 0x80; })) {
        char *const room = text.room(std::size_t(name.size()));
        for (const QChar *c = begin; c != end; ++c)
            room[c - begin] = char(c->unicode());
        text.grow_by(std::size_t(name.size()));
        return;
    }
    const QByteArray bytes = name.toUtf8();
    text.append(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

QString indices_column_label(int column)
{
    if (!inside_table(column))
        return QString();
    return QString::fromLatin1(columns[column].label);
}

QByteArray indices_header_line(char separator)
{
    QByteArray line("sample");
    for (const indices_column &column : columns) {
        line += separator;
        line += column.label;
    }
    line += '\n';
    return line;
}

QString indices_cell_text(const spinel_indices &indices, int column, char decimal_mark)
{
    if (!inside_table(column))
        return QString();
    byte_buffer text;
    append_cell(text, indices, columns[column], decimal_mark);
    return QString::fromLatin1(text.data(), int(text.size()));
}

double indices_cell_value(const spinel_indices &indices, int column)
{
    if (!inside_table(column) || columns[column].kind == column_kind::field)
        return std::numeric_limits<double>::quiet_NaN();
    return indices.*columns[column].value;
}

bool indices_column_is_field(int column)
{
    return inside_table(column) && columns[column].kind == column_kind::field;
}

void append_indices_line(byte_buffer &line, const QString &name, const spinel_indices &indices,
                         const line_convention &convention)
{
    append_utf8(line, name_field(name, convention.separator));
    for (const indices_column &column : columns) {
        line.append(convention.separator);
        append_cell(line, indices, column, convention.decimal_mark);
    }
    line.append('\n');
}
