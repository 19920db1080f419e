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

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVector>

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

    const QString base_path = base_path_for(input_path);
    const QString output_folder = output_folder_for(base_path);

    output_file_set result_files(base_path, options);
    result_files.write(samples, options, reader.semicolon_separated());
    if (!result_files.close_all()) {
        // Which file failed and the system's reason, under the fixed text.
        message_box.setInformativeText(result_files.failed_path() + QStringLiteral(": ") +
                                       result_files.failure_reason());
        show_message(QStringLiteral("Error, unable to write to output file."));
        return;
    }

    Results results;
    results.set_paths(output_folder, result_files.created_file_names());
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
