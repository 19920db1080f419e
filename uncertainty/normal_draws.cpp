#include "uncertainty/normal_draws.h"

#include <cmath>
#include <limits>

normal_draws::normal_draws(std::uint64_t seed, std::uint64_t analysis_index)
    // Mixed twice, so that neighbouring seeds and neighbouring analyses start far apart.
    : state_(mix(mix(seed + stream_increment) ^
                 (analysis_index * 0xd1b54a32d192ed03ULL + stream_increment)))
{
}

double inverse_normal_tail(double p)
{
    static constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01,
                                   -2.400758277161838e+00, -2.549732539343734e+00,
                                   4.374664141464968e+00,  2.938163982698783e+00};
    static constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01,
                                   2.445134137142996e+00, 3.754408661907416e+00};
    constexpr double lower_tail = 0.02425;

    if (!(p > 0.0 && p < 1.0))
        return std::numeric_limits<double>::quiet_NaN();
    const auto tail = [](double q) {
        const double r = std::sqrt(-2.0 * std::log(q));
        return (((((c[0] * r + c[1]) * r + c[2]) * r + c[3]) * r + c[4]) * r + c[5]) /
               ((((d[0] * r + d[1]) * r + d[2]) * r + d[3]) * r + 1.0);
    };
    if (p < lower_tail)
        return tail(p);
    return -tail(1.0 - p);
}
