#pragma once

#include "chemistry/oxide_table.h"
#include "chemistry/oxide_values.h"
#include "chemistry/sample_results.h"

// Runs the four stages on one analysis, in this order: cation proportions and ferric iron,
// the nineteen end-members, the prism fractions, the validation ratios. No division is
// guarded: zero divisors give infinities and NaN, which flow into the results.
sample_results calculate(const oxide_table &table, const oxide_values &analysis);

// calculate() into `results`, which must be fresh (default-constructed).
void calculate_into(const oxide_table &table, const oxide_values &analysis,
                    computed_results &results);
