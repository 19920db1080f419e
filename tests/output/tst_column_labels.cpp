// The labels that head the result columns, at the slots whose order the calculation and the
// result files share.

#include "chemistry/oxide_table.h"
#include "chemistry/slots.h"

#include <QtTest>

class tst_column_labels : public QObject
{
    Q_OBJECT

private slots:
    void labels_data();
    void labels();
};

void tst_column_labels::labels_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");

    QTest::newRow("first end-member") << "end member" << 0 << "MgAl2O4";
    QTest::newRow("nickel ferrite closes the ferrites") << "end member" << 8 << "NiFe2O4";
    QTest::newRow("zinc chromite") << "end member" << 12 << "ZnCr2O4";
    QTest::newRow("first titanate") << "end member" << 17 << "Mg2TiO4";
    QTest::newRow("last end-member") << "end member" << int(end_member_slot_count) - 1 << "Fe2TiO4";
    QTest::newRow("ferric oxide") << "oxide" << int(Fe2O3) << "Fe2O3";
    QTest::newRow("ferrous oxide") << "oxide" << int(FeO) << "FeO";
    QTest::newRow("last oxide") << "oxide" << int(oxide_slot_count) - 1 << "K2O";
    QTest::newRow("ferric iron") << "cation" << int(Fe2O3) << "Fe3";
    QTest::newRow("ferrous iron") << "cation" << int(FeO) << "Fe2";
    QTest::newRow("first ratio, numerator without its 4") << "ratio" << 0 << "FeAl2O/MgAl2O4";
    QTest::newRow("last short ratio") << "ratio" << 11 << "MnV2O/MgV2O4";
    QTest::newRow("first full ratio") << "ratio" << 12 << "MgCr2O4/MgAl2O4";
    QTest::newRow("last ratio") << "ratio" << ratio_slot_count - 1 << "MnFe2O4/MnV2O4";
}

void tst_column_labels::labels()
{
    QFETCH(QString, table);
    QFETCH(int, index);
    QFETCH(QString, label);

    const std::size_t slot = std::size_t(index);
    if (table == "end member")
        QCOMPARE(QString::fromLatin1(end_member_label[slot]), label);
    else if (table == "oxide")
        QCOMPARE(QString::fromLatin1(oxide_label[slot]), label);
    else if (table == "cation")
        QCOMPARE(QString::fromLatin1(cation_label[slot]), label);
    else if (table == "ratio")
        QCOMPARE(QString::fromLatin1(ratio_table[slot].label), label);
    else
        QFAIL(qPrintable("unknown table: " + table));
}

QTEST_GUILESS_MAIN(tst_column_labels)
#include "tst_column_labels.moc"
