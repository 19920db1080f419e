#include "classification_files.h"

#include "chemistry/spinel_indices.h"

#include <QSaveFile>

namespace
{

diagram_format format_of(batch_options::diagram_files files)
{
    return files == batch_options::diagram_files::svg ? diagram_format::svg : diagram_format::png;
}

// Closing writes out what the file still holds: a full disk shows here.
bool close_cleanly(QFile &file)
{
    file.close();
    return file.error() == QFileDevice::NoError;
}

QString failure_of(const QFileDevice &file, const QString &reason)
{
    return file.fileName() + QStringLiteral(": ") + reason;
}

} // namespace

classification_files::classification_files(const batch_options &options, const QString &base_path,
                                           bool semicolon_separated,
                                           diagram_module::write_diagram_function *write_diagram)
    : base_path_(base_path), diagram_files_(options.diagrams), write_diagram_(write_diagram)
{
    if (options.indices) {
        indices_file_ = std::make_unique<QFile>(indices_file_path(base_path));
        // As the other result files are opened; one that does not open is reported by commit(),
        // in its turn.
        if (indices_file_->open(QIODevice::WriteOnly | QIODevice::Truncate))
            indices_writer_ = std::make_unique<indices_writer>(*indices_file_, semicolon_separated);
    }
    if (diagram_files_ != batch_options::diagram_files::none) {
        for (const diagram_kind kind : all_diagram_kinds)
            diagrams_.emplace_back(kind);
    }
}

void classification_files::add_sample(const sample &specimen)
{
    if (!indices_writer_ && diagrams_.empty())
        return;
    const spinel_indices indices = indices_of(specimen);
    if (indices_writer_)
        indices_writer_->write_sample(specimen.name, indices);
    for (diagram_data &diagram : diagrams_)
        diagram.add_sample(indices);
}

bool classification_files::commit(QString &failure)
{
    if (indices_file_) {
        if (!indices_writer_ || !indices_writer_->finish() || !close_cleanly(*indices_file_)) {
            failure = failure_of(*indices_file_, indices_file_->errorString());
            return false;
        }
        committed_paths_ << indices_file_->fileName();
    }
    for (const diagram_data &diagram : diagrams_) {
        if (!commit_diagram(diagram, failure))
            return false;
    }
    return true;
}

bool classification_files::commit_diagram(const diagram_data &diagram, QString &failure)
{
    const diagram_format format = format_of(diagram_files_);
    QSaveFile file(diagram_file_path(base_path_, diagram.kind(), format));
    if (!file.open(QIODevice::WriteOnly)) {
        failure = failure_of(file, file.errorString());
        return false;
    }
    if (!write_diagram_ || !write_diagram_(&file, &diagram, format == diagram_format::svg)) {
        failure = failure_of(file, QStringLiteral("the diagram could not be drawn"));
        return false;
    }
    if (!file.commit()) {
        failure = failure_of(file, file.errorString());
        return false;
    }
    committed_paths_ << file.fileName();
    return true;
}

QStringList classification_files::result_paths(const batch_options &options,
                                               const QString &base_path)
{
    QStringList paths;
    if (options.indices)
        paths << indices_file_path(base_path);
    if (options.diagrams != batch_options::diagram_files::none) {
        for (const diagram_kind kind : all_diagram_kinds)
            paths << diagram_file_path(base_path, kind, format_of(options.diagrams));
    }
    return paths;
}
