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

} // namespace

// The images are registered by the resource object file's static initialiser before main()
// runs. The names place the remembered input folder in the user's settings.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVANE_VERSION));

    const app_command_line command = parse_app_command_line(QCoreApplication::arguments());
    switch (command.result) {
    case app_command_line::outcome::help:
        print(stdout, command.usage);
        return 0;
    case app_command_line::outcome::version:
        print(stdout, QStringLiteral("tolvane %1\n").arg(QStringLiteral(TOLVANE_VERSION)));
        return 0;
    case app_command_line::outcome::usage_error:
        print(stderr, QStringLiteral("tolvane: %1\n").arg(command.error) + command.usage);
        return 2;
    case app_command_line::outcome::start:
        break;
    }

    MainWindow window;
    window.show();
    if (!command.input_path.isEmpty())
        window.queue_run_on_file(command.input_path);
    return application.exec();
}
