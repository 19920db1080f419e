// tolvane-batch --indices and --diagrams run as a process: the files they add to a run, what
// they print, and that drawing needs no display.

#include "tool_process.h"

#include "tests/support/file_bytes.h"
#include "tests/support/result_suffixes.h"

#include <QtTest>

namespace
{

// The width and height in the header of a PNG file, or (0, 0) when it is not one.
QSize png_size(const QByteArray &bytes)
{
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR")
        return QSize();
    const auto big_endian = [&](int at) {
        int value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | quint8(bytes.at(at + i));
        return value;
    };
    return QSize(big_endian(16), big_endian(20));
}

// Sets environment variables for the life of the object (an empty value removes the variable),
// for the tool run as a child process.
class environment_change
{
public:
    environment_change(const QList<QPair<QByteArray, QByteArray>> &changes)
    {
        for (const auto &change : changes) {
            saved_ << qMakePair(change.first, qgetenv(change.first.constData()));
            had_ << qEnvironmentVariableIsSet(change.first.constData());
            if (change.second.isEmpty())
                qunsetenv(change.first.constData());
            else
                qputenv(change.first.constData(), change.second);
        }
    }
    ~environment_change()
    {
        for (int i = 0; i < saved_.size(); ++i) {
            if (had_[i])
                qputenv(saved_[i].first.constData(), saved_[i].second);
            else
                qunsetenv(saved_[i].first.constData());
        }
    }

private:
    QList<QPair<QByteArray, QByteArray>> saved_;
    QList<bool> had_;
};

} // namespace

class tst_batch_classification : public QObject
{
    Q_OBJECT

private slots:
    void files_added_to_the_run_data();
    void files_added_to_the_run();
    void draws_without_a_display();
    void unknown_diagram_format();
    void indices_file_that_cannot_be_written();

private:
    const QString fixtures = QFINDTESTDATA("../fixtures");
    QString expected(const QString &name) const { return fixtures + "/expected/" + name; }
};

void tst_batch_classification::files_added_to_the_run_data()
{
    QTest::addColumn<QString>("input_name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("added_suffixes");

    const auto diagram_files = [](const QString &extension) {
        return result_paths("", {"_CrAlFe3.", "_FeBivariate.", "_CrMg."})
            .replaceInStrings(".", "." + extension);
    };
    const QStringList svg = diagram_files("svg");
    const QStringList png = diagram_files("png");
    QTest::newRow("indices alone")
        << "spinel_analyses" << QStringList{"--indices"} << QStringList{"_Indices.csv"};
    QTest::newRow("indices alone, semicolon input")
        << "spinel_analyses_semicolon" << QStringList{"--indices"} << QStringList{"_Indices.csv"};
    QTest::newRow("svg diagrams alone")
        << "spinel_analyses" << QStringList{"--diagrams", "svg"} << svg;
    QTest::newRow("both, png diagrams")
        << "spinel_analyses" << QStringList{"--diagrams=png", "--indices"}
        << QStringList{"_Indices.csv"} + png;
    QTest::newRow("png diagrams at 84 mm and 600 dpi")
        << "spinel_analyses" << QStringList{"--diagrams=png", "--figure-width", "84", "--dpi=600"}
        << png;
    QTest::newRow("pdf diagrams at 84 mm")
        << "spinel_analyses" << QStringList{"--diagrams=pdf", "--figure-width=84"}
        << diagram_files("pdf");
}

// The indices file and the diagrams come after the other result files, which keep their bytes.
void tst_batch_classification::files_added_to_the_run()
{
    QFETCH(QString, input_name);
    QFETCH(QStringList, options);
    QFETCH(QStringList, added_suffixes);

    QTemporaryDir work;
    QVERIFY(copy_fixture(fixtures + "/" + input_name + ".csv", work.filePath(input_name + ".csv")));
    const tool_run run = run_tool(options + QStringList{input_name + ".csv"}, work.path());
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, lines(result_paths(input_name, result_suffixes + added_suffixes)));
    for (const QString &suffix : result_suffixes) {
        QCOMPARE(file_bytes(work.filePath(input_name + suffix)),
                 file_bytes(expected(input_name + suffix)));
    }
    for (const QString &suffix : added_suffixes) {
        const QByteArray bytes = file_bytes(work.filePath(input_name + suffix));
        if (suffix.endsWith(".csv")) {
            QCOMPARE(bytes, file_bytes(expected(input_name + suffix)));
        } else if (suffix.endsWith(".png")) {
            // 174 mm by 130.5 mm at 300 dpi, unless the row asks for another size.
            QCOMPARE(png_size(bytes),
                     options.contains("--dpi=600") ? QSize(1984, 1488) : QSize(2055, 1541));
        } else if (suffix.endsWith(".pdf")) {
            QVERIFY(bytes.startsWith("%PDF-"));
            QVERIFY(bytes.contains(
                "/MediaBox [0 0 238.000000 179.000000]")); // 84 mm by 63 mm, in points
        } else if (suffix.endsWith(".svg")) {
            // Every one of the seven samples has a point in every diagram.
            QVERIFY(bytes.startsWith("<?xml"));
            QCOMPARE(bytes.count("<circle"), 7);
            QVERIFY(bytes.contains(">7 samples; 0 without a point (undefined ratios)<"));
        } else {
            QFAIL(qPrintable("unknown kind of result file: " + suffix));
        }
    }
    // No temporary file is left behind.
    QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden).size(),
             1 + result_suffixes.size() + added_suffixes.size());
}

