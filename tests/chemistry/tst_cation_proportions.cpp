#include "analysis_support.h"
#include "tests/support/random_numbers.h"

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
    void iron_split_data();
    void iron_split();
    void cation_sum_at_most_24();
    void cations_sum_to_three();
    void no_iron_without_cation_excess();
    void zero_charge_total();
};

namespace
{

struct recalculated {
    unit_cell_recalculation unit_cell;
    cation_values cations;
    oxide_values oxides;
};

recalculated recalculate(const oxide_values &analysis)
{
    recalculated result;
    result.unit_cell = recalculate_cations(oxide_table(), analysis, result.cations, result.oxides);
    return result;
}

} // namespace

void tst_cation_proportions::worked_example()
{
    const oxide_values analysis = worked_example_analysis();
    const recalculated result = recalculate(analysis);

    COMPARE_NEAR(result.unit_cell.charge_total, 5.017804, 5e-7);
    COMPARE_NEAR(result.unit_cell.cation_sum, 24.245521, 5e-7);
    COMPARE_NEAR(result.unit_cell.unit_cell_cations.value(Fe2O3), 0.648094, 5e-7);
    COMPARE_NEAR(result.unit_cell.unit_cell_cations.value(FeO), 3.688873, 5e-7);

    const double per_formula_unit[oxide_slot_count] = {
        0.0, 0.0, 1.9190, 0.0, 0.0, 0.0810, 0.4611, 0.0024, 0.5364, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < oxide_slot_count; ++i)
        COMPARE_NEAR(result.cations.value(i), per_formula_unit[i], 5e-5);
    COMPARE_NEAR(result.cations.total(), 3.0, 1e-12);

    COMPARE_NEAR(result.oxides.value(Fe2O3), 4.0985, 5e-5);
    COMPARE_NEAR(result.oxides.value(FeO), 20.9920, 5e-5);
    for (int i = 0; i < oxide_slot_count; ++i) {
        if (i != Fe2O3 && i != FeO)
            QCOMPARE(result.oxides.value(i), analysis.value(i));
    }
    QVERIFY(result.oxides.name.isEmpty());
}

void tst_cation_proportions::pure_magnetite()
{
    // Fe3O4 with all iron reported as FeO: Fe3+ 2 and Fe2+ 1 per formula unit.
    const recalculated result = recalculate(make_analysis({{FeO, 93.10}}));
    COMPARE_NEAR(result.cations.value(Fe2O3), 2.0, 0.001);
    COMPARE_NEAR(result.cations.value(FeO), 1.0, 0.001);
    // FeO 93.10 splits into the FeO and Fe2O3 of stoichiometric magnetite.
    COMPARE_NEAR(result.oxides.value(FeO), 31.03, 0.01);
    COMPARE_NEAR(result.oxides.value(Fe2O3), 68.97, 0.01);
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

    const oxide_values analysis = make_analysis({{SiO2, number(2)},
                                                 {TiO2, number(3)},
                                                 {Al2O3, number(4)},
                                                 {Cr2O3, number(5)},
                                                 {V2O3, number(6)},
                                                 {FeO, number(7)},
                                                 {MnO, number(8)},
                                                 {MgO, number(9)},
                                                 {CaO, number(10)},
                                                 {ZnO, number(11)}});
    const recalculated result = recalculate(analysis);

    // Published cations are converted to 3 cations per formula unit.
    const double to_formula_unit = 3.0 / number(1);
    const int cation_slots[11] = {SiO2, TiO2, Al2O3, Cr2O3, V2O3, Fe2O3, FeO, MnO, MgO, CaO, ZnO};
    for (int k = 0; k < 11; ++k)
        COMPARE_NEAR(result.cations.value(cation_slots[k]), number(14 + k) * to_formula_unit,
                     0.001);

    // The published oxides use slightly different molar masses and the exact Fe2O3/FeO mass
    // ratio in place of the rounded 1.1113, so they agree to about 0.01 wt.% only.
    COMPARE_NEAR(result.oxides.value(FeO), number(12), 0.02);
    COMPARE_NEAR(result.oxides.value(Fe2O3), number(13), 0.02);
}

