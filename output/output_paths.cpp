#include "output/output_paths.h"

QString base_path_for(const QString &input_path)
{
    // Exactly four characters go, whatever they are (".csv" as a rule, so run1.xlsx gives
    // "run1."); but never more than the file name, or the result files would be named from
    // part of the folder and land outside it.
    const int name_start = input_path.lastIndexOf(QLatin1Char('/')) + 1;
    if (input_path.size() - name_start <= 4)
        return input_path.left(name_start);
    return input_path.left(input_path.size() - 4);
}

QString output_folder_for(const QString &base_path)
{
    return base_path.left(base_path.lastIndexOf(QLatin1Char('/')) + 1);
}
