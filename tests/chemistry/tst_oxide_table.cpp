#include "chemistry/oxide_table.h"

#include <QtTest>

// The molar masses enter every result, so each row is checked against the reference values.
class tst_oxide_table : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void unit_cell_basis();
};

void tst_oxide_table::records_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("oxide");
    QTest::addColumn<QString>("element");
    QTest::addColumn<double>("oxide_mass");
    QTest::addColumn<int>("cations");
    QTest::addColumn<int>("charge");
    QTest::addColumn<int>("oxygens");
    QTest::addColumn<double>("atomic_mass");

    QTest::newRow("SiO2") << 0 << "SiO2"
                          << "Si" << 60.0843 << 1 << 4 << 2 << 28.0855;
    QTest::newRow("TiO2") << 1 << "TiO2"
                          << "Ti" << 79.8988 << 1 << 4 << 2 << 47.9;
    QTest::newRow("Al2O3") << 2 << "Al2O3"
                           << "Al" << 101.96128 << 2 << 3 << 3 << 26.98154;
    QTest::newRow("Cr2O3") << 3 << "Cr2O3"
                           << "Cr" << 151.9902 << 2 << 3 << 3 << 51.996;
    QTest::newRow("V2O3") << 4 << "V2O3"
                          << "V" << 149.881 << 2 << 3 << 3 << 50.9414;
    QTest::newRow("Fe2O3, ferric") << 5 << "Fe2O3"
                                   << "Fe3" << 159.6922 << 2 << 3 << 3 << 55.847;
    QTest::newRow("FeO, ferrous") << 6 << "FeO"
                                  << "Fe2" << 71.8464 << 1 << 2 << 1 << 55.847;
    QTest::newRow("MnO") << 7 << "MnO"
                         << "Mn" << 70.9374 << 1 << 2 << 1 << 54.938;
    QTest::newRow("MgO") << 8 << "MgO"
                         << "Mg" << 40.3044 << 1 << 2 << 1 << 24.305;
    QTest::newRow("CaO") << 9 << "CaO"
                         << "Ca" << 56.0794 << 1 << 2 << 1 << 40.08;
    QTest::newRow("ZnO") << 10 << "ZnO"
                         << "Zn" << 81.3794 << 1 << 2 << 1 << 65.38;
    QTest::newRow("NiO") << 11 << "NiO"
                         << "Ni" << 74.7094 << 1 << 2 << 1 << 58.71;
    QTest::newRow("Na2O") << 12 << "Na2O"
                          << "Na" << 61.97894 << 2 << 1 << 1 << 22.98977;
    QTest::newRow("K2O") << 13 << "K2O"
                         << "K" << 94.196 << 2 << 1 << 1 << 39.0983;
}

void tst_oxide_table::records()
{
    QFETCH(int, index);
    QFETCH(QString, oxide);
    QFETCH(QString, element);
    QFETCH(double, oxide_mass);
    QFETCH(int, cations);
    QFETCH(int, charge);
    QFETCH(int, oxygens);
    QFETCH(double, atomic_mass);

    const oxide_record &record = oxide_table().record(index);
    QCOMPARE(QString::fromLatin1(record.oxide), oxide);
    QCOMPARE(QString::fromLatin1(record.element), element);
    // Exact: the masses are stored as written, never derived.
    QVERIFY(record.oxide_mass == oxide_mass);
    QCOMPARE(record.cations, cations);
    QCOMPARE(record.charge, charge);
    QCOMPARE(record.oxygens, oxygens);
    QVERIFY(record.atomic_mass == atomic_mass);
}

void tst_oxide_table::unit_cell_basis()
{
    QCOMPARE(unit_cell_oxygens, 32);
    QCOMPARE(oxide_table().cation_basis(), 24);
}

QTEST_APPLESS_MAIN(tst_oxide_table)
#include "tst_oxide_table.moc"
