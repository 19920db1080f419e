#include "dialogs/indices_table_model.h"

#include "output/indices_lines.h"

#include <cmath>

indices_table_model::indices_table_model(const classified_run &run, QObject *parent)
    : QAbstractTableModel(parent), run_(run), decimal_mark_(run.semicolon_separated() ? ',' : '.')
{
}

int indices_table_model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : run_.sample_count();
}

int indices_table_model::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1 + index_column_count;
}

QVariant indices_table_model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    // Column 0 is the sample; the indices columns follow.
    const int column = index.column() - 1;
    const bool is_text = column < 0 || index_table[column].kind == index_kind::name;
    switch (role) {
    case Qt::DisplayRole:
        if (column < 0)
            return run_.names().at(row);
        return index_cell_text(run_.cell(row, column), decimal_mark_);
    case sort_role: {
        if (is_text)
            return data(index, Qt::DisplayRole);
        // An empty cell or an invalid value sorts after every number.
        const index_cell &cell = run_.cell(row, column);
        const bool number = cell.kind == index_cell::kind::number && !std::isnan(cell.number);
        return number ? QVariant(cell.number) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return is_text ? int(Qt::AlignLeft | Qt::AlignVCenter)
                       : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant indices_table_model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    return section == 0 ? QStringLiteral("sample") : QString::fromLatin1(index_table[section - 1].label);
}
