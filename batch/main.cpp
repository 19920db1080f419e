// tolvane-batch: the desktop app's run from the command line, for scripts and many files.
//
//   tolvane-batch [--items LIST] [--no-separate-files] [--output-dir DIR] [--indices]
//                 [--diagrams svg|png] FILE...

#include "batch_options.h"
#include "batch_run.h"
#include "progress_line.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>

namespace
{

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Whether the command line asks for --diagrams, read before Qt starts: drawing needs a
// QGuiApplication, which the other runs do without. The parser reads the same option the same
// way; a "--diagrams" that is only the value of another option starts the GUI side for nothing.
bool asks_for_diagrams(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--diagrams") == 0 ||
            std::strncmp(argv[i], "--diagrams=", 11) == 0)
            return true;
    }
    return false;
}

// Qt prints this while it starts a platform when XDG_RUNTIME_DIR is unset (cron jobs, containers),
// although nothing here uses that folder. On stderr it would break the "FILE: message" lines
// that scripts read, so it alone is dropped; every other message passes.
QtMessageHandler default_message_handler = nullptr;
void drop_runtime_folder_warning(QtMsgType type, const QMessageLogContext &context,
                                 const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    default_message_handler(type, context, message);
}

// The application object: a QGuiApplication on the offscreen platform when diagrams are drawn,
// so that drawing works without a display whatever the environment; a QCoreApplication
// otherwise.
std::unique_ptr<QCoreApplication> make_application(int &argc, char **argv)
{
    if (!asks_for_diagrams(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    default_message_handler = qInstallMessageHandler(drop_runtime_folder_warning);
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QCoreApplication> application = make_application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvane-batch"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVANE_VERSION));

    const batch_command_line command = parse_command_line(QCoreApplication::arguments());
    switch (command.result) {
    case batch_command_line::outcome::help:
        print(stdout, command.usage);
        return 0;
    case batch_command_line::outcome::version:
        print(stdout, QStringLiteral("tolvane-batch %1\n").arg(QStringLiteral(TOLVANE_VERSION)));
        return 0;
    case batch_command_line::outcome::usage_error:
        print(stderr, QStringLiteral("tolvane-batch: %1\n").arg(command.error) + command.usage);
        return 2;
    case batch_command_line::outcome::run:
        break;
    }

    batch_run run(command.options, stderr_is_terminal());
    const int status = run.run_all();
    // A script that lost the list of result files (stdout on a full disk) must not see success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        print(stderr, QStringLiteral("tolvane-batch: cannot write the list of result files to "
                                     "standard output\n"));
        return 1;
    }
    return status;
}
