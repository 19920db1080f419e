#pragma once

#include <pybind11/pybind11.h>

// Adds the functions of tolvane.uncertainty() to the module: uncertainty(), uncertainty_columns()
// and flags_text().
void add_uncertainty_functions(pybind11::module_ &module);
