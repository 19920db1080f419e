// Differential fuzzing of the number conversions against Qt itself: the reader's cell parser
// must return exactly what QString::toDouble returns, and the fixed-point formatter must give
// exactly the text of QString::number(x, 'f', decimals), for any input.

#include "input/cell_number.h"
#include "output/fixed_number.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool same_double(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes as a cell text.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const double expected = text.toDouble();
    const double parsed = parse_cell_number(text);
    if (!same_double(parsed, expected)) {
        std::fprintf(stderr, "parse_cell_number(\"%s\") = %.17g, Qt gives %.17g\n",
                     text.toUtf8().constData(), parsed, expected);
        std::abort();
    }

    // The first eight bytes as a double, formatted with both decimal counts.
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        for (int decimals : {2, 3}) {
            const QString qt = QString::number(x, 'f', decimals);
            const QString fast = fixed_number(x, decimals);
            if (fast != qt) {
                std::fprintf(stderr, "fixed_number(%.17g, %d) = \"%s\", Qt gives \"%s\"\n", x,
                             decimals, fast.toUtf8().constData(), qt.toUtf8().constData());
                std::abort();
            }
        }
    }
    return 0;
}
