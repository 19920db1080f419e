#include "dialogs/diagrams_window.h"
#include "ui_diagrams_window.h"

#include "dialogs/indices_table_model.h"
#include "output/output_paths.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QSortFilterProxyModel>

Diagrams_Window::Diagrams_Window(const QVector<oxide_values> &analyses, bool semicolon_separated,
                                 const QString &base_path, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(new Ui::Diagrams_Window), run_(analyses, semicolon_separated),
      base_name_(QFileInfo(base_path).fileName()), result_folder_(output_folder_for(base_path))
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The title names the analysis file the window shows.
    setWindowTitle(tr("Diagrams – %1").arg(base_name_));
    hint_ = ui->label_selection->text();

    const struct {
        diagram_view *view;
        diagram_kind kind;
    } views[] = {{ui->crAlFe3_view, diagram_kind::cr_al_fe3},
                 {ui->feBivariate_view, diagram_kind::fe_bivariate},
                 {ui->crMg_view, diagram_kind::cr_mg}};
    for (const auto &shown : views) {
        const diagram_kind kind = shown.kind;
        shown.view->set_diagram(&run_.diagram(kind),
                                [this, kind](int sample) { return tooltip_text(kind, sample); });
        connect(shown.view, &diagram_view::sample_clicked, this, &Diagrams_Window::select_sample);
    }

    model_ = new indices_table_model(run_, this);
    sorted_model_ = new QSortFilterProxyModel(this);
    sorted_model_->setSourceModel(model_);
    sorted_model_->setSortRole(indices_table_model::sort_role);
    ui->indices_table->setModel(sorted_model_);
    ui->indices_table->sortByColumn(-1, Qt::AscendingOrder); // the file's order until asked
    ui->indices_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(ui->indices_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Diagrams_Window::show_selected_row);
}

Diagrams_Window::~Diagrams_Window()
{
    delete ui;
}

QString Diagrams_Window::tooltip_text(diagram_kind kind, int sample) const
{
    return run_.names().at(sample) + QLatin1Char('\n') +
           diagram_coordinates_text(kind, run_.indices().at(sample));
}

void Diagrams_Window::select_sample(int sample)
{
    const QModelIndex row = sorted_model_->mapFromSource(model_->index(sample, 0));
    ui->indices_table->selectRow(row.row());
    ui->indices_table->scrollTo(row);
}

void Diagrams_Window::show_selected_row()
{
    const QModelIndexList rows = ui->indices_table->selectionModel()->selectedRows();
    const int sample = rows.isEmpty() ? -1 : sorted_model_->mapToSource(rows.first()).row();
    for (diagram_view *view : {ui->crAlFe3_view, ui->feBivariate_view, ui->crMg_view})
        view->set_selected_sample(sample);
    ui->label_selection->setText(sample >= 0 ? tr("Selected: %1").arg(run_.names().at(sample))
                                             : hint_);
}

void Diagrams_Window::on_save_button_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Save the indices and diagrams"), result_folder_);
    if (!folder.isEmpty())
        save_into(folder);
}

void Diagrams_Window::save_into(const QString &folder)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const classified_run::save_outcome outcome = run_.save(QDir(folder).filePath(base_name_));
    QApplication::restoreOverrideCursor();

    QStringList names;
    for (const QString &path : outcome.written_paths)
        names << QFileInfo(path).fileName();
    QMessageBox box(this);
    if (outcome.saved) {
        box.setIcon(QMessageBox::Information);
        box.setText(
            tr("Saved %1 files in %2").arg(names.size()).arg(QDir::toNativeSeparators(folder)));
        box.setInformativeText(names.join(QLatin1Char('\n')));
    } else {
        box.setIcon(QMessageBox::Warning);
        box.setText(QStringLiteral("Error, unable to write to output file."));
        const QString failure =
            tr("%1: %2.").arg(QDir::toNativeSeparators(outcome.failed_path), outcome.reason);
        box.setInformativeText(names.isEmpty()
                                   ? failure + tr(" No file was saved.")
                                   : failure + tr(" Saved before it: %1.").arg(names.join(", ")));
    }
    box.exec();
}
