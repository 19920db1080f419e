#include "app/mainwindow.h"

#include <QApplication>

// The images are registered by the resource object file's static initialiser before main()
// runs; nothing else is set up: no settings, no translator, no style.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    MainWindow window;
    window.show();
    return application.exec();
}
