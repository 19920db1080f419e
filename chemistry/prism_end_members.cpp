#include "chemistry/prism_end_members.h"

namespace {

// Slots 2 and 3 are left to each prism kind; the other four are shared by both.
const char *const shared_names[prism_end_members::slot_count] = {
    "MGAL2O4", "FEAL2O4", "", "", "MGCR2O4", "FECR2O4"};

bool is_middle_slot(unsigned index) { return index == 2 || index == 3; }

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
    if (is_middle_slot(index))
        return QString::fromLatin1(middle_name(index));
    return QString::fromLatin1(shared_names[index]);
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

const char *sp_prism_end_members::middle_name(unsigned index) const
{
    return index == 2 ? "MGFE2O4" : "FEFE2O4";
}

const char *ti_prism_end_members::middle_name(unsigned index) const
{
    return index == 2 ? "MG2TIO4" : "FE2TIO4";
}
