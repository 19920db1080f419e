#include "workbook/workbook_rows.h"

#include <algorithm>

namespace
{

// Whether any cell of `row` holds more than blanks.
bool holds_data(const workbook_row &row)
{
    for (const workbook_cell &cell : row.cells) {
        for (const QChar c : cell.text) {
            if (!c.isSpace())
                return true;
        }
    }
    return false;
}

} // namespace

workbook_rows::workbook_rows(QVector<workbook_row> rows) : rows_(std::move(rows)) {}

bool workbook_rows::rewind()
{
    next_index_ = 0;
    return true;
}

bool workbook_rows::next(analysis_row &row, int wanted)
{
    if (next_index_ >= rows_.size())
        return false;
    const workbook_row &source = rows_.at(next_index_++);
    row.line_number = source.row_number;
    row.separator = cell_separator::comma;
    row.cells.clear();
    const int count = wanted < 0 ? source.cells.size() : std::min(wanted, int(source.cells.size()));
    for (int index = 0; index < count; ++index) {
        const workbook_cell &cell = source.cells.at(index);
        row.cells.emplace_back(QStringView(cell.text), true, cell.is_not_a_number());
    }
    return true;
}

bool workbook_rows::last_row_holds_data() const
{
    return next_index_ > 0 && holds_data(rows_.at(next_index_ - 1));
}

qint64 workbook_rows::count_rows_with_data()
{
    qint64 count = 0;
    for (; next_index_ < rows_.size(); ++next_index_) {
        if (holds_data(rows_.at(next_index_)))
            ++count;
    }
    return count;
}
