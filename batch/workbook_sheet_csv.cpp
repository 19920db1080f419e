/*
 * Copies one workbook sheet into a temporary UTF-8 file of ";"-separated lines. Cells are joined
 * without quoting, so each is checked first, and one that would not survive as plain text ends the
 * conversion with an error naming it. On failure the result is null and `error` holds the reason.
 */
#include "workbook_sheet_csv.h"

#include "input/workbook_reader.h"
#include "input/workbook_sheet.h"

#include <QDir>

namespace
{

// Why `cell` cannot be carried in a line of ";"-separated cells; empty when it can.
QString why_not_carried(const workbook_cell &cell)
{
    const QString &text = cell.text;
    if (text.contains(QLatin1Char(';')))
        return QStringLiteral("holds a \";\"");
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return QStringLiteral("holds a line break");
    if (text.contains(QChar(0)))
        return QStringLiteral("holds a NUL character");
    if (text.startsWith(QLatin1Char('"')))
        return QStringLiteral("begins with a double quote");
    bool reads_as_number = false;
    text.toDouble(&reads_as_number);
    // Plain text loses the cell's type: a text cell holding "12.5" would come back as a number, so
    // it is refused.
    if (cell.is_not_a_number() && reads_as_number)
        return QStringLiteral("is not a number but reads as one (\"%1\")").arg(text);
    return QString();
}

} // namespace

std::unique_ptr<QTemporaryFile> workbook_sheet_as_csv(const QString &workbook_path,
                                                      const QString &sheet, QString &error)
{
    workbook_reader reader;
    QVector<workbook_row> rows;
    if (!reader.open(workbook_path)) {
        error = reader.error();
        return nullptr;
    }
    const int index = reader.find_sheet(sheet);
    // A negative index skips read_sheet(); either way the reader holds the reason.
    if (index < 0 || !reader.read_sheet(index, rows)) {
        error = reader.error();
        return nullptr;
    }

    // The whole sheet is built in memory first, so a refused cell leaves no temporary file behind.
    QByteArray text;
    for (const workbook_row &row : rows) {
        QStringList cells;
        for (int column = 0; column < row.cells.size(); ++column) {
            const workbook_cell &cell = row.cells.at(column);
            const QString why = why_not_carried(cell);
            if (!why.isEmpty()) {
                // `column` counts from 0 and column_letters() is given a count from 1.
                error = QStringLiteral("cell %1%2 %3: such a workbook cell cannot be read yet")
                            .arg(column_letters(column + 1))
                            .arg(row.row_number)
                            .arg(why);
                return nullptr;
            }
            cells << cell.text;
        }
        // A row without cells still gives an empty line.
        QString line = cells.join(QLatin1Char(';'));
        // A line without ";" is split at ","; a lone cell must stay one cell.
        if (cells.size() == 1 && line.contains(QLatin1Char(',')))
            line += QLatin1Char(';');
        text += line.toUtf8() + '\n';
    }

    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/tolvane-sheet-XXXXXX.csv"));
    // flush() brings out a write error, such as a full disk, while it can still be reported.
    if (!file->open() || file->write(text) != text.size() || !file->flush()) {
        error = QStringLiteral("cannot write a temporary file in %1").arg(QDir::tempPath());
        return nullptr;
    }
    // Closing keeps the file on disk; QTemporaryFile deletes it when destroyed, so the caller must
    // hold the pointer while the file is being read.
    file->close();
    return file;
}
