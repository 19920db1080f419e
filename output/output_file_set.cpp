#include "output/output_file_set.h"

#include "output/output_paths.h"

#include "output/result_lines.h"

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace
{

// Lines are written to a file in blocks of about this size: big enough that the system calls
// cost nothing next to the copying, small enough that memory stays the same whatever the rows.
constexpr std::size_t block_size = std::size_t(1) << 20;

QString bare_name(const QString &full_name)
{
    return full_name.mid(full_name.lastIndexOf(QLatin1Char('/')) + 1);
}

// Write-only and without text-mode translation, so a "\n" stays one LF byte on every
// platform; an existing file is truncated, never appended to.
bool open_for_writing(QFile &file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// Closes `file` if it is open; false when flushing its buffer or closing it failed (a full
// disk shows up here, since the last lines are still in the buffer).
bool close_result_file(QFile &file)
{
    if (!file.isOpen())
        return true;
    file.close();
    return file.error() == QFileDevice::NoError;
}

// Starts writing the `size` bytes that end at the file's current position out to the disk,
// without waiting for them. Left alone, the system keeps a result file of a gigabyte in memory
// and writes it only when asked or after half a minute, so the disk idles while the lines are
// built and the whole file waits to be written at the end; started block by block, the writing
// to the disk runs alongside the building of the next lines. Where the system offers no such
// call this does nothing: the bytes reach the disk all the same.
void start_writing_out(QFile &file, qint64 size)
{
#ifdef Q_OS_LINUX
    const int descriptor = file.handle();
    if (descriptor >= 0 && file.flush())
        ::sync_file_range(descriptor, file.pos() - size, size, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(file);
    Q_UNUSED(size);
#endif
}

// Header lines keep their dots ("(wt.%)"); only the separator changes.
void convert_header(line_set &set, bool semicolon_separated)
{
    if (semicolon_separated)
        return;
    for (QString &line : set.lines)
        line.replace(QLatin1Char(';'), QLatin1Char(','));
}

} // namespace

output_file_set::output_file_set(const QString &base_path, const output_options &options)
{
    // Each name is listed before its file is opened; after the first failure nothing more is
    // created.
    const QString compilation_name = compilation_file_path(base_path);
    created_file_names_ += bare_name(compilation_name) + QLatin1Char('\n');
    created_file_paths_ << compilation_name;
    compilation_.setFileName(compilation_name);
    open_ = open_for_writing(compilation_);
    if (!option_set(options, output_option::separate_files))
        return;

    for (int item = 0; item < output_option::item_count; ++item) {
        if (!option_set(options, item) || !open_)
            continue;
        const QString name = separate_file_path(base_path, item);
        created_file_names_ += bare_name(name) + QLatin1Char('\n');
        created_file_paths_ << name;
        separate_[item] = std::make_unique<QFile>(name);
        open_ = open_for_writing(*separate_[item]);
    }
}

output_file_set::~output_file_set()
{
    write_all_pending();
}

void output_file_set::write(const QVector<sample> &samples, const output_options &options,
                            bool semicolon_separated)
{
    for (const sample &specimen : samples)
        write_sample(specimen, options, semicolon_separated);
}

void output_file_set::write_sample(const sample &specimen, const output_options &options,
                                   bool semicolon_separated)
{
    if (!header_written_) {
        line_set header = header_lines(options);
        convert_header(header, semicolon_separated);
        for (int index = 0; index < int(pending_.size()); ++index) {
            const QByteArray bytes = header.lines[index].toUtf8();
            pending_[index].append(bytes.constData(), std::size_t(bytes.size()));
        }
        header_written_ = true;
    }
    // Data lines follow the input's convention in every field but the first: the sample name
    // is written exactly as read, so GR-1.2 stays GR-1.2 among decimal commas.
    const line_convention convention =
        semicolon_separated ? line_convention{';', ','} : line_convention{',', '.'};
    append_data_lines(specimen, options, convention, pending_);
    write_full_blocks(options);
}

QFile *output_file_set::destination(int index, const output_options &options)
{
    if (index == line_set::compilation)
        return &compilation_;
    if (!option_set(options, output_option::separate_files))
        return nullptr;
    return separate_[index].get();
}

void output_file_set::write_full_blocks(const output_options &options)
{
    for (int index = 0; index < int(pending_.size()); ++index) {
        byte_buffer &buffer = pending_[index];
        QFile *const file = destination(index, options);
        if (!file)
            buffer.clear();
        else if (buffer.size() >= block_size)
            write_block(file, buffer, true);
    }
}

void output_file_set::write_all_pending()
{
    // Only lines with a file are ever left in a buffer.
    for (int item = 0; item < output_option::item_count; ++item)
        write_block(separate_[item].get(), pending_[item]);
    write_block(&compilation_, pending_[line_set::compilation]);
}

void output_file_set::write_block(QFile *file, byte_buffer &buffer, bool more_to_come)
{
    // A file that failed to open receives nothing; that failure is already on record.
    if (file && file->isOpen() && !buffer.empty()) {
        const qint64 size = qint64(buffer.size());
        if (file->write(buffer.data(), size) != size)
            write_failed_ = true;
        else if (more_to_come)
            start_writing_out(*file, size);
    }
    buffer.clear();
}

bool output_file_set::close_all()
{
    const bool was_open = open_;
    write_all_pending();
    bool closed_cleanly = close_result_file(compilation_);
    for (std::unique_ptr<QFile> &file : separate_) {
        if (file && !close_result_file(*file))
            closed_cleanly = false;
    }
    open_ = false;
    return was_open && !write_failed_ && closed_cleanly;
}
