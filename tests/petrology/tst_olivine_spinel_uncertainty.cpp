#include "petrology/olivine_spinel_uncertainty.h"

#include <QtTest>

#include <cmath>

// The Monte Carlo of an olivine–spinel pair: without uncertainty it gives the values back; the
// spinel's draws are those of the uncertainty engine; the olivine's Al2O3 alone spreads the
// temperature as a linear propagation through ln kd says.
class tst_olivine_spinel_uncertainty : public QObject
{
    Q_OBJECT

private slots:
    void no_uncertainty_gives_the_values();
    void spinel_draws_are_the_engine_s();
    void olivine_alumina_spreads_the_temperature();
    void olivine_sigmas();
};

namespace
{

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// The first MORB pair of Coogan et al. (2014): spinel oxides (total iron as FeO) and olivine.
oxide_values morb_spinel()
{
    oxide_values spinel;
    const double oxides[oxide_slot_count] = {0.0,
                                             0.248333333333333,
                                             40.0986666666667,
                                             27.1073333333333,
                                             0.0,
                                             0.0,
                                             11.8053333333333,
                                             0.168666666666667,
                                             19.1316666666667,
                                             0.0066666666666666,
                                             0.0,
                                             0.239,
                                             0.0006666666666666,
                                             0.0};
    for (int i = 0; i < oxide_slot_count; ++i)
        spinel.set_value(i, oxides[i]);
    return spinel;
}

olivine_oxides morb_olivine()
{
    olivine_oxides olivine;
    olivine.fill(none);
    olivine[Al2O3] = 0.067;
    olivine[FeO] = 8.854;
    olivine[MgO] = 49.3065;
    return olivine;
}

olivine_spinel_values values_of(const oxide_values &spinel, const olivine_oxides &olivine,
                                double pressure_gpa)
{
    const sample computed(spinel);
    const spinel_indices indices = indices_of(computed);
    return olivine_spinel_of({computed.results().cation_proportions(), indices, spinel.value(Al2O3),
                              olivine, pressure_gpa, none});
}

} // namespace

void tst_olivine_spinel_uncertainty::no_uncertainty_gives_the_values()
{
    const oxide_values spinel = morb_spinel();
    const olivine_oxides olivine = morb_olivine();
    const oxide_sigmas no_spinel_sigmas{};
    const olivine_oxides no_olivine_sigmas{};
    const auto statistics = olivine_spinel_statistics(
        {spinel, no_spinel_sigmas, olivine, no_olivine_sigmas, 1.0, none}, {50, 7}, 3);
    const olivine_spinel_values values = values_of(spinel, olivine, 1.0);
    for (int q = 0; q < olivine_spinel_quantity_count; ++q) {
        const char *label = olivine_spinel_quantity_label[q];
        QVERIFY2(!std::isnan(olivine_spinel_quantity_value(values, q)), label);
        QVERIFY2(statistics[q].mean == olivine_spinel_quantity_value(values, q), label);
        QVERIFY2(statistics[q].sd == 0.0, label);
        QCOMPARE(statistics[q].defined_draws, std::size_t(50));
    }
}

void tst_olivine_spinel_uncertainty::spinel_draws_are_the_engine_s()
{
    const oxide_values spinel = morb_spinel();
    const oxide_sigmas sigmas = sigmas_of(spinel, stated_sigmas(), sigma_model());
    const olivine_oxides olivine = morb_olivine();
    const olivine_oxides no_olivine_sigmas{};
    const monte_carlo_settings settings{400, 11};
    const auto statistics = olivine_spinel_statistics(
        {spinel, sigmas, olivine, no_olivine_sigmas, none, none}, settings, 5);
    monte_carlo engine(settings);
    const draw_statistics cr_number =
        engine.analyse(spinel, sigmas, 5).quantities[quantity_cr_number].draws;
    QCOMPARE(statistics[os_cr_number].mean, cr_number.mean);
    QCOMPARE(statistics[os_cr_number].sd, cr_number.sd);
    QCOMPARE(statistics[os_cr_number].percentile_97_5, cr_number.percentile_97_5);
    // The olivine is not drawn: its Fo stays; another analysis index draws other spinels.
    QCOMPARE(statistics[os_forsterite].sd, 0.0);
    const auto elsewhere = olivine_spinel_statistics(
        {spinel, sigmas, olivine, no_olivine_sigmas, none, none}, settings, 6);
    QVERIFY(elsewhere[os_cr_number].mean != cr_number.mean);
}

void tst_olivine_spinel_uncertainty::olivine_alumina_spreads_the_temperature()
{
    const oxide_values spinel = morb_spinel();
    const oxide_sigmas no_spinel_sigmas{};
    const olivine_oxides olivine = morb_olivine();
    olivine_oxides olivine_sigmas{};
    olivine_sigmas[Al2O3] = 0.0046904157598233; // the supplement's own sd
    const auto statistics = olivine_spinel_statistics(
        {spinel, no_spinel_sigmas, olivine, olivine_sigmas, none, none}, {4000, 1}, 0);
    // T = 10^4 / D with D = 0.575 + 0.884 Cr# - 0.897 ln kd: dT/d(ln kd) = 0.897 T^2 / 10^4, and
    // ln kd spreads by sd(Al2O3) / Al2O3 = 0.0700: about 14.5 K at 1518.2 K.
    const double kelvin = values_of(spinel, olivine, none).coogan2014_c + 273.15;
    const double linear = 0.897 * kelvin * kelvin / 1.0e4 * (0.0046904157598233 / 0.067);
    QVERIFY2(std::abs(statistics[os_coogan2014].sd / linear - 1.0) < 0.05,
             qPrintable(QString::number(statistics[os_coogan2014].sd)));
    QVERIFY(statistics[os_coogan2014].percentile_2_5 < statistics[os_coogan2014].mean);
    QVERIFY(statistics[os_coogan2014].percentile_97_5 > statistics[os_coogan2014].mean);
    // Only the olivine's Al2O3 is drawn.
    QCOMPARE(statistics[os_cr_number].sd, 0.0);
    QCOMPARE(statistics[os_forsterite].sd, 0.0);
    QCOMPARE(statistics[os_hellebrand2001].sd, 0.0);
    // Without a pressure, no ΔFMQ in any draw.
    QCOMPARE(statistics[os_delta_fmq].defined_draws, std::size_t(0));
}

void tst_olivine_spinel_uncertainty::olivine_sigmas()
{
    const olivine_oxides olivine = morb_olivine();
    side_values side;
    side.set_value(olivine_sigma_first + Al2O3, 0.005);
    side.set_value(olivine_relative_sigma_first + MgO, 2.0);
    side.set_value(olivine_sigma_first + SiO2, 0.3); // an oxide the olivine does not give
    const olivine_oxides sigmas = olivine_sigmas_of(olivine, side, sigma_model{1.0, 0.02});
    QCOMPARE(sigmas[Al2O3], 0.005);
    QCOMPARE(sigmas[MgO], 0.02 * 49.3065);
    // The model for FeO: sqrt((0.01 x 8.854)^2 + 0.02^2).
    QCOMPARE(sigmas[FeO], std::sqrt(0.08854 * 0.08854 + 0.02 * 0.02));
    QCOMPARE(sigmas[SiO2], 0.0);
    QCOMPARE(sigmas[Fe2O3], 0.0);
}

QTEST_APPLESS_MAIN(tst_olivine_spinel_uncertainty)
#include "tst_olivine_spinel_uncertainty.moc"