void tst_cation_proportions::iron_split_data()
{
    QTest::addColumn<oxide_values>("analysis");
    QTest::addColumn<double>("ferric");  // Fe3 p.f.u.
    QTest::addColumn<double>("ferrous"); // Fe2 p.f.u.
    QTest::addColumn<double>("tolerance");

    // More Mg than a spinel holds, so S > 24, but no iron to make ferric.
    QTest::newRow("iron-free spinel")
        << make_analysis({{Al2O3, 65.0}, {MgO, 35.0}}) << 0.0 << 0.0 << 0.0;
    QTest::newRow("FeO 0.0, S above 24")
        << make_analysis({{MgO, 40.0}, {Al2O3, 40.0}, {FeO, 0.0}}) << 0.0 << 0.0 << 0.0;
    // Mg2TiO4 from the table's own masses: S exceeds 24 by rounding only.
    QTest::newRow("qandilite") << make_analysis({{MgO, 2 * 40.3044}, {TiO2, 79.8988}}) << 0.0 << 0.0
                               << 0.0;
    QTest::newRow("pure magnetite") << make_analysis({{FeO, 93.10}}) << 2.0 << 1.0 << 0.001;
    // MgFe2O4 with all iron as FeO: the estimate is all of the iron, exactly or nearly.
    QTest::newRow("estimate equal to the ferrous iron")
        << make_analysis({{MgO, 40.3044}, {FeO, 2 * 71.8464}}) << 2.0 << 0.0 << 1e-12;
    // The estimate is larger than the iron there is: all of it becomes ferric, no more.
    QTest::newRow("estimate above the ferrous iron")
        << make_analysis({{MgO, 40.0}, {Al2O3, 40.0}, {FeO, 1.0}}) << 0.023314498721983542 << 0.0
        << 1e-15;
    // A given Fe2O3: the FeO column is the ferrous iron as given, nothing is taken out of it.
    QTest::newRow("Fe2O3 given") << make_analysis({{FeO, 49.59}, {Fe2O3, 20.69}, {TiO2, 22.94}})
                                 << 0.6287 << 1.6747 << 5e-5;
    // The published titanomagnetite entered with its published FeO/Fe2O3 split gives back the
    // published Fe3 0.57584 and Fe2 1.53393 per 3 cations.
    QTest::newRow("published split given") << make_analysis({{SiO2, 0.409},
                                                             {TiO2, 22.941},
                                                             {Al2O3, 2.323},
                                                             {V2O3, 0.543},
                                                             {Fe2O3, 20.6886},
                                                             {FeO, 49.5914},
                                                             {MnO, 1.797},
                                                             {MgO, 0.965},
                                                             {CaO, 0.067},
                                                             {ZnO, 0.267}})
                                           << 0.57584 << 1.53393 << 2e-4;
}

void tst_cation_proportions::iron_split()
{
    QFETCH(oxide_values, analysis);
    QFETCH(double, ferric);
    QFETCH(double, ferrous);
    QFETCH(double, tolerance);
    const recalculated result = recalculate(analysis);

    COMPARE_NEAR(result.cations.value(Fe2O3), ferric, tolerance);
    COMPARE_NEAR(result.cations.value(FeO), ferrous, tolerance);
    // Iron is only ever moved between its two charges, so the formula keeps its 3 cations.
    COMPARE_NEAR(result.cations.total(), 3.0, 1e-12);

    const double given_ferric_oxide = analysis.value(Fe2O3);
    const double given_ferrous_oxide = analysis.value(FeO);
    if (given_ferric_oxide != 0.0) {
        for (int i = 0; i < oxide_slot_count; ++i)
            QCOMPARE(result.oxides.value(i), analysis.value(i));
    } else {
        // The FeO column is split in the proportion of the two irons; no iron is lost or made.
        COMPARE_NEAR(result.oxides.value(Fe2O3) / 1.1113 + result.oxides.value(FeO),
                     given_ferrous_oxide, 1e-12);
        if (ferrous == 0.0)
            QCOMPARE(result.oxides.value(FeO), 0.0);
    }
}

