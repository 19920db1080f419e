#pragma once

#include <cstddef>

// What the draws of one quantity say: their mean, standard deviation and the 2.5 % and 97.5 %
// percentiles. NaN where there is nothing to say: every statistic when no draw is defined, the
// standard deviation when only one is.
struct draw_statistics {
    double mean;
    double sd;
    double percentile_2_5;
    double percentile_97_5;
    std::size_t defined_draws;
};

// The statistics of values[0 .. count), in draw order; NaN and infinite values (a zero
// denominator) are left out. The order of `values` is changed.
//
// The mean is taken about the first defined draw, m = x0 + sum(x - x0) / n, and the standard
// deviation is that of a sample, sqrt(sum((x - m)^2) / (n - 1)), summed in draw order: draws
// that all equal one value give that value and 0 exactly. A percentile p interpolates
// linearly between the two order statistics around rank (n - 1) p (counted from 0), as
// numpy.percentile does by default.
draw_statistics statistics_of_draws(double *values, std::size_t count);
