#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

// A one-line progress count on a terminal ("data/run1.csv: 120000 rows read"), redrawn in place.
// Short files show nothing: the line appears only once a file has taken half a second, and it is
// redrawn at most five times a second. When `enabled` is false (stderr is not a terminal) every
// call does nothing, so logs and pipes never receive carriage returns.
class progress_line
{
public:
    progress_line(const QString &input_path, bool enabled, std::FILE *terminal = stderr);
    ~progress_line();

    progress_line(const progress_line &) = delete;
    progress_line &operator=(const progress_line &) = delete;

    void rows_read(qint64 row_count) { update(row_count, "rows read"); }
    void rows_written(qint64 row_count) { update(row_count, "rows written"); }

    // Erases the line if it is shown, so that a message can be printed on a clean line; the
    // next update draws it again.
    void clear();

private:
    void update(qint64 row_count, const char *what);

    QByteArray prefix_;
    bool enabled_;
    std::FILE *terminal_;
    bool shown_ = false;
    QElapsedTimer since_start_;
    qint64 last_drawn_ms_ = 0;
};

// Whether progress should be drawn: stderr is a terminal.
bool stderr_is_terminal();
