#pragma once

#include "run/table_computation.h"

#include <pybind11/numpy.h>

#include <optional>
#include <vector>

// The oxide columns that compute() and uncertainty() are given from Python: one float64 array
// (or None, an oxide without a column) per oxide slot, each `rows` long, and the conversion of
// each slot's values that the header rules found (Fe2O3 total to FeO, V2O5 to V2O3).
class oxide_arguments
{
public:
    using float_array =
        pybind11::array_t<double, pybind11::array::c_style | pybind11::array::forcecast>;

    // Checks the columns; needs the GIL. Raises ValueError for a wrong count or length.
    oxide_arguments(const std::vector<std::optional<float_array>> &oxides,
                    const std::vector<int> &conversions, std::size_t rows);

    // The columns as the core reads them, the converted ones in memory of their own. Needs no
    // GIL; call once.
    const oxide_columns &converted();

    // Whether slot `slot` has a column.
    bool has_column(int slot) const { return columns_[std::size_t(slot)] != nullptr; }

    std::size_t rows() const { return rows_; }

private:
    oxide_columns columns_{};
    std::vector<int> conversions_;
    std::size_t rows_;
    std::vector<std::vector<double>> converted_;
};
