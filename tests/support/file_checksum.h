#pragma once

// The end-to-end and fault tests check that the input file is never modified: its checksum
// before the run and after it must be equal.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

// SHA-256 of the file's bytes in hex, or a text no checksum can equal when it cannot be read.
inline QByteArray file_checksum(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray("<unreadable>");
    return hash.result().toHex();
}
