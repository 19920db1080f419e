#include "analysis_support.h"

#include "chemistry/cation_proportions.h"
#include "chemistry/sample.h"

#include <QFile>
#include <QtTest>

#include <cmath>

// Cation proportions per formula unit and the ferric iron estimated from charge balance.
class tst_cation_proportions : public QObject
{
    Q_OBJECT

private slots:
    void worked_example();
    void pure_magnetite();
    void published_examples_data();
    void published_examples();
    void ferric_iron_given();
    void cation_sum_at_most_24();
    void no_iron_with_cation_excess();
    void estimate_above_ferrous_cations();
    void no_iron_without_cation_excess();
    void zero_charge_total();
};

namespace {

struct recalculated {
    unit_cell_recalculation unit_cell;
    cation_values cations;
    oxide_values oxides;
};

recalculated recalculate(const oxide_values &analysis)
{
    recalculated result;
    result.unit_cell =
        recalculate_cations(oxide_table(), analysis, result.cations, result.oxides);
    return result;
}

} // namespace

void tst_cation_proportions::worked_example()
{
    const oxide_values analysis = worked_example_analysis();
    const recalculated result = recalculate(analysis);

    COMPARE_NEAR(result.unit_cell.charge_total, 5.017804, 5e-7);
    COMPARE_NEAR(result.unit_cell.cation_sum, 24.245521, 5e-7);
    COMPARE_NEAR(result.unit_cell.unit_cell_cations.value(oxide::Fe2O3), 0.648094, 5e-7);
    COMPARE_NEAR(result.unit_cell.unit_cell_cations.value(oxide::FeO), 3.688873, 5e-7);

    const double per_formula_unit[14] = {0.0,    0.0,    1.9190, 0.0, 0.0, 0.0810, 0.4611,
                                         0.0024, 0.5364, 0.0,    0.0, 0.0, 0.0,    0.0};
    for (int i = 0; i < 14; ++i)
        COMPARE_NEAR(result.cations.value(i), per_formula_unit[i], 5e-5);
    COMPARE_NEAR(result.cations.total(), 3.0, 1e-12);

    COMPARE_NEAR(result.oxides.value(oxide::Fe2O3), 4.0985, 5e-5);
    COMPARE_NEAR(result.oxides.value(oxide::FeO), 20.9920, 5e-5);
    for (int i = 0; i < 14; ++i) {
        if (i != oxide::Fe2O3 && i != oxide::FeO)
            QCOMPARE(result.oxides.value(i), analysis.value(i));
    }
    QVERIFY(result.oxides.name.isEmpty());
}

void tst_cation_proportions::pure_magnetite()
{
    // Fe3O4 with all iron reported as FeO: Fe3+ 2 and Fe2+ 1 per formula unit.
    const recalculated result = recalculate(make_analysis({{oxide::FeO, 93.10}}));
    COMPARE_NEAR(result.cations.value(oxide::Fe2O3), 2.0, 0.001);
    COMPARE_NEAR(result.cations.value(oxide::FeO), 1.0, 0.001);
    // FeO 93.10 splits into the FeO and Fe2O3 of stoichiometric magnetite.
    COMPARE_NEAR(result.oxides.value(oxide::FeO), 31.03, 0.01);
    COMPARE_NEAR(result.oxides.value(oxide::Fe2O3), 68.97, 0.01);
}

void tst_cation_proportions::published_examples_data()
{
    QTest::addColumn<QStringList>("fields");

    QFile file(QFINDTESTDATA("worked_examples.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    bool header_seen = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (!header_seen) {
            header_seen = true;
            continue;
        }
        const QStringList fields = line.split(',');
        QTest::newRow(qPrintable(fields.at(0))) << fields;
    }
}

void tst_cation_proportions::published_examples()
{
    QFETCH(QStringList, fields);
    QCOMPARE(fields.size(), 25);
    const auto number = [&fields](int column) { return fields.at(column).toDouble(); };

    const oxide_values analysis = make_analysis({{oxide::SiO2, number(2)},
                                                 {oxide::TiO2, number(3)},
                                                 {oxide::Al2O3, number(4)},
                                                 {oxide::Cr2O3, number(5)},
                                                 {oxide::V2O3, number(6)},
                                                 {oxide::FeO, number(7)},
                                                 {oxide::MnO, number(8)},
                                                 {oxide::MgO, number(9)},
                                                 {oxide::CaO, number(10)},
                                                 {oxide::ZnO, number(11)}});
    const recalculated result = recalculate(analysis);

    // Published cations are converted to 3 cations per formula unit.
    const double to_formula_unit = 3.0 / number(1);
    const int cation_slots[11] = {oxide::SiO2,  oxide::TiO2, oxide::Al2O3, oxide::Cr2O3,
                                  oxide::V2O3,  oxide::Fe2O3, oxide::FeO,  oxide::MnO,
                                  oxide::MgO,   oxide::CaO,  oxide::ZnO};
    for (int k = 0; k < 11; ++k)
        COMPARE_NEAR(result.cations.value(cation_slots[k]), number(14 + k) * to_formula_unit,
                     0.001);

    // The published oxides use slightly different molar masses and the exact Fe2O3/FeO mass
    // ratio in place of the rounded 1.1113, so they agree to about 0.01 wt.% only.
    COMPARE_NEAR(result.oxides.value(oxide::FeO), number(12), 0.02);
    COMPARE_NEAR(result.oxides.value(oxide::Fe2O3), number(13), 0.02);
}

