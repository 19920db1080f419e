// Whole runs from the open button on damaged input and in a failing file system: every run ends
// with a message that says what went wrong or with the Results dialog, never silently and never
// with a crash; the files it reports are whole, and the input file is left as it was.

#include "app/mainwindow.h"
#include "user_script.h"

#include "../batch/fault_inputs.h"

#include "tests/support/file_checksum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace
{

QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("(unreadable: ") + path.toUtf8() + ")";
    return file.readAll();
}

// The regular files of `folder` other than the input "a.csv", sorted; a link a test put there
// is not a result.
QStringList result_files_in(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    names.removeAll("a.csv");
    return names;
}

const QString format_error = "message: Error, the format file is invalid or unsupported";
const QString open_error = "message: Error, the input file cannot be opened for reading.";
const QString write_error = "message: Error, unable to write to output file.";

const QStringList all_results = {"a_CationProportions.csv", "a_DataValidation.csv",
                                 "a_EndMembers.csv",        "a_Fe2O3.csv",
                                 "a_PrismsEndMembers.csv",  "a_TLV_CompilationData.csv"};
const QString all_listed =
    "a_TLV_CompilationData.csv\na_Fe2O3.csv\na_EndMembers.csv\n"
    "a_CationProportions.csv\na_PrismsEndMembers.csv\na_DataValidation.csv\n";

} // namespace

class test_run_faults : public QObject
{
    Q_OBJECT

private slots:
    void faults_end_with_a_message_and_lose_nothing_data();
    void faults_end_with_a_message_and_lose_nothing();
};

void test_run_faults::faults_end_with_a_message_and_lose_nothing_data()
{
    // The kind of input file "a.csv" (see fault_inputs.h).
    QTest::addColumn<QString>("input_kind");
    // What goes wrong around the run: "", "input deleted once chosen", "input made unreadable
    // once chosen", "input replaced by a folder once chosen", "compilation file is /dev/full",
    // "folder replaced by a file before OK".
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("expected_seen");
    // Regular files in the folder after the run, the input aside; each must be whole.
    QTest::addColumn<QStringList>("expected_results");
    // Data lines in every result file.
    QTest::addColumn<int>("samples");

    const QStringList read_and_written = {"file dialog", "options 000001", "results"};

    QTest::newRow("input deleted between the file dialog and reading")
        << "two samples"
        << "input deleted once chosen" << QStringList{"file dialog", open_error} << QStringList{}
        << 0;
    QTest::newRow("input replaced by a folder between the file dialog and reading")
        << "two samples"
        << "input replaced by a folder once chosen" << QStringList{"file dialog", open_error}
        << QStringList{} << 0;
    QTest::newRow("input made unreadable between the file dialog and reading")
        << "two samples"
        << "input made unreadable once chosen" << QStringList{"file dialog", open_error}
        << QStringList{} << 0;
    QTest::newRow("disk full under the compilation file: separate files still whole")
        << "two samples"
        << "compilation file is /dev/full"
        << QStringList{"file dialog", "options 000001", write_error}
        << QStringList{"a_CationProportions.csv", "a_DataValidation.csv", "a_EndMembers.csv",
                       "a_Fe2O3.csv", "a_PrismsEndMembers.csv"}
        << 2;
    QTest::newRow("folder replaced by a file while the options are chosen")
        << "two samples"
        << "folder replaced by a file before OK"
        << QStringList{"file dialog", "options 000001", write_error} << QStringList{} << 0;
    QTest::newRow("a 200 MB line") << "200 MB line"
                                   << "" << read_and_written << all_results << 2;
    QTest::newRow("100000 columns") << "100000 columns"
                                    << "" << read_and_written << all_results << 3;
    QTest::newRow("invalid UTF-8 in a name, a note and a number: Windows-1252, told")
        << "invalid UTF-8"
        << ""
        << QStringList{"file dialog",
                       QString::fromUtf8("message: Warning: 1 cell(s) that are not numbers were "
                                         "read as 0, the first at line 3 in column Al2O3 "
                                         "(\"0.4\xC3\x83\")."),
                       "options 000001", "results"}
        << all_results << 2;
    QTest::newRow("UTF-16 file") << "UTF-16"
                                 << "" << read_and_written << all_results << 2;
    QTest::newRow("NUL byte inside a row: asked, stopped there, warned")
        << "NUL inside a row"
        << ""
        << QStringList{"file dialog",
                       "message: Line 3 has an empty SiO2 cell. Empty cells usually mean that the "
                       "oxide was not analysed. Read every empty cell as 0? [Read as 0 | Stop at "
                       "line 3]",
                       "message: Warning: reading stopped at line 3, where a value is missing or "
                       "empty. 2 line(s) with data from there on were not read.",
                       "options 000001", "results"}
        << all_results << 1;
    QTest::newRow("CR-only line ends") << "CR-only line ends"
                                       << "" << read_and_written << all_results << 2;
    QTest::newRow("header only: refused with the reason")
        << "header only"
        << ""
        << QStringList{"file dialog", format_error + " | no data row after the header row (line 1)"}
        << QStringList{} << 0;
}

