#include "output/column_names.h"

#include "chemistry/oxide_table.h"

namespace
{

const QString invalid_index = QStringLiteral("Invalid index");

void fill(QVector<QString> &names, const char *const *labels, int count)
{
    names = QVector<QString>(count);
    for (int i = 0; i < count; ++i)
        names[i] = QString::fromLatin1(labels[i]);
}

} // namespace

column_names::column_names()
{
    fill(end_member_names_, end_member_label, end_member_count_);
    fill(oxide_names_, oxide_label.data(), oxide_count_);
    fill(cation_names_, cation_label.data(), cation_count_);
    ratio_names_ = QVector<QString>(ratio_count_);
    for (int i = 0; i < ratio_count_; ++i)
        ratio_names_[i] = QString::fromLatin1(ratio_table[i].label);
}

// An index read as unsigned turns every negative index into a large one.
QString column_names::end_member_name(int index) const
{
    return static_cast<unsigned>(index) >= unsigned(end_member_count_)
               ? invalid_index
               : end_member_names_.at(index);
}

QString column_names::oxide_name(int index) const
{
    return static_cast<unsigned>(index) >= unsigned(oxide_count_) ? invalid_index
                                                                  : oxide_names_.at(index);
}

QString column_names::cation_name(int index) const
{
    return static_cast<unsigned>(index) >= unsigned(cation_count_) ? invalid_index
                                                                   : cation_names_.at(index);
}

QString column_names::ratio_name(int index) const
{
    return index >= 0 && index < ratio_count_ ? ratio_names_.at(index) : invalid_index;
}
