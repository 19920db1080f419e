#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Plays the user's part in a run started from the open button. Whenever a modal window is up,
// it writes one line about it to seen() and handles it with the next action of the script:
//
//   "choose"        file dialog: pick the input file
//   "cancel"        file dialog, sheet question or options dialog: Cancel
//   "sheet NAME"    sheet question: choose the worksheet NAME and OK
//   "ok TTTTTT"     options dialog: set the six ticks (output_flags() order, 1 ticked) and OK
//   "ok"            message box or Results dialog: OK (a message box's first button)
//   "enter"         message box: its default button, as Enter presses it; Results dialog: the
//                   Return key on the widget that has the focus
//   "button TEXT"   message box: the button labelled TEXT
//   "cancel run"    the run's progress dialog: Cancel; until this action is next, the dialog
//                   is left alone (it is no question) and not seen
//   "diagrams"      Results dialog: "Diagrams…", focused and clicked as the pointer does, then
//                   with_diagram_window() once the window is up; the dialog stays open for the
//                   next action
//
// A folder dialog (as "Save…" asks for one) takes "choose" too and picks save_folder; the
// figure choices of "Save…" take "save FORMAT WIDTH" (the format as its entry begins, "SVG",
// "PNG" or "PDF", and the width's entry from 0: single column, double column, in mm) or
// "cancel", and are seen as "figure choices".
//
// Lines of seen(): "file dialog", "sheet question: A | B [A]" (the sheets offered and the one
// chosen when it appeared), "options TTTTTT" (the ticks as shown), "progress: <text up to its
// ellipsis>" (for "cancel run"), "message: <text>"
// (followed by " | <informative text>" when there is one, and " [<button> | <button>]" when
// there are several buttons), "results". A window the script has no action for is recorded and
// closed, so a wrong run fails its comparison instead of hanging.
class user_script : public QObject
{
    Q_OBJECT

public:
    user_script(const QString &input_path, const QStringList &actions);

    // Clicks `open_button` and plays the script until the run it starts is over; returns seen().
    QStringList play(QAbstractButton *open_button);

    // The same with the open button of `main_window`, as the user starts a run.
    QStringList play_from_open_button(const QWidget &main_window);

    // Calls `start` (a key press, a drop, a queued run) and plays the script until every action
    // is used or 10 s have passed, for runs that start only once the event loop runs again.
    QStringList play_started_by(const std::function<void()> &start);

    QStringList seen() const { return seen_; }
    // The folder and the name filters the last file dialog offered.
    QString file_dialog_folder() const { return file_dialog_folder_; }
    QStringList file_dialog_filters() const { return file_dialog_filters_; }
    QString results_folder() const { return results_folder_; }
    QString results_files() const { return results_files_; }

    // Called just before the action on the options dialog, for faults the user cannot cause
    // from the dialogs (the folder vanishing while the dialog is up).
    std::function<void()> before_options_ok;

    // Called once the file dialog has accepted the chosen file and before the run opens it,
    // for an input that vanishes or changes in that moment.
    std::function<void()> after_file_chosen;

    // Called from the event loop, with the Results dialog up, after "Diagrams…" opened its
    // window; the script goes on handling the modal windows the call opens.
    std::function<void()> with_diagram_window;

    // Called from the event loop, the run's progress dialog up, just before "cancel run"
    // clicks its Cancel.
    std::function<void()> while_running;

    // The folder a folder dialog chooses.
    QString save_folder;

private:
    void handle_modal_window();

    QString input_path_;
    QStringList actions_;
    bool in_diagram_window_ = false;
    QStringList seen_;
    QString file_dialog_folder_;
    QStringList file_dialog_filters_;
    QString results_folder_;
    QString results_files_;
    QTimer timer_;
};
