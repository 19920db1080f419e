/*
 * Turns the argument list into one result value and leaves printing and exit codes to the caller.
 * The checks run in a fixed order, each returning as soon as it applies: parse errors, help,
 * version, then the FILE argument. The result starts as usage_error, so an early return only has
 * to fill in the error text.
 */
#include "app/app_command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

app_command_line parse_app_command_line(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Tolvane: ferric iron, cations per formula unit and end-members of spinel-group\n"
        "analyses. With FILE, the run starts on it at once, as if it had been chosen with the\n"
        "open button.");
    const QCommandLineOption help_option = parser.addHelpOption();
    const QCommandLineOption version_option = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("An analysis file."),
                                 QStringLiteral("[FILE]"));

    app_command_line command;
    // Taken before parsing, so that every return carries the usage text.
    command.usage = parser.helpText();
    if (!parser.parse(arguments)) {
        command.error = parser.errorText();
        return command;
    }
    // addHelpOption also declares --help-all as an option of its own, which isSet(help_option)
    // does not see.
    if (parser.isSet(help_option) || parser.optionNames().contains(QStringLiteral("help-all"))) {
        command.result = app_command_line::outcome::help;
        return command;
    }
    if (parser.isSet(version_option)) {
        command.result = app_command_line::outcome::version;
        return command;
    }

    const QStringList files = parser.positionalArguments();
    // With a.csv and b.csv the message reads "One FILE at most; 2 were given."
    if (files.size() > 1) {
        command.error = QStringLiteral("One FILE at most; %1 were given.").arg(files.size());
        return command;
    }
    if (!files.isEmpty()) {
        // An empty argument names no file; made absolute it would name the working folder.
        if (files.first().isEmpty()) {
            command.error = QStringLiteral("Empty FILE name.");
            return command;
        }
        command.input_path = QFileInfo(files.first()).absoluteFilePath();
    }
    command.result = app_command_line::outcome::start;
    return command;
}
