#include "uncertainty/draw_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

// The percentile `share` of values[from .. n), the whole of values[0 .. n) being the draws and
// every value before `from` no greater than any at or after it: by partial selection of the
// two order statistics around its rank, no full sort. Returns the rank's lower order statistic's
// place in `lower_place`, from which a higher percentile may start.
double percentile(double *values, std::size_t from, std::size_t n, double share,
                  std::size_t &lower_place)
{
    const double rank = double(n - 1) * share;
    const std::size_t below = std::size_t(std::floor(rank));
    std::nth_element(values + from, values + below, values + n);
    lower_place = below;
    const double lower = values[below];
    if (below + 1 >= n)
        return lower;
    const double upper = *std::min_element(values + below + 1, values + n);
    return lower + (rank - double(below)) * (upper - lower);
}

} // namespace

draw_statistics statistics_of_draws(double *values, std::size_t count)
{
    // The defined draws to the front, in their order.
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (std::isfinite(values[i]))
            values[n++] = values[i];
    }
    if (n == 0)
        return {undefined, undefined, undefined, undefined, 0};

    const double first = values[0];
    double deviations = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        deviations += values[i] - first;
    const double mean = first + deviations / double(n);
    double squares = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double deviation = values[i] - mean;
        squares += deviation * deviation;
    }
    const double sd = n > 1 ? std::sqrt(squares / double(n - 1)) : undefined;

    // After the first selection the values from its place on are the higher ones: the second
    // selects among those alone.
    std::size_t low_place = 0;
    const double low = percentile(values, 0, n, 0.025, low_place);
    const double high = percentile(values, low_place, n, 0.975, low_place);
    return {mean, sd, low, high, n};
}
