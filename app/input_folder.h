#pragma once

#include <QString>

// Where the file dialog opens: the folder of the last analysis file a run was started on, kept
// in the app's settings (organisation and application name) from one start to the next. The
// first time, or when that folder is gone, the user's documents folder; without one, the home
// folder.
QString input_folder_to_offer();

// Keeps the folder of `input_path` (an absolute path) as the one to offer next time.
void remember_input_folder(const QString &input_path);
