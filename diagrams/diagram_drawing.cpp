#include "diagrams/diagram_drawing.h"

#include "chemistry/spinel_fields.h"

#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace
{

const double triangle_height = std::sqrt(3.0) / 2.0;

// The plot area on the page: the triangle's side, or the square's side, and its lower left
// corner. Both leave room for the title above, the axis titles around and the count line below.
constexpr double triangle_side = 1000.0;
constexpr QPointF triangle_origin(300.0, 1010.0);
constexpr double square_side = 860.0;
constexpr QPointF square_origin(420.0, 1000.0);

constexpr double marker_radius = 7.0;
constexpr double selected_radius = 13.0;
// How far outside a marker's edge the pointer may be and still hover it, in canvas pixels.
constexpr double hover_margin = 3.0;

const QColor ink(40, 40, 40);
const QColor field_line(90, 90, 90);
const QColor field_label(20, 20, 20);
const QColor marker_fill(31, 119, 180, 150);
const QColor marker_line(20, 70, 130);
const QColor selected_line(214, 39, 40);

QFont font_of(double pixel_size, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(pixel_size));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Page to canvas: one scale for both axes, the page centred.
QTransform page_to_canvas(const QSizeF &canvas)
{
    const double scale = std::min(canvas.width() / diagram_page_size.width(),
                                  canvas.height() / diagram_page_size.height());
    const double dx = (canvas.width() - scale * diagram_page_size.width()) / 2.0;
    const double dy = (canvas.height() - scale * diagram_page_size.height()) / 2.0;
    return QTransform(scale, 0, 0, scale, dx, dy);
}

// Plot coordinates (y up) to the page (y down).
QTransform plot_to_page(diagram_kind kind)
{
    if (kind == diagram_kind::cr_al_fe3)
        return QTransform(triangle_side, 0, 0, -triangle_side, triangle_origin.x(),
                          triangle_origin.y());
    return QTransform(square_side, 0, 0, -square_side, square_origin.x(), square_origin.y());
}

// A field vertex in plot coordinates: (Cr, Al, Fe3) per cent in the triangle, (x, y) per cent in
// the bivariate diagram.
QPointF plot_point(field_diagram diagram, const field_vertex &vertex)
{
    if (diagram == field_diagram::cr_al_fe3)
        return QPointF((vertex.z + vertex.x / 2.0) / 100.0, vertex.x / 100.0 * triangle_height);
    return QPointF(vertex.x / 100.0, vertex.y / 100.0);
}

void draw_title(QPainter &painter, const QString &title)
{
    painter.setPen(ink);
    painter.setFont(font_of(40, true));
    painter.drawText(QRectF(0, 25, diagram_page_size.width(), 70), Qt::AlignCenter, title);
}

void draw_count_line(QPainter &painter, const diagram_data &data)
{
    painter.setPen(ink);
    painter.setFont(font_of(30));
    painter.drawText(QRectF(0, 1125, diagram_page_size.width(), 50), Qt::AlignCenter,
                     diagram_count_line(data));
}

void draw_field_outlines(QPainter &painter, field_diagram diagram, const QTransform &plot)
{
    const field_table table = fields_of(diagram);
    painter.setPen(QPen(field_line, 2.0));
    painter.setBrush(Qt::NoBrush);
    for (int f = 0; f < table.count; ++f) {
        const classification_field &field = table.fields[f];
        QPolygonF outline;
        for (int i = 0; i < field.vertex_count; ++i)
            outline << plot.map(plot_point(diagram, field.vertices[i]));
        painter.drawPolygon(outline);
    }
}

// Each name at the mean of its field's vertices.
void draw_field_names(QPainter &painter, field_diagram diagram, const QTransform &plot)
{
    const field_table table = fields_of(diagram);
    painter.setPen(field_label);
    painter.setFont(font_of(24, false, true));
    for (int f = 0; f < table.count; ++f) {
        const classification_field &field = table.fields[f];
        QPointF centre;
        for (int i = 0; i < field.vertex_count; ++i)
            centre += plot.map(plot_point(diagram, field.vertices[i]));
        centre /= field.vertex_count;
        painter.drawText(QRectF(centre.x() - 150, centre.y() - 20, 300, 40), Qt::AlignCenter,
                         QString::fromLatin1(field.name));
    }
}

void set_marker_style(QPainter &painter)
{
    painter.setPen(QPen(marker_line, 1.5));
    painter.setBrush(marker_fill);
}

// One marker, drawn as on a page scaled by `scale`, centred in a square image: the image is
// transparent outside the marker, and its centre is at (size / 2, size / 2).
QImage marker_image(double scale)
{
    const int size = 2 * int(std::ceil((marker_radius + 1.0) * scale)) + 2;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    set_marker_style(painter);
    painter.drawEllipse(QPointF(size / 2.0, size / 2.0) / scale, marker_radius, marker_radius);
    return image;
}

// Every marker in one pass, in the order of the samples, then the selected one on top.
//
// An image of pixels (the screen, a PNG) gets a copy of one marker image at each marker's
// pixel, to the nearest pixel: ten to a hundred times faster than drawing each circle, which
// matters at a hundred thousand samples. Every other device (SVG) gets one ellipse per marker.
void draw_markers(QPainter &painter, const diagram_data &data, const QTransform &plot,
                  int selected_sample)
{
    const QVector<QPointF> &positions = data.positions();
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster) {
        const QTransform to_device = plot * painter.deviceTransform();
        const QImage marker = marker_image(to_device.m11() / plot.m11());
        const double half = marker.width() / 2.0;
        painter.save();
        painter.resetTransform();
        for (const QPointF &position : positions) {
            const QPointF centre = to_device.map(position);
            painter.drawImage(
                QPoint(int(std::lround(centre.x() - half)), int(std::lround(centre.y() - half))),
                marker);
        }
        painter.restore();
    } else {
        set_marker_style(painter);
        for (const QPointF &position : positions)
            painter.drawEllipse(plot.map(position), marker_radius, marker_radius);
    }

    const int selected_index = data.samples().indexOf(selected_sample);
    if (selected_sample < 0 || selected_index < 0)
        return;
    painter.setPen(QPen(selected_line, 4.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(plot.map(positions[selected_index]), selected_radius, selected_radius);
}

// The frame of a square plot with its ticks, tick labels and axis titles.
void draw_square_axes(QPainter &painter, const QTransform &plot, const QString &x_title,
                      const QString &y_title, double tick_step, double tick_scale, int decimals)
{
    painter.setPen(QPen(ink, 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(plot.map(QPointF(0, 1)), plot.map(QPointF(1, 0))));
    painter.setFont(font_of(24));
    const int ticks = int(std::lround(1.0 / tick_step));
    for (int i = 0; i <= ticks; ++i) {
        const double at = i * tick_step;
        const QString label = QString::number(at * tick_scale, 'f', decimals);
        const QPointF bottom = plot.map(QPointF(at, 0));
        painter.drawLine(bottom, bottom + QPointF(0, 12));
        painter.drawText(QRectF(bottom.x() - 60, bottom.y() + 14, 120, 32), Qt::AlignCenter, label);
        const QPointF left = plot.map(QPointF(0, at));
        painter.drawLine(left, left - QPointF(12, 0));
        painter.drawText(QRectF(left.x() - 140, left.y() - 16, 122, 32),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    painter.setFont(font_of(30));
    const QPointF x_axis_middle = plot.map(QPointF(0.5, 0));
    painter.drawText(QRectF(x_axis_middle.x() - 500, x_axis_middle.y() + 50, 1000, 44),
                     Qt::AlignCenter, x_title);
    const QPointF y_axis_middle = plot.map(QPointF(0, 0.5));
    painter.save();
    painter.translate(y_axis_middle.x() - 130, y_axis_middle.y());
    painter.rotate(-90);
    painter.drawText(QRectF(-500, -44, 1000, 44), Qt::AlignCenter, y_title);
    painter.restore();
}

void draw_triangle_frame(QPainter &painter, const QTransform &plot)
{
    const QPointF al = plot.map(QPointF(0, 0));
    const QPointF fe3 = plot.map(QPointF(1, 0));
    const QPointF cr = plot.map(QPointF(0.5, triangle_height));
    painter.setPen(QPen(ink, 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF({al, fe3, cr}));
    painter.setFont(font_of(36, true));
    painter.drawText(QRectF(cr.x() - 100, cr.y() - 58, 200, 50), Qt::AlignCenter,
                     QStringLiteral("Cr"));
    painter.drawText(QRectF(al.x() - 110, al.y() - 10, 100, 50), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Al"));
    painter.drawText(QRectF(fe3.x() + 10, fe3.y() - 10, 120, 50), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Fe³⁺"));
    painter.setFont(font_of(30));
    painter.drawText(QRectF(0, al.y() + 30, diagram_page_size.width(), 44), Qt::AlignCenter,
                     QStringLiteral("atomic proportions of Cr, Al and Fe³⁺ (per cent of Cr + Al + "
                                    "Fe³⁺)"));
}

// Sets the page up on the canvas and draws the diagram on it: `draw_frame` draws the frame and
// axes; the field names (of `fields`, when the diagram has fields) come after the markers, so
// that a dense cloud of markers does not hide them. Leaves the painter as it was.
template <typename frame_drawer>
void draw_page(QPainter &painter, const QSizeF &canvas, const diagram_data &data,
               int selected_sample, const field_diagram *fields, frame_drawer &&draw_frame)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), canvas), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(page_to_canvas(canvas), true);
    const QTransform plot = plot_to_page(data.kind());
    draw_title(painter, diagram_title(data.kind()));
    if (fields)
        draw_field_outlines(painter, *fields, plot);
    draw_frame(plot);
    draw_markers(painter, data, plot, selected_sample);
    if (fields)
        draw_field_names(painter, *fields, plot);
    draw_count_line(painter, data);
    painter.restore();
}

} // namespace

void draw_cr_al_fe3_diagram(QPainter &painter, const QSizeF &canvas, const diagram_data &data,
                            int selected_sample)
{
    const field_diagram fields = field_diagram::cr_al_fe3;
    draw_page(painter, canvas, data, selected_sample, &fields,
              [&](const QTransform &plot) { draw_triangle_frame(painter, plot); });
}

void draw_fe_bivariate_diagram(QPainter &painter, const QSizeF &canvas, const diagram_data &data,
                               int selected_sample)
{
    const field_diagram fields = field_diagram::fe_bivariate;
    draw_page(painter, canvas, data, selected_sample, &fields, [&](const QTransform &plot) {
        draw_square_axes(painter, plot, QStringLiteral("Fe²⁺/(Mg + Fe²⁺) (atomic %)"),
                         QStringLiteral("Fe³⁺/(Al + Fe³⁺) (atomic %)"), 0.25, 100.0, 0);
    });
}

void draw_cr_mg_diagram(QPainter &painter, const QSizeF &canvas, const diagram_data &data,
                        int selected_sample)
{
    draw_page(painter, canvas, data, selected_sample, nullptr, [&](const QTransform &plot) {
        draw_square_axes(painter, plot, QStringLiteral("Mg# = Mg/(Mg + Fe²⁺) (atomic ratio)"),
                         QStringLiteral("Cr# = Cr/(Cr + Al) (atomic ratio)"), 0.2, 1.0, 1);
    });
}

void draw_diagram(QPainter &painter, const QSizeF &canvas, const diagram_data &data,
                  int selected_sample)
{
    switch (data.kind()) {
    case diagram_kind::cr_al_fe3:
        draw_cr_al_fe3_diagram(painter, canvas, data, selected_sample);
        return;
    case diagram_kind::fe_bivariate:
        draw_fe_bivariate_diagram(painter, canvas, data, selected_sample);
        return;
    case diagram_kind::cr_mg:
        draw_cr_mg_diagram(painter, canvas, data, selected_sample);
        return;
    }
}

QPointF canvas_point(diagram_kind kind, const QSizeF &canvas, const QPointF &position)
{
    return (plot_to_page(kind) * page_to_canvas(canvas)).map(position);
}

int sample_at(const diagram_data &data, const QSizeF &canvas, const QPointF &point)
{
    const QTransform to_canvas = plot_to_page(data.kind()) * page_to_canvas(canvas);
    const double reach = marker_radius * page_to_canvas(canvas).m11() + hover_margin;
    double nearest = reach * reach;
    int found = -1;
    const QVector<QPointF> &positions = data.positions();
    for (int i = 0; i < positions.size(); ++i) {
        const QPointF offset = to_canvas.map(positions[i]) - point;
        const double distance = QPointF::dotProduct(offset, offset);
        // Later markers are drawn over earlier ones: among equals the last wins.
        if (distance <= nearest) {
            nearest = distance;
            found = data.samples()[i];
        }
    }
    return found;
}

QString diagram_count_line(const diagram_data &data)
{
    return QStringLiteral("%1 samples; %2 without a point (undefined ratios)")
        .arg(data.sample_count())
        .arg(data.samples_without_point());
}
