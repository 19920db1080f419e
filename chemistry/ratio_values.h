#pragma once

#include "chemistry/slots.h"

#include <array>

// The twenty-nine end-member ratios for data validation; no running total.
class ratio_values
{
public:
    static constexpr int slot_count = ratio_slot_count;

    ratio_values() { values_.fill(0.0); }

    // Returns the value in `index`, or -1.0 when `index` is outside 0..28.
    double value(int index) const
    {
        if (index < 0 || index >= slot_count)
            return -1.0;
        return values_[index];
    }

    // Stores `value`; returns false and changes nothing when `index` is outside 0..28.
    bool set_value(int index, double value)
    {
        if (index < 0 || index >= slot_count)
            return false;
        values_[index] = value;
        return true;
    }

    int count() const { return slot_count; }

private:
    std::array<double, slot_count> values_;
};
