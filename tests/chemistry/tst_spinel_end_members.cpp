#include "analysis_support.h"

#include "chemistry/sample.h"

#include <QtTest>

#include <cmath>

// The nineteen end-members, scaled to eight formula units per unit cell.
class tst_spinel_end_members : public QObject
{
    Q_OBJECT

private slots:
    void worked_example();
    void scaled_to_eight_data();
    void scaled_to_eight();
    void magnesium_aluminate_only();
    void no_end_member_pair();
};

void tst_spinel_end_members::worked_example()
{
    const end_member_values end_members = sample(worked_example_analysis()).results().end_members();

    // MgAl2O4, FeAl2O4, MnAl2O4, ZnAl2O4, MgFe2O4, FeFe2O4, MnFe2O4, then 0.0 to the end.
    const double expected[end_member_slot_count] = {4.1177, 3.5395, 0.0188, 0.0,
                                                    0.1738, 0.1494, 0.0008};
    for (int k = 0; k < end_member_slot_count; ++k)
        COMPARE_NEAR(end_members.value(k), expected[k], 5e-5);
    COMPARE_NEAR(end_members.total(), 8.0, 1e-12);
}

void tst_spinel_end_members::scaled_to_eight_data()
{
    QTest::addColumn<oxide_values>("analysis");

    QTest::newRow("titanomagnetite") << make_analysis({{SiO2, 0.409},
                                                       {TiO2, 22.941},
                                                       {Al2O3, 2.323},
                                                       {V2O3, 0.543},
                                                       {FeO, 68.208},
                                                       {MnO, 1.797},
                                                       {MgO, 0.965},
                                                       {CaO, 0.067},
                                                       {ZnO, 0.267}});
    QTest::newRow("Cr-spinel with NiO") << make_analysis({{TiO2, 0.262},
                                                          {Al2O3, 41.726},
                                                          {Cr2O3, 25.019},
                                                          {FeO, 11.424},
                                                          {MnO, 0.144},
                                                          {MgO, 19.511},
                                                          {NiO, 0.259}});
    QTest::newRow("Fe2O3 given") << make_analysis(
        {{Fe2O3, 5.0}, {FeO, 10.0}, {Al2O3, 60.0}, {MgO, 20.0}});
}

void tst_spinel_end_members::scaled_to_eight()
{
    QFETCH(oxide_values, analysis);
    const end_member_values end_members = sample(analysis).results().end_members();
    double sum = 0.0;
    for (int k = 0; k < end_member_slot_count; ++k) {
        QVERIFY(end_members.value(k) >= 0.0);
        sum += end_members.value(k);
    }
    COMPARE_NEAR(sum, 8.0, 1e-12);
}

void tst_spinel_end_members::magnesium_aluminate_only()
{
    // Si and Ca form no end-member, so spinel sensu stricto takes all eight formula units.
    const end_member_values end_members =
        sample(make_analysis({{MgO, 28.3}, {Al2O3, 71.7}, {SiO2, 0.5}, {CaO, 0.2}}))
            .results()
            .end_members();
    QCOMPARE(end_members.value(0), 8.0);
    for (int k = 1; k < end_member_slot_count; ++k)
        QCOMPARE(end_members.value(k), 0.0);
}

void tst_spinel_end_members::no_end_member_pair()
{
    const end_member_values end_members =
        sample(make_analysis({{SiO2, 40.0}, {CaO, 10.0}})).results().end_members();
    for (int k = 0; k < end_member_slot_count; ++k)
        QVERIFY2(std::isnan(end_members.value(k)), qPrintable(QString::number(k)));
}

QTEST_APPLESS_MAIN(tst_spinel_end_members)
#include "tst_spinel_end_members.moc"
