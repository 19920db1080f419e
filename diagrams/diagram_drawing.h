#pragma once

#include "diagrams/diagram_data.h"

#include <QPainter>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QTransform>

// The diagrams are laid out on a page of 1600 x 1200 units, the size of their PNG files, and
// scaled uniformly (centred) to whatever they are painted on: the screen, an SVG or a PNG get
// the same drawing from the same code.
constexpr QSize diagram_page_size(1600, 1200);

// Each function paints the whole diagram over a white background, filling a canvas of size
// `canvas` (in the painter's current coordinates): the title, the frame and axes with their
// titles and units, the field boundaries and names, one marker per sample that has a point
// (drawn in the order of the samples), and under the plot the line
// "N samples; M without a point (undefined ratios)". `selected_sample`, when it is the number of
// a sample with a point, is marked on top of the others; -1 marks none. The painter's state is
// left as it was.
void draw_cr_al_fe3_diagram(QPainter &painter, const QSizeF &canvas, const diagram_data &data,
                            int selected_sample = -1);
void draw_fe_bivariate_diagram(QPainter &painter, const QSizeF &canvas, const diagram_data &data,
                               int selected_sample = -1);
void draw_cr_mg_diagram(QPainter &painter, const QSizeF &canvas, const diagram_data &data,
                        int selected_sample = -1);

// The drawing function of data.kind().
void draw_diagram(QPainter &painter, const QSizeF &canvas, const diagram_data &data,
                  int selected_sample = -1);

// Where the plot position `position` (diagram_data) lands on a canvas of size `canvas`.
QPointF canvas_point(diagram_kind kind, const QSizeF &canvas, const QPointF &position);

// The sample whose marker lies under `point` on a canvas of size `canvas`: of the markers that
// cover it (with a margin of a few pixels), the one whose centre is nearest, the topmost among
// equals. -1 when there is none.
int sample_at(const diagram_data &data, const QSizeF &canvas, const QPointF &point);

// The line under the plot: "N samples; M without a point (undefined ratios)".
QString diagram_count_line(const diagram_data &data);
