#include "dialogs/diagram_view.h"

#include "diagrams/diagram_drawing.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

diagram_view::diagram_view(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(400, 300);
    setMouseTracking(true);
}

void diagram_view::set_diagram(const diagram_data *data, std::function<QString(int)> describe)
{
    data_ = data;
    describe_ = std::move(describe);
    drawing_ = QImage();
    update();
}

void diagram_view::set_selected_sample(int sample)
{
    if (sample == selected_sample_)
        return;
    selected_sample_ = sample;
    drawing_ = QImage();
    update();
}

bool diagram_view::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const int sample = data_ ? sample_at(*data_, size(), help->pos()) : -1;
    if (sample < 0 || !describe_) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), describe_(sample), this);
    }
    return true;
}

void diagram_view::paintEvent(QPaintEvent *)
{
    if (drawing_.size() != size()) {
        drawing_ = QImage(size(), QImage::Format_RGB32);
        QPainter painter(&drawing_);
        if (data_)
            draw_diagram(painter, size(), *data_, selected_sample_);
        else
            drawing_.fill(Qt::white);
    }
    QPainter(this).drawImage(0, 0, drawing_);
}

void diagram_view::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !data_) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int sample = sample_at(*data_, size(), event->pos());
    if (sample >= 0)
        emit sample_clicked(sample);
}

void diagram_view::resizeEvent(QResizeEvent *event)
{
    drawing_ = QImage();
    QWidget::resizeEvent(event);
}
