// Differential fuzzing of the number conversions against Qt itself: the reader's cell parser
// must return exactly what QString::toDouble returns, and the fixed-point formatter must give
// exactly the text of QString::number(x, 'f', decimals), for any input.

#include "input/cell_number.h"
#include "output/fixed_number.h"

#include <QString>
#include <QStringView>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

bool same_double(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes as a cell text, read alone, as a view into a longer line, and with decimal
    // commas as in a row split at ";".
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const double expected = text.toDouble();
    const QString line = QStringLiteral("A;") + text + QStringLiteral(";9");
    const QStringView cell = QStringView(line).mid(2, text.size());
    const double with_comma = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    bool is_number = false;
    const struct {
        const char *how;
        double parsed;
        double qt;
    } readings[] = {
        {"parse_cell_number", parse_cell_number(text, false, is_number), expected},
        {"parse_cell_number(view)", parse_cell_number(cell, false, is_number), expected},
        {"parse_cell_number(view, decimal comma)", parse_cell_number(cell, true, is_number),
         with_comma},
    };
    for (const auto &reading : readings) {
        if (!same_double(reading.parsed, reading.qt)) {
            std::fprintf(stderr, "%s(\"%s\") = %.17g, Qt gives %.17g\n", reading.how,
                         text.toUtf8().constData(), reading.parsed, reading.qt);
            std::abort();
        }
    }

    // The first eight bytes as a double, formatted with both decimal counts.
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        for (int decimals : {2, 3}) {
            const QByteArray qt = QString::number(x, 'f', decimals).toLatin1();
            byte_buffer appended;
            appended.append("Sp-1;", 5);
            append_fixed_number(appended, x, decimals, '.');
            const QByteArray fast(appended.data(), int(appended.size()));
            if (fast != "Sp-1;" + qt) {
                std::fprintf(stderr, "append_fixed_number(%.17g, %d) = \"%s\", Qt gives \"%s\"\n",
                             x, decimals, fast.constData(), qt.constData());
                std::abort();
            }
        }
    }
    return 0;
}