void test_run_faults::faults_end_with_a_message_and_lose_nothing()
{
    QFETCH(QString, input_kind);
    QFETCH(QString, fault);
    QFETCH(QStringList, expected_seen);
    QFETCH(QStringList, expected_results);
    QFETCH(int, samples);

    QTemporaryDir temporary;
    const QString folder = temporary.filePath("analyses");
    QVERIFY(QDir().mkdir(folder));
    const QString input = folder + "/a.csv";
    QVERIFY(write_fault_input(input_kind, input));
    const QByteArray input_checksum = file_checksum(input);

    if (fault == "compilation file is /dev/full") {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full on this system");
        QVERIFY(QFile::link("/dev/full", folder + "/a_TLV_CompilationData.csv"));
    }

    // The user's answers: choose the file, OK the message boxes, Enter on a question, tick
    // everything.
    QStringList actions = {"choose"};
    for (const QString &seen : expected_seen.mid(1)) {
        if (seen.startsWith("options"))
            actions << "ok 111111";
        else if (seen.endsWith("]"))
            actions << "enter";
        else
            actions << "ok";
    }

    MainWindow window;
    window.show();
    user_script script(input, actions);
    if (fault == "input deleted once chosen") {
        script.after_file_chosen = [input] { QFile::remove(input); };
    } else if (fault == "input made unreadable once chosen") {
        if (geteuid() == 0)
            QSKIP("root reads files without read permission");
        script.after_file_chosen = [input] { QFile::setPermissions(input, QFile::WriteOwner); };
    } else if (fault == "input replaced by a folder once chosen") {
        script.after_file_chosen = [input] {
            QFile::remove(input);
            QDir().mkdir(input);
        };
    } else if (fault == "folder replaced by a file before OK") {
        script.before_options_ok = [folder] {
            QDir(folder).removeRecursively();
            QFile file(folder);
            file.open(QIODevice::WriteOnly);
        };
    }
    QCOMPARE(script.play(window.findChild<QPushButton *>("openFile_button")), expected_seen);

    if (expected_seen.last() == "results") {
        QCOMPARE(script.results_folder(), folder + "/");
        QCOMPARE(script.results_files(), all_listed);
    }
    if (QFileInfo(folder).isDir()) {
        QCOMPARE(result_files_in(folder), expected_results);
        for (const QString &name : expected_results) {
            const QByteArray written = file_bytes(folder + "/" + name);
            if (!complete_result_file(written, samples))
                QFAIL(qPrintable(name + " is not whole: " + QString::number(written.size()) +
                                 " bytes, " + QString::number(written.count('\n')) + " lines"));
        }
    } else {
        QVERIFY(expected_results.isEmpty());
    }
    if (fault == "input made unreadable once chosen")
        QFile::setPermissions(input, QFile::ReadOwner | QFile::WriteOwner);
    if (fault.isEmpty() || fault.startsWith("compilation") || fault.contains("unreadable"))
        QCOMPARE(file_checksum(input), input_checksum);
}

QTEST_MAIN(test_run_faults)
#include "test_run_faults.moc"
