#pragma once

#include "chemistry/sample.h"
#include "output/byte_buffer.h"
#include "output/line_set.h"
#include "output/output_options.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>

// The result files of one run, named from the base path (the input path less its last four
// characters). Construction creates and opens the compilation file and, when separate files are
// asked for, one file per selected item; an existing file is truncated.
//
// Lines are gathered per file in a buffer of fixed size and written in big blocks; what is left
// is written by close_all(), or by the destructor when close_all() was not called.
class output_file_set
{
public:
    output_file_set(const QString &base_path, const output_options &options);
    ~output_file_set(); // writes out what is still gathered

    output_file_set(const output_file_set &) = delete;
    output_file_set &operator=(const output_file_set &) = delete;

    // Writes one header line and one data line per sample into every open result file,
    // following the input's convention: `semicolon_separated` gives ";" and decimal commas,
    // otherwise "," and decimal points. The sample name, the first field of a data line, is
    // written exactly as read. Files that failed to open receive nothing.
    void write(const QVector<sample> &samples, const output_options &options,
               bool semicolon_separated);

    // Writes one sample's lines, preceded by the header lines on the first call. write() is a
    // loop over this; streaming callers use it directly.
    void write_sample(const sample &specimen, const output_options &options,
                      bool semicolon_separated);

    // Closes every open result file. Returns true only when every file opened, every write
    // and every close succeeded, and the set had not been closed before.
    bool close_all();

    // The bare name of every file created, each followed by "\n", in creation order.
    QString created_file_names() const { return created_file_names_; }

    // The full paths of the files created, in creation order.
    QStringList created_file_paths() const { return created_file_paths_; }

private:
    // The file that line `index` of a line set goes to, or nullptr: line i to separate file i
    // (with separate files), line 5 to the compilation file.
    QFile *destination(int index, const output_options &options);
    // Drops what was gathered for lines without a file and writes out every buffer that has
    // grown to a block.
    void write_full_blocks(const output_options &options);
    // Writes out everything gathered so far.
    void write_all_pending();
    // Writes the buffer to `file` if it is open and empties it; a short or failed write is
    // remembered. With `more_to_come`, the block is sent on to the disk at once, while the next
    // lines are built.
    void write_block(QFile *file, byte_buffer &buffer, bool more_to_come = false);

    QFile compilation_;
    std::array<std::unique_ptr<QFile>, 5> separate_;
    bool open_ = false;
    bool write_failed_ = false;
    bool header_written_ = false;
    // The bytes gathered for each line of a line set, not yet written.
    std::array<byte_buffer, 6> pending_;
    QString created_file_names_;
    QStringList created_file_paths_;
};
