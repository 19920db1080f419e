#pragma once

#include <cstdint>

// The random numbers of the Monte Carlo, computed rather than generated in sequence, so that a
// draw depends only on the seed, the analysis's place in its table and the draw's own number:
// the same bits whatever the number of threads and whatever order the analyses are taken in.
//
// Each analysis has a stream of its own, splitmix64 (Steele, Lea and Flood 2014, the generator
// of Java's SplittableRandom) started at a state mixed from the seed and the analysis's index.
// Number n of a splitmix64 stream is a function of its state and n alone, mix(state + (n + 1)
// gamma), so it is computed directly, without the n numbers before it. A number becomes a
// uniform deviate in (0, 1) from its upper 53 bits, and a standard normal deviate through the
// inverse of the normal distribution function (Acklam's rational approximation, relative
// error below 1.2e-9). Only integer arithmetic, sqrt and log enter, never a library's
// distribution object, whose numbers differ between standard libraries.
class normal_draws
{
public:
    // The stream of the analysis at `analysis_index` for `seed`.
    normal_draws(std::uint64_t seed, std::uint64_t analysis_index);

    // Number `counter` of the stream as 64 random bits.
    std::uint64_t bits(std::uint64_t counter) const
    {
        return mix(state_ + (counter + 1) * stream_increment);
    }

    // Number `counter` of the stream as a uniform deviate strictly between 0 and 1.
    double uniform(std::uint64_t counter) const
    {
        // The upper 53 bits, and half a step more: never 0 and never 1.
        return (double(bits(counter) >> 11) + 0.5) * 0x1.0p-53;
    }

    // Number `counter` of the stream as a standard normal deviate (mean 0, sd 1).
    double standard_normal(std::uint64_t counter) const;

    // splitmix64's increment: the odd integer nearest 2^64 / golden ratio.
    static constexpr std::uint64_t stream_increment = 0x9e3779b97f4a7c15ULL;

    // splitmix64's output function (Stafford's "Mix13" variant of the MurmurHash3 finaliser).
    static std::uint64_t mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

// inverse_normal_distribution() outside its middle: in the tails, and NaN outside (0, 1).
double inverse_normal_tail(double p);

// Whether `p` lies in the middle of the distribution, 0.02425 to 0.97575, where
// inverse_normal_middle() holds.
inline bool in_normal_middle(double p)
{
    constexpr double lower_tail = 0.02425;
    return p >= lower_tail && p <= 1.0 - lower_tail;
}

// inverse_normal_distribution() in the middle; a finite number of no meaning elsewhere.
inline double inverse_normal_middle(double p)
{
    constexpr double a0 = -3.969683028665376e+01, a1 = 2.209460984245205e+02,
                     a2 = -2.759285104469687e+02, a3 = 1.383577518672690e+02,
                     a4 = -3.066479806614716e+01, a5 = 2.506628277459239e+00;
    constexpr double b0 = -5.447609879822406e+01, b1 = 1.615858368580409e+02,
                     b2 = -1.556989798598866e+02, b3 = 6.680131188771972e+01,
                     b4 = -1.328068155288572e+01;
    const double q = p - 0.5;
    const double r = q * q;
    return (((((a0 * r + a1) * r + a2) * r + a3) * r + a4) * r + a5) * q /
           (((((b0 * r + b1) * r + b2) * r + b3) * r + b4) * r + 1.0);
}

// The standard normal deviate below which a share `p` of the distribution lies, for p strictly
// between 0 and 1 (relative error below 1.2e-9); NaN outside.
//
// P. J. Acklam, "An algorithm for computing the inverse normal cumulative distribution
// function" (2003): a rational function in the middle, another in sqrt(-2 ln q) in each tail,
// q the share in that tail. The middle, where 95 % of the draws fall, is inline; the tails are
// not.
inline double inverse_normal_distribution(double p)
{
    return in_normal_middle(p) ? inverse_normal_middle(p) : inverse_normal_tail(p);
}

inline double normal_draws::standard_normal(std::uint64_t counter) const
{
    return inverse_normal_distribution(uniform(counter));
}
