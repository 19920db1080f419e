#pragma once

#include "batch_options.h"
#include "diagram_module.h"

#include "chemistry/sample.h"
#include "diagrams/diagram_data.h"
#include "output/indices_file.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The files of --indices and --diagrams for one input: the indices file, written line by line
// as the samples stream past, and the three diagrams, drawn once every sample is in.
//
// The indices file is one more result file of the run and is written as they are: created (or
// truncated) when the run starts writing, filled in large blocks, closed in commit(). A diagram
// is written under a temporary name and takes its result name only once it is complete; it is
// small next to the result files, so the sync to the disk that this costs does not matter.
class classification_files
{
public:
    // `write_diagram`: the diagram module's drawing; needed only when diagrams are asked for.
    classification_files(const batch_options &options, const QString &base_path,
                         bool semicolon_separated,
                         diagram_module::write_diagram_function *write_diagram);

    classification_files(const classification_files &) = delete;
    classification_files &operator=(const classification_files &) = delete;

    // Does nothing when neither file kind is asked for.
    void add_sample(const sample &specimen);

    // Finishes the indices file, then draws the diagrams one by one. Returns false at the first
    // file that fails, with "PATH: REASON" in `failure`; the files after it are not written.
    bool commit(QString &failure);

    // The paths of the files committed, in order: the indices file, then the diagrams.
    QStringList committed_paths() const { return committed_paths_; }

    // The result paths that `options` asks for beside `base_path`, whether written yet or not.
    static QStringList result_paths(const batch_options &options, const QString &base_path);

private:
    bool commit_diagram(const diagram_data &diagram, QString &failure);

    QString base_path_;
    batch_options::diagram_files diagram_files_;
    diagram_module::write_diagram_function *write_diagram_;
    std::unique_ptr<QFile> indices_file_;
    std::unique_ptr<indices_writer> indices_writer_;
    // Empty without --diagrams.
    std::vector<diagram_data> diagrams_;
    QStringList committed_paths_;
};
