#pragma once

// Modal windows met by the widget tests, handled from the event loop as a user would: exec()
// and the static message boxes do not return until the window is closed, so the test acts on
// the window from a timer that fires once the window's own event loop runs.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMap>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace modal_windows_detail
{

// Closes `window` if it is still up, so that a test that went wrong fails instead of hanging
// in the window's event loop; a dialog's exec() then returns -1.
inline void close_if_open(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->done(-1);
    else
        window->close();
}

} // namespace modal_windows_detail

// Runs `press` on `dialog` once exec() shows it as the active modal window, and returns what
// exec() returned: -1 when `press` left the dialog open, or when the dialog was not the active
// modal window (which fails the test).
inline int exec_and(QDialog &dialog, const std::function<void(QDialog &)> &press)
{
    QTimer::singleShot(0, &dialog, [&dialog, press] {
        const bool active = QApplication::activeModalWidget() == &dialog;
        if (active)
            press(dialog);
        modal_windows_detail::close_if_open(&dialog);
        QVERIFY2(active, "the dialog was not the active modal window");
    });
    return dialog.exec();
}

// Closes `dialog` the way `how` names, as a user does: "OK", "Cancel" and "Close" click that
// button of its button box, "Escape" presses Escape, and "close" closes the window as the button
// of its title bar does. Any other name, or a button the dialog lacks, fails the test.
inline void close_as_user(QDialog &dialog, const QString &how)
{
    const QMap<QString, QDialogButtonBox::StandardButton> buttons{
        {"OK", QDialogButtonBox::Ok},
        {"Cancel", QDialogButtonBox::Cancel},
        {"Close", QDialogButtonBox::Close}};
    if (buttons.contains(how)) {
        auto *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
        QPushButton *button = box ? box->button(buttons.value(how)) : nullptr;
        QVERIFY2(button, qPrintable("the dialog has no " + how + " button"));
        button->click();
    } else if (how == "Escape") {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else if (how == "close") {
        dialog.close();
    } else {
        QFAIL(qPrintable("unknown way to close a dialog: " + how));
    }
}

// Hands the modal window that is up once the event loop runs again to `handle`, which must be
// a `Window` (a QMessageBox, a QDialog...): no modal window, or one of another kind, fails the
// test. Whatever `handle` leaves open is closed, so the call that opened it returns. Call it
// just before the call that opens the window; `context` ends the wait when it is destroyed.
template <typename Window>
void handle_next_modal_window(QObject *context, const std::function<void(Window &)> &handle)
{
    QTimer::singleShot(0, context, [handle] {
        QWidget *active = QApplication::activeModalWidget();
        auto *window = qobject_cast<Window *>(active);
        if (window)
            handle(*window);
        modal_windows_detail::close_if_open(active);
        const QString expected = QString::fromLatin1(Window::staticMetaObject.className());
        const QString found =
            active ? QString::fromLatin1(active->metaObject()->className()) : QString("none");
        QVERIFY2(window, qPrintable("expected a modal " + expected + ", found " + found));
    });
}
