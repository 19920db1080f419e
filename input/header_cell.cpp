#include "input/header_cell.h"

#include <QString>

#include <array>
#include <iterator>

namespace
{

// Unit and mineral suffixes of oxide columns in published tables and microprobe exports.
constexpr const char *suffixes[] = {"_sp",    "_spl",  "_spinel", "_pct",    "_wt",   "_wt%",
                                    "_wtpct", "_wt.%", "wt%",     "wt.%",    "(wt%)", "(wt.%)",
                                    "(wt %)", "[wt%]", "[wt.%]",  "(mass%)", "%"};

// Sample-name columns under other names, the more telling first.
constexpr const char *sample_aliases[] = {"sample name", "sample_name", "sample id", "sample_id",
                                          "sampleid",    "sample no",   "sample_no", "sample no.",
                                          "sample #",    "samples",     "name",      "label",
                                          "comment",     "point",       "analysis",  "id"};

// Oxides (and halogens) of published analyses that the formula does not use: minor and trace
// constituents, and what the probe measures besides.
constexpr const char *unused_oxides[] = {
    "CoO",  "CuO",   "Nb2O5", "Ta2O5", "Ga2O3", "Sc2O3", "ZrO2", "HfO2",  "P2O5",
    "SO3",  "BaO",   "SrO",   "Y2O3",  "Li2O",  "F",     "Cl",   "PbO",   "ThO2",
    "UO2",  "La2O3", "Ce2O3", "Nd2O3", "WO3",   "MoO3",  "SnO2", "Sb2O3", "As2O3",
    "B2O3", "Rb2O",  "Cs2O",  "BeO",   "GeO2",  "H2O",   "CO2",  "Mn2O3"};

// Whether `cell` (lower case, trimmed) is `base` (in any case) alone or followed by a suffix,
// with or without blanks between.
bool is_with_optional_suffix(const QString &cell, QLatin1String base, bool &has_suffix)
{
    if (!cell.startsWith(base, Qt::CaseInsensitive))
        return false;
    const QStringView rest = QStringView(cell).mid(base.size()).trimmed();
    if (rest.isEmpty()) {
        has_suffix = false;
        return cell.size() == base.size();
    }
    for (const char *suffix : suffixes) {
        if (rest == QLatin1String(suffix)) {
            has_suffix = true;
            return true;
        }
    }
    return false;
}

// A header cell can only name a column when it starts with the first letter of a name: of an
// oxide's label or alias, "sample" or a sample alias. The cells of data rows, numbers, are
// turned away before any comparison.
bool may_name_a_column(QChar first)
{
    static const std::array<bool, 26> first_letters = [] {
        std::array<bool, 26> letters{};
        const auto add = [&letters](const char *name) {
            const char letter = char(QChar::fromLatin1(name[0]).toLower().toLatin1());
            if (letter >= 'a' && letter <= 'z')
                letters[std::size_t(letter - 'a')] = true;
        };
        add("sample");
        for (const char *name : sample_aliases)
            add(name);
        for (const oxide_record &row : oxide_records) {
            add(row.oxide);
            for (const oxide_alias &alias : row.aliases)
                add(alias.name);
        }
        return letters;
    }();
    const ushort letter = first.toLower().unicode();
    return letter >= 'a' && letter <= 'z' && first_letters[letter - 'a'];
}

} // namespace

header_cell_meaning meaning_of_header_cell(QStringView cell)
{
    const QStringView trimmed = cell.trimmed();
    if (trimmed.isEmpty() || !may_name_a_column(trimmed.front()))
        return {};
    const QString lower = trimmed.toString().toLower();

    if (lower == QLatin1String("sample"))
        return {name_slot, 0, value_conversion::none};
    bool has_suffix = false;
    for (int slot = 0; slot < oxide_slot_count; ++slot) {
        if (is_with_optional_suffix(lower, QLatin1String(oxide_records[slot].oxide), has_suffix))
            return {slot, has_suffix ? 1 : 0, value_conversion::none};
    }
    for (int slot = 0; slot < oxide_slot_count; ++slot) {
        for (const oxide_alias &alias : oxide_records[slot].aliases) {
            if (is_with_optional_suffix(lower, QLatin1String(alias.name), has_suffix))
                return {slot, alias.rank, alias.conversion};
        }
    }
    for (int i = 0; i < int(std::size(sample_aliases)); ++i) {
        if (lower == QLatin1String(sample_aliases[i]))
            return {name_slot, 1 + i, value_conversion::none};
    }
    return {};
}

bool names_unused_oxide(QStringView cell)
{
    const QString lower = cell.trimmed().toString().toLower();
    bool has_suffix = false;
    for (const char *oxide : unused_oxides) {
        if (is_with_optional_suffix(lower, QLatin1String(oxide), has_suffix))
            return true;
    }
    return false;
}

double converted_value(value_conversion conversion, double weight_percent)
{
    if (conversion == value_conversion::none)
        return weight_percent;
    // For the same amount of the element: v x (k M) / M_given, with k formulas of the slot's
    // oxide per formula given (2 FeO per Fe2O3). Multiplied first, then divided: the order is
    // part of the result's bits.
    const oxide_conversion &given = conversion_row(conversion);
    const oxide_record &read_as = oxide_records[given.read_as];
    const double per_given = double(given.given_cations) / double(read_as.cations);
    return (weight_percent * (per_given * read_as.oxide_mass)) / given.given_mass;
}

QString conversion_remark(value_conversion conversion)
{
    if (conversion == value_conversion::none)
        return QString();
    return QStringLiteral(" (converted from %1)")
        .arg(QLatin1String(conversion_row(conversion).given));
}
