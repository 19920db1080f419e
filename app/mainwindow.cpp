#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "dialogs/aboutus.h"

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::on_actionAbout_TLV_triggered()
{
    AboutUs about;
    about.exec();
}
