#include "diagrams/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace
{

// The triangle's height for a side of 1.
const double triangle_height = std::sqrt(3.0) / 2.0;

// A tick that falls within a rounding error of the range's end still counts as inside.
constexpr double tick_tolerance = 1e-9;

} // namespace

axis_ticks ticks_between(double from, double to, double label_scale)
{
    axis_ticks ticks;
    const double low = std::min(from, to) * label_scale;
    const double high = std::max(from, to) * label_scale;
    if (!std::isfinite(low) || !std::isfinite(high) || !(high > low))
        return ticks;

    const double wanted_step = (high - low) / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(wanted_step)));
    double mantissa = 10.0;
    for (const double candidate : {1.0, 2.0, 2.5, 5.0}) {
        if (candidate * power >= wanted_step) {
            mantissa = candidate;
            break;
        }
    }
    const double step = mantissa * power;
    const double minor_step = step / (mantissa == 2.0 ? 4.0 : 5.0);
    // Decimals enough for the step: 2.5 needs one more than its power of ten.
    ticks.decimals = std::max(0, int(-std::floor(std::log10(step) + tick_tolerance)) +
                                     (mantissa == 2.5 ? 1 : 0));

    const long long first = std::llround(std::ceil(low / minor_step - tick_tolerance));
    const long long last = std::llround(std::floor(high / minor_step + tick_tolerance));
    const long long minors_per_major = std::llround(step / minor_step);
    for (long long i = first; i <= last; ++i) {
        const double value = double(i) * minor_step / label_scale;
        if (i % minors_per_major == 0)
            ticks.major << value;
        else
            ticks.minor << value;
    }
    return ticks;
}

QRectF default_plot_window(const diagram_data &data, const diagram_look &look)
{
    if (data.kind() == diagram_kind::cr_al_fe3)
        return QRectF(0.0, 0.0, 1.0, triangle_height);
    const QVector<QPointF> &positions = data.positions();
    if (look.full_range || positions.isEmpty())
        return QRectF(0.0, 0.0, 1.0, 1.0);

    double x_low = positions.front().x(), x_high = x_low;
    double y_low = positions.front().y(), y_high = y_low;
    for (const QPointF &position : positions) {
        x_low = std::min(x_low, position.x());
        x_high = std::max(x_high, position.x());
        y_low = std::min(y_low, position.y());
        y_high = std::max(y_high, position.y());
    }
    // Widened by a tenth of its span on each side, at least 0.02, and held within 0 to 1 when
    // the data are (ratios outside it occur only in faulty analyses, which still show).
    const auto widened = [](double low, double high, double &from, double &to) {
        const double margin = std::max((high - low) / 10.0, 0.02);
        from = low >= 0.0 ? std::max(0.0, low - margin) : low - margin;
        to = high <= 1.0 ? std::min(1.0, high + margin) : high + margin;
    };
    double x_from, x_to, y_from, y_to;
    widened(x_low, x_high, x_from, x_to);
    widened(y_low, y_high, y_from, y_to);
    return QRectF(x_from, y_from, x_to - x_from, y_to - y_from);
}
