#include "oxide_arguments.h"

#include "input/header_cell.h"

namespace py = pybind11;

oxide_arguments::oxide_arguments(const std::vector<std::optional<float_array>> &oxides,
                                 const std::vector<int> &conversions, std::size_t rows)
    : conversions_(conversions), rows_(rows)
{
    if (oxides.size() != oxide_slot_count || conversions.size() != oxide_slot_count)
        throw py::value_error("one column and one conversion per oxide slot");
    for (int slot = 0; slot < oxide_slot_count; ++slot) {
        const std::optional<float_array> &column = oxides[std::size_t(slot)];
        if (!column)
            continue;
        if (std::size_t(column->size()) != rows)
            throw py::value_error("every column must have the same length");
        columns_[std::size_t(slot)] = column->data();
    }
}

const oxide_columns &oxide_arguments::converted()
{
    converted_.resize(oxide_slot_count);
    for (int slot = 0; slot < oxide_slot_count; ++slot) {
        const auto conversion = value_conversion(conversions_[std::size_t(slot)]);
        const double *column = columns_[std::size_t(slot)];
        if (!column || conversion == value_conversion::none)
            continue;
        std::vector<double> &values = converted_[std::size_t(slot)];
        values.resize(rows_);
        for (std::size_t row = 0; row < rows_; ++row)
            values[row] = converted_value(conversion, column[row]);
        columns_[std::size_t(slot)] = values.data();
    }
    return columns_;
}
