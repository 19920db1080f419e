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
    return parent.isValid() ? 0 : 1 + indices_column_count;
}

QVariant indices_table_model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    // Column 0 is the sample; the indices columns follow.
    const int column = index.column() - 1;
    const bool is_text = column < 0 || indices_column_is_field(column);
    switch (role) {
    case Qt::DisplayRole:
        if (column < 0)
            return run_.names().at(row);
        return indices_cell_text(run_.indices().at(row), column, decimal_mark_);
    case sort_role: {
        if (is_text)
            return data(index, Qt::DisplayRole);
        // An invalid value sorts after every number.
        const double value = indices_cell_value(run_.indices().at(row), column);
        return std::isnan(value) ? QVariant() : QVariant(value);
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
    return section == 0 ? QStringLiteral("sample") : indices_column_label(section - 1);
}
