#pragma once

#include <QString>

// The base path that names a run's result files: the chosen input path less its last four
// characters (the ".csv"). When the file name after the last "/" has four characters or
// fewer, only the file name is removed, so the result files never land outside its folder.
QString base_path_for(const QString &input_path);

// The output folder shown to the user: the base path cut after its last "/", the "/" kept;
// empty when the base path has no "/".
QString output_folder_for(const QString &base_path);
