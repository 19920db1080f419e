#include "input/analysis_lines.h"

#include <QByteArray>

namespace {

const QByteArray utf8_byte_order_mark("\xEF\xBB\xBF");

void strip_trailing_non_printable(QString &line)
{
    int end = line.size();
    while (end > 0 && !line.at(end - 1).isPrint())
        --end;
    line.truncate(end);
}

} // namespace

analysis_lines::analysis_lines(QIODevice &device) : device_(device) {}

bool analysis_lines::next(QString &line)
{
    line.clear();
    if (ended_)
        return false;

    QByteArray raw = device_.readLine();
    // Spreadsheets save "CSV UTF-8" with a byte-order mark; left in place it would become part
    // of the first header cell, and that cell would name nothing.
    if (line_number_ == 0 && raw.startsWith(utf8_byte_order_mark))
        raw.remove(0, utf8_byte_order_mark.size());
    const int nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);

    // Only the decoded text before stripping decides the end: a line of CR LF alone is still
    // a line, an empty one.
    line = QString::fromUtf8(raw);
    if (line.isEmpty()) {
        ended_ = true;
        return false;
    }
    ++line_number_;
    strip_trailing_non_printable(line);
    return true;
}
