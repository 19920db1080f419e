#include "output/result_lines.h"

#include "output/column_names.h"
#include "output/field_writer.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{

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
    for (const int group_size : ratio_group_size) {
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

line_set starting_with(const QString &first_field)
{
    line_set set;
    for (QString &line : set.lines)
        line = first_field + QLatin1Char(';');
    return set;
}

void end_lines(line_set &set)
{
    for (QString &line : set.lines)
        line += QLatin1Char('\n');
}

// The data lines are built as bytes in the result file's convention; everything after the name
// is ASCII.
class data_line_builder
{
public:
    data_line_builder(std::array<byte_buffer, 6> &lines, const line_convention &convention,
                      bool separate_files)
        : lines_(lines), compilation_(lines[line_set::compilation]), convention_(convention),
          separate_files_(separate_files)
    {
    }

    // Every line starts with the name, exactly as read (quoted when it must be), and the
    // separator.
    void start_lines(const QString &name)
    {
        const std::size_t start = compilation_.size();
        append_utf8(compilation_, name_field(name, convention_.separator));
        compilation_.append(convention_.separator);
        for (int item = 0; item < output_option::item_count; ++item)
            append_tail(lines_[item], start);
    }

    byte_buffer &compilation() { return compilation_; }

    // Each compilation section opens with a spacer field holding one blank and an empty field
    // under the section title.
    void spacer(byte_buffer &text) const
    {
        text.append(' ');
        text.append(convention_.separator);
    }

    void separator(field_writer &text) const { text.put(convention_.separator); }

    template <int decimals> void number(field_writer &text, double x) const
    {
        text.number<decimals>(x, convention_.decimal_mark);
    }

    // A ratio over a zero end-member is infinite, and one of two zero end-members undefined:
    // both are written as an empty cell, which no reader takes for a true zero.
    void ratio(field_writer &text, double x) const
    {
        if (std::isfinite(x))
            number<3>(text, x);
    }

    // Writes at most `most_fields` fields with `write_part` at the end of the compilation line
    // and, with separate files, copies them to the line of `item`: the number texts are made
    // once for both.
    template <typename write_part> void put(int item, int most_fields, write_part &&write)
    {
        const std::size_t start = compilation_.size();
        write_fields(compilation_, most_fields, write);
        if (separate_files_)
            append_tail(lines_[item], start);
    }

    // Writes at most `most_fields` fields with `write_part` at the end of `text`.
    template <typename write_part>
    static void write_fields(byte_buffer &text, int most_fields, write_part &&write)
    {
        field_writer fields(text, most_fields);
        write(fields);
    }

    // The fields of values_part() for `count` values.
    static constexpr int values_part_fields(int count) { return count + 1; }

    // ";" and each of `count` values, then the closing ";".
    template <typename value_at>
    void values_part(field_writer &text, int count, value_at &&value) const
    {
        for (int i = 0; i < count; ++i) {
            separator(text);
            number<3>(text, value(i));
        }
        separator(text);
    }

    // The fields of prism_group(), the spacer's two bytes counted as one.
    static constexpr int prism_group_fields = 1 + prism_end_members::slot_count + 2;

    void prism_group(field_writer &text, const prism_end_members &prism) const
    {
        text.put(' ');
        separator(text);
        for (unsigned j = 0; j < prism_end_members::slot_count; ++j) {
            separator(text);
            number<3>(text, prism.value(j));
        }
        separator(text);
        number<2>(text, prism.total());
        separator(text);
    }

    void end_lines()
    {
        for (byte_buffer &line : lines_)
            line.append('\n');
    }

private:
    // Appends to `line` what the compilation line holds from `start` on.
    void append_tail(byte_buffer &line, std::size_t start) const
    {
        line.append(compilation_.data() + start, compilation_.size() - start);
    }

    // A name of plain ASCII, the usual case, is copied without a conversion.
    static void append_utf8(byte_buffer &text, const QString &name)
    {
        const QChar *const begin = name.constData();
        const QChar *const end = begin + name.size();
        if (std::all_of(begin, end, [](QChar c) { return c.unicode() < 0x80; })) {
            for (const QChar *c = begin; c != end; ++c)
                text.append(char(c->unicode()));
            return;
        }
        const QByteArray bytes = name.toUtf8();
        text.append(bytes.constData(), std::size_t(bytes.size()));
    }

    std::array<byte_buffer, 6> &lines_;
    byte_buffer &compilation_;
    line_convention convention_;
    bool separate_files_;
};

} // namespace

