#include "chemistry/cation_values.h"
#include "chemistry/end_member_values.h"
#include "chemistry/oxide_values.h"
#include "chemistry/ratio_values.h"

#include <QtTest>

#include <cmath>

// The marker and running-total rules of the four value containers.
class tst_value_containers : public QObject
{
    Q_OBJECT

private slots:
    void new_containers();
    void out_of_range_data();
    void out_of_range();
    void running_total_data();
    void running_total();
    void nan_counts_as_set();
    void total_is_plain_sum_of_an_analysis();
};

namespace
{

struct slot_write {
    int index;
    double value;
};

// Applies `writes` to a fresh container and returns its total.
template <typename Container> double total_after(const QVector<slot_write> &writes)
{
    Container container;
    for (const slot_write &write : writes)
        container.set_value(write.index, write.value);
    return container.total();
}

// Reads and writes at `index` must leave a filled container exactly as it was.
template <typename Container> void check_out_of_range(int index)
{
    Container container;
    for (int i = 0; i < container.count(); ++i)
        container.set_value(i, i + 0.5);
    const Container before = container;

    QCOMPARE(container.value(index), -1.0);
    QVERIFY(!container.set_value(index, 7.0));
    for (int i = 0; i < container.count(); ++i)
        QCOMPARE(container.value(i), before.value(i));
}

} // namespace

Q_DECLARE_METATYPE(QVector<slot_write>)

void tst_value_containers::new_containers()
{
    const oxide_values oxides;
    QVERIFY(oxides.name.isEmpty());
    QCOMPARE(oxides.count(), int(oxide_slot_count));
    QCOMPARE(oxides.total(), 0.0);
    for (int i = 0; i < oxides.count(); ++i)
        QCOMPARE(oxides.value(i), -1.0);

    const cation_values cations;
    const end_member_values end_members;
    const ratio_values ratios;
    QCOMPARE(cations.count(), int(oxide_slot_count));
    QCOMPARE(end_members.count(), int(end_member_slot_count));
    QCOMPARE(ratios.count(), ratio_slot_count);
    QCOMPARE(cations.total(), 0.0);
    QCOMPARE(end_members.total(), 0.0);
    for (int i = 0; i < cations.count(); ++i)
        QCOMPARE(cations.value(i), 0.0);
    for (int i = 0; i < end_members.count(); ++i)
        QCOMPARE(end_members.value(i), 0.0);
    for (int i = 0; i < ratios.count(); ++i)
        QCOMPARE(ratios.value(i), 0.0);
}

void tst_value_containers::out_of_range_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<int>("index");

    QTest::newRow("oxides, -1") << "oxides" << -1;
    QTest::newRow("oxides, one past the last") << "oxides" << int(oxide_slot_count);
    QTest::newRow("cations, -1") << "cations" << -1;
    QTest::newRow("cations, one past the last") << "cations" << int(oxide_slot_count);
    QTest::newRow("end-members, -1") << "end-members" << -1;
    QTest::newRow("end-members, one past the last") << "end-members" << int(end_member_slot_count);
    QTest::newRow("ratios, -1") << "ratios" << -1;
    QTest::newRow("ratios, one past the last") << "ratios" << ratio_slot_count;
}

void tst_value_containers::out_of_range()
{
    QFETCH(QString, container);
    QFETCH(int, index);

    if (container == "oxides") {
        check_out_of_range<oxide_values>(index);
        oxide_values oxides;
        oxides.set_value(3, 2.0);
        oxides.set_value(index, 5.0);
        QCOMPARE(oxides.total(), 2.0);
    } else if (container == "cations") {
        check_out_of_range<cation_values>(index);
        QCOMPARE(total_after<cation_values>({{3, 2.0}, {index, 5.0}}), 2.0);
    } else if (container == "end-members") {
        check_out_of_range<end_member_values>(index);
        QCOMPARE(total_after<end_member_values>({{3, 2.0}, {index, 5.0}}), 2.0);
    } else if (container == "ratios") {
        check_out_of_range<ratio_values>(index);
    } else {
        QFAIL(qPrintable("unknown container: " + container));
    }
}

void tst_value_containers::running_total_data()
{
    QTest::addColumn<QVector<slot_write>>("writes");
    QTest::addColumn<double>("oxides_total");
    QTest::addColumn<double>("cations_total");

    QTest::newRow("one slot set twice") << QVector<slot_write>{{3, 2.5}, {3, 4.0}} << 4.0 << 4.0;
    QTest::newRow("two slots") << QVector<slot_write>{{3, 2.5}, {7, 4.0}} << 6.5 << 6.5;
    QTest::newRow("-1.0 stored") << QVector<slot_write>{{3, -1.0}} << -1.0 << -1.0;
    // A slot holding -1.0 reads as unset to oxide_values, so the -1.0 is never taken back out.
    QTest::newRow("-1.0 overwritten") << QVector<slot_write>{{3, -1.0}, {3, 3.0}} << 2.0 << 3.0;
    QTest::newRow("overwritten with -1.0")
        << QVector<slot_write>{{3, 3.0}, {3, -1.0}, {3, 2.0}} << 1.0 << 2.0;
}

void tst_value_containers::running_total()
{
    QFETCH(QVector<slot_write>, writes);
    QFETCH(double, oxides_total);
    QFETCH(double, cations_total);

    QCOMPARE(total_after<oxide_values>(writes), oxides_total);
    QCOMPARE(total_after<cation_values>(writes), cations_total);
    QCOMPARE(total_after<end_member_values>(writes), cations_total);
}

void tst_value_containers::nan_counts_as_set()
{
    // A NaN is not the unset marker: it is taken out again, and the total stays NaN.
    oxide_values oxides;
    oxides.set_value(2, std::nan(""));
    oxides.set_value(2, 1.0);
    QVERIFY(std::isnan(oxides.total()));
}

void tst_value_containers::total_is_plain_sum_of_an_analysis()
{
    const double weight_percent[oxide_slot_count] = {
        0.409, 22.941, 2.323, 0.0, 0.543, 0.0, 68.208, 1.797, 0.965, 0.067, 0.267, 0.0, 0.0, 0.0};
    oxide_values analysis;
    double sum = 0.0;
    for (int i = 0; i < oxide_slot_count; ++i) {
        QVERIFY(analysis.set_value(i, weight_percent[i]));
        sum += weight_percent[i];
    }
    QCOMPARE(analysis.total(), sum);
}

QTEST_APPLESS_MAIN(tst_value_containers)
#include "tst_value_containers.moc"
