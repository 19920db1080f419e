#include "run/table_computation.h"

#include "chemistry/sample.h"
#include "run/result_columns.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace
{

// The rows a thread takes at a time. A table of fewer rows is computed on the calling thread
// alone: starting a thread costs about as much as computing a few thousand analyses.
constexpr std::size_t rows_per_block = 8192;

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
    const std::size_t blocks = (rows + rows_per_block - 1) / rows_per_block;
    const std::size_t thread_count =
        std::max<std::size_t>(1, std::min<std::size_t>(threads, blocks));

    // Each thread takes the next block until none is left: on a machine busy with other work a
    // thread that gets less time takes fewer blocks, instead of holding up the others at the end.
    std::atomic<std::size_t> next_block{0};
    const auto compute_blocks = [&] {
        for (std::size_t block = next_block++; block < blocks; block = next_block++) {
            const std::size_t begin = block * rows_per_block;
            compute_rows(oxides, begin, std::min(rows, begin + rows_per_block), result);
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(thread_count - 1);
    for (std::size_t t = 1; t < thread_count; ++t)
        helpers.emplace_back(compute_blocks);
    compute_blocks();
    for (std::thread &helper : helpers)
        helper.join();
}
