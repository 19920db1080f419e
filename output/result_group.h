#pragma once

#include "chemistry/sample.h"

#include <QString>
#include <QStringList>

// Result files a front end adds to a run (the indices file and the diagrams of tolvane-batch),
// written with the rules of every result file: under temporary names until finish_writing(),
// renamed onto their names by put_in_place(), which the run calls only once every result file
// of the run was written without an error.
class result_group
{
public:
    virtual ~result_group() = default;

    // Each computed sample of the run, in file order.
    virtual void add_sample(const sample &specimen) = 0;

    // Writes out and syncs every file. False at the first file that fails, with its result path
    // in `failed_path` and the reason in `reason`; every temporary file is then removed.
    virtual bool finish_writing(QString &failed_path, QString &reason) = 0;

    // Renames each file onto its result name; false (as above) when a rename fails.
    virtual bool put_in_place(QString &failed_path, QString &reason) = 0;

    // The result paths of the files put in place, in order.
    virtual QStringList placed_paths() const = 0;
};
