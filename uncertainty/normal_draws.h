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
    std::uint64_t bits(std::uint64_t counter) const;

    // Number `counter` of the stream as a uniform deviate strictly between 0 and 1.
    double uniform(std::uint64_t counter) const;

    // Number `counter` of the stream as a standard normal deviate (mean 0, sd 1).
    double standard_normal(std::uint64_t counter) const;

private:
    std::uint64_t state_;
};

// The standard normal deviate below which a share `p` of the distribution lies, for p strictly
// between 0 and 1 (relative error below 1.2e-9); NaN outside.
double inverse_normal_distribution(double p);
