#include "diagrams/diagram_files.h"

#include "diagrams/diagram_drawing.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

bool write_diagram(QIODevice &device, const diagram_data &data, diagram_format format)
{
    const QSizeF page(diagram_page_size);
    if (format == diagram_format::svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        generator.setSize(diagram_page_size);
        generator.setViewBox(QRect(QPoint(0, 0), diagram_page_size));
        generator.setTitle(diagram_title(data.kind()));
        QPainter painter;
        if (!painter.begin(&generator))
            return false;
        draw_diagram(painter, page, data);
        return painter.end();
    }
    QImage image(diagram_page_size, QImage::Format_RGB32);
    QPainter painter;
    if (!painter.begin(&image))
        return false;
    draw_diagram(painter, page, data);
    painter.end();
    return image.save(&device, "PNG");
}
