#include "input/cell_number.h"

#include <QLocale>

#include <cstdint>

namespace
{

// Exact powers of ten: every one up to 1e22 is a double without rounding (5^22 < 2^53).
constexpr double exact_powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int max_exact_power_of_ten = 22;

// Largest integer up to which every integer is a double.
constexpr std::uint64_t max_exact_integer = std::uint64_t(1) << 53;

// The whitespace that QString::toDouble() trims and that is plain ASCII: blank, TAB, LF, VT,
// FF and CR. Other blanks (no-break space and the like) are left to Qt.
bool is_ascii_space(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Moves `begin` and `end` inward past the ASCII blanks at both ends of [begin, end).
void trim_ascii_spaces(const char16_t *&begin, const char16_t *&end)
{
    while (begin != end && is_ascii_space(*begin))
        ++begin;
    while (end != begin && is_ascii_space(end[-1]))
        --end;
}

bool is_digit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Adds the digits from `p` on to `mantissa` and returns where they end.
const char16_t *take_digits(const char16_t *p, const char16_t *end, std::uint64_t &mantissa)
{
    for (; p != end && is_digit(*p); ++p)
        mantissa = mantissa * 10 + std::uint64_t(*p - u'0');
    return p;
}

// Converts `[sign] digits [point digits]`, with surrounding ASCII whitespace, when there are at
// most 19 digits in all (so the mantissa cannot overflow 64 bits), they make a mantissa up to
// 2^53 and there are at most 22 decimals. Then both the mantissa and the power of ten are exact
// doubles and one IEEE division gives the correctly rounded value, the same double Qt's own
// conversion finds. Returns false, leaving `value` alone, for any other text: an exponent, a
// word, a non-ASCII character, too many digits, no digit at all.
//
// A cell is read in two tight runs of digits, before and after the point, since a reader
// converts some thirty cells for every row of a file.
bool convert_plain_decimal(QStringView text, bool comma_is_point, double &value)
{
    const char16_t *p = text.utf16();
    const char16_t *end = p + text.size();
    trim_ascii_spaces(p, end);

    const bool negative = p != end && *p == u'-';
    if (p != end && (*p == u'-' || *p == u'+'))
        ++p;

    std::uint64_t mantissa = 0;
    const char16_t *const integer_start = p;
    p = take_digits(p, end, mantissa);
    const std::ptrdiff_t integer_digits = p - integer_start;
    std::ptrdiff_t decimals = 0;
    if (p != end && (*p == u'.' || (comma_is_point && *p == u','))) {
        const char16_t *const fraction_start = ++p;
        p = take_digits(p, end, mantissa);
        decimals = p - fraction_start;
    }
    const std::ptrdiff_t digits = integer_digits + decimals;
    // Something other than digits was left, there were no digits, or the mantissa may have
    // wrapped around: Qt's work.
    if (p != end || digits == 0 || digits > 19)
        return false;
    if (mantissa > max_exact_integer || decimals > max_exact_power_of_ten)
        return false;

    const double magnitude = double(mantissa) / exact_powers_of_ten[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

// QString::toDouble() for a view, without the copy into a QString that QStringView::toDouble()
// makes in Qt 5: the C locale with digit grouping rejected, which is what QString::toDouble()
// itself uses.
double qt_to_double(QStringView text, bool *ok = nullptr)
{
    static const QLocale c_locale = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    return c_locale.toDouble(text, ok);
}

// Whether `text` is a decimal with an exponent so far below zero that it reads as 0.0:
// "1e-400", " -2.5E-999 ".
bool is_number_too_small(QStringView text)
{
    const char16_t *p = text.utf16();
    const char16_t *end = p + text.size();
    trim_ascii_spaces(p, end);
    if (p != end && (*p == u'-' || *p == u'+'))
        ++p;
    std::uint64_t ignored = 0;
    const char16_t *const digits_start = p;
    p = take_digits(p, end, ignored);
    bool any_digit = p != digits_start;
    if (p != end && (*p == u'.' || *p == u',')) {
        const char16_t *const fraction_start = ++p;
        p = take_digits(p, end, ignored);
        any_digit = any_digit || p != fraction_start;
    }
    if (!any_digit || p == end || (*p != u'e' && *p != u'E'))
        return false;
    ++p;
    if (p == end || *p != u'-')
        return false;
    const char16_t *const exponent_start = ++p;
    p = take_digits(p, end, ignored);
    return p != exponent_start && p == end;
}

} // namespace

double parse_cell_number(QStringView text, bool comma_is_decimal, bool &is_number)
{
    double value;
    if (convert_plain_decimal(text, comma_is_decimal, value)) {
        is_number = true;
        return value;
    }
    bool ok = false;
    if (comma_is_decimal && text.contains(QLatin1Char(','))) {
        QString with_points = text.toString();
        with_points.replace(QLatin1Char(','), QLatin1Char('.'));
        value = with_points.toDouble(&ok);
    } else {
        value = qt_to_double(text, &ok);
    }
    // Qt reports an overflow and an underflow as failures, but its infinity or zero is the
    // value of a number.
    is_number = ok || value != 0.0 || is_number_too_small(text);
    return value;
}
