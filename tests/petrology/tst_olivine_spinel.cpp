#include "chemistry/oxide_values.h"
#include "chemistry/spinel_indices.h"
#include "petrology/olivine_spinel.h"

#include <QtTest>

#include <cmath>
#include <limits>

// The olivine–spinel thermometers, the oxybarometer and the melting degree, on a pair worked
// by hand, at their limits, and against every calibration range.
class tst_olivine_spinel : public QObject
{
    Q_OBJECT

private slots:
    void pair_worked_by_hand();
    void undefined_values_are_nan_data();
    void undefined_values_are_nan();
    void flags_outside_the_ranges_data();
    void flags_outside_the_ranges();
};

namespace
{

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// The spinel of a pair, by its cations per formula unit.
struct spinel_cations {
    double al = 1.22, cr = 0.7, fe3 = 0.08, ti = 0.0, fe2 = 0.4, mg = 0.6;
};

// The pair worked by hand: the spinel above with 40 wt.% Al2O3, an olivine of 0.08 wt.% Al2O3,
// 9 FeO and 49 MgO, at 1 GPa.
struct pair_case {
    spinel_cations spinel;
    double spinel_al2o3 = 40.0;
    double olivine_al2o3 = 0.08;
    double olivine_feo = 9.0;
    double olivine_mgo = 49.0;
    double pressure_gpa = 1.0;
    double temperature_c = none;
};

olivine_spinel_values computed(const pair_case &input)
{
    cation_values cations;
    cations.set_value(Al2O3, input.spinel.al);
    cations.set_value(Cr2O3, input.spinel.cr);
    cations.set_value(Fe2O3, input.spinel.fe3);
    cations.set_value(TiO2, input.spinel.ti);
    cations.set_value(FeO, input.spinel.fe2);
    cations.set_value(MgO, input.spinel.mg);
    const spinel_indices indices = indices_of(cations, oxide_values());
    olivine_oxides olivine;
    olivine.fill(none);
    olivine[Al2O3] = input.olivine_al2o3;
    olivine[FeO] = input.olivine_feo;
    olivine[MgO] = input.olivine_mgo;
    return olivine_spinel_of(
        {cations, indices, input.spinel_al2o3, olivine, input.pressure_gpa, input.temperature_c});
}

bool close_to(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
}

} // namespace

Q_DECLARE_METATYPE(pair_case)

void tst_olivine_spinel::pair_worked_by_hand()
{
    const olivine_spinel_values values = computed(pair_case());
    // Mg = 49 / 40.3044 = 1.2157482, Fe = 9 / 71.8464 = 0.1252672;
    // Fo = 100 x 1.2157482 / 1.3410154 = 90.658777.
    QVERIFY(close_to(values.forsterite, 90.65877711787755));
    // kd = 0.08 / 40 = 0.002; Cr# = 0.7 / (0.7 + 1.22) = 0.3645833.
    QVERIFY(close_to(values.kd, 0.002));
    QVERIFY(close_to(values.cr_number, 0.3645833333333333));
    // ln 0.002 = -6.2146081. Coogan: 0.575 + 0.884 x 0.3645833 + 0.897 x 6.2146081
    // = 0.575 + 0.3222917 + 5.5745035 = 6.4717951; 10^4 / 6.4717951 = 1545.16634 K = 1272.01634 °C.
    QVERIFY(close_to(values.coogan2014_c, 1272.0163406610295));
    // Wan: 0.512 + 0.873 x 0.3645833 + 0.91 x 6.2146081 = 0.512 + 0.3182813 + 5.6552934
    // = 6.4855746; 10^4 / 6.4855746 = 1541.88342 K = 1268.73342 °C.
    QVERIFY(close_to(values.wan2008_c, 1268.7334238425524));
    // Ballhaus at the Coogan temperature T = 1545.16634 K and P = 1 GPa, with XFe_ol =
    // 0.1252672 / 1.3410154 = 0.0934122, XFe2_sp = 0.4 / 1.0 = 0.4, XFe3_sp = 0.08 / 2.0 = 0.04,
    // XAl_sp = 1.22 / 2.0 = 0.61:
    //   0.27 + 2505/T (1.6211847) - 400/T (0.2588718) - 6 log10 0.0934122 (-6.1775776)
    //   - 3200 x 0.9065878^2 / T (1.7021368) + 2 log10 0.4 (-0.7958800)
    //   + 4 log10 0.04 (-5.5917600) + 2630 x 0.61^2 / T (0.6333448) = 0.3534584.
    QVERIFY(close_to(values.delta_fmq, 0.35345840677344764));
    QVERIFY(close_to(values.temperature_c, values.coogan2014_c));
    QCOMPARE(values.pressure_gpa, 1.0);
    // Hellebrand: 10 ln 0.3645833 + 24 = 10 x (-1.0090001) + 24 = 13.909999 %.
    QVERIFY(close_to(values.hellebrand2001_percent, 13.909998700215773));
    QCOMPARE(values.flags, calibration_flags(0));

    // A temperature given for the pair is the oxybarometer's, and only its.
    pair_case at_1200;
    at_1200.temperature_c = 1200.0;
    const olivine_spinel_values given = computed(at_1200);
    QCOMPARE(given.temperature_c, 1200.0);
    QCOMPARE(given.coogan2014_c, values.coogan2014_c);
    QVERIFY(close_to(given.delta_fmq,
                     ballhaus1991_delta_fmq(1473.15, 1.0, 0.09341222882122464, 0.4, 0.04, 0.61)));
}

