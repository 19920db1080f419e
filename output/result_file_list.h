#pragma once

#include "output/result_file.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// Result files that are written together and put in place together, whole or none (the
// indices file and the diagrams of either front end). The first failure is kept with the path
// it concerns and the reason, and every temporary file of the list is then removed.
class result_file_list
{
public:
    // Adds the file of `result_path` (see result_file) and returns it; after a failure, check
    // failed() before writing.
    result_file &add(const QString &result_path);

    // Fails with `reason` for `file`, one of the list: removes every temporary file.
    void fail(const result_file &file, const QString &reason);

    // Syncs and closes every file; false at the first that fails.
    bool finish_all();

    // Renames every file onto its result name, in order, and makes the renames lasting; false at
    // the first rename that fails (the files renamed before it stay in place, each whole).
    bool put_all_in_place();

    bool failed() const { return !failed_path_.isEmpty(); }
    const QString &failed_path() const { return failed_path_; }
    const QString &failure_reason() const { return failure_reason_; }

    // The result paths of the files put in place, in order.
    const QStringList &placed_paths() const { return placed_paths_; }

private:
    // Notes the failure of `file`, if it has failed; false after any failure.
    bool check(const result_file &file);
    // Takes `step` to each file in order, and stops at the first failure.
    bool each_file(const std::function<void(result_file &)> &step);

    std::vector<std::unique_ptr<result_file>> files_;
    QString failed_path_;
    QString failure_reason_;
    QStringList placed_paths_;
};
