#include "batch_run.h"

#include "interrupts.h"
#include "progress_line.h"
#include "regular_input.h"

#include "classification_files.h"

#include "input/csv_reader.h"
#include "output/output_file_set.h"
#include "output/output_paths.h"
#include "output/workbook_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cstdio>
#include <memory>

namespace
{

// The app's own message texts, word for word.
const char *const format_error = "Error, the format file is invalid or unsupported";
const char *const write_error = "Error, unable to write to output file.";
// Shorter than the app's text for a chosen file that does not open: here the path that
// prefixes every message already names the file.
const char *const open_error = "cannot open for reading";
const char *const changed_error = "the file changed while it was read; no result file was replaced";
const char *const stream_without_folder =
    "not a regular file; give --output-dir to write its results";

void print_line(std::FILE *stream, const QByteArray &line)
{
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stream);
    std::fputc('\n', stream);
    // Flushed at once, so that stdout and stderr interleave in the order things happened.
    std::fflush(stream);
}

QString absolute_clean_path(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The folder entry `path` names: its folder resolved, its last name kept even when it is a
// link. A result file replaces exactly this entry.
QString entry_path(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + info.fileName();
}

} // namespace

batch_run::batch_run(const batch_options &options, bool show_progress,
                     diagram_module::write_diagram_function *write_diagram)
    : options_(options), show_progress_(show_progress), write_diagram_(write_diagram)
{
}

int batch_run::run_all()
{
    bool all_succeeded = true;
    for (const QString &input_path : options_.input_paths) {
        if (!run_file(input_path))
            all_succeeded = false;
    }
    return all_succeeded ? 0 : 1;
}

void batch_run::report(const QString &input_path, const QString &text)
{
    if (progress_)
        progress_->clear();
    print_line(stderr, QFile::encodeName(input_path) + ": " + text.toUtf8());
}

void batch_run::report_format_error(const QString &input_path, const QString &reason)
{
    report(input_path, QString::fromLatin1(format_error) + QStringLiteral(": ") + reason);
}

bool batch_run::base_path_is_free(const QString &input_path, const QString &base_path)
{
    const auto earlier = input_for_base_path_.constFind(absolute_clean_path(base_path));
    // The same file named twice only writes the same results again.
    if (earlier == input_for_base_path_.constEnd() || *earlier == absolute_clean_path(input_path))
        return true;
    report(
        input_path,
        QStringLiteral("not processed: its result files would replace those of %1").arg(*earlier));
    return false;
}

bool batch_run::spares_every_input(const QString &input_path, const QString &base_path)
{
    // A result file replaces the folder entry of its name, never the file a link there points
    // to; so an input is at risk when it is read through that entry, under its own name or
    // through a link to it, whatever the spelling of the path.
    QStringList result_paths = result_file_paths(base_path, options_.outputs);
    if (options_.xlsx)
        result_paths << results_workbook_path(base_path);
    result_paths << classification_files::result_paths(options_, base_path);
    for (const QString &result_path : result_paths) {
        const QString result = entry_path(result_path);
        if (result.isEmpty())
            continue;
        for (const QString &other_input : options_.input_paths) {
            if (entry_path(other_input) != result &&
                QFileInfo(other_input).canonicalFilePath() != result)
                continue;
            report(
                input_path,
                QStringLiteral("not processed: its result file %1 would replace the input file %2")
                    .arg(result_path, other_input));
            return false;
        }
    }
    return true;
}

