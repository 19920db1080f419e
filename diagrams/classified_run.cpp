#include "diagrams/classified_run.h"

#include "chemistry/sample.h"
#include "diagrams/diagram_files.h"
#include "output/indices_file.h"
#include "run/run_texts.h"

#include <QSaveFile>

#include <memory>

classified_run::classified_run(const QVector<oxide_values> &analyses, bool semicolon_separated)
    : semicolon_separated_(semicolon_separated)
{
    names_.reserve(analyses.size());
    indices_.reserve(analyses.size());
    for (const diagram_kind kind : all_diagram_kinds)
        diagrams_.emplace_back(kind);
    for (const oxide_values &analysis : analyses) {
        const spinel_indices indices = indices_of(sample(analysis));
        names_ << analysis.name;
        indices_ << indices;
        for (diagram_data &diagram : diagrams_)
            diagram.add_sample(indices);
    }
}

const diagram_data &classified_run::diagram(diagram_kind kind) const
{
    for (const diagram_data &diagram : diagrams_) {
        if (diagram.kind() == kind)
            return diagram;
    }
    return diagrams_.front();
}

classified_run::save_outcome classified_run::save(const QString &base_path,
                                                  const figure_export &figure) const
{
    save_outcome outcome;
    std::vector<std::unique_ptr<QSaveFile>> files;
    // Opens the next file; false (and the outcome says why) when it cannot be created.
    const auto open_next = [&](const QString &path) {
        files.push_back(std::make_unique<QSaveFile>(path));
        if (files.back()->open(QIODevice::WriteOnly))
            return true;
        outcome.failed_path = path;
        outcome.reason = files.back()->errorString();
        return false;
    };

    if (!open_next(indices_file_path(base_path)))
        return outcome;
    indices_writer writer(*files.back(), semicolon_separated_);
    for (int i = 0; i < names_.size(); ++i)
        writer.write_sample(names_[i], indices_[i]);
    if (!writer.finish()) {
        outcome.failed_path = files.back()->fileName();
        outcome.reason = files.back()->errorString();
        return outcome;
    }
    for (const diagram_data &diagram : diagrams_) {
        const QString path = diagram_file_path(base_path, diagram.kind(), figure.format);
        if (!open_next(path))
            return outcome;
        if (!write_diagram(*files.back(), diagram, figure)) {
            outcome.failed_path = path;
            outcome.reason = QString::fromLatin1(run_texts::diagram_not_drawn);
            return outcome;
        }
    }
    // Every file is complete: now they take their names. A file left uncommitted by a failure
    // above is removed with its QSaveFile.
    for (const std::unique_ptr<QSaveFile> &file : files) {
        if (!file->commit()) {
            outcome.failed_path = file->fileName();
            outcome.reason = file->errorString();
            return outcome;
        }
        outcome.written_paths << file->fileName();
    }
    outcome.saved = true;
    return outcome;
}
