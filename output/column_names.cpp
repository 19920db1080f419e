#include "output/column_names.h"

namespace
{

const QString invalid_index = QStringLiteral("Invalid index");

// The nickel end-members close their groups, the two titanates come last.
const char *const end_member_labels[19] = {"MgAl2O4", "FeAl2O4", "MnAl2O4", "ZnAl2O4", "MgFe2O4",
                                           "FeFe2O4", "MnFe2O4", "ZnFe2O4", "NiFe2O4", "MgCr2O4",
                                           "FeCr2O4", "MnCr2O4", "ZnCr2O4", "NiCr2O4", "MgV2O4",
                                           "FeV2O4",  "MnV2O4",  "Mg2TiO4", "Fe2TiO4"};

const char *const oxide_labels[14] = {"SiO2", "TiO2", "Al2O3", "Cr2O3", "V2O3", "Fe2O3", "FeO",
                                      "MnO",  "MgO",  "CaO",   "ZnO",   "NiO",  "Na2O",  "K2O"};

// "Fe3" and "Fe2" for ferric and ferrous iron.
const char *const cation_labels[14] = {"Si", "Ti", "Al", "Cr", "V",  "Fe3", "Fe2",
                                       "Mn", "Mg", "Ca", "Zn", "Ni", "Na",  "K"};

// The first twelve labels end the numerator at "O", without its "4": these are the column names
// of the result files and are kept exactly as they stand.
const char *const ratio_labels[29] = {
    "FeAl2O/MgAl2O4",  "FeFe2O/MgFe2O4",  "FeCr2O/MgCr2O4",  "FeV2O/MgV2O4",    "MnAl2O/FeAl2O4",
    "MnFe2O/FeFe2O4",  "MnCr2O/FeCr2O4",  "MnV2O/FeV2O4",    "MnAl2O/MgAl2O4",  "MnFe2O/MgFe2O4",
    "MnCr2O/MgCr2O4",  "MnV2O/MgV2O4",    "MgCr2O4/MgAl2O4", "FeCr2O4/FeAl2O4", "MnCr2O4/MnAl2O4",
    "MgFe2O4/MgAl2O4", "FeFe2O4/FeAl2O4", "MnFe2O4/MnAl2O4", "MgFe2O4/MgCr2O4", "FeFe2O4/FeCr2O4",
    "MnFe2O4/MnCr2O4", "Mg2TiO4/MgAl2O4", "Fe2TiO4/FeAl2O4", "MgV2O4/MgAl2O4",  "FeV2O4/FeAl2O4",
    "MnV2O4/MnAl2O4",  "MgFe2O4/MgV2O4",  "FeFe2O4/FeV2O4",  "MnFe2O4/MnV2O4"};

void fill(QVector<QString> &names, const char *const *labels, int count)
{
    names = QVector<QString>(count);
    for (int i = 0; i < count; ++i)
        names[i] = QString::fromLatin1(labels[i]);
}

} // namespace

column_names::column_names()
{
    fill(end_member_names_, end_member_labels, end_member_count_);
    fill(oxide_names_, oxide_labels, oxide_count_);
    fill(cation_names_, cation_labels, cation_count_);
    fill(ratio_names_, ratio_labels, ratio_count_);
}

// An index read as unsigned turns every negative index into a large one.
QString column_names::end_member_name(int index) const
{
    return static_cast<unsigned>(index) > 18u ? invalid_index : end_member_names_.at(index);
}

QString column_names::oxide_name(int index) const
{
    return static_cast<unsigned>(index) > 13u ? invalid_index : oxide_names_.at(index);
}

QString column_names::cation_name(int index) const
{
    return static_cast<unsigned>(index) > 13u ? invalid_index : cation_names_.at(index);
}

QString column_names::ratio_name(int index) const
{
    return index >= 0 && index < ratio_count_ ? ratio_names_.at(index) : invalid_index;
}