void tst_olivine_spinel::undefined_values_are_nan_data()
{
    QTest::addColumn<pair_case>("input");
    QTest::addColumn<bool>("temperatures");
    QTest::addColumn<bool>("delta_fmq");
    QTest::addColumn<bool>("melting");
    QTest::addColumn<QByteArray>("flags");

    pair_case no_chromium;
    no_chromium.spinel.cr = 0.0;
    no_chromium.spinel.al = 1.92;
    // Cr# 0: ln 0 is -inf, and below the melting calibration.
    QTest::newRow("Cr# 0") << no_chromium << true << true << false
                           << QByteArray("Wan2008:Cr#<0.07 Ballhaus1991:T>1300 "
                                         "Hellebrand2001:Cr#<0.10");
    pair_case no_ferric_iron;
    no_ferric_iron.spinel.fe3 = 0.0;
    no_ferric_iron.spinel.al = 1.3;
    QTest::newRow("no ferric iron: log10 0")
        << no_ferric_iron << true << false << true << QByteArray();
    pair_case no_olivine;
    no_olivine.olivine_al2o3 = none;
    no_olivine.olivine_feo = none;
    no_olivine.olivine_mgo = none;
    QTest::newRow("no olivine: only the melting degree")
        << no_olivine << false << false << true << QByteArray();
    pair_case no_pressure;
    no_pressure.pressure_gpa = none;
    QTest::newRow("no pressure") << no_pressure << true << false << true << QByteArray();
    pair_case infinite_temperature;
    infinite_temperature.temperature_c = std::numeric_limits<double>::infinity();
    QTest::newRow("a temperature of inf")
        << infinite_temperature << true << false << true << QByteArray();
    pair_case no_olivine_aluminium;
    no_olivine_aluminium.olivine_al2o3 = 0.0;
    QTest::newRow("olivine Al2O3 0: ln 0")
        << no_olivine_aluminium << false << false << true << QByteArray();
    pair_case no_spinel_aluminium;
    no_spinel_aluminium.spinel_al2o3 = 0.0;
    QTest::newRow("spinel Al2O3 0: kd undefined")
        << no_spinel_aluminium << false << false << true << QByteArray();
    // 0.575 + 0.884 x 0.3645833 - 0.897 ln kd is not above 0 for kd >= e^(0.8972917/0.897).
    pair_case huge_kd;
    huge_kd.olivine_al2o3 = 120.0;
    QTest::newRow("kd 3: the denominator is negative")
        << huge_kd << false << false << true << QByteArray();
}

void tst_olivine_spinel::undefined_values_are_nan()
{
    QFETCH(pair_case, input);
    QFETCH(bool, temperatures);
    QFETCH(bool, delta_fmq);
    QFETCH(bool, melting);
    QFETCH(QByteArray, flags);
    const olivine_spinel_values values = computed(input);
    // Never an infinity: a value is a finite number or NaN.
    for (const double value :
         {values.forsterite, values.kd, values.cr_number, values.coogan2014_c, values.wan2008_c,
          values.delta_fmq, values.temperature_c, values.hellebrand2001_percent})
        QVERIFY(!std::isinf(value));
    QCOMPARE(std::isfinite(values.coogan2014_c), temperatures);
    QCOMPARE(std::isfinite(values.wan2008_c), temperatures);
    QCOMPARE(std::isfinite(values.delta_fmq), delta_fmq);
    QCOMPARE(std::isfinite(values.hellebrand2001_percent), melting);
    QCOMPARE(flag_texts(values.flags), flags);
}

