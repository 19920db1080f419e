// tolvane: the desktop app.
//
//   tolvane [FILE]   (with FILE, the run starts on it at once)

#include "app/app_command_line.h"
#include "app/mainwindow.h"

#include <QApplication>

#include <cstdio>

namespace
{

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// The names place the remembered input folder in the user's settings.
void name_application()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVANE_VERSION));
}

// Answers --help and --version, which need no display: true when `command` asked for one.
bool answered_without_window(const app_command_line &command)
{
    switch (command.result) {
    case app_command_line::outcome::help:
        print(stdout, command.usage);
        return true;
    case app_command_line::outcome::version:
        print(stdout, QStringLiteral("tolvane %1\n").arg(QStringLiteral(TOLVANE_VERSION)));
        return true;
    case app_command_line::outcome::usage_error:
    case app_command_line::outcome::start:
        break;
    }
    return false;
}

} // namespace

// The images are registered by the resource object file's static initialiser before main()
// runs.
int main(int argc, char *argv[])
{
    // QApplication needs a display and aborts without one, so --help and --version are answered
    // under a plain QCoreApplication first (the parser takes the program name from it). Its
    // other outcomes wait for QApplication, which takes the toolkit's own options (-platform,
    // -style) out of the arguments before they are read again.
    {
        QCoreApplication without_display(argc, argv);
        name_application();
        if (answered_without_window(parse_app_command_line(QCoreApplication::arguments())))
            return 0;
    }

    QApplication application(argc, argv);
    name_application();
    const app_command_line command = parse_app_command_line(QCoreApplication::arguments());
    if (answered_without_window(command))
        return 0;
    if (command.result == app_command_line::outcome::usage_error) {
        print(stderr, QStringLiteral("tolvane: %1\n").arg(command.error) + command.usage);
        return 2;
    }

    MainWindow window;
    window.show();
    if (!command.input_path.isEmpty())
        window.queue_run_on_file(command.input_path);
    return application.exec();
}
