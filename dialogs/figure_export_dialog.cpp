#include "dialogs/figure_export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

namespace
{

constexpr double single_column_mm = 84.0;
constexpr double double_column_mm = 174.0;
enum width_choice { single_column, double_column, other_width };

} // namespace

Figure_Export_Dialog::Figure_Export_Dialog(const figure_export &figure, QWidget *parent)
    : QDialog(parent), figure_(figure)
{
    setWindowTitle(tr("Save the diagrams"));
    format_ = new QComboBox(this);
    format_->setObjectName("format_combo");
    format_->addItem(tr("SVG (vector)"), int(diagram_format::svg));
    format_->addItem(tr("PNG (pixels)"), int(diagram_format::png));
    format_->addItem(tr("PDF (vector)"), int(diagram_format::pdf));
    format_->setCurrentIndex(format_->findData(int(figure.format)));

    width_ = new QComboBox(this);
    width_->setObjectName("width_combo");
    width_->addItem(tr("Single column (84 mm)"));
    width_->addItem(tr("Double column (174 mm)"));
    width_->addItem(tr("Width in mm"));
    width_mm_ = new QDoubleSpinBox(this);
    width_mm_->setObjectName("width_spin");
    width_mm_->setRange(20.0, 1000.0);
    width_mm_->setDecimals(1);
    width_mm_->setSuffix(tr(" mm"));
    width_mm_->setValue(figure.size.width_mm);
    if (figure.size.width_mm == single_column_mm)
        width_->setCurrentIndex(single_column);
    else if (figure.size.width_mm == double_column_mm)
        width_->setCurrentIndex(double_column);
    else
        width_->setCurrentIndex(other_width);

    dpi_ = new QComboBox(this);
    dpi_->setObjectName("dpi_combo");
    dpi_->addItem(tr("300 dpi"), 300);
    dpi_->addItem(tr("600 dpi"), 600);
    dpi_->setCurrentIndex(figure.size.dpi == 600 ? 1 : 0);

    title_ = new QCheckBox(tr("Title"), this);
    title_->setObjectName("title_check");
    title_->setChecked(figure.look.title);
    footer_ = new QCheckBox(tr("Count line (\"N samples; M without a point\")"), this);
    footer_->setObjectName("footer_check");
    footer_->setChecked(figure.look.footer);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *form = new QFormLayout(this);
    form->addRow(tr("Format:"), format_);
    form->addRow(tr("Width:"), width_);
    form->addRow(QString(), width_mm_);
    form->addRow(tr("PNG resolution:"), dpi_);
    form->addRow(QString(), title_);
    form->addRow(QString(), footer_);
    form->addRow(buttons);

    connect(format_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Figure_Export_Dialog::enable_dependent_choices);
    connect(width_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Figure_Export_Dialog::enable_dependent_choices);
    enable_dependent_choices();
}

figure_export Figure_Export_Dialog::chosen() const
{
    figure_export figure = figure_;
    figure.format = diagram_format(format_->currentData().toInt());
    switch (width_->currentIndex()) {
    case single_column:
        figure.size.width_mm = single_column_mm;
        break;
    case double_column:
        figure.size.width_mm = double_column_mm;
        break;
    default:
        figure.size.width_mm = width_mm_->value();
        break;
    }
    figure.size.dpi = dpi_->currentData().toInt();
    figure.look.title = title_->isChecked();
    figure.look.footer = footer_->isChecked();
    return figure;
}

void Figure_Export_Dialog::enable_dependent_choices()
{
    width_mm_->setEnabled(width_->currentIndex() == other_width);
    dpi_->setEnabled(diagram_format(format_->currentData().toInt()) == diagram_format::png);
}
