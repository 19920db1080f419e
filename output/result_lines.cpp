#include "output/result_lines.h"

#include "output/column_names.h"
#include "output/fixed_number.h"

#include <functional>

namespace
{

// The validation ratios come in nine groups (Fe/Mg, Mn/Fe, Mn/Mg, Cr/Al, Fe3/Al, Fe3/Cr,
// Ti/Al, V/Al, Fe3/V); the result files separate the groups by an empty column.
const int ratio_group_sizes[] = {4, 4, 4, 3, 3, 3, 2, 3, 3};

QString v3(double x)
{
    return fixed_number(x, 3);
}
QString v2(double x)
{
    return fixed_number(x, 2);
}

// Puts `part` into the compilation line and, with separate files, into the line of `item`.
void put(line_set &set, int item, const QString &part, bool separate_files)
{
    set.lines[line_set::compilation] += part;
    if (separate_files)
        set.lines[item] += part;
}

// ";" and the text of each of `count` fields, then the closing ";".
QString fields_part(int count, const std::function<QString(int)> &field)
{
    QString part;
    part.reserve(count * 8 + 1);
    for (int i = 0; i < count; ++i) {
        part += QLatin1Char(';');
        part += field(i);
    }
    part += QLatin1Char(';');
    return part;
}

// The ratio fields in their groups, one extra ";" between two groups, nothing after the last.
QString ratio_part(const std::function<QString(int)> &field)
{
    QString part;
    part.reserve(29 * 8 + 9);
    int index = 0;
    bool first_group = true;
    for (const int group_size : ratio_group_sizes) {
        if (!first_group)
            part += QLatin1Char(';');
        first_group = false;
        for (int i = 0; i < group_size; ++i, ++index) {
            part += QLatin1Char(';');
            part += field(index);
        }
    }
    return part;
}

QString prism_header_group(const QString &title, const prism_end_members &prism)
{
    QString part = QLatin1Char(';') + title;
    for (unsigned j = 0; j < prism_end_members::slot_count; ++j)
        part += QLatin1Char(';') + prism.name(j);
    return part + QStringLiteral(";Sum;");
}

QString prism_data_group(const prism_end_members &prism)
{
    QString part = QStringLiteral(" ;");
    for (unsigned j = 0; j < prism_end_members::slot_count; ++j)
        part += QLatin1Char(';') + v3(prism.value(j));
    return part + QLatin1Char(';') + v2(prism.total()) + QLatin1Char(';');
}

// Room for a whole line at once: a compilation line with every section is about 1100
// characters, a separate line at most about 300 (sample names aside).
line_set starting_with(const QString &first_field, bool separate_files)
{
    line_set set;
    for (int index = 0; index < int(set.lines.size()); ++index) {
        QString &line = set.lines[index];
        if (index == line_set::compilation)
            line.reserve(first_field.size() + 1280);
        else if (separate_files)
            line.reserve(first_field.size() + 384);
        line += first_field;
        line += QLatin1Char(';');
    }
    return set;
}

void end_lines(line_set &set)
{
    for (QString &line : set.lines)
        line += QLatin1Char('\n');
}

} // namespace

line_set header_lines(const output_options &options)
{
    const column_names names;
    const bool separate = option_set(options, output_option::separate_files);
    line_set set = starting_with(QStringLiteral("sample"), separate);
    QString &compilation = set.lines[line_set::compilation];
    for (int i = 0; i < oxide_values::slot_count; ++i)
        compilation += names.oxide_name(i) + QLatin1Char(';');

    // The compilation file shows the sections in the order of the options dialog's boxes:
    // oxides, cation proportions, end-members, prisms, validation.
    if (option_set(options, output_option::fe2o3)) {
        compilation += QStringLiteral(";Oxides Normalization (wt.%)");
        put(set, output_option::fe2o3,
            fields_part(oxide_values::slot_count, [&](int i) { return names.oxide_name(i); }),
            separate);
    }
    if (option_set(options, output_option::cation_proportions)) {
        compilation += QStringLiteral(";Cation Proportions (p.f.u.)");
        put(set, output_option::cation_proportions,
            fields_part(cation_values::slot_count, [&](int i) { return names.cation_name(i); }),
            separate);
    }
    if (option_set(options, output_option::end_members)) {
        compilation += QStringLiteral(";Spinel Group Mineral End-Members");
        put(set, output_option::end_members,
            fields_part(end_member_values::slot_count,
                        [&](int i) { return names.end_member_name(i); }),
            separate);
    }
    if (option_set(options, output_option::prisms)) {
        // The prism titles belong to the part, so the separate prism file carries them too.
        put(set, output_option::prisms,
            prism_header_group(QStringLiteral("Mag Prism (end-members)"), sp_prism_end_members()) +
                prism_header_group(QStringLiteral("Usp Prism (end-members)"),
                                   ti_prism_end_members()),
            separate);
    }
    if (option_set(options, output_option::data_validation)) {
        compilation += QStringLiteral(";Data Validation");
        put(set, output_option::data_validation,
            ratio_part([&](int i) { return names.ratio_name(i); }), separate);
    }
    end_lines(set);
    return set;
}

line_set data_lines(const sample &specimen, const output_options &options)
{
    const bool separate = option_set(options, output_option::separate_files);
    const sample_results results = specimen.results();
    line_set set = starting_with(specimen.name, separate);
    QString &compilation = set.lines[line_set::compilation];
    for (int i = 0; i < oxide_values::slot_count; ++i) {
        compilation += v3(specimen.value(i));
        compilation += QLatin1Char(';');
    }

    // Each compilation section opens with a spacer field holding one blank and an empty field
    // under the section title.
    const QString spacer = QStringLiteral(" ;");
    if (option_set(options, output_option::fe2o3)) {
        compilation += spacer;
        const oxide_values &oxides = results.oxides();
        put(set, output_option::fe2o3,
            fields_part(oxide_values::slot_count, [&](int i) { return v3(oxides.value(i)); }),
            separate);
    }
    if (option_set(options, output_option::cation_proportions)) {
        compilation += spacer;
        const cation_values &cations = results.cation_proportions();
        put(set, output_option::cation_proportions,
            fields_part(cation_values::slot_count, [&](int i) { return v3(cations.value(i)); }),
            separate);
    }
    if (option_set(options, output_option::end_members)) {
        compilation += spacer;
        const end_member_values &end_members = results.end_members();
        put(set, output_option::end_members,
            fields_part(end_member_values::slot_count,
                        [&](int i) { return v3(end_members.value(i)); }),
            separate);
    }
    if (option_set(options, output_option::prisms)) {
        // A sample fills the group of its own prism; the other group shows an empty prism.
        const prism_end_members &prism = results.prism();
        QString part;
        if (prism.is_mag_prism())
            part = prism_data_group(prism) + prism_data_group(ti_prism_end_members());
        else
            part = prism_data_group(sp_prism_end_members()) + prism_data_group(prism);
        put(set, output_option::prisms, part, separate);
    }
    if (option_set(options, output_option::data_validation)) {
        compilation += spacer;
        const ratio_values &ratios = results.ratios();
        QString part = ratio_part([&](int i) { return v3(ratios.value(i)); });
        // A ratio over a zero end-member is written 0, not nan or inf ("-inf" so becomes "-0").
        part.replace(QStringLiteral("nan"), QStringLiteral("0"));
        part.replace(QStringLiteral("inf"), QStringLiteral("0"));
        put(set, output_option::data_validation, part, separate);
    }
    end_lines(set);
    return set;
}