// A cron job or a server has no display; a platform the environment names that needs one is not
// used either.
void tst_batch_classification::draws_without_a_display()
{
    QTemporaryDir work;
    QVERIFY(copy_fixture(fixtures + "/spinel_analyses.csv", work.filePath("spinels.csv")));
    const environment_change no_display({{"DISPLAY", ""},
                                         {"WAYLAND_DISPLAY", ""},
                                         {"XDG_RUNTIME_DIR", ""},
                                         {"QT_QPA_PLATFORM", "xcb"}});
    const tool_run run =
        run_tool({"--diagrams", "png", "--items", "fe2o3", "spinels.csv"}, work.path());
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(png_size(file_bytes(work.filePath("spinels_CrMg.png"))), QSize(2055, 1541));
}

void tst_batch_classification::unknown_diagram_format()
{
    QTemporaryDir work;
    QVERIFY(copy_fixture(fixtures + "/spinel_analyses.csv", work.filePath("spinels.csv")));
    const tool_run run = run_tool({"--diagrams", "jpg", "spinels.csv"}, work.path());
    QCOMPARE(run.exit_code, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(run.err.startsWith(
        "tolvane-batch: Unknown format 'jpg' after --diagrams; use svg, png or pdf.\nUsage: "));
    QCOMPARE(QDir(work.path()).entryList(QDir::Files), QStringList{"spinels.csv"});
}

// Whole files or none: no result file of the run takes its name; the failure names the file and
// the reason, and the status says the input failed.
void tst_batch_classification::indices_file_that_cannot_be_written()
{
    QTemporaryDir work;
    QVERIFY(copy_fixture(fixtures + "/spinel_analyses.csv", work.filePath("spinels.csv")));
    QVERIFY(QDir(work.path()).mkdir("spinels_Indices.csv"));
    const tool_run run = run_tool(
        {"--indices", "--diagrams", "svg", "--items", "fe2o3", "spinels.csv"}, work.path());
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, lines({"spinels.csv: Error, unable to write to output file. "
                             "spinels_Indices.csv: Is a directory"}));
    QCOMPARE(QDir(work.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"spinels.csv", "spinels_Indices.csv"}));
}

QTEST_GUILESS_MAIN(tst_batch_classification)
#include "tst_batch_classification.moc"
