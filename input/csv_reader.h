#pragma once

#include "chemistry/oxide_values.h"
#include "chemistry/sample.h"
#include "input/message_callback.h"

#include <QFile>
#include <QString>
#include <QVector>

#include <array>

// Reads an analysis file: finds the header row (the first line containing "sample" in any
// case), maps its cells to the 14 oxide slots and the name column, and builds one computed
// sample per data row up to the first row that fails.
class csv_reader
{
public:
    // Opens `path` read-only. Never fails: an empty path, a missing or unreadable file only
    // leaves is_open() false. Messages for the user go to `on_message`.
    explicit csv_reader(const QString &path, message_callback on_message = {});

    csv_reader(const csv_reader &) = delete;
    csv_reader &operator=(const csv_reader &) = delete;

    bool is_open() const;

    // Reads and parses the whole file and builds samples(). Returns true exactly when at least
    // one sample was built; false at once when the file is not open.
    bool read();

    QVector<sample> samples() const { return samples_; }

    // Closes the file if it is open; returns whether it was open.
    bool close();

    // Whether the last accepted data row contained ";": the input's convention, which the
    // result files follow.
    bool semicolon_separated() const;

    // Fills the column map from the header row; returns the header names without a column,
    // each preceded by one blank, in slot order ("sample" last), or an empty string.
    QString parse_header(const QString &line);

    // Fills `record` from one data row; returns whether the row was accepted.
    bool parse_row(const QString &line, oxide_values &record);

    // Column position (from 1) of slot 0..13 (oxides) or 14 (sample name); -1 when absent.
    int column(int slot) const;

private:
    QFile file_;
    bool open_ = false;
    std::array<int, 15> column_map_;
    bool semicolon_separated_ = false;
    QVector<sample> samples_;
    message_callback on_message_;
};
