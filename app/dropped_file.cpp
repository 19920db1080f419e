/*
 * Sorts a drop into one absolute file path or one refusal text, never both; each check returns at
 * once, so the first reason found is the one shown.
 */
#include "app/dropped_file.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

dropped_file read_drop(const QMimeData &data)
{
    dropped_file drop;
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty()) {
        drop.refusal = QStringLiteral("Error, only an analysis file can be dropped here.");
        return drop;
    }
    // One run reads one file; running them one after the other would hide which failed.
    if (urls.size() > 1) {
        drop.refusal =
            QStringLiteral("Error, drop one file at a time: %1 were dropped.").arg(urls.size());
        return drop;
    }
    const QUrl &url = urls.first();
    // Checked before toLocalFile, which gives an empty string for a URL that is not a local file.
    if (!url.isLocalFile()) {
        drop.refusal = QStringLiteral("Error, only a file on this computer can be opened: %1")
                           .arg(url.toDisplayString());
        return drop;
    }
    const QString path = url.toLocalFile();
    // A missing path is not a folder either, so it passes here.
    if (QFileInfo(path).isDir()) {
        drop.refusal =
            QStringLiteral("Error, %1 is a folder: drop one analysis file from it.").arg(path);
        return drop;
    }
    drop.input_path = QFileInfo(path).absoluteFilePath();
    return drop;
}
