#pragma once

#include <QString>

class QMimeData;

// What a drop on the main window means: the one local file to run on, or why nothing runs.
struct dropped_file {
    // The absolute path of the file; empty when the drop is refused.
    QString input_path;
    // The message that tells the user why the drop is refused; empty when it is accepted.
    QString refusal;
};

// Accepts exactly one URL that names a local file (a path that is not a folder; whether it can
// be read is for the run to find out). Refuses several URLs, a folder, a URL of another scheme
// and data without any URL.
dropped_file read_drop(const QMimeData &data);
