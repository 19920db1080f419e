#include "output/result_row.h"

#include "output/line_set.h"

namespace
{

QStringList labels(const char *const *label, int count)
{
    QStringList cells;
    cells.reserve(count);
    for (int i = 0; i < count; ++i)
        cells << QString::fromLatin1(label[i]);
    return cells;
}

// A prism group: an empty cell above the spacer, the title, the end-members and their sum.
QStringList prism_group(const char *title, const char *const *label)
{
    return QStringList{QString(), QString::fromLatin1(title)}
           << labels(label, prism_slot_count) << QStringLiteral("Sum");
}

} // namespace

std::array<QStringList, 6> header_cells(const output_options &options)
{
    std::array<QStringList, 6> lines;
    for (QStringList &line : lines)
        line << QStringLiteral("sample");
    QStringList &compilation = lines[line_set::compilation];
    compilation << labels(oxide_label, oxide_slot_count);
    // Without separate files the lines of the items hold the first cell only.
    const bool separate_files = option_set(options, output_option::separate_files);

    // The compilation file shows the sections in the order of the options dialog's boxes:
    // oxides, cation proportions, end-members, prisms, validation. A section's title stands
    // above the empty cell that opens it, an empty cell above its spacer; the separate file
    // keeps the empty cell only.
    const auto section = [&](int item, const char *title, const QStringList &section_labels) {
        if (!option_set(options, item))
            return;
        compilation << QString() << QString::fromLatin1(title) << section_labels;
        if (separate_files)
            lines[item] << QString() << section_labels;
    };
    section(output_option::fe2o3, "Oxides Normalization (wt.%)",
            labels(oxide_label, oxide_slot_count));
    section(output_option::cation_proportions, "Cation Proportions (p.f.u.)",
            labels(cation_label, oxide_slot_count));
    section(output_option::end_members, "Spinel Group Mineral End-Members",
            labels(end_member_label, end_member_slot_count));
    if (option_set(options, output_option::prisms)) {
        // The prism titles belong to the section, so the separate prism file carries them too.
        const QStringList groups = prism_group("Mag Prism (end-members)", mag_prism_label) +
                                   prism_group("Usp Prism (end-members)", usp_prism_label);
        compilation << groups;
        if (separate_files)
            lines[output_option::prisms] << groups;
    }
    if (option_set(options, output_option::data_validation)) {
        // An empty cell between two groups of ratios.
        QStringList ratio_labels;
        int index = 0;
        for (int group = 0; group < ratio_group_count; ++group) {
            if (group > 0)
                ratio_labels << QString();
            for (int i = 0; i < ratio_group_size[group]; ++i, ++index)
                ratio_labels << QString::fromLatin1(ratio_table[index].label);
        }
        section(output_option::data_validation, "Data Validation", ratio_labels);
    }
    for (int line = 0; line < int(lines.size()); ++line) {
        if (ends_with_empty_cell(line, options))
            lines[std::size_t(line)] << QString();
    }
    return lines;
}
