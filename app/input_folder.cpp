/*
 * Remembers one folder in the application's settings and offers it again while it still exists.
 * The default QSettings finds its store through the organisation and application names, so both
 * must be set first.
 */
#include "app/input_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace
{
const QString input_folder_key = QStringLiteral("input_folder");
} // namespace

QString input_folder_to_offer()
{
    const QString remembered = QSettings().value(input_folder_key).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void remember_input_folder(const QString &input_path)
{
    // For /data/a.csv this stores /data.
    QSettings().setValue(input_folder_key, QFileInfo(input_path).absolutePath());
}
