#pragma once

#include <QGuiApplication>

// The application object of a process that draws diagram files and never shows a window
// (tolvane-batch --diagrams, the Python module's run): a QGuiApplication on Qt's offscreen
// platform, whatever platform the environment names, so that no display is needed. A platform
// the environment names (xcb without a display, in a cron job or a container) would stop the
// process. `argc` and `argv` must outlive the application, as Qt requires.
QGuiApplication *make_drawing_application(int &argc, char **argv);
