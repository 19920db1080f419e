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
// A `file_size_limit` above 0 (bytes) makes every write past it fail as on a full disk (EFBIG,
// "File too large"), without a file system of that size.
tool_run run_tool(const QStringList &arguments, const QString &working_dir,
                  qint64 file_size_limit = 0);

// `base_path` followed by each of `suffixes`: the result files a run is expected to list.
QStringList result_paths(const QString &base_path, const QStringList &suffixes);

// "text\n" for each of `texts`, as the tool prints result paths and messages.
QByteArray lines(const QStringList &texts);

// Copies the file at `fixture_path` to `target_path`, making the folders on the way; false when
// it cannot (the target exists, say).
bool copy_fixture(const QString &fixture_path, const QString &target_path);