QString name_field(const QString &name, char separator)
{
    const bool needs_quotes = std::any_of(name.begin(), name.end(), [separator](QChar c) {
        return c == QLatin1Char(separator) || c == QLatin1Char('"') || c == QLatin1Char('\r') ||
               c == QLatin1Char('\n');
    });
    if (!needs_quotes)
        return name;
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

line_set header_lines(const output_options &options)
{
    const column_names names;
    const bool separate = option_set(options, output_option::separate_files);
    line_set set = starting_with(QStringLiteral("sample"));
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

void append_data_lines(const sample &specimen, const output_options &options,
                       const line_convention &convention, std::array<byte_buffer, 6> &lines)
{
    data_line_builder builder(lines, convention,
                              option_set(options, output_option::separate_files));
    const sample_results &results = specimen.results();
    builder.start_lines(specimen.name);
    byte_buffer &compilation = builder.compilation();
    builder.write_fields(compilation, oxide_values::slot_count, [&](field_writer &text) {
        for (int i = 0; i < oxide_values::slot_count; ++i) {
            builder.number<3>(text, specimen.value(i));
            builder.separator(text);
        }
    });

    // Sections in the order of header_lines().
    if (option_set(options, output_option::fe2o3)) {
        builder.spacer(compilation);
        const oxide_values &oxides = results.oxides();
        builder.put(output_option::fe2o3, builder.values_part_fields(oxide_values::slot_count),
                    [&](field_writer &text) {
                        builder.values_part(text, oxide_values::slot_count,
                                            [&](int i) { return oxides.value(i); });
                    });
    }
    if (option_set(options, output_option::cation_proportions)) {
        builder.spacer(compilation);
        const cation_values &cations = results.cation_proportions();
        builder.put(output_option::cation_proportions,
                    builder.values_part_fields(cation_values::slot_count), [&](field_writer &text) {
                        builder.values_part(text, cation_values::slot_count,
                                            [&](int i) { return cations.value(i); });
                    });
    }
    if (option_set(options, output_option::end_members)) {
        builder.spacer(compilation);
        const end_member_values &end_members = results.end_members();
        builder.put(output_option::end_members,
                    builder.values_part_fields(end_member_values::slot_count),
                    [&](field_writer &text) {
                        builder.values_part(text, end_member_values::slot_count,
                                            [&](int i) { return end_members.value(i); });
                    });
    }
    if (option_set(options, output_option::prisms)) {
        // A sample fills the group of its own prism; the other group shows an empty prism.
        const prism_end_members &prism = results.prism();
        builder.put(output_option::prisms, 2 * builder.prism_group_fields, [&](field_writer &text) {
            if (prism.is_mag_prism()) {
                builder.prism_group(text, prism);
                builder.prism_group(text, ti_prism_end_members());
            } else {
                builder.prism_group(text, sp_prism_end_members());
                builder.prism_group(text, prism);
            }
        });
    }
    if (option_set(options, output_option::data_validation)) {
        builder.spacer(compilation);
        const ratio_values &ratios = results.ratios();
        // Each ratio and each group's extra separator: a field at most.
        builder.put(output_option::data_validation, ratio_slot_count + ratio_group_count,
                    [&](field_writer &text) {
                        int index = 0;
                        bool first_group = true;
                        for (const int group_size : ratio_group_size) {
                            if (!first_group)
                                builder.separator(text);
                            first_group = false;
                            for (int i = 0; i < group_size; ++i, ++index) {
                                builder.separator(text);
                                builder.ratio(text, ratios.value(index));
                            }
                        }
                    });
    }
    builder.end_lines();
}

line_set data_lines(const sample &specimen, const output_options &options)
{
    std::array<byte_buffer, 6> bytes;
    append_data_lines(specimen, options, {';', '.'}, bytes);
    // Everything after the name is ASCII; the name itself is taken as it is, not decoded back.
    const QString name = name_field(specimen.name, ';');
    const int name_length = name.toUtf8().size();
    line_set set;
    for (int index = 0; index < int(set.lines.size()); ++index) {
        const byte_buffer &line = bytes[std::size_t(index)];
        set.lines[index] =
            name + QLatin1String(line.data() + name_length, int(line.size()) - name_length);
    }
    return set;
}
