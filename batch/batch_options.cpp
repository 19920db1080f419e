#include "batch_options.h"

#include "output/output_paths.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <array>

namespace
{

struct item_name {
    const char *name;
    int option_index;
};

// The five output items in the order of the app's options: fe2o3 is item 0, endmembers item 1.
constexpr std::array<item_name, 5> item_names{{
    {"fe2o3", output_option::fe2o3},
    {"endmembers", output_option::end_members},
    {"cations", output_option::cation_proportions},
    {"prisms", output_option::prisms},
    {"validation", output_option::data_validation},
}};

const char *const items_help =
    "Results to write: a comma-separated list of fe2o3, endmembers, cations, prisms, "
    "validation, or all (the default).";

} // namespace

bool add_items(const QString &list, output_options &outputs, QString &error)
{
    outputs.resize(output_option::separate_files + 1);
    if (list.isEmpty()) {
        error = QStringLiteral("Empty list after --items.");
        return false;
    }
    for (const QString &name : list.split(QLatin1Char(','))) {
        if (name == QLatin1String("all")) {
            for (const item_name &item : item_names)
                outputs[item.option_index] = true;
            continue;
        }
        bool known = false;
        for (const item_name &item : item_names) {
            if (name == QLatin1String(item.name)) {
                outputs[item.option_index] = true;
                known = true;
            }
        }
        if (!known) {
            error = QStringLiteral("Unknown item '%1' in --items; use fe2o3, endmembers, cations, "
                                   "prisms, validation or all.")
                        .arg(name);
            return false;
        }
    }
    return true;
}

QString result_base_path(const QString &input_path, const QString &output_dir, bool workbook)
{
    if (output_dir.isEmpty())
        return workbook ? workbook_base_path_for(input_path) : base_path_for(input_path);
    QString base_name = QFileInfo(input_path).fileName();
    if (workbook)
        base_name = workbook_base_path_for(base_name);
    else
        base_name.chop(4);
    // "out/" and "out" name the same folder; keep the listed paths free of "//".
    const QString separator =
        output_dir.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return output_dir + separator + base_name;
}

batch_command_line parse_command_line(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes Tolvane's result files for each analysis FILE, byte for byte as the desktop app\n"
        "does with the same ticks. The paths of the result files go to stdout, one per line;\n"
        "messages go to stderr as \"FILE: message\". Exit status: 0 when every FILE succeeded,\n"
        "1 when any failed, 2 for a usage error.");
    const QCommandLineOption help_option = parser.addHelpOption();
    const QCommandLineOption version_option = parser.addVersionOption();
    const QCommandLineOption items_option(QStringLiteral("items"), QString::fromLatin1(items_help),
                                          QStringLiteral("LIST"), QStringLiteral("all"));
    const QCommandLineOption no_separate_option(
        QStringLiteral("no-separate-files"),
        QStringLiteral("Write only the compilation file, not one file per result."));
    const QCommandLineOption output_dir_option(
        QStringLiteral("output-dir"),
        QStringLiteral("Write the result files into DIR instead of beside each FILE."),
        QStringLiteral("DIR"));
    const QCommandLineOption xlsx_option(
        QStringLiteral("xlsx"),
        QStringLiteral("Also write the results as one Excel workbook, BASE_TLV_Results.xlsx."));
    const QCommandLineOption sheet_option(
        QStringLiteral("sheet"),
        QStringLiteral("Read this worksheet of each Excel workbook FILE, by its name or its number "
                       "from 1 (default: the first)."),
        QStringLiteral("NAME|NUMBER"));
    parser.addOption(items_option);
    parser.addOption(no_separate_option);
    parser.addOption(output_dir_option);
    parser.addOption(xlsx_option);
    parser.addOption(sheet_option);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Analysis files (CSV text or Excel workbooks), "
                                                "processed in order."),
                                 QStringLiteral("FILE..."));

    batch_command_line command;
    command.usage = parser.helpText();
    if (!parser.parse(arguments)) {
        command.error = parser.errorText();
        return command;
    }
    if (parser.isSet(help_option) || parser.optionNames().contains(QStringLiteral("help-all"))) {
        command.result = batch_command_line::outcome::help;
        return command;
    }
    if (parser.isSet(version_option)) {
        command.result = batch_command_line::outcome::version;
        return command;
    }

    batch_options &options = command.options;
    for (const QString &list : parser.values(items_option)) {
        if (!add_items(list, options.outputs, command.error))
            return command;
    }
    options.outputs[output_option::separate_files] = !parser.isSet(no_separate_option);

    if (parser.isSet(output_dir_option)) {
        options.output_dir = parser.value(output_dir_option);
        // An empty DIR would put the result files at the root of the file system.
        if (options.output_dir.isEmpty()) {
            command.error = QStringLiteral("Empty folder name after --output-dir.");
            return command;
        }
    }

    options.xlsx = parser.isSet(xlsx_option);
    if (parser.isSet(sheet_option)) {
        options.sheet = parser.value(sheet_option);
        if (options.sheet.isEmpty()) {
            command.error = QStringLiteral("Empty sheet name after --sheet.");
            return command;
        }
    }

    options.input_paths = parser.positionalArguments();
    if (options.input_paths.isEmpty()) {
        command.error = QStringLiteral("No FILE given.");
        return command;
    }
    command.result = batch_command_line::outcome::run;
    return command;
}
