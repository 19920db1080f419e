// One run on a chosen analysis file, whichever way it was chosen (the open button, Ctrl+O, a drop,
// the command line). It holds everything it creates for the length of the call only, so any
// number of runs may follow one another.

#include "app/mainwindow.h"

#include "app/input_folder.h"
#include "dialogs/diagrams_window.h"
#include "dialogs/results.h"
#include "dialogs/select_options_dialog.h"
#include "input/csv_reader.h"
#include "output/output_file_set.h"
#include "output/output_options.h"
#include "output/output_paths.h"
#include "output/workbook_writer.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVector>

#include <memory>

namespace
{

// Reading would end at an empty oxide cell with rows still to come; published compilations
// leave a cell empty for an oxide that was not analysed. Stopping, the safe answer, is the
// default, so that Enter never changes the data.
bool ask_about_empty_cells(qint64 line_number, const QString &column_name)
{
    QMessageBox question;
    question.setText(QStringLiteral("Line %1 has an empty %2 cell. Empty cells usually mean that "
                                    "the oxide was not analysed. Read every empty cell as 0?")
                         .arg(line_number)
                         .arg(column_name));
    QPushButton *const read_as_zero =
        question.addButton(QStringLiteral("Read as 0"), QMessageBox::AcceptRole);
    QPushButton *const stop = question.addButton(QStringLiteral("Stop at line %1").arg(line_number),
                                                 QMessageBox::RejectRole);
    question.setDefaultButton(stop);
    question.setEscapeButton(stop);
    question.exec();
    return question.clickedButton() == read_as_zero;
}

// The worksheet of a workbook to read: asked for only when there is more than one, the first
// offered. False when the user cancels.
bool choose_sheet(const QStringList &sheet_names, QString &chosen)
{
    if (sheet_names.size() < 2) {
        chosen.clear();
        return true;
    }
    bool accepted = false;
    chosen = QInputDialog::getItem(
        nullptr, QStringLiteral("Choose a worksheet"),
        QStringLiteral("The workbook has %1 worksheets. Read:").arg(sheet_names.size()),
        sheet_names, 0, false, &accepted);
    return accepted;
}

} // namespace

void MainWindow::run_on_file(const QString &input_path)
{
    remember_input_folder(input_path);

    // One parentless box carries every message of the run, the reader's warnings included;
    // only its text is set.
    QMessageBox message_box;
    const auto show_message = [&message_box](const QString &text) {
        message_box.setText(text);
        message_box.exec();
    };

    // Kept for the whole run, so that a refused empty choice shows the dialog again with the
    // ticks the user left.
    Select_Options_Dialog options_dialog;

    // A chosen file can still fail to open (deleted, replaced by a folder or made unreadable
    // since it was listed); ending without a word would leave the user waiting for a run that
    // never happened.
    csv_reader reader(input_path, show_message);
    if (!reader.is_open()) {
        if (!input_path.isEmpty())
            show_message(QStringLiteral("Error, the input file cannot be opened for reading."));
        return;
    }
    // A workbook is told by its content, not its name. A workbook that cannot be read lists no
    // sheet and fails below with the reason.
    const bool workbook = reader.is_workbook();
    if (workbook) {
        QString sheet;
        if (!choose_sheet(reader.sheet_names(), sheet)) {
            show_message(QStringLiteral("Error: Process Failed - Aborted By User."));
            return;
        }
        reader.set_sheet(sheet);
    }
    reader.set_empty_cell_question(ask_about_empty_cells);
    if (!reader.read()) {
        // The fixed text, and below it why the file was refused.
        message_box.setInformativeText(reader.failure_reason());
        show_message(QStringLiteral("Error, the format file is invalid or unsupported"));
        return;
    }
    const QVector<sample> samples = reader.samples();
    reader.close();

    output_options options;
    for (;;) {
        if (options_dialog.exec() != QDialog::Accepted) {
            show_message(QStringLiteral("Error: Process Failed - Aborted By User."));
            return;
        }
        options = options_dialog.output_flags();
        // "Generate Separate Files" alone is a mode without anything to write.
        if (any_item_selected(options))
            break;
        show_message(QStringLiteral("Error: At least one item must be selected."));
    }

    const QString base_path =
        workbook ? workbook_base_path_for(input_path) : base_path_for(input_path);
    const QString output_folder = output_folder_for(base_path);

    // Which file failed and the system's reason, under the fixed text.
    const auto show_write_error = [&](const QString &failed_path, const QString &reason) {
        message_box.setInformativeText(failed_path + QStringLiteral(": ") + reason);
        show_message(QStringLiteral("Error, unable to write to output file."));
    };
    output_file_set result_files(base_path, options);
    result_files.write(samples, options, reader.semicolon_separated());
    std::unique_ptr<workbook_writer> results_workbook;
    if (write_results_workbook()) {
        results_workbook =
            std::make_unique<workbook_writer>(results_workbook_path(base_path), options);
        for (const sample &specimen : samples)
            results_workbook->write_sample(specimen);
    }
    // Every file is written in full before any is put in place, so that a full disk or a name in
    // the way leaves none of them; only a rename failing in the last step leaves those before it.
    const auto workbook_failed = [&] {
        show_write_error(results_workbook->path(), results_workbook->error());
    };
    if (!result_files.finish_writing())
        return show_write_error(result_files.failed_path(), result_files.failure_reason());
    if (results_workbook && !results_workbook->finish())
        return workbook_failed();
    if (!result_files.put_in_place())
        return show_write_error(result_files.failed_path(), result_files.failure_reason());
    if (results_workbook && !results_workbook->commit())
        return workbook_failed();
    QString created_file_names = result_files.created_file_names();
    if (results_workbook)
        created_file_names += QFileInfo(results_workbook->path()).fileName() + QLatin1Char('\n');

    Results results;
    results.set_paths(output_folder, created_file_names);
    // "Diagrams…" shows this run's samples in a window of their own, usable while the dialog is
    // up and closed with it; a second click brings the open window forward.
    QPointer<Diagrams_Window> diagrams;
    QObject::connect(&results, &Results::diagrams_requested, &results, [&] {
        if (!diagrams)
            diagrams =
                new Diagrams_Window(samples, reader.semicolon_separated(), base_path, &results);
        diagrams->show();
        diagrams->raise();
        diagrams->activateWindow();
    });
    results.exec();
}
