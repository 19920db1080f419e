#include "progress_line.h"

#include <QFile>

#include <unistd.h>

namespace
{
// Below this a file is short enough that a progress line would only flicker.
constexpr qint64 first_draw_ms = 500;
constexpr qint64 redraw_interval_ms = 200;
// The clock is looked at once per this many rows, so counting costs nothing per row.
constexpr qint64 rows_between_clock_checks = 1024;
} // namespace

bool stderr_is_terminal()
{
    return isatty(STDERR_FILENO) == 1;
}

progress_line::progress_line(const QString &input_path, bool enabled, std::FILE *terminal)
    : prefix_(QFile::encodeName(input_path) + ": "), enabled_(enabled), terminal_(terminal)
{
    if (enabled_)
        since_start_.start();
}

progress_line::~progress_line()
{
    clear();
}

void progress_line::clear()
{
    if (!shown_)
        return;
    // Carriage return, then erase to the end of the line.
    std::fputs("\r\033[K", terminal_);
    std::fflush(terminal_);
    shown_ = false;
}

void progress_line::update(qint64 row_count, const char *what)
{
    if (!enabled_ || row_count % rows_between_clock_checks != 0)
        return;
    const qint64 now_ms = since_start_.elapsed();
    if (now_ms < first_draw_ms || (shown_ && now_ms - last_drawn_ms_ < redraw_interval_ms))
        return;
    const QByteArray text = "\r" + prefix_ + QByteArray::number(row_count) + ' ' + what + "\033[K";
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), terminal_);
    std::fflush(terminal_);
    shown_ = true;
    last_drawn_ms_ = now_ms;
}
