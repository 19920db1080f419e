#pragma once

// Workbooks the tests make themselves: a well-formed one written with libxlsxwriter, and
// damaged or hostile ones assembled part by part.

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

// A ZIP archive of `parts` (name, bytes), each deflated, with honest sizes and checksums.
QByteArray zip_archive(const QVector<QPair<QByteArray, QByteArray>> &parts);

// Adds the part `name` ("xl/sharedStrings.xml") holding `bytes` to `parts` (those of
// minimal_workbook_parts()), with a relationship `id` of the workbook's of kind `type`
// ("sharedStrings", "worksheet") pointing to it.
void add_workbook_part(QVector<QPair<QByteArray, QByteArray>> &parts, const QByteArray &id,
                       const QByteArray &type, const QByteArray &name, const QByteArray &bytes);

// The archive of zip_archive(), but with the part `damaged_part` holding `damaged_bytes` under
// the size and checksum of its sound bytes, as a flipped bit on a disk leaves it; stored
// (uncompressed) when `stored`, deflated otherwise.
QByteArray zip_archive_with_damage(const QVector<QPair<QByteArray, QByteArray>> &parts,
                                   const QByteArray &damaged_part, const QByteArray &damaged_bytes,
                                   bool stored);

// A worksheet part holding the lines of `csv` (comma-separated, unquoted) as rows: a cell that
// is a number as a number, any other as inline text.
QByteArray sheet_of_csv(const QByteArray &csv);

// The parts of a minimal workbook with one worksheet "Data" whose part holds `sheet_xml`, and
// `workbook_xml` as xl/workbook.xml when it is not empty.
QVector<QPair<QByteArray, QByteArray>> minimal_workbook_parts(const QByteArray &sheet_xml,
                                                              const QByteArray &workbook_xml = {});

// A ZIP archive whose worksheet part is `prefix` followed by `repeat` blocks of `filler`
// repeated to fill a MiB (or just under), made in a blink however large it inflates: one
// deflated block repeated. The entry claims
// `claimed_size` bytes inflated (the true size when negative), so that a bomb may also lie.
QByteArray zip_bomb(const QByteArray &prefix, const QByteArray &filler, int repeat,
                    qint64 claimed_size = -1);

// The microprobe workbook of the tests, written with libxlsxwriter: a first sheet "Notes" of
// text, and a second "Microprobe" whose analyses are those of example_workbook_csv(), with
// shared strings, a number shown with fewer decimals than stored, a formula with its value,
// an empty cell, dates (one in the MnO column) and booleans. False when it cannot be written.
bool write_example_workbook(const QString &path);

// The "Microprobe" sheet as a comma-separated file, cell for cell as a workbook reader reads
// it.
QByteArray example_workbook_csv();
