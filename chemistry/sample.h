#pragma once

#include "chemistry/oxide_values.h"
#include "chemistry/sample_results.h"

// One analysed specimen: its name and oxide values (wt.%) as read, and everything the
// chemistry derives from them. The analysis is the sample's leading part, so the writers read
// the name and the values through the oxide_values operations on the sample itself.
// Copies share the results, which are computed once, in the constructor, and held by the
// sample and its copies or, for a block of samples, by the block.
class sample : public oxide_values
{
public:
    // An analysis in its initial state and no results; only a target for assignment.
    sample() = default;

    // Copies the analysis and runs the whole calculation on it.
    explicit sample(const oxide_values &analysis);

    // The same, with the results computed into `results`, which must be fresh and must outlive
    // the sample and every copy of it (see sample_results::held_elsewhere).
    sample(const oxide_values &analysis, computed_results &results);

    const sample_results &results() const { return results_; }

private:
    sample_results results_;
};
