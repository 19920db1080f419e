#include "classification_files.h"

#include "chemistry/spinel_indices.h"
#include "output/indices_file.h"
#include "output/indices_lines.h"
#include "run/run_texts.h"

#include <QBuffer>

namespace
{

// As for the other result files: big enough that the system calls cost nothing next to the
// formatting, small enough that memory does not grow with the number of samples.
constexpr std::size_t block_size = std::size_t(1) << 20;

diagram_format format_of(batch_options::diagram_files files)
{
    switch (files) {
    case batch_options::diagram_files::svg:
        return diagram_format::svg;
    case batch_options::diagram_files::pdf:
        return diagram_format::pdf;
    case batch_options::diagram_files::none:
    case batch_options::diagram_files::png:
        break;
    }
    return diagram_format::png;
}

} // namespace

classification_files::classification_files(const batch_options &options, const QString &base_path,
                                           bool semicolon_separated,
                                           diagram_module::write_diagram_function *write_diagram)
    : write_diagram_(write_diagram),
      convention_(semicolon_separated ? line_convention{';', ','} : line_convention{',', '.'}),
      figure_{format_of(options.diagrams), options.diagram_size, options.diagrams_look}
{
    if (options.indices) {
        files_.push_back(std::make_unique<result_file>(indices_file_path(base_path)));
        indices_file_ = files_.back().get();
        const QByteArray header = indices_header_line(convention_.separator);
        pending_lines_.append(header.constData(), std::size_t(header.size()));
    }
    if (options.diagrams != batch_options::diagram_files::none) {
        for (const diagram_kind kind : all_diagram_kinds) {
            diagrams_.emplace_back(kind);
            files_.push_back(std::make_unique<result_file>(
                diagram_file_path(base_path, kind, format_of(options.diagrams))));
        }
    }
}

void classification_files::add_sample(const sample &specimen)
{
    if (files_.empty())
        return;
    const spinel_indices indices = indices_of(specimen);
    if (indices_file_) {
        append_indices_line(pending_lines_, specimen.name, indices, convention_);
        if (pending_lines_.size() >= block_size) {
            indices_file_->write(pending_lines_.data(), pending_lines_.size(), true);
            pending_lines_.clear();
        }
    }
    for (diagram_data &diagram : diagrams_)
        diagram.add_sample(indices);
}

bool classification_files::finish_writing(QString &failed_path, QString &reason)
{
    if (indices_file_) {
        indices_file_->write(pending_lines_.data(), pending_lines_.size(), false);
        pending_lines_.clear();
    }
    const std::size_t first_diagram = indices_file_ ? 1 : 0;
    for (std::size_t i = 0; i < diagrams_.size(); ++i) {
        result_file &file = *files_[first_diagram + i];
        QBuffer drawing;
        drawing.open(QIODevice::WriteOnly);
        if (!write_diagram_ || !write_diagram_(&drawing, &diagrams_[i], &figure_))
            return fail(file, QString::fromLatin1(run_texts::diagram_not_drawn), failed_path,
                        reason);
        file.write(drawing.data().constData(), std::size_t(drawing.data().size()), false);
    }
    for (const std::unique_ptr<result_file> &file : files_) {
        if (!file->finish())
            return fail(*file, file->failure_reason(), failed_path, reason);
    }
    return true;
}

bool classification_files::put_in_place(QString &failed_path, QString &reason)
{
    for (const std::unique_ptr<result_file> &file : files_) {
        if (!file->put_in_place())
            return fail(*file, file->failure_reason(), failed_path, reason);
        placed_paths_ << file->result_path();
    }
    if (!files_.empty())
        sync_folder_of(files_.front()->result_path());
    return true;
}

bool classification_files::fail(const result_file &file, const QString &why, QString &failed_path,
                                QString &reason)
{
    failed_path = file.result_path();
    reason = why;
    for (const std::unique_ptr<result_file> &other : files_)
        other->discard();
    return false;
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
