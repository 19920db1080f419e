#include "output/result_row.h"

#include "chemistry/oxide_table.h"
#include "output/line_set.h"
#include "output/output_items.h"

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
    return QStringList{QString(), QString::fromLatin1(title)} << labels(label, prism_slot_count)
                                                              << QStringLiteral("Sum");
}

// The ratios, an empty cell between two groups.
QStringList ratio_labels()
{
    QStringList cells;
    int index = 0;
    for (int group = 0; group < ratio_group_count; ++group) {
        if (group > 0)
            cells << QString();
        for (int i = 0; i < ratio_group_size[group]; ++i, ++index)
            cells << QString::fromLatin1(ratio_table[index].label);
    }
    return cells;
}

} // namespace

std::array<QStringList, 6> header_cells(const output_options &options)
{
    std::array<QStringList, 6> lines;
    for (QStringList &line : lines)
        line << QStringLiteral("sample");
    QStringList &compilation = lines[line_set::compilation];
    compilation << labels(oxide_label.data(), oxide_slot_count);
    // Without separate files the lines of the items hold the first cell only.
    const bool separate_files = option_set(options, output_option::separate_files);

    // The compilation file shows the sections in the order of the options dialog's boxes. A
    // section's title stands above the empty cell that opens it, an empty cell above its
    // spacer; the separate file keeps the empty cell only.
    const auto item_labels = [](int item) {
        switch (item) {
        case output_option::fe2o3:
            return labels(oxide_label.data(), oxide_slot_count);
        case output_option::cation_proportions:
            return labels(cation_label.data(), oxide_slot_count);
        case output_option::end_members:
            return labels(end_member_label, end_member_slot_count);
        case output_option::prisms:
            // The prism titles belong to the section, so the separate prism file carries
            // them too.
            return prism_group("Mag Prism (end-members)", mag_prism_label) +
                   prism_group("Usp Prism (end-members)", usp_prism_label);
        case output_option::data_validation:
            return ratio_labels();
        }
        return QStringList();
    };
    for (const int item : items_in_section_order) {
        if (!option_set(options, item))
            continue;
        const char *const title = output_items[item].section_title;
        if (title) {
            compilation << QString() << QString::fromLatin1(title) << item_labels(item);
            if (separate_files)
                lines[std::size_t(item)] << QString() << item_labels(item);
        } else {
            compilation << item_labels(item);
            if (separate_files)
                lines[std::size_t(item)] << item_labels(item);
        }
    }
    for (int line = 0; line < int(lines.size()); ++line) {
        if (ends_with_empty_cell(line, options))
            lines[std::size_t(line)] << QString();
    }
    return lines;
}
