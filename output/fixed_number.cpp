#include "output/fixed_number.h"

#include <QLatin1String>

#include <cstdint>
#include <cstring>

namespace
{

constexpr std::uint64_t powers_of_ten[] = {1, 10, 100, 1000};

// "-", 16 digits up to 2^53, ".", 3 decimals.
constexpr int max_direct_length = 1 + 16 + 1 + 3;

// Writes `x` with `decimals` decimals into `text` and returns its length, or returns 0 when `x`
// is not a finite value below 2^53 in magnitude.
//
// With |x| = mantissa * 2^exponent, |x| * 10^decimals = mantissa * 10^decimals / 2^-exponent
// exactly; mantissa * 10^decimals < 2^53 * 2^10 fits in 64 bits, so the integer quotient and
// the remainder decide the rounding without any floating-point error, a remainder of exactly
// one half rounding up as Qt does. The sign follows x, not the rounded value: -0.0004 gives
// "-0.000". Zero of either sign gives no sign at all.
//
// `decimals` is a template argument so that the divisions by 10^decimals below are by a
// constant, which the compiler turns into multiplications.
template <int decimals> int format_direct(double x, char *text)
{
    constexpr std::uint64_t scale = powers_of_ten[decimals];
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased_exponent = int((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    int exponent; // |x| = mantissa * 2^exponent
    if (biased_exponent == 0) {
        exponent = -1074;
    } else {
        mantissa |= std::uint64_t(1) << 52;
        exponent = biased_exponent - 1075;
    }
    if (exponent >= 1) // 2^53 and above, infinities and NaN
        return 0;

    const std::uint64_t product = mantissa * scale;
    std::uint64_t scaled; // |x| * 10^decimals, rounded
    if (exponent == 0) {
        scaled = product;
    } else if (exponent <= -64) {
        scaled = 0; // product < 2^63, so the value is below one half
    } else {
        const int shift = -exponent;
        scaled = product >> shift;
        const std::uint64_t remainder = product & ((std::uint64_t(1) << shift) - 1);
        if (remainder >= (std::uint64_t(1) << (shift - 1)))
            ++scaled;
    }

    // Digits from the right: decimals, point, integer part.
    char digits[max_direct_length];
    char *p = digits + max_direct_length;
    std::uint64_t integer_part = scaled / scale;
    if constexpr (decimals > 0) {
        std::uint64_t fraction = scaled % scale;
        for (int i = 0; i < decimals; ++i) {
            *--p = char('0' + fraction % 10);
            fraction /= 10;
        }
        *--p = '.';
    }
    do {
        *--p = char('0' + integer_part % 10);
        integer_part /= 10;
    } while (integer_part != 0);
    if (negative && mantissa != 0)
        *--p = '-';

    const int length = int(digits + max_direct_length - p);
    std::memcpy(text, p, std::size_t(length));
    return length;
}

// format_direct for `decimals` 0 to 3; 0 for any other count, which is left to Qt.
int format_direct(double x, int decimals, char *text)
{
    switch (decimals) {
    case 0:
        return format_direct<0>(x, text);
    case 1:
        return format_direct<1>(x, text);
    case 2:
        return format_direct<2>(x, text);
    case 3:
        return format_direct<3>(x, text);
    default:
        return 0;
    }
}

} // namespace

QString fixed_number(double x, int decimals)
{
    char text[max_direct_length];
    const int length = format_direct(x, decimals, text);
    if (length == 0)
        return QString::number(x, 'f', decimals);
    return QString::fromLatin1(text, length);
}

void append_fixed_number(QString &line, double x, int decimals)
{
    char text[max_direct_length];
    const int length = format_direct(x, decimals, text);
    if (length == 0)
        line += QString::number(x, 'f', decimals);
    else
        line.append(QLatin1String(text, length));
}
