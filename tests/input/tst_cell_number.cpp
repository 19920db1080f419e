// parse_cell_number must give exactly what QString::toDouble() gives for every cell text. The
// tests compare bit patterns, so that -0.0 against 0.0 and one ulp of difference both count.

#include "input/cell_number.h"
#include "tests/support/random_numbers.h"

#include <QtTest>

#include <cmath>
#include <cstdint>

namespace
{

using namespace random_numbers;

// A double for a failure message, with its bits, so that -0.0 and an ulp off show.
QString described(double value)
{
    return QStringLiteral("%1 (%2)")
        .arg(value, 0, 'g', 17)
        .arg(bits_of(value), 16, 16, QLatin1Char('0'));
}

// The value of a cell as the reader takes it, in a row of the comma or of the semicolon
// convention.
double read_with_point(QStringView text)
{
    bool is_number = false;
    return parse_cell_number(text, false, is_number);
}

double read_with_comma(QStringView text)
{
    bool is_number = false;
    return parse_cell_number(text, true, is_number);
}

} // namespace

class tst_cell_number : public QObject
{
    Q_OBJECT

private slots:
    void agrees_with_qt_data();
    void agrees_with_qt();
    void documented_values_data();
    void documented_values();
    void random_texts_agree_with_qt();
    void cell_inside_a_line();
};

void tst_cell_number::agrees_with_qt_data()
{
    QTest::addColumn<QString>("text");

    const QStringList texts = {
        // blanks and whitespace
        "",
        " ",
        "\t",
        " \t\r\n",
        QString::fromUtf16(u"\u00a0"),
        "  61.990  ",
        "\t1.5\r",
        "\v1\f",
        QString::fromUtf16(u"\u00a01.5\u2003"),
        QString::fromUtf16(u"\x1c"
                           "1"),
        // plain decimals and their signs
        "0",
        "-0",
        "+0",
        "-0.0",
        "-0.000",
        "0.000",
        "12.5",
        "-12.5",
        "+12.5",
        "007.5",
        "1.",
        ".5",
        "-.5",
        "+.5",
        "0.1",
        "0.3",
        "61.99",
        "13.7",
        "100.000",
        // lone signs and points
        ".",
        "-",
        "+",
        "-.",
        "+.",
        "..",
        "--1",
        "+-1",
        "- 1",
        "1-",
        "1..2",
        "1.2.3",
        "1 2",
        // where the direct path ends: 2^53, 19 digits, 22 decimals
        "9007199254740991",
        "9007199254740992",
        "9007199254740993",
        "9007199254740993.0",
        "900719925474099.3",
        "90071992547409.93",
        "9999999999999999999",
        "18446744073709551616",
        "0.0000000000000000000001",
        "0.00000000000000000000001",
        "1.0000000000000000000000",
        "123456789012345678901234567890",
        "0.000000000000000000000000000001",
        "00000000000000000000000000000000000000001.5",
        "1.500000000000000000000000000000000",
        "0.1000000000000000055511151231257827021181583404541015625",
        "2.2250738585072011e-308",
        // exponents
        "1e5",
        "1E5",
        "1e+5",
        "1e-5",
        "1e0005",
        "1.e5",
        ".5e1",
        "1e",
        "1e+",
        "e5",
        ".e5",
        "1 e5",
        "6.88674e-308",
        // overflow and underflow
        "1e308",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "1e400",
        "-1e400",
        "4.9e-324",
        "2.4e-324",
        "2.5e-324",
        "1e-320",
        "1e-400",
        "-1e-400",
        // infinity and NaN spellings
        "inf",
        "-inf",
        "+inf",
        "Inf",
        "INF",
        "iNf",
        " inf ",
        "infinity",
        "-Infinity",
        "nan",
        "NaN",
        "NAN",
        "-nan",
        "+nan",
        " nan ",
        "nan(1)",
        "in",
        "na",
        // what a cell may hold that is no number
        "n.d.",
        "b.d.l.",
        "<0.01",
        "12.5 wt%",
        "12,5",
        "1,000",
        "1,000.5",
        "1 000",
        "1'000",
        "0x10",
        "0X1A",
        "0b1",
        "1d",
        "1f",
        "12abc",
        "1_0",
        QString::fromUtf16(u"\u0661"),
        QString::fromUtf16(u"\u22121.5"),
        QString::fromUtf16(u"\uff11"),
        "\"1.5\"",
        "sample",
    };
    for (const QString &text : texts) {
        // The row is named after its text, with controls and non-ASCII characters spelt out.
        QString name;
        for (QChar c : text) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
                name += c;
            else
                name += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
        QTest::newRow(qPrintable(QStringLiteral("[%1]").arg(name))) << text;
    }
}

