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

// Converts `[sign] digits [point digits]`, with surrounding ASCII whitespace, when the digits
// make a mantissa up to 2^53 and there are at most 22 decimals. Then both the mantissa and the
// power of ten are exact doubles and one IEEE division gives the correctly rounded value, the
// same double Qt's own conversion finds. Returns false, leaving `value` alone, for any other
// text: an exponent, a word, a non-ASCII character, too many digits, no digit at all.
bool convert_plain_decimal(QStringView text, bool comma_is_point, double &value)
{
    const char16_t *begin = text.utf16();
    const char16_t *end = begin + text.size();
    while (begin != end && is_ascii_space(*begin))
        ++begin;
    while (end != begin && is_ascii_space(end[-1]))
        --end;
    if (begin == end)
        return false; // a blank cell; Qt's answer (0.0) is not worth a special case here

    bool negative = false;
    if (*begin == u'-' || *begin == u'+') {
        negative = *begin == u'-';
        ++begin;
    }

    std::uint64_t mantissa = 0;
    int significant_digits = 0; // digits after the leading zeros
    int decimals = 0;
    bool any_digit = false;
    bool after_point = false;
    for (const char16_t *p = begin; p != end; ++p) {
        const char16_t c = *p;
        if (c >= u'0' && c <= u'9') {
            any_digit = true;
            if (after_point)
                ++decimals;
            if (mantissa != 0 || c != u'0') {
                // 19 decimal digits always fit in 64 bits; a longer mantissa is Qt's work.
                if (++significant_digits > 19)
                    return false;
                mantissa = mantissa * 10 + std::uint64_t(c - u'0');
            }
        } else if ((c == u'.' || (comma_is_point && c == u',')) && !after_point) {
            after_point = true;
        } else {
            return false;
        }
    }
    if (!any_digit || mantissa > max_exact_integer || decimals > max_exact_power_of_ten)
        return false;

    const double magnitude = double(mantissa) / exact_powers_of_ten[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

// QString::toDouble() for a view, without the copy into a QString that QStringView::toDouble()
// makes in Qt 5: the C locale with digit grouping rejected, which is what QString::toDouble()
// itself uses.
double qt_to_double(QStringView text)
{
    static const QLocale c_locale = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    return c_locale.toDouble(text);
}

} // namespace

double parse_cell_number(const QString &text)
{
    double value;
    if (convert_plain_decimal(text, false, value))
        return value;
    // QString::toDouble always converts in the C locale, whatever the user's settings, and
    // returns 0.0 or an infinity when it fails; the ok flag is not needed for that.
    return text.toDouble();
}

double parse_cell_number(QStringView text)
{
    double value;
    if (convert_plain_decimal(text, false, value))
        return value;
    return qt_to_double(text);
}

double parse_cell_number_with_decimal_comma(QStringView text)
{
    double value;
    if (convert_plain_decimal(text, true, value))
        return value;
    QString with_points = text.toString();
    with_points.replace(QLatin1Char(','), QLatin1Char('.'));
    return with_points.toDouble();
}
