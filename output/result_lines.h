#pragma once

#include "chemistry/sample.h"
#include "output/line_set.h"
#include "output/output_options.h"

// The header lines of a run; they depend on the options only. Always ";" and ".".
line_set header_lines(const output_options &options);

// The data lines of one sample. Always ";" and "."; the writer converts them.
line_set data_lines(const sample &specimen, const output_options &options);
