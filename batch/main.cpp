// tolvane-batch: the desktop app's run from the command line, for scripts and many files.
//
//   tolvane-batch [--items LIST] [--no-separate-files] [--output-dir DIR]
//                 [--empty-cells stop|zero] [--xlsx] [--sheet NAME|NUMBER] [--indices]
//                 [--diagrams svg|png] FILE...

#include "batch_options.h"
#include "batch_run.h"
#include "diagram_module.h"
#include "interrupts.h"
#include "progress_line.h"

#include <QCoreApplication>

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
// QGuiApplication and the diagram module, which the other runs do without. The parser reads the
// same option the same way; a "--diagrams" that is only the value of another option starts the GUI
// side for nothing.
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

// The application object: made by the diagram module when diagrams are drawn (a QGuiApplication
// that needs no display), a QCoreApplication otherwise. Null, after saying why on stderr, when
// the module cannot be loaded.
std::unique_ptr<QCoreApplication> make_application(int &argc, char **argv, diagram_module &module)
{
    if (!asks_for_diagrams(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    QString error;
    if (!load_diagram_module(argv[0], module, error)) {
        print(stderr, QStringLiteral("tolvane-batch: cannot draw diagrams: %1\n").arg(error));
        return nullptr;
    }
    return std::unique_ptr<QCoreApplication>(module.make_application(&argc, argv));
}

} // namespace

int main(int argc, char **argv)
{
    diagram_module module;
    const std::unique_ptr<QCoreApplication> application = make_application(argc, argv, module);
    if (!application)
        return 1;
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
    batch_run run(command.options, stderr_is_terminal(), module.write_diagram);
    const int status = run.run_all();
    // A script that lost the list of result files (stdout on a full disk) must not see success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        print(stderr, QStringLiteral("tolvane-batch: cannot write the list of result files to "
                                     "standard output\n"));
        return 1;
    }
    return status;
}
