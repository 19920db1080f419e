#pragma once

#include <QString>

#include <array>

// One line for each destination of a run: 0 to 4 the separate file of that output item
// (output_items), 5 the compilation file "_TLV_CompilationData.csv".
// Every line ends with one "\n".
struct line_set {
    static constexpr int compilation = 5;
    std::array<QString, 6> lines;
};
