// The desktop app's run without its dialogs: the same core calls in the same order, so the
// benchmark can time and measure what a GUI run holds in memory.
//
//   app_path FILE   (writes every result with separate files, beside FILE)

#include "input/csv_reader.h"
#include "output/output_file_set.h"
#include "output/output_paths.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage: app_path FILE\n";
        return 2;
    }
    const QString path = arguments.at(1);

    csv_reader reader(path, [&err, &path](const QString &text) { err << path << ": " << text << "\n"; });
    if (!reader.is_open()) {
        err << path << ": cannot open for reading\n";
        return 1;
    }
    if (!reader.read()) {
        err << path << ": Error, the format file is invalid or unsupported\n";
        return 1;
    }
    // The app keeps every sample while the options dialog is shown.
    const QVector<sample> samples = reader.samples();
    reader.close();

    const output_options options{true, true, true, true, true, true};
    output_file_set files(base_path_for(path), options);
    files.write(samples, options, reader.semicolon_separated());
    if (!files.close_all()) {
        err << path << ": Error, unable to write to output file.\n";
        return 1;
    }
    return 0;
}
