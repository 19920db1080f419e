#pragma once

#include <QString>

#include <array>

// One line for each destination of a run, indexed like the output items:
// 0 "_Fe2O3.csv", 1 "_EndMembers.csv", 2 "_CationProportions.csv", 3 "_PrismsEndMembers.csv",
// 4 "_DataValidation.csv", 5 the compilation file "_TLV_CompilationData.csv".
// Every line ends with one "\n".
struct line_set {
    static constexpr int compilation = 5;
    std::array<QString, 6> lines;
};
