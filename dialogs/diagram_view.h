#pragma once

#include "diagrams/diagram_data.h"

#include <QImage>
#include <QWidget>

#include <functional>

// One classification diagram on screen, drawn by the same function as its files and scaled to
// the widget. Resting the pointer on a marker shows the sample's tooltip; clicking a marker
// reports its sample.
class diagram_view : public QWidget
{
    Q_OBJECT

public:
    explicit diagram_view(QWidget *parent = nullptr);

    // The diagram to show, which must outlive the view; `describe` gives the tooltip text of a
    // sample (its number in the diagram's data).
    void set_diagram(const diagram_data *data, std::function<QString(int sample)> describe);

    // Marks `sample` above the others; -1 marks none.
    void set_selected_sample(int sample);
    int selected_sample() const { return selected_sample_; }

    QSize sizeHint() const override { return QSize(800, 600); }

signals:
    // A marker was clicked: the sample it belongs to.
    void sample_clicked(int sample);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const diagram_data *data_ = nullptr;
    std::function<QString(int)> describe_;
    int selected_sample_ = -1;
    // The drawing at the widget's size; redrawn only when the size, the data or the selection
    // changes, since a hundred thousand markers take a moment.
    QImage drawing_;
};
