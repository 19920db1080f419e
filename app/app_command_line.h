#pragma once

#include <QString>
#include <QStringList>

// The outcome of reading the app's command line.
struct app_command_line {
    enum class outcome { start, help, version, usage_error };

    outcome result = outcome::usage_error;
    // The absolute path of the analysis file to run on at once; empty when none is given.
    QString input_path;
    // One line saying what is wrong; set only for usage_error.
    QString error;
    // The usage and option descriptions, for --help and after a usage error.
    QString usage;
};

// Reads `arguments` (program name first, the toolkit's own options already taken out):
//   tolvane [FILE]
// FILE is made absolute against the working folder, so that a relative name gives the same
// result files and output folder as the same file chosen in the file dialog. An unknown option or
// a second FILE is a usage error.
app_command_line parse_app_command_line(const QStringList &arguments);
