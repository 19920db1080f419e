#include "chemistry/prism_end_members.h"

namespace {

const char *const magnetite_labels[prism_end_members::slot_count] = {
    "MGAL2O4", "FEAL2O4", "MGFE2O4", "FEFE2O4", "MGCR2O4", "FECR2O4"};
const char *const ulvospinel_labels[prism_end_members::slot_count] = {
    "MGAL2O4", "FEAL2O4", "MG2TIO4", "FE2TIO4", "MGCR2O4", "FECR2O4"};

} // namespace

prism_end_members::prism_end_members() { values_.fill(0.0); }

double prism_end_members::value(unsigned index) const
{
    if (index >= slot_count)
        return 0.0;
    return values_[index];
}

QString prism_end_members::name(unsigned index) const
{
    if (index >= slot_count)
        return QString();
    // Slots 0, 1, 4 and 5 are the same in both prisms; 2 and 3 are the ferrites or titanates.
    const char *const *labels = is_mag_prism() ? magnetite_labels : ulvospinel_labels;
    return QString::fromLatin1(labels[index]);
}

bool prism_end_members::set_value(unsigned index, double fraction)
{
    if (index >= slot_count)
        return false;
    total_ -= values_[index];
    values_[index] = fraction;
    total_ += fraction;
    return true;
}
