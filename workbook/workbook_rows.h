#pragma once

#include "input/row_source.h"
#include "workbook/workbook_row.h"

#include <QVector>

// The rows of a workbook's worksheet (as workbook_reader reads them, whole, within its caps) for
// the reading rules: row N of the sheet is line N, a cell is one cell whatever it holds.
//
// A workbook cell is never split, so a "," in one can only be a decimal comma, as inside a
// quoted cell of a comma-separated line: every cell counts as quoted. Numbers are the texts the
// workbook stores ("61.99", "1.5E-3"), never a display format. Dates, booleans, error values and
// formulas without a saved value are cells that are not numbers, whatever their text. The rows
// are comma rows, so a workbook's results use commas and decimal points.
class workbook_rows : public row_source
{
public:
    explicit workbook_rows(QVector<workbook_row> rows);

    bool rewind() override;
    bool next(analysis_row &row, int wanted) override;
    bool last_row_holds_data() const override;
    // A workbook has one way of splitting its rows: its cells.
    bool split_otherwise(analysis_row &) override { return false; }
    void use_other_split() override {}
    qint64 ended_early_at() const override { return 0; }
    QString failure() const override { return QString(); }
    qint64 count_rows_with_data() override;

    int row_count() const { return rows_.size(); }

private:
    QVector<workbook_row> rows_;
    // The row next() hands out next; the row last taken is the one before it.
    int next_index_ = 0;
};
