#pragma once

#include <QString>
#include <QTemporaryFile>

#include <memory>

// Until the analysis reader takes workbook rows itself, a worksheet reaches it as a temporary
// text file: one line per row of the sheet (so line L is row L, and a blank row stays a blank
// line), its cells joined by ";" and numbers as the workbook stores them. A workbook is always
// read as comma-separated for the result files, whatever this file holds.
//
// Cells this form cannot carry are refused rather than changed: a cell holding ";", a line
// break or a NUL, or beginning with a double quote, and a date, boolean or other cell that is
// not a number but whose text reads as one.
//
// Returns the file, closed and ready to be read by its fileName(), or nullptr with the reason
// in `error` (a damaged workbook, no such sheet, a cell refused).
std::unique_ptr<QTemporaryFile> workbook_sheet_as_csv(const QString &workbook_path,
                                                      const QString &sheet, QString &error);
