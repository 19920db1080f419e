#pragma once

// The tests compare whole files byte for byte: results against the expected files, inputs and
// earlier results against what they held before a run.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Makes `bytes` the whole content of the file at `path`, making the folders on the way; false
// when the file cannot be written.
inline bool write_file_bytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}
