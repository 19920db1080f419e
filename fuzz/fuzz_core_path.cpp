// Feeds arbitrary bytes through the whole path of a run: read the bytes as an analysis file,
// compute every sample, build the lines and write every result file into a scratch folder; the
// desktop app's way (read whole, analyses kept, items chosen once read), tolvane-batch's
// (streamed) and that of a stream read whole (items known before the read) in turn.
// Besides surviving, the run must keep its promises:
//   - it writes the result files, or refuses the file as not readable, nothing else;
//   - every result file holds one header line and one line per sample (at least one), nothing
//     else (a name of several lines, quoted, is one line);
//   - every line of a result file has as many fields as its header line (a name that holds the
//     separator or a quote is written quoted);
//   - the result files are valid UTF-8 whenever the input was;
//   - nothing but the input and the result files is left in the folder (no temporary file).

#include "run/analysis_run.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{

void fail(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

bool valid_utf8(const QByteArray &bytes)
{
    int i = 0;
    const int n = bytes.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        uint32_t code = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            code = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            code = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            code = b & 0x07;
        } else {
            return false;
        }
        if (i + extra >= n)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (c & 0x3F);
        }
        const uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Fields as a CSV reader counts them: a separator inside a quoted field does not count.
int field_count(const QByteArray &line, char separator)
{
    int fields = 1;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == separator && !quoted)
            ++fields;
    }
    return fields;
}

// The lines of a result file as a CSV reader reads them: a line end inside a quoted field (a
// name of several lines) does not end the line. The file's last line end ends the last line.
QList<QByteArray> csv_lines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    bool quoted = false;
    int start = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '"') {
            quoted = !quoted;
        } else if (bytes[i] == '\n' && !quoted) {
            lines << bytes.mid(start, i - start);
            start = i + 1;
        }
    }
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

struct scratch {
    QTemporaryDir folder;
    QString input_path() const { return folder.path() + "/analyses.csv"; }
    QString base_path() const { return folder.path() + "/analyses"; }
};

scratch &scratch_folder()
{
    static int argc = 1;
    static char name[] = "fuzz_core_path";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static scratch folder;
    if (!folder.folder.isValid())
        fail("no scratch folder");
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    scratch &place = scratch_folder();
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    {
        QFile file(place.input_path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(input) != input.size())
            fail("cannot write the input");
    }

    // Each input takes one of the three ways, the same one on every replay.
    const bool streamed = size % 2 == 1;
    const bool items_asked = !streamed && (size / 2) % 2 == 0;
    const output_options every_item{true, true, true, true, true, true};
    run_request request;
    request.input_path = place.input_path();
    request.items = items_asked ? output_options() : every_item;
    request.mode = streamed      ? run_mode::streamed
                   : items_asked ? run_mode::read_whole_then_choose_items
                                 : run_mode::read_whole_items_known;
    request.keep_analyses = !streamed;
    // As the app reads: the texts of the text columns kept with each analysis.
    request.text_columns = !streamed;
    run_steps steps;
    if (items_asked) {
        steps.choose_items = [&every_item](output_options &items) {
            items = every_item;
            return true;
        };
    }
    const run_outcome outcome = run_analysis_file(request, steps);
    if (outcome.status == run_status::format_error)
        return 0;
    if (outcome.status != run_status::written)
        fail("the run neither wrote its result files nor refused the file");
    const QStringList &paths = outcome.written_paths;
    if (paths.size() != 6)
        fail("not six result files");
    if (QDir(place.folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size() != 7)
        fail("a temporary file is left beside the result files");

    const bool semicolon = outcome.semicolon_separated;
    const char separator = semicolon ? ';' : ',';
    const bool input_utf8 = valid_utf8(input);
    // Known from the analyses kept; taken from the first file when streamed.
    int sample_count = streamed ? -1 : outcome.analyses.size();

    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fail("result file vanished");
        const QByteArray bytes = file.readAll();
        if (input_utf8 && !valid_utf8(bytes))
            fail("result file is not valid UTF-8");
        if (!bytes.endsWith('\n'))
            fail("result file does not end with a line end");
        const QList<QByteArray> lines = csv_lines(bytes);
        if (sample_count < 0)
            sample_count = lines.size() - 1;
        if (sample_count < 1 || lines.size() != sample_count + 1)
            fail("result file does not hold one header line plus one line per sample");
        const int fields = field_count(lines.first(), separator);
        for (const QByteArray &line : lines)
            if (field_count(line, separator) != fields)
                fail("a data line has another number of fields than its header");
    }
    return 0;
}
