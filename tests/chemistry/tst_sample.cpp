#include "analysis_support.h"

#include "chemistry/sample.h"

#include <QList>
#include <QtTest>

#include <cstring>
#include <vector>

// A sample keeps its analysis, computes its results once and shares them among its copies.
class tst_sample : public QObject
{
    Q_OBJECT

private slots:
    void keeps_the_analysis();
    void copies_share_results();
    void results_do_not_depend_on_earlier_samples();
    void results_held_by_a_block();
};

namespace
{

bool same_bits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// True when every result value of the two samples has the same bits.
bool same_results(const sample_results &a, const sample_results &b)
{
    for (int i = 0; i < oxide_slot_count; ++i) {
        if (!same_bits(a.cation_proportions().value(i), b.cation_proportions().value(i)) ||
            !same_bits(a.oxides().value(i), b.oxides().value(i)))
            return false;
    }
    for (int k = 0; k < end_member_slot_count; ++k) {
        if (!same_bits(a.end_members().value(k), b.end_members().value(k)))
            return false;
    }
    for (unsigned slot = 0; slot < 6; ++slot) {
        if (!same_bits(a.prism().value(slot), b.prism().value(slot)))
            return false;
    }
    for (int r = 0; r < ratio_slot_count; ++r) {
        if (!same_bits(a.ratios().value(r), b.ratios().value(r)))
            return false;
    }
    return a.prism().is_mag_prism() == b.prism().is_mag_prism() &&
           same_bits(a.oxides().total(), b.oxides().total()) &&
           same_bits(a.prism().total(), b.prism().total());
}

} // namespace

void tst_sample::keeps_the_analysis()
{
    const oxide_values analysis =
        make_analysis({{Al2O3, 61.99}, {FeO, 24.68}}, QStringLiteral("Sp-1"));
    const sample specimen(analysis);

    QCOMPARE(specimen.name, QStringLiteral("Sp-1"));
    for (int i = 0; i < oxide_slot_count; ++i)
        QCOMPARE(specimen.value(i), analysis.value(i));
    QCOMPARE(specimen.total(), analysis.total());
    // The recalculation splits FeO in its own result, never in the analysis.
    QCOMPARE(specimen.value(Fe2O3), 0.0);
    QVERIFY(specimen.results().oxides().name.isEmpty());
}

void tst_sample::copies_share_results()
{
    QList<sample> samples;
    {
        const sample original(worked_example_analysis());
        samples.append(original);
        sample assigned;
        QVERIFY(!assigned.results().is_valid());
        assigned = original;
        samples.append(assigned);
        QCOMPARE(&samples.at(0).results().end_members(), &original.results().end_members());
    }
    // The results outlive the sample they were computed for.
    QCOMPARE(&samples.at(0).results().prism(), &samples.at(1).results().prism());
    COMPARE_NEAR(samples.at(1).results().prism().value(0), 0.5160, 5e-5);
}

void tst_sample::results_do_not_depend_on_earlier_samples()
{
    const oxide_values analysis = worked_example_analysis();
    const sample first(analysis);
    // Samples with NaN and infinite results in between must leave nothing behind.
    const sample all_zero(make_analysis({}));
    const sample silicate(make_analysis({{SiO2, 40.0}, {CaO, 10.0}}));
    const sample titanomagnetite(make_analysis({{TiO2, 20.0}, {FeO, 70.0}}));
    const sample second(analysis);

    QVERIFY(first.results().is_valid());
    QVERIFY(&first.results().oxides() != &second.results().oxides());
    QVERIFY(same_results(first.results(), second.results()));
}

// A block of samples holds their results in an array of its own and uses it again for the next
// samples: a sample computed into a fresh entry has the results of one that holds its own, and
// its copies read that entry.
void tst_sample::results_held_by_a_block()
{
    const oxide_values analysis = worked_example_analysis();
    const sample own(analysis);
    std::vector<computed_results> block(1);
    const sample titanomagnetite(make_analysis({{TiO2, 20.0}, {FeO, 70.0}}), block[0]);
    QCOMPARE(&titanomagnetite.results().cation_proportions(), &block[0].cations);

    block[0] = computed_results();
    const sample held(analysis, block[0]);
    const sample copy = held;
    QCOMPARE(&copy.results().cation_proportions(), &block[0].cations);
    QVERIFY(same_results(copy.results(), own.results()));
}

QTEST_APPLESS_MAIN(tst_sample)
#include "tst_sample.moc"
