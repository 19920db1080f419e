#include "chemistry/prism_end_members.h"

#include "chemistry/slots.h"

prism_end_members::prism_end_members()
{
    values_.fill(0.0);
}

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
    const char *const *labels = is_mag_prism() ? mag_prism_label : usp_prism_label;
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
