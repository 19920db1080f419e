// Seeded random doubles and number texts, shared by the tests of the cell-number parser and the
// fixed-point formatter and by bench/number_differential, which all compare against Qt on them.
// One copy, so that a case added for one of them reaches the others too.

#pragma once

#include <QChar>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace random_numbers
{

// splitmix64: the same sequence on every machine, so a failure can be reproduced from its seed.
struct random_sequence {
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int bound) { return int(next() % std::uint64_t(bound)); }
    std::int64_t between(std::int64_t low, std::int64_t high)
    {
        return low + std::int64_t(next() % std::uint64_t(high - low + 1));
    }
    template <int size> char16_t pick(const char16_t (&alphabet)[size])
    {
        return alphabet[below(size - 1)];
    }
};

// Bit patterns, so that -0.0 against 0.0 and one ulp of difference both count.
inline std::uint64_t bits_of(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double from_bits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// `value` moved by `steps` units in the last place, towards +infinity when positive.
inline double ulps_away(double value, int steps)
{
    for (; steps > 0; --steps)
        value = std::nextafter(value, HUGE_VAL);
    for (; steps < 0; ++steps)
        value = std::nextafter(value, -HUGE_VAL);
    return value;
}

// ---- texts, for the parser ----

inline void append_digits(QString &text, random_sequence &random, int count)
{
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + random.below(10));
}

// A cell of a microprobe file: 0 to 100 wt.% with two or three decimals, sometimes negative or
// padded with blanks and a carriage return.
inline QString probe_text(random_sequence &random)
{
    QString text;
    if (random.below(8) == 0)
        text += random.below(2) ? QStringLiteral(" ") : QStringLiteral("\t");
    if (random.below(20) == 0)
        text += QLatin1Char('-');
    text += QString::number(random.below(101));
    text += QLatin1Char('.');
    append_digits(text, random, 2 + random.below(2));
    if (random.below(8) == 0)
        text += QStringLiteral(" \r");
    return text;
}

// A plain decimal of random shape: signs, leading and trailing zeros, up to 25 digits on each
// side of the point, so that both the direct path and its limits are crossed.
inline QString decimal_text(random_sequence &random)
{
    QString text;
    const int sign = random.below(4);
    if (sign == 1)
        text += QLatin1Char('-');
    else if (sign == 2)
        text += QLatin1Char('+');
    if (random.below(4) == 0)
        text += QString(random.below(4), QLatin1Char('0'));
    append_digits(text, random, random.below(random.below(2) ? 8 : 26));
    if (random.below(4) != 0) {
        text += QLatin1Char('.');
        append_digits(text, random, random.below(random.below(2) ? 5 : 26));
    }
    if (random.below(4) == 0)
        text += QString(random.below(4), QLatin1Char('0'));
    return text;
}

// A decimal with a signed or unsigned exponent, reaching past overflow and into the subnormals.
inline QString scientific_text(random_sequence &random)
{
    QString text = decimal_text(random);
    text += random.below(2) ? QLatin1Char('e') : QLatin1Char('E');
    const int sign = random.below(3);
    if (sign == 1)
        text += QLatin1Char('-');
    else if (sign == 2)
        text += QLatin1Char('+');
    text += QString::number(random.below(random.below(2) ? 30 : 400));
    return text;
}

// Text from an alphabet of everything that matters to a number parser, ASCII controls and
// some non-ASCII blanks, digits and a minus sign included, often glued to a plain decimal.
inline QString mangled_text(random_sequence &random)
{
    static const char16_t alphabet[] = u"0123456789000.....,,,+-+-eEeE  \t\n\v\f\r\x1c\x1f"
                                       u"xXabdfinatyINFANnd_'/%\u00a0\u2003\u3000\u0661\u2212";
    QString text;
    if (random.below(2))
        text += decimal_text(random);
    const int length = random.below(9);
    for (int i = 0; i < length; ++i)
        text.insert(random.below(text.size() + 1), QChar(random.pick(alphabet)));
    return text;
}

// The text of a random bit pattern: half with all 17 significant digits, where rounding is
// hardest, half with 1 to 17; and half of them with the last digit replaced, one digit off.
inline QString double_text(random_sequence &random)
{
    const double value = from_bits(random.next());
    const int digits = random.below(2) ? 17 : 1 + random.below(17);
    QString text = QString::number(value, 'g', digits);
    if (random.below(2) && text.size() > 2)
        text[text.size() - 1] = QChar(u'0' + random.below(10));
    return text;
}

// ---- values, for the formatter ----

// Any bit pattern: every exponent, subnormals, infinities and NaNs.
inline double any_double(random_sequence &random)
{
    return from_bits(random.next());
}

// A random double of magnitude 2^-20 to 2^60, across the end of the direct range at 2^53.
inline double ranged_double(random_sequence &random)
{
    const std::uint64_t exponent = std::uint64_t(random.between(1023 - 20, 1023 + 60));
    return from_bits((random.next() & 0x800FFFFFFFFFFFFFULL) | (exponent << 52));
}

// Near a decimal tie or a rounding boundary: k/1000, k/100 and k/2000 (the half-way points),
// and the exact binary ties odd/16, odd/8 and odd/2; a quarter of them scaled by 2^1 to 2^40,
// up to and beyond 2^53; each moved by up to 3 ulps.
inline double near_tie(random_sequence &random)
{
    const std::int64_t k = random.between(-2000000, 2000000);
    const double denominators[] = {1000.0, 100.0, 2000.0, 16.0, 8.0, 2.0};
    const int kind = random.below(6);
    double value = double(kind < 2 ? k : 2 * k + 1) / denominators[kind];
    if (random.below(4) == 0)
        value *= double(std::int64_t(1) << random.between(1, 40));
    return ulps_away(value, int(random.between(-3, 3)));
}

// What a result file holds: wt.% up to 100 and proportions below 10, as computed values.
inline double probe_value(random_sequence &random)
{
    const double wt_percent = double(random.between(0, 100000)) / 1000.0;
    switch (random.below(4)) {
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

} // namespace random_numbers
