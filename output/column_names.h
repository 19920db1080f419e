#pragma once

#include "chemistry/slots.h"

#include <QString>
#include <QVector>

// The column labels of the result files: the nineteen spinel end-members, the fourteen oxides
// and cations (oxide_table order) and the twenty-nine validation ratios. Label i heads slot i
// of the matching result vector.
class column_names
{
public:
    column_names();

    // Returns end-member label `index`, or "Invalid index" outside 0..18.
    QString end_member_name(int index) const;

    // Returns oxide label `index`, or "Invalid index" outside 0..13.
    QString oxide_name(int index) const;

    // Returns cation label `index` ("Fe3" and "Fe2" for the two irons), or "Invalid index"
    // outside 0..13.
    QString cation_name(int index) const;

    // Returns ratio label `index`, or "Invalid index" outside 0..28.
    QString ratio_name(int index) const;

private:
    QVector<QString> end_member_names_;
    QVector<QString> oxide_names_;
    QVector<QString> cation_names_;
    QVector<QString> ratio_names_;
    qint32 end_member_count_ = end_member_slot_count;
    qint32 oxide_count_ = oxide_slot_count;
    qint32 cation_count_ = oxide_slot_count;
    qint32 ratio_count_ = ratio_slot_count;
};
