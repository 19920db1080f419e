#include "workbook/workbook_writer.h"

#include "output/line_set.h"
#include "output/output_paths.h"
#include "output/result_lines.h"

#include <QFile>

#include <xlsxwriter.h>

#include <cstdio>

namespace
{

// The most characters a workbook cell holds, and the rows of a worksheet.
constexpr int max_cell_characters = 32767;
constexpr int max_rows = 1048576;

// A worksheet is named after its result file: "_Fe2O3.csv" gives "Fe2O3".
QString sheet_name_for(const QString &result_file_suffix)
{
    return result_file_suffix.mid(1, result_file_suffix.size() - 5);
}

} // namespace

workbook_writer::workbook_writer(const QString &path, const output_options &options)
    : path_(path), file_(path), options_(options)
{
    // Every line of every item, as with separate files: each item has its worksheet.
    options_.resize(output_option::separate_files + 1);
    options_[output_option::separate_files] = true;

    // The temporary file of a result file, named and removed like the others; libxlsxwriter
    // writes the workbook into it.
    if (file_.failed()) {
        fail(file_.failure_reason());
        return;
    }

    lxw_workbook_options workbook_options = {};
    workbook_options.constant_memory = LXW_TRUE;
    workbook_ = workbook_new_opt(file_.temporary_path().constData(), &workbook_options);
    if (!workbook_) {
        fail(QStringLiteral("out of memory"));
        return;
    }
    const QByteArray compilation_name = sheet_name_for(compilation_file_path(QString())).toUtf8();
    sheets_[line_set::compilation] =
        workbook_add_worksheet(workbook_, compilation_name.constData());
    for (int item = 0; item < output_option::item_count; ++item) {
        if (!option_set(options_, item))
            continue;
        const QByteArray name = sheet_name_for(separate_file_path(QString(), item)).toUtf8();
        sheets_[item] = workbook_add_worksheet(workbook_, name.constData());
        if (!sheets_[item])
            fail(QStringLiteral("cannot add the worksheet %1").arg(QString::fromUtf8(name)));
    }
    if (!sheets_[line_set::compilation])
        fail(
            QStringLiteral("cannot add the worksheet %1").arg(QString::fromUtf8(compilation_name)));
    if (error_.isEmpty())
        write_headers();
}

workbook_writer::~workbook_writer()
{
    if (workbook_)
        lxw_workbook_free(workbook_);
}

void workbook_writer::check(int status)
{
    if (status != LXW_NO_ERROR)
        fail(QStringLiteral("cannot write a cell (%1)")
                 .arg(QString::fromLocal8Bit(lxw_strerror(lxw_error(status)))));
}

void workbook_writer::fail(const QString &reason)
{
    if (error_.isEmpty())
        error_ = reason;
}

lxw_format *workbook_writer::number_format(int decimals)
{
    lxw_format *&format = number_formats_[decimals];
    if (!format) {
        format = workbook_add_format(workbook_);
        const QByteArray code =
            decimals == 0 ? QByteArray("0") : QByteArray("0.") + QByteArray(decimals, '0');
        format_set_num_format(format, code.constData());
    }
    return format;
}

void workbook_writer::write_headers()
{
    const line_set headers = header_lines(options_);
    const QString first_field = QStringLiteral("sample");
    for (int index = 0; index < int(sheets_.size()); ++index) {
        lxw_worksheet *sheet = sheets_[index];
        if (!sheet)
            continue;
        check(worksheet_write_string(sheet, 0, 0, first_field.toUtf8().constData(), nullptr));
        write_fields(sheet, 0, headers.lines[index].mid(first_field.size() + 1), false);
        // The header row stays in view while the samples scroll.
        worksheet_freeze_panes(sheet, 1, 0);
    }
    next_row_ = 1;
}

void workbook_writer::write_sample(const sample &specimen)
{
    if (!error_.isEmpty() || !workbook_)
        return;
    if (next_row_ >= max_rows) {
        fail(QStringLiteral("more samples than the %1 rows a worksheet holds below its header")
                 .arg(max_rows - 1));
        return;
    }
    const QString &name = specimen.name;
    if (name.size() > max_cell_characters) {
        fail(QStringLiteral("a sample name is longer than the %1 characters a workbook cell "
                            "holds")
                 .arg(max_cell_characters));
        return;
    }
    const line_set lines = data_lines(specimen, options_);
    const QByteArray encoded_name = name.toUtf8();
    for (int index = 0; index < int(sheets_.size()); ++index) {
        lxw_worksheet *sheet = sheets_[index];
        if (!sheet)
            continue;
        // Always text, even when the name looks like a number.
        if (!name.isEmpty())
            check(worksheet_write_string(sheet, lxw_row_t(next_row_), 0, encoded_name.constData(),
                                         nullptr));
        write_fields(sheet, next_row_, lines.lines[index].mid(name.size() + 1), true);
    }
    ++next_row_;
}

void workbook_writer::write_fields(lxw_worksheet *sheet, int row, const QString &fields,
                                   bool as_numbers)
{
    QString line = fields;
    if (line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    const QStringList cells = line.split(QLatin1Char(';'));
    for (int i = 0; i < cells.size(); ++i) {
        const QString &field = cells.at(i);
        // Empty fields, and the blank of a spacer column, stay empty cells.
        if (field.trimmed().isEmpty())
            continue;
        const int column = i + 1;
        if (as_numbers) {
            write_number_field(sheet, row, column, field);
        } else {
            check(worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column),
                                         field.toUtf8().constData(), nullptr));
        }
    }
}

void workbook_writer::write_number_field(lxw_worksheet *sheet, int row, int column,
                                         const QString &field)
{
    bool converts = false;
    const double value = field.toDouble(&converts);
    // "nan", "inf" and "-inf" have no place in a number cell of a workbook.
    if (!converts || value != value || value - value != 0.0) {
        check(worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column),
                                     field.toUtf8().constData(), nullptr));
        return;
    }
    // The number the CSV file shows, with as many decimals: the workbook and the CSV files
    // of a run hold the same numbers.
    const int point = field.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : field.size() - point - 1;
    check(worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(column), value,
                                 number_format(decimals)));
}

bool workbook_writer::finish()
{
    if (finished_)
        return error_.isEmpty();
    finished_ = true;
    if (workbook_ && error_.isEmpty()) {
        const lxw_error status = workbook_close(workbook_);
        workbook_ = nullptr; // freed by workbook_close(), whatever its outcome
        if (status != LXW_NO_ERROR)
            fail(QStringLiteral("cannot write the workbook (%1)")
                     .arg(QString::fromLocal8Bit(lxw_strerror(status))));
    }
    if (error_.isEmpty() && !file_.finish())
        fail(file_.failure_reason());
    if (!error_.isEmpty()) {
        file_.discard();
        return false;
    }
    return true;
}

bool workbook_writer::commit()
{
    if (!finished_ || !error_.isEmpty()) {
        fail(QStringLiteral("the workbook was not finished"));
        return false;
    }
    if (committed_)
        return true;
    if (!file_.put_in_place()) {
        fail(file_.failure_reason());
        return false;
    }
    committed_ = true;
    return true;
}
