#include "input/header_cell.h"

#include <QString>

#include <array>

namespace
{

// Unit and mineral suffixes of oxide columns in published tables and microprobe exports.
constexpr std::array<const char *, 17> suffixes = {
    "_sp",  "_spl",  "_spinel", "_pct",   "_wt",   "_wt%",   "_wtpct",  "_wt.%", "wt%",
    "wt.%", "(wt%)", "(wt.%)",  "(wt %)", "[wt%]", "[wt.%]", "(mass%)", "%"};

// Total iron given as FeO, and given as Fe2O3.
constexpr std::array<const char *, 8> total_iron_as_feo = {
    "feot", "feo*", "feotot", "feo(t)", "feo_t", "feo_total", "feo total", "feototal"};
constexpr std::array<const char *, 6> total_iron_as_fe2o3 = {
    "fe2o3t", "fe2o3*", "fe2o3tot", "fe2o3(t)", "fe2o3_total", "fe2o3 total"};

// Sample-name columns under other names, the more telling first.
constexpr std::array<const char *, 16> sample_aliases = {
    "sample name", "sample_name", "sample id", "sample_id", "sampleid", "sample no",
    "sample_no",   "sample no.",  "sample #",  "samples",   "name",     "label",
    "comment",     "point",       "analysis",  "id"};

// Oxides (and halogens) of published analyses that the formula does not use: minor and trace
// constituents, and what the probe measures besides.
constexpr std::array<const char *, 35> unused_oxides = {
    "CoO",  "CuO",   "Nb2O5", "Ta2O5", "Ga2O3", "Sc2O3", "ZrO2", "HfO2",  "P2O5",
    "SO3",  "BaO",   "SrO",   "Y2O3",  "Li2O",  "F",     "Cl",   "PbO",   "ThO2",
    "UO2",  "La2O3", "Ce2O3", "Nd2O3", "WO3",   "MoO3",  "SnO2", "Sb2O3", "As2O3",
    "B2O3", "Rb2O",  "Cs2O",  "BeO",   "GeO2",  "H2O",   "CO2",  "Mn2O3"};

// Molar masses (g/mol) of the conversions: FeO 71.8464 (so 2 FeO 143.6928), Fe2O3 159.6922,
// V2O3 149.881, V2O5 181.8798.
constexpr double two_feo_per_fe2o3[2] = {143.6928, 159.6922};
constexpr double v2o3_per_v2o5[2] = {149.881, 181.8798};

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

// A header cell can only name a column when it starts with one of these letters; the cells of
// data rows, numbers, are turned away before any comparison.
bool may_name_a_column(QChar first)
{
    switch (first.toLower().unicode()) {
    case 'a':
    case 'c':
    case 'f':
    case 'i':
    case 'k':
    case 'l':
    case 'm':
    case 'n':
    case 'p':
    case 's':
    case 't':
    case 'v':
    case 'z':
        return true;
    default:
        return false;
    }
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
        if (is_with_optional_suffix(lower, QLatin1String(oxide_label[slot]), has_suffix))
            return {slot, has_suffix ? 1 : 0, value_conversion::none};
    }
    for (const char *name : total_iron_as_feo) {
        if (is_with_optional_suffix(lower, QLatin1String(name), has_suffix))
            return {FeO, 2, value_conversion::none};
    }
    for (const char *name : total_iron_as_fe2o3) {
        if (is_with_optional_suffix(lower, QLatin1String(name), has_suffix))
            return {FeO, 3, value_conversion::from_fe2o3};
    }
    if (is_with_optional_suffix(lower, QLatin1String("v2o5"), has_suffix))
        return {V2O3, 2, value_conversion::from_v2o5};
    for (int i = 0; i < int(sample_aliases.size()); ++i) {
        if (lower == QLatin1String(sample_aliases[std::size_t(i)]))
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
    // Multiplied first, then divided: the order is part of the result's bits.
    switch (conversion) {
    case value_conversion::from_fe2o3:
        return (weight_percent * two_feo_per_fe2o3[0]) / two_feo_per_fe2o3[1];
    case value_conversion::from_v2o5:
        return (weight_percent * v2o3_per_v2o5[0]) / v2o3_per_v2o5[1];
    case value_conversion::none:
        break;
    }
    return weight_percent;
}

const char *conversion_remark(value_conversion conversion)
{
    switch (conversion) {
    case value_conversion::from_fe2o3:
        return " (converted from Fe2O3)";
    case value_conversion::from_v2o5:
        return " (converted from V2O5)";
    case value_conversion::none:
        break;
    }
    return "";
}
