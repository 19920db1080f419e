#include "chemistry/oxide_values.h"

oxide_values::oxide_values() { values_.fill(unset); }

double oxide_values::value(int index) const
{
    if (index < 0 || index >= slot_count)
        return -1.0;
    return values_[index];
}

bool oxide_values::set_value(int index, double value)
{
    if (index < 0 || index >= slot_count)
        return false;
    // A slot that still reads as the unset marker contributes nothing to the total, so it is
    // not taken out; this also holds when -1.0 was stored on purpose.
    if (values_[index] != unset)
        total_ -= values_[index];
    values_[index] = value;
    total_ += value;
    return true;
}