bool batch_run::run_file(const QString &input_path)
{
    set_file_in_progress(input_path);
    progress_line progress(input_path, show_progress_);
    progress_ = &progress;
    const auto forget_progress = qScopeGuard([this] { progress_ = nullptr; });

    csv_reader reader(input_path,
                      [this, &input_path](const QString &text) { report(input_path, text); });
    // A workbook is told by its content, not its name.
    const bool workbook = reader.is_workbook();
    if (workbook)
        reader.set_sheet(options_.sheet);
    else if (!options_.sheet.isEmpty())
        report(input_path, QStringLiteral("not an Excel workbook: read as text, without --sheet"));
    if (!reader.is_open()) {
        report(input_path, QString::fromLatin1(open_error));
        return false;
    }
    // A stream has no folder to write beside, and a name like /dev/stdin would put the
    // result files among the system's devices.
    const bool regular = is_regular_input_file(input_path);
    if (!regular && options_.output_dir.isEmpty()) {
        report(input_path, QString::fromLatin1(stream_without_folder));
        return false;
    }
    reader.set_empty_cells(options_.empty_cell_rule);
    const QString base_path = result_base_path(input_path, options_.output_dir, workbook);
    if (!base_path_is_free(input_path, base_path) || !spares_every_input(input_path, base_path))
        return false;

    // A regular file is streamed: a cheap first pass settles the output convention, then each
    // sample is computed and written in turn, so memory does not grow with the file. A stream
    // cannot be read twice; it is read into memory first, as the app reads every file. (A
    // workbook is a regular file; the reader holds its sheet's cells, not the samples.)
    const bool streamed = regular;
    QVector<sample> samples;
    qint64 expected_rows = 0;
    if (streamed) {
        expected_rows = reader.scan();
        if (expected_rows == 0) {
            // Read once more with the messages on: the app shows the missing-columns warning
            // before it refuses the file.
            reader.read();
            report_format_error(input_path, reader.failure_reason());
            return false;
        }
    } else {
        qint64 rows_read = 0;
        const bool read_ok = reader.read_each([&](const sample &specimen) {
            samples.append(specimen);
            progress.rows_read(++rows_read);
        });
        if (!read_ok) {
            report_format_error(input_path, reader.failure_reason());
            return false;
        }
        expected_rows = samples.size();
    }
    // Taken now: a streaming pass changes the flag row by row while it reads.
    const bool semicolon = reader.semicolon_separated();

    output_file_set files(base_path, options_.outputs);
    std::unique_ptr<workbook_writer> results_workbook;
    if (options_.xlsx)
        results_workbook =
            std::make_unique<workbook_writer>(results_workbook_path(base_path), options_.outputs);
    classification_files classification(options_, base_path, semicolon, write_diagram_);
    qint64 rows_written = 0;
    const auto write_sample = [&](const sample &specimen) {
        files.write_sample(specimen, options_.outputs, semicolon);
        if (results_workbook)
            results_workbook->write_sample(specimen);
        classification.add_sample(specimen);
        progress.rows_written(++rows_written);
    };
    if (streamed) {
        reader.read_each(write_sample);
    } else {
        for (const sample &specimen : samples)
            write_sample(specimen);
    }
    reader.close();
    // Only when the file was rewritten between the two passes, as by an instrument still
    // exporting to it: the results would not match any one state of the file. They are
    // dropped with the set.
    if (rows_written != expected_rows) {
        report(input_path, QString::fromLatin1(changed_error));
        return false;
    }
    // Every result file that fails is reported alike: which file, and the system's reason.
    const auto report_write_failure = [&](const QString &failed_path, const QString &reason) {
        report(
            input_path,
            QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(write_error), failed_path, reason));
        return false;
    };
    const auto report_write_error = [&] {
        return report_write_failure(files.failed_path(), files.failure_reason());
    };
    if (!files.finish_writing())
        return report_write_error();
    // The workbook is written whole or not at all, like the other result files.
    const auto report_workbook_error = [&] {
        return report_write_failure(results_workbook->path(), results_workbook->error());
    };
    if (results_workbook && !results_workbook->finish())
        return report_workbook_error();
    // The indices file and the diagrams too.
    QString failed_path;
    QString reason;
    const auto report_classification_error = [&] {
        return report_write_failure(failed_path, reason);
    };
    if (!classification.finish_writing(failed_path, reason))
        return report_classification_error();
    // From here an interrupt waits: the files are put in place and listed, or neither.
    const interrupts_held hold;
    if (!files.put_in_place())
        return report_write_error();
    if (results_workbook && !results_workbook->commit())
        return report_workbook_error();
    if (!classification.put_in_place(failed_path, reason))
        return report_classification_error();
    progress.clear();
    input_for_base_path_.insert(absolute_clean_path(base_path), absolute_clean_path(input_path));
    for (const QString &path : files.created_file_paths())
        print_line(stdout, QFile::encodeName(path));
    if (results_workbook)
        print_line(stdout, QFile::encodeName(results_workbook->path()));
    for (const QString &path : classification.placed_paths())
        print_line(stdout, QFile::encodeName(path));
    set_file_in_progress(QString());
    return true;
}