void tst_cation_proportions::cation_sum_at_most_24()
{
    // Silica-rich: the analysis already has enough charge, so no ferric iron is made.
    const oxide_values analysis =
        make_analysis({{SiO2, 10.0}, {Al2O3, 50.0}, {MgO, 20.0}, {FeO, 10.0}});
    const recalculated result = recalculate(analysis);

    QVERIFY(result.unit_cell.cation_sum <= 24.0);
    QCOMPARE(result.cations.value(Fe2O3), 0.0);
    QVERIFY(result.cations.value(FeO) > 0.0);
    COMPARE_NEAR(result.cations.total(), 3.0, 1e-12);
    QCOMPARE(result.oxides.value(Fe2O3), 0.0);
    QCOMPARE(result.oxides.value(FeO), 10.0);
}

void tst_cation_proportions::cations_sum_to_three()
{
    // Realistic spinel analyses across the chromite-spinel-magnetite-ulvospinel range, with all
    // iron as FeO and with the iron given as FeO and Fe2O3: the formula has 3 cations each time.
    random_numbers::random_sequence random{20261216};
    const auto percent = [&random](double low, double high) {
        return low + (high - low) * double(random.below(1000000)) / 1000000.0;
    };
    for (int n = 0; n < 5000; ++n) {
        const bool fe2o3_given = n % 2 == 1;
        const oxide_values analysis =
            make_analysis({{SiO2, percent(0.0, 0.5)},
                           {TiO2, percent(0.0, 25.0)},
                           {Al2O3, percent(0.0, 65.0)},
                           {Cr2O3, percent(0.0, 60.0)},
                           {V2O3, percent(0.0, 1.0)},
                           {Fe2O3, fe2o3_given ? percent(0.5, 60.0) : 0.0},
                           {FeO, percent(0.0, 90.0)},
                           {MnO, percent(0.0, 2.0)},
                           {MgO, percent(0.0, 28.0)},
                           {CaO, percent(0.0, 0.2)},
                           {ZnO, percent(0.0, 2.0)},
                           {NiO, percent(0.0, 0.5)}});
        const recalculated result = recalculate(analysis);
        if (qAbs(result.cations.total() - 3.0) > 1e-12)
            QFAIL(qPrintable(QStringLiteral("analysis %1 (Fe2O3 %2): cations sum to %3")
                                 .arg(n)
                                 .arg(analysis.value(Fe2O3))
                                 .arg(result.cations.total(), 0, 'g', 17)));
        QVERIFY(result.cations.value(FeO) >= 0.0);
    }
}

void tst_cation_proportions::no_iron_without_cation_excess()
{
    const recalculated result =
        recalculate(make_analysis({{SiO2, 10.0}, {Al2O3, 60.0}, {MgO, 20.0}}));

    QVERIFY(result.unit_cell.cation_sum <= 24.0);
    // No iron on either side: both iron oxides are 0.0, not NaN.
    QCOMPARE(result.oxides.value(Fe2O3), 0.0);
    QCOMPARE(result.oxides.value(FeO), 0.0);
}

void tst_cation_proportions::zero_charge_total()
{
    const oxide_values analysis = make_analysis({});
    const recalculated result = recalculate(analysis);

    QCOMPARE(result.unit_cell.charge_total, 0.0);
    QVERIFY(std::isnan(result.unit_cell.cation_sum));
    for (int i = 0; i < oxide_slot_count; ++i)
        QVERIFY2(std::isnan(result.cations.value(i)), qPrintable(QString::number(i)));
    QVERIFY(std::isnan(result.oxides.value(Fe2O3)));
    QVERIFY(std::isnan(result.oxides.value(FeO)));
    QCOMPARE(result.oxides.value(Al2O3), 0.0);
}

QTEST_APPLESS_MAIN(tst_cation_proportions)
#include "tst_cation_proportions.moc"