// Both conventions against Qt itself.
void tst_cell_number::agrees_with_qt()
{
    QFETCH(QString, text);
    const double expected = text.toDouble();
    QCOMPARE(bits_of(read_with_point(text)), bits_of(expected));

    QString with_points = text;
    with_points.replace(QLatin1Char(','), QLatin1Char('.'));
    QCOMPARE(bits_of(read_with_comma(text)), bits_of(with_points.toDouble()));
}

void tst_cell_number::documented_values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // Whether the reader counts the cell as a number rather than as text read as 0.
    QTest::addColumn<bool>("is_number");

    QTest::newRow("microprobe value") << "61.99" << 61.99 << true;
    QTest::newRow("surrounding blanks") << " 13.7\t" << 13.7 << true;
    QTest::newRow("negative zero keeps its sign") << "-0" << -0.0 << true;
    QTest::newRow("blank cell") << " " << 0.0 << false;
    QTest::newRow("word") << "n.d." << 0.0 << false;
    QTest::newRow("below the detection limit") << "<0.01" << 0.0 << false;
    QTest::newRow("digit grouping") << "1,000" << 0.0 << false;
    QTest::newRow("exponent") << "1.5e2" << 150.0 << true;
    QTest::newRow("overflow") << "1e400" << qInf() << true;
    QTest::newRow("negative overflow") << "-1e400" << -qInf() << true;
    QTest::newRow("underflow") << "1e-400" << 0.0 << true;
    QTest::newRow("infinity in capitals") << "-INF" << -qInf() << true;
    QTest::newRow("nan in mixed case") << "NaN" << qQNaN() << true;
}

void tst_cell_number::documented_values()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(bool, is_number);
    bool read_as_number = !is_number;
    const double actual = parse_cell_number(text, false, read_as_number);
    QCOMPARE(read_as_number, is_number);
    if (qIsNaN(expected))
        QVERIFY(qIsNaN(actual));
    else
        QCOMPARE(bits_of(actual), bits_of(expected));
}

void tst_cell_number::random_texts_agree_with_qt()
{
    struct family {
        const char *name;
        QString (*make)(random_sequence &);
        std::uint64_t seed;
    };
    const family families[] = {
        {"microprobe value", probe_text, 1},
        {"plain decimal", decimal_text, 2},
        {"text from a number alphabet", mangled_text, 3},
        {"scientific", scientific_text, 4},
        {"text of a random double", double_text, 5},
    };
    const int texts_per_family = 400000;

    for (const family &f : families) {
        random_sequence random{f.seed};
        for (int i = 0; i < texts_per_family; ++i) {
            const QString text = f.make(random);
            const double expected = text.toDouble();
            const double actual = read_with_point(QStringView(text));
            if (bits_of(actual) != bits_of(expected)) {
                QFAIL(qPrintable(
                    QStringLiteral("%1 [%2]: %3 instead of %4")
                        .arg(QLatin1String(f.name), text, described(actual), described(expected))));
            }
            if (i % 4 == 0) {
                QString comma_text = text;
                comma_text.replace(QLatin1Char('.'), QLatin1Char(','));
                QString with_points = comma_text;
                with_points.replace(QLatin1Char(','), QLatin1Char('.'));
                const double comma_expected = with_points.toDouble();
                const double comma_actual = read_with_comma(comma_text);
                if (bits_of(comma_actual) != bits_of(comma_expected)) {
                    QFAIL(qPrintable(QStringLiteral("%1, decimal comma [%2]: %3 instead of %4")
                                         .arg(QLatin1String(f.name), comma_text,
                                              described(comma_actual), described(comma_expected))));
                }
            }
        }
    }
}

// A view reads only its own characters, not the separator or the next cell.
void tst_cell_number::cell_inside_a_line()
{
    const QString line = QStringLiteral("Sp-1;61,99;13.7e;2");
    QCOMPARE(read_with_point(QStringView(line).mid(5, 2)), 61.0);
    QCOMPARE(read_with_comma(QStringView(line).mid(5, 5)), 61.99);
    QCOMPARE(read_with_point(QStringView(line).mid(11, 4)), 13.7);
    QCOMPARE(read_with_point(QStringView(line).mid(11, 5)), 0.0);
    QCOMPARE(read_with_point(QStringView(line).mid(17, 1)), 2.0);
}

QTEST_APPLESS_MAIN(tst_cell_number)
#include "tst_cell_number.moc"
