#pragma once

// The tests compare whole files byte for byte: results against the expected files, inputs and
// earlier results against what they held before a run.

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of the file at `path`, or a text saying it cannot be opened (which no file the
// tests expect holds).
inline QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<cannot open ") + path.toUtf8() + ">";
    return file.readAll();
}
