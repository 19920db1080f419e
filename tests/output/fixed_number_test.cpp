// fixed_number must give exactly the text of QString::number(x, 'f', decimals) for every double.
// The random runs compare against Qt itself; the table pins the texts the result files rely on.

#include "output/fixed_number.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{

// splitmix64: the same sequence on every machine, so a failure can be reproduced.
struct random_sequence {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::int64_t between(std::int64_t low, std::int64_t high)
    {
        return low + std::int64_t(next() % std::uint64_t(high - low + 1));
    }
};

double from_bits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// `value` moved by `steps` units in the last place, towards +infinity when positive.
double ulps_away(double value, int steps)
{
    for (; steps > 0; --steps)
        value = std::nextafter(value, HUGE_VAL);
    for (; steps < 0; ++steps)
        value = std::nextafter(value, -HUGE_VAL);
    return value;
}

// Any bit pattern: every exponent, subnormals, infinities and NaNs.
double any_double(random_sequence &random)
{
    return from_bits(random.next());
}

// A random double of magnitude 2^-20 to 2^60, across the end of the direct range at 2^53.
double ranged_double(random_sequence &random)
{
    const std::uint64_t exponent = std::uint64_t(random.between(1023 - 20, 1023 + 60));
    return from_bits((random.next() & 0x800FFFFFFFFFFFFFULL) | (exponent << 52));
}

// Near a decimal tie or a rounding boundary: k/1000, k/100 and k/2000 (the half-way points),
// and the exact binary ties odd/16, odd/8 and odd/2, each moved by up to 3 ulps.
double near_tie(random_sequence &random)
{
    const std::int64_t k = random.between(-2000000, 2000000);
    double value = 0.0;
    switch (random.between(0, 5)) {
    case 0:
        value = double(k) / 1000.0;
        break;
    case 1:
        value = double(k) / 100.0;
        break;
    case 2:
        value = double(2 * k + 1) / 2000.0;
        break;
    case 3:
        value = double(2 * k + 1) / 16.0;
        break;
    case 4:
        value = double(2 * k + 1) / 8.0;
        break;
    case 5:
        value = double(2 * k + 1) / 2.0;
        break;
    }
    if (random.between(0, 3) == 0)
        value *= double(std::int64_t(1) << random.between(1, 40));
    return ulps_away(value, int(random.between(-3, 3)));
}

// What a result file holds: wt.% up to 100 and proportions below 10, as computed values.
double probe_value(random_sequence &random)
{
    const double wt_percent = double(random.between(0, 100000)) / 1000.0;
    switch (random.between(0, 3)) {
    case 0:
        return wt_percent;
    case 1:
        return wt_percent * 32.0 / 159.6882;
    case 2:
        return wt_percent / 100.0 - 0.0005;
    default:
        return -wt_percent / 71.8444;
    }
}

} // namespace

class fixed_number_test : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void random_values_agree_with_qt();
    void appends_to_a_line();
};

void fixed_number_test::texts_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("padded with zeros") << 61.99 << 3 << "61.990";
    QTest::newRow("rounded up") << 0.0007930 << 3 << "0.001";
    QTest::newRow("integer part kept") << 1234.5 << 3 << "1234.500";
    QTest::newRow("two decimals") << 1.0 << 2 << "1.00";
    QTest::newRow("prism total near one") << 0.9999999 << 2 << "1.00";
    QTest::newRow("carry into the integer part") << 999.9996 << 3 << "1000.000";
    QTest::newRow("zero") << 0.0 << 3 << "0.000";
    QTest::newRow("negative zero has no sign") << -0.0 << 3 << "0.000";
    QTest::newRow("small negative keeps its sign") << -0.0004 << 3 << "-0.000";
    QTest::newRow("smallest subnormal") << from_bits(1) << 3 << "0.000";
    QTest::newRow("negative subnormal") << -from_bits(1) << 2 << "-0.00";
    QTest::newRow("exact tie rounds away from zero") << 0.0625 << 3 << "0.063";
    QTest::newRow("negative exact tie") << -0.0625 << 3 << "-0.063";
    QTest::newRow("exact tie, two decimals") << 0.125 << 2 << "0.13";
    QTest::newRow("decimal tie below its binary value") << 0.0005 << 3 << "0.001";
    QTest::newRow("decimal tie above its binary value") << 1.0005 << 3 << "1.000";
    QTest::newRow("no point without decimals") << 2.5 << 0 << "3";
    QTest::newRow("one decimal") << 0.25 << 1 << "0.3";
    QTest::newRow("largest direct value") << 9007199254740991.0 << 3 << "9007199254740991.000";
    QTest::newRow("2^53") << 9007199254740992.0 << 3 << "9007199254740992.000";
    QTest::newRow("last half below 2^53") << 4503599627370495.5 << 0 << "4503599627370496";
    QTest::newRow("beyond 2^53") << 1e17 << 2 << "100000000000000000.00";
    QTest::newRow("all digits of 1e22") << 1e22 << 3 << "10000000000000000000000.000";
    QTest::newRow("six decimals") << 1.0 / 3.0 << 6 << "0.333333";
    QTest::newRow("nan") << qQNaN() << 3 << "nan";
    QTest::newRow("inf") << qInf() << 3 << "inf";
    QTest::newRow("-inf") << -qInf() << 2 << "-inf";
}

