#pragma once

// tolvane-batch run as a process, as a script runs it, for the tests that look at what it
// prints and writes.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct tool_run {
    int exit_code = -1; // stays -1 when the tool hung or crashed
    QByteArray out;
    QByteArray err;
};

// Runs tolvane-batch in `working_dir`, so that the paths it prints are the relative ones given.
tool_run run_tool(const QStringList &arguments, const QString &working_dir);

// The bytes of a file, or a text saying it cannot be opened (which no expected file holds).
QByteArray file_bytes(const QString &path);