void tst_olivine_spinel::flags_outside_the_ranges_data()
{
    QTest::addColumn<pair_case>("input");
    QTest::addColumn<QByteArray>("flags");

    // Each row takes the pair worked by hand (1272.0 °C by Coogan, 1268.7 °C by Wan) over one
    // limit; what else it takes over is flagged too.
    const auto with = [](auto change) {
        pair_case input;
        change(input);
        return input;
    };
    QTest::newRow("cooler: kd 0.00075")
        << with([](pair_case &p) { p.olivine_al2o3 = 0.03; }) // 1087.1 °C, 1082.2 °C
        << QByteArray("Coogan2014:T<1250 Wan2008:T<1250");
    QTest::newRow("hotter: kd 0.005")
        << with([](pair_case &p) { p.olivine_al2o3 = 0.2; }) // 1496.8 °C, 1496.2 °C
        << QByteArray("Coogan2014:T>1450 Wan2008:T>1450 Ballhaus1991:T>1300");
    QTest::newRow("Cr# 0.78")
        << with([](pair_case &p) {
               p.spinel.cr = 1.5;
               p.spinel.al = 0.42;
           })
        << QByteArray("Coogan2014:T<1250 Coogan2014:Cr#>0.69 Wan2008:T<1250 Wan2008:Cr#>0.69 "
                      "Hellebrand2001:Cr#>0.60");
    QTest::newRow("Cr# 0.052") << with([](pair_case &p) {
        p.spinel.cr = 0.1;
        p.spinel.al = 1.82;
    }) << QByteArray("Wan2008:Cr#<0.07 Ballhaus1991:T>1300 Hellebrand2001:Cr#<0.10");
    QTest::newRow("Cr# below 0") << with([](pair_case &p) {
        p.spinel.cr = -0.05;
        p.spinel.al = 1.97;
    })
                                 << QByteArray(
                                        "Coogan2014:Cr#<0 Wan2008:Cr#<0.07 Ballhaus1991:T>1300 "
                                        "Hellebrand2001:Cr#<0.10");
    QTest::newRow("Fe3 0.12") << with([](pair_case &p) {
        p.spinel.fe3 = 0.12;
        p.spinel.al = 1.18;
    }) << QByteArray("Coogan2014:Fe3>0.11 Wan2008:Fe3>0.1");
    QTest::newRow("Fe3 0.105") << with([](pair_case &p) {
        p.spinel.fe3 = 0.105;
        p.spinel.al = 1.195;
    }) << QByteArray("Wan2008:Fe3>0.1");
    // No ferric iron to take a logarithm of, so no oxygen fugacity either.
    QTest::newRow("Fe3 below 0") << with([](pair_case &p) {
        p.spinel.fe3 = -0.01;
        p.spinel.al = 1.31;
    }) << QByteArray("Coogan2014:Fe3<0");
    QTest::newRow("Ti 0.03") << with([](pair_case &p) { p.spinel.ti = 0.03; })
                             << QByteArray("Wan2008:Ti>0.025");
    QTest::newRow("Fe3/(Cr+Al+Fe3) 0.153") << with([](pair_case &p) {
        p.spinel.cr = 0.3;
        p.spinel.al = 0.2;
        p.spinel.fe3 = 0.09;
    }) << QByteArray("Coogan2014:T<1250 Wan2008:T<1250 Wan2008:Fe3/(Cr+Al+Fe3)>0.15");
    QTest::newRow("given 1000 °C") << with([](pair_case &p) { p.temperature_c = 1000.0; })
                                   << QByteArray("Ballhaus1991:T<1040");
    QTest::newRow("given 1350 °C") << with([](pair_case &p) { p.temperature_c = 1350.0; })
                                   << QByteArray("Ballhaus1991:T>1300");
    QTest::newRow("0.1 GPa") << with([](pair_case &p) { p.pressure_gpa = 0.1; })
                             << QByteArray("Ballhaus1991:P<0.3");
    QTest::newRow("3 GPa") << with([](pair_case &p) { p.pressure_gpa = 3.0; })
                           << QByteArray("Ballhaus1991:P>2.7");
    // Bounds belong to their ranges.
    QTest::newRow("Cr# 0.60 and Fe3 0.1") << with([](pair_case &p) {
        p.spinel.cr = 0.3;
        p.spinel.al = 0.2;
        p.spinel.fe3 = 0.1;
        p.olivine_al2o3 = 0.16;
        p.pressure_gpa = 2.7;
        p.temperature_c = 1300.0;
    }) << QByteArray("Wan2008:Fe3/(Cr+Al+Fe3)>0.15");
}

void tst_olivine_spinel::flags_outside_the_ranges()
{
    QFETCH(pair_case, input);
    QFETCH(QByteArray, flags);
    QCOMPARE(flag_texts(computed(input).flags), flags);
}

QTEST_APPLESS_MAIN(tst_olivine_spinel)
#include "tst_olivine_spinel.moc"
