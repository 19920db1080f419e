#pragma once

#include <array>

// A fixed number of doubles, all 0.0 at first, with a running total kept by set_value.
// Base of cation_values (14 slots) and end_member_values (19 slots).
template <int SlotCount> class running_total_values
{
public:
    static constexpr int slot_count = SlotCount;

    running_total_values() { values_.fill(0.0); }

    // Returns the value in `index`, or -1.0 when `index` is outside 0..SlotCount-1.
    double value(int index) const
    {
        if (index < 0 || index >= SlotCount)
            return -1.0;
        return values_[index];
    }

    // Takes the old value out of the total, stores `value` and adds it to the total.
    // Returns false and changes nothing when `index` is outside 0..SlotCount-1.
    bool set_value(int index, double value)
    {
        if (index < 0 || index >= SlotCount)
            return false;
        total_ -= values_[index];
        values_[index] = value;
        total_ += value;
        return true;
    }

    double total() const { return total_; }
    int count() const { return SlotCount; }

private:
    std::array<double, SlotCount> values_;
    double total_ = 0.0;
};
