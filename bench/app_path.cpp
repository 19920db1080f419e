// The desktop app's run without its dialogs: the same run, reading the whole file into memory and
// keeping the analyses as the app does for its diagram window, so the benchmark can time and
// measure what a GUI run holds in memory.
//
//   app_path FILE   (writes every result with separate files, beside FILE)

#include "run/analysis_run.h"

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

    run_request request;
    request.input_path = path;
    request.items = output_options{true, true, true, true, true, true};
    request.mode = run_mode::read_whole_then_choose_items;
    request.keep_analyses = true;
    run_steps steps;
    // The app asks for the items once the file is read; here the answer is every item.
    steps.choose_items = [](output_options &items) {
        items = output_options{true, true, true, true, true, true};
        return true;
    };
    steps.on_message = [&err, &path](const QString &text) { err << path << ": " << text << "\n"; };
    const run_outcome outcome = run_analysis_file(request, steps);
    if (outcome.status != run_status::written) {
        err << path << ": run failed " << outcome.failed_path << " " << outcome.reason << "\n";
        return 1;
    }
    return 0;
}
