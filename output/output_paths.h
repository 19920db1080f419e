#pragma once

#include "output/output_options.h"

#include <QString>
#include <QStringList>

// The base path that names a run's result files: the chosen input path less its last four
// characters (the ".csv"). When the file name after the last "/" has four characters or
// fewer, only the file name is removed, so the result files never land outside its folder.
QString base_path_for(const QString &input_path);

// The base path that names the result files of an Excel workbook: the input path less its
// extension, the file name's last "." and what follows it, so run1.xlsx gives "run1". A file
// name without "." is kept whole.
QString workbook_base_path_for(const QString &input_path);

// The base path that names the result files of `input_path`: the path less its last four
// characters, base_path_for(), or, when `output_dir` is not empty, the folder followed by
// "/" and the file name less its last four characters. For a `workbook`, the extension goes
// instead (workbook_base_path_for()).
QString result_base_path(const QString &input_path, const QString &output_dir,
                         bool workbook = false);

// The output folder shown to the user: the base path cut after its last "/", the "/" kept;
// empty when the base path has no "/".
QString output_folder_for(const QString &base_path);

// The compilation file of the run named from `base_path`.
QString compilation_file_path(const QString &base_path);

// The results workbook of the run named from `base_path`: "BASE_TLV_Results.xlsx".
QString results_workbook_path(const QString &base_path);

// The separate file of output item `item` (an output_option item).
QString separate_file_path(const QString &base_path, int item);

// Every file a run with `options` creates when nothing fails, in creation order: the
// compilation file, then, with separate files, one per selected item.
QStringList result_file_paths(const QString &base_path, const output_options &options);