void tst_cation_proportions::ferric_iron_given()
{
    const oxide_values analysis = make_analysis(
        {{oxide::Fe2O3, 5.0}, {oxide::FeO, 10.0}, {oxide::Al2O3, 60.0}, {oxide::MgO, 20.0}});
    const recalculated result = recalculate(analysis);

    QVERIFY(result.unit_cell.cation_sum > 24.0); // an estimate would have been made
    // The given Fe2O3 stands: its cations are taken out of the FeO cations, so the formula
    // falls short of 3 cations by the ferric cations.
    const double ferric = result.cations.value(oxide::Fe2O3);
    COMPARE_NEAR(ferric, 0.1002, 5e-5);
    COMPARE_NEAR(result.cations.total(), 3.0 - ferric, 1e-12);
    for (int i = 0; i < 14; ++i)
        QCOMPARE(result.oxides.value(i), analysis.value(i));
}

void tst_cation_proportions::cation_sum_at_most_24()
{
    // Silica-rich: the analysis already has enough charge, so no ferric iron is made.
    const oxide_values analysis = make_analysis(
        {{oxide::SiO2, 10.0}, {oxide::Al2O3, 50.0}, {oxide::MgO, 20.0}, {oxide::FeO, 10.0}});
    const recalculated result = recalculate(analysis);

    QVERIFY(result.unit_cell.cation_sum <= 24.0);
    QCOMPARE(result.cations.value(oxide::Fe2O3), 0.0);
    QVERIFY(result.cations.value(oxide::FeO) > 0.0);
    COMPARE_NEAR(result.cations.total(), 3.0, 1e-12);
    QCOMPARE(result.oxides.value(oxide::Fe2O3), 0.0);
    QCOMPARE(result.oxides.value(oxide::FeO), 10.0);
}

void tst_cation_proportions::no_iron_with_cation_excess()
{
    // More Mg than a spinel holds: the charge deficit is still read as ferric iron, although
    // the analysis has none, while the recalculated oxides keep both irons at 0.0.
    const recalculated result =
        recalculate(make_analysis({{oxide::MgO, 40.0}, {oxide::Al2O3, 40.0}}));

    QVERIFY(result.unit_cell.cation_sum > 24.0);
    const double ferric = result.cations.value(oxide::Fe2O3);
    QVERIFY(ferric > 0.0);
    QCOMPARE(result.cations.value(oxide::FeO), 0.0);
    COMPARE_NEAR(result.cations.total(), 3.0 + ferric, 1e-12);
    QCOMPARE(result.oxides.value(oxide::Fe2O3), 0.0);
    QCOMPARE(result.oxides.value(oxide::FeO), 0.0);
}

void tst_cation_proportions::estimate_above_ferrous_cations()
{
    const double feo = 1.0;
    const recalculated result = recalculate(
        make_analysis({{oxide::MgO, 40.0}, {oxide::Al2O3, 40.0}, {oxide::FeO, feo}}));

    const double ferric = result.cations.value(oxide::Fe2O3);
    const double ferrous = result.cations.value(oxide::FeO);
    QVERIFY(ferric > ferrous);
    QVERIFY(ferrous > 0.0); // left at the FeO cations, not reduced
    COMPARE_NEAR(result.cations.total(), 3.0 + ferric, 1e-12);

    // The FeO is split in the proportion of the two irons and no iron is lost.
    const double fe2o3 = result.oxides.value(oxide::Fe2O3);
    const double split_feo = result.oxides.value(oxide::FeO);
    COMPARE_NEAR(fe2o3 / 1.1113 + split_feo, feo, 1e-12);
    COMPARE_NEAR(split_feo / (fe2o3 / 1.1113), ferrous / ferric, 1e-12);
}

void tst_cation_proportions::no_iron_without_cation_excess()
{
    const recalculated result = recalculate(
        make_analysis({{oxide::SiO2, 10.0}, {oxide::Al2O3, 60.0}, {oxide::MgO, 20.0}}));

    QVERIFY(result.unit_cell.cation_sum <= 24.0);
    // No iron on either side: both iron oxides are 0.0, not NaN.
    QCOMPARE(result.oxides.value(oxide::Fe2O3), 0.0);
    QCOMPARE(result.oxides.value(oxide::FeO), 0.0);
}

void tst_cation_proportions::zero_charge_total()
{
    const oxide_values analysis = make_analysis({});
    const recalculated result = recalculate(analysis);

    QCOMPARE(result.unit_cell.charge_total, 0.0);
    QVERIFY(std::isnan(result.unit_cell.cation_sum));
    for (int i = 0; i < 14; ++i)
        QVERIFY2(std::isnan(result.cations.value(i)), qPrintable(QString::number(i)));
    QVERIFY(std::isnan(result.oxides.value(oxide::Fe2O3)));
    QVERIFY(std::isnan(result.oxides.value(oxide::FeO)));
    QCOMPARE(result.oxides.value(oxide::Al2O3), 0.0);
}

QTEST_APPLESS_MAIN(tst_cation_proportions)
#include "tst_cation_proportions.moc"
