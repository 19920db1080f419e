#pragma once

#include "chemistry/oxide_values.h"
#include "chemistry/sample.h"
#include "input/message_callback.h"

#include <QFile>
#include <QString>
#include <QStringView>
#include <QVector>

#include <array>
#include <functional>
#include <vector>

class analysis_lines;

// Reads an analysis file: finds the header row (the first line containing "sample" in any
// case), maps its cells to the 14 oxide slots and the name column, and builds one computed
// sample per data row up to the first row that fails.
//
// Two messages may reach the user through the callback, each at most once per pass: the list
// of header names without a column (before the first data row), and, when the data ended at a
// failing row that still leaves lines with data unread, where reading stopped (at the end).
class csv_reader
{
public:
    // Receives each computed sample of a streaming read, in file order.
    using sample_callback = std::function<void(const sample &specimen)>;

    // Opens `path` read-only. Never fails: an empty path, a missing or unreadable file or a
    // folder only leaves is_open() false. Messages for the user go to `on_message`.
    explicit csv_reader(const QString &path, message_callback on_message = {});

    csv_reader(const csv_reader &) = delete;
    csv_reader &operator=(const csv_reader &) = delete;

    bool is_open() const;

    // Reads and parses the whole file and builds samples(). Returns true exactly when at least
    // one sample was built; false at once when the file is not open. A loop over read_each().
    bool read();

    // The streaming form of read(): hands each computed sample to `on_sample` in file order and
    // keeps none of them, so memory does not grow with the file. Same result and same messages
    // at the same points as read(). Reads from the start of the file, so it may follow scan().
    bool read_each(const sample_callback &on_sample);

    // A cheap first pass for streaming writers, which must know the output convention before
    // the first line is written: parses the rows as read() would, without computing any sample
    // and without messages, and settles semicolon_separated() to what read() will leave.
    // Returns the number of samples read() would build (0 when it would return false).
    // Needs a file that can be read again from the start (not a pipe).
    qint64 scan();

    QVector<sample> samples() const { return samples_; }

    // Closes the file if it is open; returns whether it was open.
    bool close();

    // Whether the last accepted data row contained ";": the input's convention, which the
    // result files follow. False before any row is accepted.
    bool semicolon_separated() const;

    // Fills the column map from the header row; returns the header names without a column,
    // each preceded by one blank, in slot order ("sample" last), or an empty string.
    QString parse_header(const QString &line);

    // Fills `record` from one data row; returns whether the row was accepted. An accepted row
    // sets semicolon_separated() to whether it contained ";"; a failing row leaves it as it was.
    // Without a name column the name is left empty.
    bool parse_row(const QString &line, oxide_values &record);

    // Column position (from 1) of slot 0..13 (oxides) or 14 (sample name); -1 when absent or
    // when `slot` is outside 0..14.
    int column(int slot) const;

private:
    using row_callback = std::function<void(const oxide_values &row)>;

    // One pass over the file from its start: the header, then every accepted row handed to
    // `on_row` in order. With `tell_user` the messages go out; without, the pass stops at the
    // failing row. Returns whether at least one row was accepted.
    bool read_rows(const row_callback &on_row, bool tell_user);

    // After a failing row that ended the data: tells the user how many lines holding data were
    // left unread from there on, if any.
    void report_unread_lines(analysis_lines &lines, const QString &failing_row);

    // After a line that begins with a NUL byte ended the input: the same, for the lines after
    // it.
    void report_lines_after_nul(analysis_lines &lines);

    // The warning that rows were left unread at `line_number`, for `why`; nothing when no
    // line with data was left.
    void tell_lines_not_read(qint64 line_number, const QString &why,
                             qint64 lines_with_data) const;

    // The lines from the current one to the end of the file that hold data.
    static qint64 count_lines_with_data(analysis_lines &lines);

    void tell(const QString &text) const;

    // The number of lines of the file, at most one too many; 0 when the file cannot be read
    // again from its start. Leaves the file at its end.
    qint64 count_lines();

    // The rightmost column the header mapped; 0 when it mapped none.
    int last_mapped_column() const;

    QFile file_;
    bool open_ = false;
    std::array<int, 15> column_map_;
    bool semicolon_separated_ = false;
    QVector<sample> samples_;
    message_callback on_message_;
    // The cells of the row being parsed, kept to spare an allocation per row.
    std::vector<QStringView> cells_;
};
