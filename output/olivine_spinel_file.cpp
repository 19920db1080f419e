#include "output/olivine_spinel_file.h"

#include "chemistry/side_values.h"
#include "chemistry/spinel_indices.h"
#include "output/fixed_number.h"
#include "output/utf8_text.h"

#include <cmath>
#include <iterator>

namespace
{

constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

// The number columns, in file order; the flags column follows them.
struct olivine_spinel_column {
    const char *label; // UTF-8
    int decimals;
    double olivine_spinel_values::*value;
};

const olivine_spinel_column columns[] = {
    {"Fo", 3, &olivine_spinel_values::forsterite},
    // Olivine holds a few hundredths of a per cent of Al2O3: kd is of the order of 0.001.
    {"kd", 6, &olivine_spinel_values::kd},
    {"Cr#", 4, &olivine_spinel_values::cr_number},
    {"T Coogan 2014 (\u00b0C)", 2, &olivine_spinel_values::coogan2014_c},
    {"T Wan 2008 (\u00b0C)", 2, &olivine_spinel_values::wan2008_c},
    {"\u0394FMQ Ballhaus 1991", 3, &olivine_spinel_values::delta_fmq},
    {"P (GPa) used", 3, &olivine_spinel_values::pressure_gpa},
    {"T (\u00b0C) used", 2, &olivine_spinel_values::temperature_c},
    {"F Hellebrand 2001 (%)", 2, &olivine_spinel_values::hellebrand2001_percent},
};

olivine_oxides olivine_of(const side_values &side)
{
    olivine_oxides olivine;
    for (int slot = 0; slot < oxide_slot_count; ++slot)
        olivine[std::size_t(slot)] = side.value(olivine_first + slot);
    return olivine;
}

constexpr int number_column_count = int(std::size(columns));

void append_cell(byte_buffer &text, const olivine_spinel_values &values, int column,
                 char decimal_mark)
{
    if (column == number_column_count) {
        // The flags hold no separator or quote (calibration_limits.h).
        const QByteArray flags = flag_texts(values.flags);
        text.append(flags.constData(), std::size_t(flags.size()));
        return;
    }
    const double value = values.*columns[column].value;
    // Undefined is an empty cell, never "nan" or "-inf" that a reader might take for data.
    if (std::isfinite(value))
        append_fixed_number(text, value, columns[column].decimals, decimal_mark);
}

double given_or(double given, double otherwise)
{
    return std::isnan(given) ? otherwise : given;
}

} // namespace

bool gives_olivine(const side_values &side)
{
    return !std::isnan(side.value(olivine_first + Al2O3)) ||
           !std::isnan(side.value(olivine_first + FeO)) ||
           !std::isnan(side.value(olivine_first + Fe2O3)) ||
           !std::isnan(side.value(olivine_first + MgO));
}

int olivine_spinel_column_count()
{
    return number_column_count + 1;
}

const char *olivine_spinel_column_label(int column)
{
    if (column >= 0 && column < number_column_count)
        return columns[column].label;
    return column == number_column_count ? "flags" : "";
}

QString olivine_spinel_cell_text(const olivine_spinel_values &values, int column,
                                 char decimal_mark)
{
    if (column < 0 || column > number_column_count)
        return QString();
    byte_buffer text;
    append_cell(text, values, column, decimal_mark);
    return QString::fromLatin1(text.data(), int(text.size()));
}

double olivine_spinel_cell_number(const olivine_spinel_values &values, int column)
{
    if (column < 0 || column >= number_column_count)
        return undefined;
    const double value = values.*columns[column].value;
    return std::isfinite(value) ? value : undefined;
}

QString olivine_spinel_file_path(const QString &base_path)
{
    return base_path + QLatin1String("_OlivineSpinel.csv");
}

olivine_spinel_values olivine_spinel_of(const sample &specimen, const run_conditions &conditions)
{
    const sample_results &results = specimen.results();
    if (!results.is_valid()) {
        return {undefined, undefined, undefined, undefined, undefined,
                undefined, undefined, undefined, undefined, 0};
    }
    const spinel_indices indices = indices_of(specimen);
    const olivine_oxides olivine = olivine_of(specimen.side);
    return olivine_spinel_of(
        {results.cation_proportions(), indices, specimen.value(Al2O3), olivine,
         given_or(specimen.side.value(pressure_gpa), conditions.pressure_gpa),
         given_or(specimen.side.value(temperature_c), conditions.temperature_c)});
}

QByteArray olivine_spinel_header_line(char separator)
{
    QByteArray line("sample");
    for (int column = 0; column < olivine_spinel_column_count(); ++column) {
        line += separator;
        line += olivine_spinel_column_label(column);
    }
    line += '\n';
    return line;
}

void append_olivine_spinel_line(byte_buffer &line, const QString &name,
                                const olivine_spinel_values &values,
                                const line_convention &convention)
{
    append_utf8(line, name_field(name, convention.separator));
    for (int column = 0; column < olivine_spinel_column_count(); ++column) {
        line.append(convention.separator);
        append_cell(line, values, column, convention.decimal_mark);
    }
    line.append('\n');
}

olivine_spinel_writer::olivine_spinel_writer(result_file &file, bool semicolon_separated,
                                             const run_conditions &conditions)
    : file_(file), convention_(data_line_convention(semicolon_separated)), conditions_(conditions)
{
}

void olivine_spinel_writer::write_sample(const sample &specimen)
{
    write_header_once();
    const olivine_spinel_values values = olivine_spinel_of(specimen, conditions_);
    ++rows_;
    if (!gives_olivine(specimen.side))
        ++rows_without_olivine_;
    if (std::isnan(values.pressure_gpa))
        ++rows_without_pressure_;
    append_olivine_spinel_line(pending_, specimen.name, values, convention_);
    if (pending_.size() >= result_block_size) {
        file_.write(pending_.data(), pending_.size(), true);
        pending_.clear();
    }
}

void olivine_spinel_writer::finish()
{
    write_header_once();
    file_.write(pending_.data(), pending_.size(), false);
    pending_.clear();
}

void olivine_spinel_writer::write_header_once()
{
    if (header_written_)
        return;
    const QByteArray header = olivine_spinel_header_line(convention_.separator);
    pending_.append(header.constData(), std::size_t(header.size()));
    header_written_ = true;
}
