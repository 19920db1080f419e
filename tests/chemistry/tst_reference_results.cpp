#include "chemistry/sample.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <cstring>

// Every result of a set of analyses, bit for bit. The result files are compared byte for byte,
// so an order of operations that moves the last bit of a value is a fault even where the
// written decimals hide it today. The expected bits come from an independent recalculation;
// the cases cover each branch of the ferric iron estimate, both prisms, the minor-oxide limit,
// NaN and infinite results.
class tst_reference_results : public QObject
{
    Q_OBJECT

private slots:
    void results_data();
    void results();
};

namespace
{

// Hexadecimal doubles as written by the reference ("0x1.8p+1", "nan", "inf", "-inf").
QVector<double> parse_doubles(const QString &field)
{
    QVector<double> numbers;
    const QStringList words = field.split(' ', Qt::SkipEmptyParts);
    for (const QString &word : words)
        numbers.append(std::strtod(word.toLatin1().constData(), nullptr));
    return numbers;
}

// Same bits, except that every NaN matches every NaN: the writers print all NaN alike.
void compare_bits(const char *group, int slot, double actual, double expected)
{
    const bool same = (std::isnan(actual) && std::isnan(expected)) ||
                      std::memcmp(&actual, &expected, sizeof actual) == 0;
    if (!same)
        QFAIL(qPrintable(QStringLiteral("%1 slot %2: %3, expected %4")
                             .arg(QLatin1String(group))
                             .arg(slot)
                             .arg(actual, 0, 'a', 13)
                             .arg(expected, 0, 'a', 13)));
}

} // namespace

void tst_reference_results::results_data()
{
    QTest::addColumn<QStringList>("fields");

    QFile file(QFINDTESTDATA("reference_results.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split(';');
        QTest::newRow(qPrintable(fields.at(0))) << fields;
    }
}

void tst_reference_results::results()
{
    QFETCH(QStringList, fields);
    QCOMPARE(fields.size(), 7);

    const QVector<double> weight_percent = parse_doubles(fields.at(1));
    QCOMPARE(weight_percent.size(), int(oxide_slot_count));
    oxide_values analysis;
    for (int i = 0; i < oxide_slot_count; ++i)
        analysis.set_value(i, weight_percent.at(i));
    const sample specimen(analysis);
    const sample_results results = specimen.results();

    const QVector<double> cations = parse_doubles(fields.at(2));
    const QVector<double> oxides = parse_doubles(fields.at(3));
    const QVector<double> end_members = parse_doubles(fields.at(4));
    QStringList prism_words = fields.at(5).split(' ', Qt::SkipEmptyParts);
    const QString prism_kind = prism_words.takeFirst();
    const QVector<double> prism = parse_doubles(prism_words.join(' '));
    const QVector<double> ratios = parse_doubles(fields.at(6));
    // Each with its total after the values.
    QCOMPARE(cations.size(), oxide_slot_count + 1);
    QCOMPARE(oxides.size(), oxide_slot_count + 1);
    QCOMPARE(end_members.size(), end_member_slot_count + 1);
    QCOMPARE(prism.size(), int(prism_slot_count) + 1);
    QCOMPARE(ratios.size(), ratio_slot_count);

    for (int i = 0; i < oxide_slot_count; ++i) {
        compare_bits("cations", i, results.cation_proportions().value(i), cations.at(i));
        compare_bits("oxides", i, results.oxides().value(i), oxides.at(i));
    }
    compare_bits("cations total", oxide_slot_count, results.cation_proportions().total(),
                 cations.at(oxide_slot_count));
    compare_bits("oxides total", oxide_slot_count, results.oxides().total(),
                 oxides.at(oxide_slot_count));
    for (int k = 0; k < end_member_slot_count; ++k)
        compare_bits("end-members", k, results.end_members().value(k), end_members.at(k));
    compare_bits("end-members total", end_member_slot_count, results.end_members().total(),
                 end_members.at(end_member_slot_count));

    QCOMPARE(results.prism().is_mag_prism(), prism_kind == QLatin1String("mag"));
    for (unsigned slot = 0; slot < prism_slot_count; ++slot)
        compare_bits("prism", int(slot), results.prism().value(slot), prism.at(int(slot)));
    compare_bits("prism total", int(prism_slot_count), results.prism().total(),
                 prism.at(int(prism_slot_count)));

    for (int r = 0; r < ratio_slot_count; ++r)
        compare_bits("ratios", r, results.ratios().value(r), ratios.at(r));
}

QTEST_APPLESS_MAIN(tst_reference_results)
#include "tst_reference_results.moc"
