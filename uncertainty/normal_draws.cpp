#include "uncertainty/normal_draws.h"

#include <cmath>
#include <limits>

namespace
{

// splitmix64's increment: the odd integer nearest 2^64 / golden ratio.
constexpr std::uint64_t stream_increment = 0x9e3779b97f4a7c15ULL;

// splitmix64's output function (Stafford's "Mix13" variant of the MurmurHash3 finaliser).
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

normal_draws::normal_draws(std::uint64_t seed, std::uint64_t analysis_index)
    // Mixed twice, so that neighbouring seeds and neighbouring analyses start far apart.
    : state_(mix(mix(seed + stream_increment) ^
                 (analysis_index * 0xd1b54a32d192ed03ULL + stream_increment)))
{
}

std::uint64_t normal_draws::bits(std::uint64_t counter) const
{
    return mix(state_ + (counter + 1) * stream_increment);
}

double normal_draws::uniform(std::uint64_t counter) const
{
    // The upper 53 bits, and half a step more: never 0 and never 1.
    return (double(bits(counter) >> 11) + 0.5) * 0x1.0p-53;
}

double normal_draws::standard_normal(std::uint64_t counter) const
{
    return inverse_normal_distribution(uniform(counter));
}

double inverse_normal_distribution(double p)
{
    // P. J. Acklam, "An algorithm for computing the inverse normal cumulative distribution
    // function" (2003): a rational function in the middle, another in sqrt(-2 ln q) in each
    // tail, q the share in that tail.
    static constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,
                                   -2.759285104469687e+02, 1.383577518672690e+02,
                                   -3.066479806614716e+01, 2.506628277459239e+00};
    static constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02,
                                   -1.556989798598866e+02, 6.680131188771972e+01,
                                   -1.328068155288572e+01};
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
    if (p > 1.0 - lower_tail)
        return -tail(1.0 - p);
    const double q = p - 0.5;
    const double r = q * q;
    return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
           (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
}