void fixed_number_test::texts()
{
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(fixed_number(x, decimals), expected);
    QCOMPARE(QString::number(x, 'f', decimals), expected);
}

void fixed_number_test::random_values_agree_with_qt()
{
    // Qt takes microseconds for a number of 300 digits, so the bit patterns, half of them
    // beyond 2^53, are fewer.
    struct family {
        const char *name;
        double (*make)(random_sequence &);
        int count;
        std::uint64_t seed;
    };
    const family families[] = {
        {"any bit pattern", any_double, 50000, 1},
        {"2^-20 to 2^60", ranged_double, 300000, 2},
        {"near a tie", near_tie, 350000, 3},
        {"microprobe value", probe_value, 300000, 4},
    };

    for (const family &f : families) {
        random_sequence random{f.seed};
        for (int i = 0; i < f.count; ++i) {
            const double x = f.make(random);
            // The result files use 3 and 2; 0 and 1 cross the integer rounding, 4 is Qt's.
            const int decimals = i % 5 == 4 ? int(random.between(0, 4)) : 3 - i % 2;
            const QString expected = QString::number(x, 'f', decimals);
            const QString actual = fixed_number(x, decimals);
            // The bytes the writers put into a result file with decimal commas: the same text
            // with its point made a comma, written after what the buffer held.
            byte_buffer bytes;
            bytes.append("x;", 2);
            append_fixed_number(bytes, x, decimals, ',');
            const QByteArray expected_bytes = "x;" + QString(expected).replace('.', ',').toLatin1();
            if (actual != expected ||
                QByteArray(bytes.data(), int(bytes.size())) != expected_bytes) {
                QFAIL(qPrintable(QStringLiteral("%1: %2 with %3 decimals gives \"%4\", Qt \"%5\"")
                                     .arg(QLatin1String(f.name))
                                     .arg(x, 0, 'g', 17)
                                     .arg(decimals)
                                     .arg(actual, expected)));
            }
        }
    }
}

void fixed_number_test::appends_to_a_line()
{
    QString line = QStringLiteral("Sp-1;");
    append_fixed_number(line, 61.99, 3);
    line += QLatin1Char(';');
    append_fixed_number(line, -0.0004, 3);
    line += QLatin1Char(';');
    append_fixed_number(line, 1e20, 2);
    line += QLatin1Char(';');
    append_fixed_number(line, qQNaN(), 3);
    QCOMPARE(line, QStringLiteral("Sp-1;61.990;-0.000;100000000000000000000.00;nan"));

    // The same into bytes, with the decimal comma of a semicolon-separated result file. The
    // buffer starts without room and grows as the numbers come.
    byte_buffer bytes;
    bytes.append("Sp-1;", 5);
    for (int i = 0; i < 100; ++i) {
        append_fixed_number(bytes, 61.99, 3, ',');
        bytes.append(';');
        append_fixed_number(bytes, -0.0004, 3, ',');
        bytes.append(';');
        append_fixed_number(bytes, 1e20, 2, ',');
        bytes.append(';');
        append_fixed_number(bytes, qQNaN(), 3, ',');
        bytes.append(';');
        append_fixed_number(bytes, 0.9999999, 2, ',');
        bytes.append(';');
    }
    QCOMPARE(QByteArray(bytes.data(), int(bytes.size())),
             "Sp-1;" +
                 QByteArray("61,990;-0,000;100000000000000000000,00;nan;1,00;").repeated(100));
}

QTEST_APPLESS_MAIN(fixed_number_test)
#include "fixed_number_test.moc"
