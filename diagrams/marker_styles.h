#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

enum class marker_shape { circle, square, diamond, triangle_up, triangle_down, pentagon, hexagon };

// How the markers of one group look: a fill colour and a shape.
struct marker_style {
    QColor colour;
    marker_shape shape = marker_shape::circle;
};

// The style of group `group` (from 0): the eight colours of Okabe and Ito (2008), which readers
// with any common colour blindness tell apart, each with its own shape. Past the eighth group the
// colours repeat with the seven shapes shifted, so that no two of the first 56 groups look alike.
marker_style group_marker_style(int group);

// The style of every marker when the samples are not grouped.
marker_style ungrouped_marker_style();

// Sets the pen and brush of `style`'s markers of radius `radius` (the painter's units).
void set_marker_pen_and_brush(QPainter &painter, const marker_style &style, double radius);

// Draws one marker of `style` centred on `centre` with the pen and brush that are set: a circle
// of radius `radius`, or a shape of about the same size.
void draw_marker_shape(QPainter &painter, marker_shape shape, const QPointF &centre, double radius);
