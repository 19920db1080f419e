#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// The lines of an analysis file as the reader sees them, taken one at a time so that a large
// file is never held in memory whole.
//
// A line ends after an LF byte; the last one needs none. Each line is decoded as UTF-8 up to
// its first NUL byte, and loses its trailing characters that QChar::isPrint() calls not
// printable (CR, TAB, other control and format characters). A UTF-8 byte-order mark at the start
// of the file is dropped. The input ends at the end of the file or at a line that begins with a
// NUL byte; a blank line does not end it, it is taken as an empty line.
//
// The device is read in chunks. A line of plain ASCII, the usual microprobe export, is decoded
// into the caller's string in place, so a file of a million lines costs no allocation per line.
class analysis_lines
{
public:
    // Reads from `device`, which must stay open while lines are taken. Reads ahead: the device
    // is left past the last line taken.
    explicit analysis_lines(QIODevice &device, int line_limit = max_line_bytes);

    // Takes the next line into `line`. Returns false, leaving `line` empty, once the input
    // has ended; every later call returns false too.
    bool next(QString &line);

    // The number in the file of the line last taken, counting from 1; 0 before the first.
    qint64 line_number() const { return line_number_; }

    // Whether the input ended at a line that begins with a NUL byte rather than at the end of
    // the file; that line's number is then line_number() + 1.
    bool ended_at_nul() const { return ended_at_nul_; }

    // After ended_at_nul(), goes on past that line, so that what follows can still be looked
    // at (to tell the user what was not read); next() then takes the lines after it.
    void resume_after_nul();

    // A longer line is cut here and the rest of it, up to its LF, skipped: no cell that far
    // out is ever mapped in a real analysis file, and a line of gigabytes would not fit in a
    // string.
    static constexpr int max_line_bytes = 512 * 1024 * 1024;

private:
    // The bytes of the next line, up to and including its LF; false at the end of the input.
    // The bytes stay valid until the next call.
    bool next_raw_line(const char *&bytes, int &size);

    QIODevice &device_;
    QByteArray buffer_;
    int start_ = 0;   // where the next line starts in buffer_
    int scanned_ = 0; // bytes from start_ on already known to hold no LF
    int line_limit_;
    bool skipping_rest_of_line_ = false;
    bool ended_at_nul_ = false;
    bool device_at_end_ = false;
    qint64 line_number_ = 0;
    bool ended_ = false;
};
