// field_writer against append_fixed_number(): the same bytes after what the buffer held, also
// when numbers leave the direct path (huge values, NaN, infinities) in the middle of a run of
// fields and make the writer take fresh room.

#include "output/field_writer.h"

#include <QtTest>

#include <limits>
#include <vector>

// Writes each row of values into two buffers, one through append_fixed_number() and one through a
// single field_writer, and compares the bytes for both decimal marks. The metatype declaration
// lets a whole vector travel as one column from the data function to the test.
Q_DECLARE_METATYPE(std::vector<double>)

class tst_field_writer : public QObject
{
    Q_OBJECT

private slots:
    void writes_what_the_buffer_appends_data();
    void writes_what_the_buffer_appends();
};

void tst_field_writer::writes_what_the_buffer_appends_data()
{
    QTest::addColumn<std::vector<double>>("values");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("direct values only")
        << std::vector<double>{61.99, -0.0004, 0.0, 9007199254740991.0};
    QTest::newRow("a huge value between direct ones") << std::vector<double>{0.516, 1e300, 0.444};
    // At three decimals 1e300 takes 301 digits, a mark and 3 decimals, 305 bytes before its
    // separator, and every value here is written twice.
    QTest::newRow("Qt's texts one after another, longer than the room")
        << std::vector<double>{1e300, -1e300, nan, inf, -inf, 1e22};
    QTest::newRow("starting and ending on Qt's text") << std::vector<double>{nan, 1.5, 2.5, 1e300};
}

void tst_field_writer::writes_what_the_buffer_appends()
{
    QFETCH(std::vector<double>, values);

    for (const char decimal_mark : {'.', ','}) {
        byte_buffer expected;
        byte_buffer written;
        // Both buffers start with the same five bytes, so a writer that began at the wrong offset
        // would show.
        expected.append("Sp-1;", 5);
        written.append("Sp-1;", 5);
        for (const double x : values) {
            expected.append(';');
            append_fixed_number(expected, x, 3, decimal_mark);
            expected.append(';');
            append_fixed_number(expected, x, 2, decimal_mark);
        }
        {
            // The count is in numbers, not values: four values at two precisions make 8 fields.
            // The inner block ends the writer's life before the size and bytes of the buffer are
            // read below.
            field_writer fields(written, 2 * int(values.size()));
            for (const double x : values) {
                fields.put(';');
                fields.number<3>(x, decimal_mark);
                fields.put(';');
                fields.number<2>(x, decimal_mark);
            }
        }
        QCOMPARE(QByteArray(written.data(), int(written.size())),
                 QByteArray(expected.data(), int(expected.size())));
    }
}

QTEST_APPLESS_MAIN(tst_field_writer)
#include "tst_field_writer.moc"
