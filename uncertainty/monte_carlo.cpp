#include "uncertainty/monte_carlo.h"

#include "chemistry/cation_proportions.h"
#include "chemistry/spinel_indices.h"

#include <algorithm>
#include <limits>
#include <thread>

namespace
{

constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

// The quantities of one recalculation, then the axis quantities, into
// q[0 .. summed_quantity_count).
constexpr int summed_quantity_count = uncertainty_quantity_count + axis_quantity_count;

void quantities_of(const cation_values &cations, const oxide_values &recalculated, double *q)
{
    const spinel_indices ratios = ratios_of(cations);
    q[quantity_fe3_over_total_fe] = ratios.fe3_over_total_fe;
    q[quantity_fe3_per_formula_unit] = cations.value(Fe2O3);
    q[quantity_fe2o3_weight_percent] = recalculated.value(Fe2O3);
    q[quantity_cr_number] = ratios.cr_number;
    q[quantity_mg_number] = ratios.mg_number;
    q[quantity_fe3_over_cr_al_fe3] = ratios.fe3_over_cr_al_fe3;
    q[uncertainty_quantity_count + axis_fe2_over_mg_fe2] = ratios.fe2_over_mg_fe2;
    q[uncertainty_quantity_count + axis_fe3_over_al_fe3] = ratios.fe3_over_al_fe3;
}

// Quantity q of `result`, the axis quantities after the others.
quantity_uncertainty &summed_quantity(analysis_uncertainty &result, int q)
{
    return q < uncertainty_quantity_count
               ? result.quantities[std::size_t(q)]
               : result.axes[std::size_t(q - uncertainty_quantity_count)];
}

} // namespace

monte_carlo::monte_carlo(const monte_carlo_settings &settings)
    : settings_(settings),
      quantities_(std::size_t(std::max(settings.draws, 1)) * summed_quantity_count)
{
    settings_.draws = std::max(settings_.draws, 1);
}

oxide_values monte_carlo::drawn_analysis(const normal_draws &draws, const oxide_values &analysis,
                                         const oxide_sigmas &sigmas, int draw)
{
    oxide_values drawn;
    const std::uint64_t first = std::uint64_t(draw) * oxide_slot_count;
    for (int i = 0; i < oxide_slot_count; ++i) {
        double value = analysis.value(i);
        const double sigma = sigmas[std::size_t(i)];
        if (sigma > 0.0) {
            value += sigma * draws.standard_normal(first + std::uint64_t(i));
            if (value < 0.0)
                value = 0.0;
        }
        drawn.set_value(i, value);
    }
    return drawn;
}

analysis_uncertainty monte_carlo::analyse(const oxide_values &analysis, const oxide_sigmas &sigmas,
                                          std::uint64_t analysis_index)
{
    analysis_uncertainty result;
    {
        cation_values cations;
        oxide_values recalculated;
        recalculate_cations(table_, analysis, cations, recalculated);
        double values[summed_quantity_count];
        quantities_of(cations, recalculated, values);
        for (int q = 0; q < summed_quantity_count; ++q)
            summed_quantity(result, q).value = values[q];
        result.recalculated_total = recalculated.total();
        result.flags = analysis_flags(analysis, cations, recalculated);
    }

    const std::size_t draw_count = std::size_t(settings_.draws);
    const normal_draws stream(settings_.seed, analysis_index);
    std::size_t iron_defined = 0;
    std::size_t no_ferric = 0;
    std::size_t all_ferric = 0;
    for (std::size_t d = 0; d < draw_count; ++d) {
        const oxide_values drawn = drawn_analysis(stream, analysis, sigmas, int(d));
        cation_values cations;
        oxide_values recalculated;
        recalculate_cations(table_, drawn, cations, recalculated);
        double values[summed_quantity_count];
        quantities_of(cations, recalculated, values);
        for (int q = 0; q < summed_quantity_count; ++q)
            quantities_[std::size_t(q) * draw_count + d] = values[q];
        const double ferric_share = values[quantity_fe3_over_total_fe];
        if (ferric_share == ferric_share) {
            ++iron_defined;
            no_ferric += ferric_share == 0.0;
            all_ferric += ferric_share == 1.0;
        }
    }
    for (int q = 0; q < summed_quantity_count; ++q)
        summed_quantity(result, q).draws =
            statistics_of_draws(quantities_.data() + std::size_t(q) * draw_count, draw_count);

    if (iron_defined == 0) {
        result.no_ferric_share = undefined;
        result.all_ferric_share = undefined;
    } else {
        result.no_ferric_share = double(no_ferric) / double(iron_defined);
        result.all_ferric_share = double(all_ferric) / double(iron_defined);
        if (double(no_ferric + all_ferric) / double(iron_defined) > bound_share_limit)
            result.flags |= flag_draws;
    }
    return result;
}

bool analyse_all(const oxide_values *analyses, const oxide_sigmas *sigmas, std::size_t count,
                 std::uint64_t first_index, const monte_carlo_settings &settings, int threads,
                 analysis_uncertainty *results, monte_carlo_progress *progress)
{
    // Each thread takes the next analysis not yet taken; a result goes to its analysis's slot,
    // so the order in which they are done does not matter.
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    const auto work = [&] {
        monte_carlo engine(settings);
        for (;;) {
            if (progress && progress->cancelled.load(std::memory_order_relaxed))
                return;
            const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count)
                return;
            results[i] = engine.analyse(analyses[i], sigmas[i], first_index + i);
            done.fetch_add(1, std::memory_order_relaxed);
            if (progress)
                progress->analysed.fetch_add(1, std::memory_order_relaxed);
        }
    };
    const std::size_t helpers =
        std::min(std::size_t(std::max(threads, 1) - 1), count > 0 ? count - 1 : 0);
    std::vector<std::thread> workers;
    workers.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
    return done.load() == count;
}
