#pragma once

#include "chemistry/oxide_record.h"

#include <QVector>

// The fourteen oxide components in the fixed order every per-oxide vector follows, and the
// spinel unit cell: 32 oxygens and 24 cations (eight formula units of 3 cations, 4 oxygens).
class oxide_table
{
public:
    oxide_table();

    // The record at `index`; `index` must lie in 0..13 (not checked). A reference: a copy
    // would copy the two names too, at the cost of four atomic operations, for each oxide of
    // each sample.
    const oxide_record &record(int index) const { return records_[index]; }

    int oxygen_basis() const { return oxygen_basis_; }
    int cation_basis() const { return cation_basis_; }
    int oxide_count() const { return oxide_count_; }

private:
    int oxide_count_ = 14;
    QVector<oxide_record> records_;
    int oxygen_basis_ = 32;
    int cation_basis_ = 24;
};
