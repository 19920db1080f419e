#pragma once

// The direct path of fixed_number.h: the digits of a value below 2^53 with 0 to 3 decimals,
// written with exact integer arithmetic. In a header so that the line builders, which format
// about a hundred numbers per sample, inline it into their loops instead of calling out for
// each number; fixed_number.cpp builds its functions on the same code.

#include <QtGlobal>

#include <cstdint>
#include <cstring>

namespace fixed_number_direct
{

inline constexpr std::uint64_t powers_of_ten[] = {1, 10, 100, 1000};

// "-", 16 digits up to 2^53, ".", 3 decimals.
inline constexpr int max_direct_length = 1 + 16 + 1 + 3;

// "00" to "99": the digits are written two at a time, which halves the divisions.
struct digit_pair_table {
    char digits[200];
    constexpr digit_pair_table() : digits()
    {
        for (int i = 0; i < 100; ++i) {
            digits[2 * i] = char('0' + i / 10);
            digits[2 * i + 1] = char('0' + i % 10);
        }
    }
};
inline constexpr digit_pair_table digit_pairs;

inline void write_pair(char *text, std::uint64_t below_hundred)
{
    std::memcpy(text, digit_pairs.digits + 2 * below_hundred, 2);
}

inline constexpr std::uint64_t powers_of_ten_to_19[] = {1u,
                                                        10u,
                                                        100u,
                                                        1000u,
                                                        10000u,
                                                        100000u,
                                                        1000000u,
                                                        10000000u,
                                                        100000000u,
                                                        1000000000u,
                                                        10000000000u,
                                                        100000000000u,
                                                        1000000000000u,
                                                        10000000000000u,
                                                        100000000000000u,
                                                        1000000000000000u,
                                                        10000000000000000u,
                                                        100000000000000000u,
                                                        1000000000000000000u,
                                                        10000000000000000000u};

// The number of decimal digits of `value`, 1 for 0. The bit length gives it to within one,
// without a loop whose branches depend on the data.
inline int digit_count(std::uint64_t value)
{
    // 1233 / 4096 is just below log10(2).
    const int bit_length = 64 - __builtin_clzll(value | 1);
    const int estimate = (bit_length * 1233) >> 12;
    return estimate + int((value | 1) >= powers_of_ten_to_19[estimate]);
}

// Writes the digits of `value` from `text` on and returns their end. Below 100, nearly every
// integer part in a result file, two bytes are copied whatever the length and the end moves by
// one or two: no branch depends on the number of digits, and the stray second byte of a single
// digit is overwritten by what follows or lies past the end.
Q_ALWAYS_INLINE char *write_integer(char *text, std::uint64_t value)
{
    if (value < 100) {
        const bool one_digit = value < 10;
        std::memcpy(text, digit_pairs.digits + 2 * value + one_digit, 2);
        return text + 2 - int(one_digit);
    }
    char *const end = text + digit_count(value);
    char *p = end;
    while (value >= 100) {
        p -= 2;
        write_pair(p, value % 100);
        value /= 100;
    }
    if (value >= 10)
        write_pair(p - 2, value);
    else
        p[-1] = char('0' + value);
    return end;
}

// Writes `x` with `decimals` decimals into `text`, which has room for max_direct_length bytes,
// with `decimal_mark` as the point, and returns its length; or returns 0 when `x` is not a
// finite value below 2^53 in magnitude. Bytes past the length may be written too.
//
// With |x| = mantissa * 2^exponent, |x| * 10^decimals = mantissa * 10^decimals / 2^-exponent
// exactly; mantissa * 10^decimals < 2^53 * 2^10 fits in 64 bits, so adding one half and
// shifting rounds without any floating-point error, a remainder of exactly one half rounding up
// as Qt does. The sign follows x, not the rounded value: -0.0004 gives "-0.000". Zero of either
// sign gives no sign at all.
//
// `decimals` is a template argument so that the divisions by 10^decimals below are by a
// constant, which the compiler turns into multiplications. The values of a result file are a
// mix of zeros, small and large values, signs and roundings up or down; the code avoids
// branches on those, which the processor would mispredict about every other number.
template <int decimals> Q_ALWAYS_INLINE int format_direct(double x, char decimal_mark, char *text)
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

    // |x| * 10^decimals, rounded. A shift of 64 or more leaves a value below one half, since
    // the product is below 2^63: zero.
    const std::uint64_t product = mantissa * scale;
    const int shift = -exponent;
    const bool below_one_half = shift > 63;
    const int bounded_shift = below_one_half ? 63 : shift;
    const std::uint64_t one_half = (std::uint64_t(1) << bounded_shift) >> 1;
    const std::uint64_t scaled = below_one_half ? 0 : (product + one_half) >> bounded_shift;

    char *p = text;
    *p = '-'; // kept only for a negative value, overwritten by the first digit otherwise
    p += int(negative && mantissa != 0);
    p = write_integer(p, scaled / scale);
    if constexpr (decimals > 0) {
        const std::uint64_t fraction = scaled % scale;
        *p++ = decimal_mark;
        if constexpr (decimals == 3) {
            p[0] = char('0' + fraction / 100);
            write_pair(p + 1, fraction % 100);
        } else if constexpr (decimals == 2) {
            write_pair(p, fraction);
        } else {
            p[0] = char('0' + fraction);
        }
        p += decimals;
    }
    return int(p - text);
}

} // namespace fixed_number_direct
