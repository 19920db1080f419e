#pragma once

#include <QMainWindow>

namespace Ui
{
class MainWindow;
}

// The one window of the app: a welcome banner, the open button that starts a run, and the
// "Help" menu with the About dialog. A run keeps nothing in the window.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private slots:
    // One whole run: choose an analysis file, read and compute it, ask which results to write,
    // write them beside the input and report the files created. Every failure ends the run
    // with one fixed message; the input file is only read. Defined in run_workflow.cpp.
    void on_openFile_button_clicked();

    void on_actionAbout_TLV_triggered();

private:
    Ui::MainWindow *ui;
};
