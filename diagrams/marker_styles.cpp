#include "diagrams/marker_styles.h"

#include <QPolygonF>

#include <array>
#include <cmath>

namespace
{

// Okabe and Ito's palette, blue and vermillion first: the pair most apart for every reader.
const std::array<QColor, 8> palette = {QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00),
                                       QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
                                       QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9),
                                       QColor(0xF0, 0xE4, 0x42), QColor(0x00, 0x00, 0x00)};

constexpr std::array<marker_shape, 7> shapes = {marker_shape::circle,        marker_shape::square,
                                                marker_shape::triangle_up,   marker_shape::diamond,
                                                marker_shape::triangle_down, marker_shape::pentagon,
                                                marker_shape::hexagon};

// A regular polygon of `corners` corners on a circle of `radius`, one corner at `first_angle`
// (degrees, counter-clockwise from the right; y grows downwards on the page).
QPolygonF regular_polygon(const QPointF &centre, double radius, int corners, double first_angle)
{
    QPolygonF polygon;
    const double pi = std::acos(-1.0);
    for (int i = 0; i < corners; ++i) {
        const double angle = (first_angle + 360.0 * i / corners) * pi / 180.0;
        polygon << centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
    }
    return polygon;
}

} // namespace

marker_style group_marker_style(int group)
{
    group = std::max(group, 0);
    const int colour = group % int(palette.size());
    const int round = group / int(palette.size());
    return {palette[std::size_t(colour)],
            shapes[std::size_t((colour + round) % int(shapes.size()))]};
}

marker_style ungrouped_marker_style()
{
    return {QColor(31, 119, 180), marker_shape::circle};
}

void set_marker_pen_and_brush(QPainter &painter, const marker_style &style, double radius)
{
    painter.setPen(QPen(style.colour.darker(170), radius / 4.0));
    QColor fill = style.colour;
    fill.setAlphaF(0.75);
    painter.setBrush(fill);
}

void draw_marker_shape(QPainter &painter, marker_shape shape, const QPointF &centre, double radius)
{
    // Sizes chosen so that each shape covers about the area of the circle.
    switch (shape) {
    case marker_shape::circle:
        painter.drawEllipse(centre, radius, radius);
        return;
    case marker_shape::square:
        painter.drawPolygon(regular_polygon(centre, 1.25 * radius, 4, 45.0));
        return;
    case marker_shape::diamond:
        painter.drawPolygon(regular_polygon(centre, 1.25 * radius, 4, 90.0));
        return;
    case marker_shape::triangle_up:
        painter.drawPolygon(regular_polygon(centre, 1.5 * radius, 3, 90.0));
        return;
    case marker_shape::triangle_down:
        painter.drawPolygon(regular_polygon(centre, 1.5 * radius, 3, 270.0));
        return;
    case marker_shape::pentagon:
        painter.drawPolygon(regular_polygon(centre, 1.15 * radius, 5, 90.0));
        return;
    case marker_shape::hexagon:
        painter.drawPolygon(regular_polygon(centre, 1.1 * radius, 6, 0.0));
        return;
    }
}
