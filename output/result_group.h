#pragma once

#include "chemistry/sample.h"
#include "output/result_file.h"

#include <QString>
#include <QStringList>

#include <vector>

// Result files a front end adds to a run (the indices file and the diagrams of tolvane-batch),
// written with the rules of every result file: under temporary names until finish_writing(),
// then put in place with every other result file of the run, all of them or none
// (put_in_place_together(), output/result_file_list.h), once every one was written without an
// error.
class result_group
{
public:
    virtual ~result_group() = default;

    // Each computed sample of the run, in file order.
    virtual void add_sample(const sample &specimen) = 0;

    // Writes out and syncs every file. False at the first file that fails, with its result path
    // in `failed_path` and the reason in `reason`; every temporary file is then removed.
    virtual bool finish_writing(QString &failed_path, QString &reason) = 0;

    // Adds each finished file to `files`, in order, for the run to put in place.
    virtual void add_files_to(std::vector<result_file *> &files) = 0;

    // The result paths of the files put in place, in order.
    virtual QStringList placed_paths() const = 0;
};
