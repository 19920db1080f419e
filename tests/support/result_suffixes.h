#pragma once

#include <QStringList>

// The suffixes of the six result files of a run with every item and separate files, in the order
// a run creates and lists them: the compilation file first, then one file per item.
inline const QStringList result_suffixes{"_TLV_CompilationData.csv", "_Fe2O3.csv",
                                         "_EndMembers.csv",          "_CationProportions.csv",
                                         "_PrismsEndMembers.csv",    "_DataValidation.csv"};
