#include "input/analysis_lines.h"

#include <cstring>

namespace
{

const QByteArray utf8_byte_order_mark("\xEF\xBB\xBF");

// Bytes asked of the device at a time: a few hundred lines of a microprobe file.
constexpr int chunk_size = 64 * 1024;

void strip_trailing_non_printable(QString &line)
{
    int end = line.size();
    while (end > 0 && !line.at(end - 1).isPrint())
        --end;
    line.truncate(end);
}

bool is_ascii(const char *bytes, int size)
{
    unsigned char any_high_bit = 0;
    for (int i = 0; i < size; ++i)
        any_high_bit |= static_cast<unsigned char>(bytes[i]);
    return any_high_bit < 0x80;
}

// What fromUtf8() and strip_trailing_non_printable() make of an ASCII line, without a new
// string for each line: every byte is its own character, and of the ASCII characters those
// below the blank and DEL are the ones QChar::isPrint() calls not printable.
void decode_ascii(const char *bytes, int size, QString &line)
{
    while (size > 0 &&
           (static_cast<unsigned char>(bytes[size - 1]) < 0x20 || bytes[size - 1] == 0x7F))
        --size;
    // Shrinking keeps the string's room, so the lines of a file share one allocation.
    line.resize(size);
    QChar *characters = line.data();
    for (int i = 0; i < size; ++i)
        characters[i] = QLatin1Char(bytes[i]);
}

} // namespace

analysis_lines::analysis_lines(QIODevice &device, int line_limit)
    : device_(device), line_limit_(line_limit)
{
}

void analysis_lines::resume_after_nul()
{
    if (!ended_at_nul_)
        return;
    ended_at_nul_ = false;
    ended_ = false;
    ++line_number_;
}

bool analysis_lines::next_raw_line(const char *&bytes, int &size)
{
    for (;;) {
        const char *const start = buffer_.constData() + start_;
        const int available = buffer_.size() - start_;
        // Only the bytes not searched before: a line many chunks long is searched once.
        const void *const line_feed =
            std::memchr(start + scanned_, '\n', std::size_t(available - scanned_));
        if (line_feed) {
            const int length = int(static_cast<const char *>(line_feed) - start) + 1;
            start_ += length;
            scanned_ = 0;
            if (skipping_rest_of_line_) {
                skipping_rest_of_line_ = false;
                continue;
            }
            bytes = start;
            size = length;
            return true;
        }
        scanned_ = available;
        if (device_at_end_) {
            // The last line needs no line feed.
            bytes = start;
            size = skipping_rest_of_line_ ? 0 : available;
            start_ = buffer_.size();
            scanned_ = 0;
            return size > 0;
        }
        if (skipping_rest_of_line_) {
            // Nothing of an over-long line's rest is kept.
            start_ = buffer_.size();
            scanned_ = 0;
        } else if (available >= line_limit_) {
            bytes = start;
            size = available;
            start_ = buffer_.size();
            scanned_ = 0;
            skipping_rest_of_line_ = true;
            return true;
        }
        // Keep the unfinished line, drop what has been taken, and read on. A line longer than
        // a chunk makes the buffer grow to hold it.
        buffer_.remove(0, start_);
        start_ = 0;
        const int kept = buffer_.size();
        buffer_.resize(kept + chunk_size);
        const qint64 read = device_.read(buffer_.data() + kept, chunk_size);
        buffer_.resize(kept + int(read > 0 ? read : 0));
        if (read <= 0)
            device_at_end_ = true;
    }
}

bool analysis_lines::next(QString &line)
{
    if (ended_) {
        line.clear();
        return false;
    }

    const char *bytes = nullptr;
    int size = 0;
    if (!next_raw_line(bytes, size))
        size = 0;
    // Spreadsheets save "CSV UTF-8" with a byte-order mark; left in place it would become part
    // of the first header cell, and that cell would name nothing.
    if (line_number_ == 0 && size >= utf8_byte_order_mark.size() &&
        std::memcmp(bytes, utf8_byte_order_mark.constData(), 3) == 0) {
        bytes += 3;
        size -= 3;
    }
    const int raw_size = size;
    const void *const nul = std::memchr(bytes, '\0', std::size_t(size));
    if (nul)
        size = int(static_cast<const char *>(nul) - bytes);

    // Only the bytes before stripping decide the end: a line of CR LF alone is still a line, an
    // empty one. Non-empty bytes never decode to an empty text.
    if (size == 0) {
        ended_ = true;
        ended_at_nul_ = raw_size > 0;
        line.clear();
        return false;
    }
    ++line_number_;
    if (is_ascii(bytes, size)) {
        decode_ascii(bytes, size, line);
    } else {
        line = QString::fromUtf8(bytes, size);
        strip_trailing_non_printable(line);
    }
    return true;
}
