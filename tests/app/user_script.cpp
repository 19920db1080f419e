#include "user_script.h"

#include "dialogs/figure_export_dialog.h"
#include "dialogs/results.h"
#include "dialogs/select_options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

namespace
{

const QStringList flag_boxes = {"no_checkBox",  "nem_checkbox", "n3c4c_checkbox",
                                "pem_checkbox", "dv_checkbox",  "dv_sfcheckbox"};

QString ticks_of(const Select_Options_Dialog &dialog)
{
    QString ticks;
    for (bool flag : dialog.output_flags())
        ticks += flag ? '1' : '0';
    return ticks;
}

} // namespace

user_script::user_script(const QString &input_path, const QStringList &actions)
    : input_path_(input_path), actions_(actions)
{
    connect(&timer_, &QTimer::timeout, this, &user_script::handle_modal_window);
}

QStringList user_script::play(QAbstractButton *open_button)
{
    timer_.start(5);
    open_button->click();
    timer_.stop();
    return seen_;
}

QStringList user_script::play_from_open_button(const QWidget &main_window)
{
    return play(main_window.findChild<QAbstractButton *>("openFile_button"));
}

QStringList user_script::play_started_by(const std::function<void()> &start)
{
    timer_.start(5);
    start();
    // The whole run happens inside one pass of the event loop: once the last action is used,
    // the run is over.
    QDeadlineTimer deadline(10000);
    while (!actions_.isEmpty() && !deadline.hasExpired())
        QTest::qWait(5);
    timer_.stop();
    return seen_;
}

void user_script::handle_modal_window()
{
    QWidget *window = QApplication::activeModalWidget();
    if (!window || !window->isVisible())
        return;
    // The Results dialog waits while with_diagram_window() plays in the window it opened.
    if (in_diagram_window_ && qobject_cast<Results *>(window))
        return;
    // The progress of a run is no question: it waits for a "cancel run".
    if (auto *progress = qobject_cast<QProgressDialog *>(window)) {
        if (actions_.value(0) != "cancel run")
            return;
        actions_.removeFirst();
        seen_ << "progress: " + progress->labelText().section(QChar(0x2026), 0, 0);
        if (while_running)
            while_running();
        progress->findChild<QPushButton *>()->click();
        return;
    }
    const QString action = actions_.isEmpty() ? QString("(none left)") : actions_.takeFirst();

    if (auto *file_dialog = qobject_cast<QFileDialog *>(window)) {
        seen_ << "file dialog";
        file_dialog_folder_ = file_dialog->directory().absolutePath();
        file_dialog_filters_ = file_dialog->nameFilters();
        if (action == "choose") {
            // A folder dialog from getExistingDirectory() shows folders only.
            const bool folder = file_dialog->fileMode() == QFileDialog::Directory ||
                                file_dialog->testOption(QFileDialog::ShowDirsOnly);
            file_dialog->selectFile(folder ? save_folder : input_path_);
            static_cast<QDialog *>(file_dialog)->accept();
            if (!folder && after_file_chosen)
                after_file_chosen();
        } else if (action == "cancel") {
            file_dialog->reject();
        }
    } else if (auto *options = qobject_cast<Select_Options_Dialog *>(window)) {
        seen_ << "options " + ticks_of(*options);
        auto *buttons = options->findChild<QDialogButtonBox *>("buttonBox");
        if (action == "cancel") {
            buttons->button(QDialogButtonBox::Cancel)->click();
        } else if (action.startsWith("ok ")) {
            const QString ticks = action.mid(3);
            for (int i = 0; i < flag_boxes.size(); ++i)
                options->findChild<QCheckBox *>(flag_boxes.at(i))->setChecked(ticks.at(i) == '1');
            if (before_options_ok)
                before_options_ok();
            buttons->button(QDialogButtonBox::Ok)->click();
        }
    } else if (auto *box = qobject_cast<QMessageBox *>(window)) {
        // The run's box stands alone, not over the main window.
        QString line =
            (box->parentWidget() ? "message over a window: " : "message: ") + box->text();
        if (!box->informativeText().isEmpty())
            line += " | " + box->informativeText();
        if (box->buttons().size() > 1) {
            QStringList names;
            for (QAbstractButton *button : box->buttons())
                names << button->text();
            line += " [" + names.join(" | ") + "]";
        }
        seen_ << line;
        if (action == "ok") {
            box->buttons().first()->click();
        } else if (action == "enter") {
            box->defaultButton()->click();
        } else if (action.startsWith("button ")) {
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == action.mid(7))
                    button->click();
            }
        }
    } else if (auto *choices = qobject_cast<Figure_Export_Dialog *>(window)) {
        seen_ << "figure choices";
        if (action.startsWith("save ")) {
            // "save FORMAT WIDTH": the format's entry and the width's entry as listed.
            const QStringList picks = action.mid(5).split(' ');
            auto *format = choices->findChild<QComboBox *>("format_combo");
            format->setCurrentIndex(format->findText(picks.value(0), Qt::MatchStartsWith));
            choices->findChild<QComboBox *>("width_combo")->setCurrentIndex(picks.value(1).toInt());
            choices->accept();
        } else if (action == "cancel") {
            choices->reject();
        }
    } else if (auto *question = qobject_cast<QInputDialog *>(window)) {
        // Two questions choose from a list: the worksheet of a workbook, and the column that
        // names the samples of a file without a sample column.
        const bool names = question->labelText().contains("sample column");
        seen_ << QString(names ? "name question: " : "sheet question: ") +
                     question->comboBoxItems().join(" | ") + " [" + question->textValue() + "]";
        if (action.startsWith("sheet ") || action.startsWith("name ")) {
            question->setTextValue(action.mid(action.indexOf(' ') + 1));
            question->accept();
        } else if (action == "cancel") {
            question->reject();
        }
    } else if (auto *results = qobject_cast<Results *>(window)) {
        seen_ << "results";
        results_folder_ = results->findChild<QLabel *>("label_outputFolder")->text();
        results_files_ = results->findChild<QLabel *>("label_createdFiles")->text();
        if (action == "ok")
            results->findChild<QDialogButtonBox *>("buttonBox")
                ->button(QDialogButtonBox::Ok)
                ->click();
        if (action == "enter") {
            QWidget *focused = results->focusWidget();
            QTest::keyClick(focused ? focused : results, Qt::Key_Return);
        }
        if (action == "diagrams") {
            auto *button = results->findChild<QPushButton *>("diagrams_button");
            button->setFocus(Qt::MouseFocusReason);
            button->click();
            // Out of this handler, so that the windows it opens are handled in their turn.
            if (with_diagram_window) {
                in_diagram_window_ = true;
                QTimer::singleShot(0, this, [this] {
                    with_diagram_window();
                    in_diagram_window_ = false;
                });
            }
            return;
        }
    } else {
        seen_ << QString("unexpected ") + window->metaObject()->className();
    }

    // A wrong action, or none left: get out of the way so the run can end.
    if (window->isVisible()) {
        seen_ << "(closed: no action \"" + action + "\" for it)";
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    }
}
