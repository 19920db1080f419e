#pragma once

#include "workbook/workbook_row.h"

#include <QString>
#include <QVector>

class workbook_archive;
class workbook_shared_strings;
class workbook_styles;
struct workbook_budget;

// What a sheet's cells refer to elsewhere in the workbook.
struct workbook_sheet_context {
    const workbook_shared_strings &shared_strings;
    const workbook_styles &styles;
    bool date1904 = false;
};

// Reads the rows of the worksheet in `part` ("xl/worksheets/sheet1.xml") into `rows`, as
// workbook_row describes them: numbers as the workbook stores them (never as a display format
// shows them), strings as text, formulas by the value saved with them, dates and booleans by
// their kind. Cells and text are spent from `budget`.
//
// False, with the reason in `error`, when the part is damaged, a cell lies outside the sheet's
// size (workbook_limit::columns, workbook_limit::rows), rows or cells come out of order, a
// string cell refers to no shared string, or the budget runs out.
bool read_workbook_sheet(workbook_archive &archive, const QString &part,
                         const workbook_sheet_context &context, workbook_budget &budget,
                         QVector<workbook_row> &rows, QString &error);

// The column number (A is 1, XFD is 16384) and row number of the cell reference `reference`
// ("B12"). False when it is no reference or lies outside the sheet's size.
bool parse_cell_reference(const QString &reference, int &column, int &row);

// "XFD" for column 16384.
QString column_letters(int column);
