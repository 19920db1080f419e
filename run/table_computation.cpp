#include "run/table_computation.h"

#include "chemistry/sample.h"
#include "run/result_columns.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace
{

// Fewer rows than this are computed on the calling thread alone: starting a thread costs about
// as much as computing a few thousand analyses.
constexpr std::size_t rows_per_thread_at_least = 8192;

void compute_rows(const oxide_columns &oxides, std::size_t begin, std::size_t end,
                  double *const *result)
{
    for (std::size_t row = begin; row < end; ++row) {
        const oxide_values analysis = analysis_of_row(oxides, row);
        computed_results results;
        const sample specimen(analysis, results);
        write_result_row(specimen, result, row);
    }
}

} // namespace

oxide_values analysis_of_row(const oxide_columns &oxides, std::size_t row)
{
    // Set in slot order, as the reader sets them: the running total depends on it.
    oxide_values analysis;
    for (int slot = 0; slot < oxide_slot_count; ++slot) {
        const double *column = oxides[std::size_t(slot)];
        analysis.set_value(slot, column ? column[row] : 0.0);
    }
    return analysis;
}

void compute_table(const oxide_columns &oxides, std::size_t rows, double *const *result,
                   unsigned threads)
{
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t most_useful = std::max<std::size_t>(1, rows / rows_per_thread_at_least);
    const std::size_t thread_count = std::min<std::size_t>(threads, most_useful);
    const std::size_t rows_per_thread = (rows + thread_count - 1) / thread_count;

    std::vector<std::thread> helpers;
    helpers.reserve(thread_count - 1);
    for (std::size_t t = 1; t < thread_count; ++t) {
        const std::size_t begin = std::min(rows, t * rows_per_thread);
        const std::size_t end = std::min(rows, begin + rows_per_thread);
        helpers.emplace_back(compute_rows, std::cref(oxides), begin, end, result);
    }
    compute_rows(oxides, 0, std::min(rows, rows_per_thread), result);
    for (std::thread &helper : helpers)
        helper.join();
}
