// The labels that head the result columns, and the fallback text for an index out of range.

#include "output/column_names.h"

#include <QtTest>

// Looks up labels by table and index and compares each with the text its row expects. The rows of
// labels_data() carry a table name, an index and a label; labels() runs once per row, builds its
// own column_names and lets the table name choose among four lookup functions. Indices out of
// range go through the same comparison, since they must return a text too.
class tst_column_names : public QObject
{
    Q_OBJECT

private slots:
    void labels_data();
    void labels();
};

void tst_column_names::labels_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");

    QTest::newRow("first end-member") << "end member" << 0 << "MgAl2O4";
    QTest::newRow("nickel ferrite closes the ferrites") << "end member" << 8 << "NiFe2O4";
    QTest::newRow("zinc chromite") << "end member" << 12 << "ZnCr2O4";
    QTest::newRow("first titanate") << "end member" << 17 << "Mg2TiO4";
    // Index 18 must give a name and 19 the fallback, which pins this table at 19 entries; oxides
    // 13 and 14 and ratios 28 and 29 do the same for 14 and 29 entries.
    QTest::newRow("last end-member") << "end member" << 18 << "Fe2TiO4";
    QTest::newRow("end-member past the end") << "end member" << 19 << "Invalid index";
    QTest::newRow("negative end-member") << "end member" << -1 << "Invalid index";
    QTest::newRow("ferric oxide") << "oxide" << 5 << "Fe2O3";
    QTest::newRow("ferrous oxide") << "oxide" << 6 << "FeO";
    QTest::newRow("last oxide") << "oxide" << 13 << "K2O";
    QTest::newRow("oxide past the end") << "oxide" << 14 << "Invalid index";
    QTest::newRow("ferric iron") << "cation" << 5 << "Fe3";
    QTest::newRow("ferrous iron") << "cation" << 6 << "Fe2";
    QTest::newRow("negative cation") << "cation" << -1 << "Invalid index";
    QTest::newRow("first ratio, numerator without its 4") << "ratio" << 0 << "FeAl2O/MgAl2O4";
    // Ratios 11 and 12 stand on both sides of the change from shortened numerators to full
    // formulas.
    QTest::newRow("last short ratio") << "ratio" << 11 << "MnV2O/MgV2O4";
    QTest::newRow("first full ratio") << "ratio" << 12 << "MgCr2O4/MgAl2O4";
    QTest::newRow("last ratio") << "ratio" << 28 << "MnFe2O4/MnV2O4";
    QTest::newRow("ratio past the end") << "ratio" << 29 << "Invalid index";
    QTest::newRow("negative ratio") << "ratio" << -1 << "Invalid index";
}

void tst_column_names::labels()
{
    QFETCH(QString, table);
    QFETCH(int, index);
    QFETCH(QString, label);

    const column_names names;
    // A table name outside these four fails its row, so a misspelt one cannot pass without a
    // comparison.
    if (table == "end member")
        QCOMPARE(names.end_member_name(index), label);
    else if (table == "oxide")
        QCOMPARE(names.oxide_name(index), label);
    else if (table == "cation")
        QCOMPARE(names.cation_name(index), label);
    else if (table == "ratio")
        QCOMPARE(names.ratio_name(index), label);
    else
        QFAIL(qPrintable("unknown table: " + table));
}

QTEST_GUILESS_MAIN(tst_column_names)
#include "tst_column_names.moc"
