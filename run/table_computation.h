#pragma once

#include "chemistry/oxide_values.h"
#include "chemistry/slots.h"

#include <array>
#include <cstddef>

// Computes a table of analyses given column by column, with no text in between: the analyses
// of a DataFrame, say. Row i's results are the very doubles a run computes for the same
// analysis, whatever the number of threads.

// One column of wt.% per oxide slot, each `rows` long; a null column reads 0.0 in every row.
using oxide_columns = std::array<const double *, oxide_slot_count>;

// Row `row` of `oxides` as the analysis the reader would make of it (the values set in slot
// order, as the running total needs).
oxide_values analysis_of_row(const oxide_columns &oxides, std::size_t row);

// Computes rows 0 .. rows - 1 into `result`, one column per entry of result_columns()
// (run/result_columns.h), each `rows` long. The rows are shared among at most `threads` threads
// (0: as many as the machine has cores), in blocks large enough to be worth a thread.
void compute_table(const oxide_columns &oxides, std::size_t rows, double *const *result,
                   unsigned threads = 0);
