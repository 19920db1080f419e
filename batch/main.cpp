// tolvane-batch: the desktop app's run from the command line, for scripts and many files.
//
//   tolvane-batch [--items LIST] [--no-separate-files] [--output-dir DIR]
//                 [--empty-cells stop|zero] [--xlsx] [--sheet NAME|NUMBER] FILE...

#include "batch_options.h"
#include "batch_run.h"
#include "interrupts.h"
#include "progress_line.h"

#include <QCoreApplication>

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

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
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

    handle_interrupts();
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
