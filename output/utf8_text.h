#pragma once

#include "output/byte_buffer.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

// Appends `text` to `bytes` as UTF-8. Text of plain ASCII, the usual sample name, is copied
// without a conversion.
inline void append_utf8(byte_buffer &bytes, const QString &text)
{
    const QChar *const begin = text.constData();
    const QChar *const end = begin + text.size();
    if (std::all_of(begin, end, [](QChar c) { return c.unicode() < 0x80; })) {
        char *const room = bytes.room(std::size_t(text.size()));
        for (const QChar *c = begin; c != end; ++c)
            room[c - begin] = char(c->unicode());
        bytes.grow_by(std::size_t(text.size()));
        return;
    }
    const QByteArray encoded = text.toUtf8();
    bytes.append(encoded.constData(), std::size_t(encoded.size()));
}
