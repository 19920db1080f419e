#include "uncertainty_binding.h"

#include "oxide_arguments.h"

#include "uncertainty/monte_carlo.h"

#include <pybind11/stl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace py = pybind11;

namespace
{

// Each quantity under the name compute() gives its value.
constexpr const char *quantity_name[uncertainty_quantity_count] = {
    "Fe3_over_FeTotal", "Fe3_apfu", "Fe2O3_calc", "Cr_number", "Mg_number", "Fe3_over_Cr_Al_Fe3"};

// The statistics of each quantity, in the order of their columns, by the suffix of their names.
constexpr const char *statistic_suffix[] = {"", "_mean", "_sd", "_p2_5", "_p97_5"};
constexpr std::size_t statistic_count = std::size(statistic_suffix);

// The columns after the quantities' statistics.
constexpr const char *share_and_total_name[] = {"no_ferric_share", "all_ferric_share",
                                                "recalculated_total"};

std::vector<std::string> column_names()
{
    std::vector<std::string> names;
    for (const char *quantity : quantity_name) {
        for (const char *suffix : statistic_suffix)
            names.push_back(std::string(quantity) + suffix);
    }
    for (const char *name : share_and_total_name)
        names.emplace_back(name);
    return names;
}

// Row `row` of the number columns of `result`.
void write_uncertainty_row(const analysis_uncertainty &result, double *numbers, std::size_t rows,
                           std::size_t row)
{
    double *cell = numbers + row;
    const auto put = [&cell, rows](double value) {
        *cell = value;
        cell += rows;
    };
    for (const quantity_uncertainty &quantity : result.quantities) {
        put(quantity.value);
        put(quantity.draws.mean);
        put(quantity.draws.sd);
        put(quantity.draws.percentile_2_5);
        put(quantity.draws.percentile_97_5);
    }
    put(result.no_ferric_share);
    put(result.all_ferric_share);
    put(result.recalculated_total);
}

// uncertainty(): the Monte Carlo of each analysis (row i's draws keyed by its index i), with
// the 1σ of the model (relative_percent of the value and floor_weight_percent combined) for each
// oxide that has a column, none for the others. Returns the number columns of
// uncertainty_columns() as one (count, rows) array and the quality flags of each row.
py::tuple uncertainty(const std::vector<std::optional<oxide_arguments::float_array>> &oxides,
                      const std::vector<int> &conversions, std::size_t rows, int draws,
                      std::uint64_t seed, double relative_percent, double floor_weight_percent,
                      unsigned threads)
{
    if (draws < 1)
        throw py::value_error("draws must be at least 1, not " + std::to_string(draws));
    oxide_arguments inputs(oxides, conversions, rows);
    stated_sigmas stated;
    for (int slot = 0; slot < oxide_slot_count; ++slot) {
        if (!inputs.has_column(slot))
            stated.source[std::size_t(slot)] = sigma_source::not_analysed;
    }
    const sigma_model model{relative_percent, floor_weight_percent};
    monte_carlo_settings settings;
    settings.draws = draws;
    settings.seed = seed;
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());

    py::array_t<double> numbers({column_names().size(), rows});
    py::array_t<std::uint8_t> flags{py::ssize_t(rows)};
    {
        py::gil_scoped_release released;
        const oxide_columns &columns = inputs.converted();
        std::vector<oxide_values> analyses;
        std::vector<oxide_sigmas> sigmas;
        analyses.reserve(rows);
        sigmas.reserve(rows);
        for (std::size_t row = 0; row < rows; ++row) {
            analyses.push_back(analysis_of_row(columns, row));
            sigmas.push_back(sigmas_of(analyses.back(), stated, model));
        }
        std::vector<analysis_uncertainty> results(rows);
        analyse_all(analyses.data(), sigmas.data(), rows, 0, settings, int(threads),
                    results.data());
        double *number_cells = numbers.mutable_data();
        std::uint8_t *flag_cells = flags.mutable_data();
        for (std::size_t row = 0; row < rows; ++row) {
            write_uncertainty_row(results[row], number_cells, rows, row);
            flag_cells[row] = std::uint8_t(results[row].flags);
        }
    }
    return py::make_tuple(numbers, flags);
}

} // namespace

void add_uncertainty_functions(py::module_ &module)
{
    module.def("uncertainty", &uncertainty, py::arg("oxides"), py::arg("conversions"),
               py::arg("rows"), py::arg("draws"), py::arg("seed"), py::arg("relative_percent"),
               py::arg("floor_weight_percent"), py::arg("threads") = 0);
    module.def("uncertainty_columns", &column_names);
    module.def(
        "flags_text", [](unsigned flags) { return flags_text(flags).toStdString(); },
        py::arg("flags"));
}
