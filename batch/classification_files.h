#pragma once

#include "batch_options.h"

#include "chemistry/sample.h"
#include "diagrams/diagram_data.h"
#include "output/indices_file.h"

#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The files of --indices and --diagrams for one input: the indices file, written line by line
// as the samples stream past, and the three diagrams, drawn once every sample is in. Each file
// is written under a temporary name in its folder and takes its result name only in commit(),
// which the run calls after the other result files were all written: whole files or none.
class classification_files
{
public:
    classification_files(const batch_options &options, const QString &base_path,
                         bool semicolon_separated);

    classification_files(const classification_files &) = delete;
    classification_files &operator=(const classification_files &) = delete;

    // Does nothing when neither file kind is asked for.
    void add_sample(const sample &specimen);

    // Finishes the files one by one and gives each its result name. Returns false at the first
    // that fails, with "PATH: REASON" in `failure`; the files after it are not written.
    bool commit(QString &failure);

    // The paths of the files committed, in order: the indices file, then the diagrams.
    QStringList committed_paths() const { return committed_paths_; }

    // The result paths that `options` asks for beside `base_path`, whether written yet or not.
    static QStringList result_paths(const batch_options &options, const QString &base_path);

private:
    bool commit_diagram(const diagram_data &diagram, QString &failure);

    QString base_path_;
    batch_options::diagram_files diagram_files_;
    std::unique_ptr<QSaveFile> indices_file_;
    std::unique_ptr<indices_writer> indices_writer_;
    // Empty without --diagrams.
    std::vector<diagram_data> diagrams_;
    QStringList committed_paths_;
};
