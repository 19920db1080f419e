// tolvane-batch on damaged input and in a failing file system, run as a process: every file ends
// with a message on stderr and a failing status, or with its result files listed on stdout; the
// files listed are whole, nothing else is listed, and the input file is left as it was.

#include "fault_inputs.h"
#include "tool_process.h"

#include "tests/support/file_checksum.h"

#include <QtTest>

#include <unistd.h>

namespace
{

// Regular files named like results of "a.csv" anywhere under `folder`, relative to it, sorted.
QStringList result_files_under(const QString &folder)
{
    // The input "a.csv" has no underscore and does not match. Links are left out so that the one
    // to /dev/full does not count as a result, and subfolders are searched so that files in an
    // output folder are found too.
    QStringList found;
    QDirIterator it(folder, {"a_*.csv"}, QDir::Files | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// Works on its own copy, so the caller's list keeps the order in which the tool prints it.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// A row that expects this error appends ": " and the reason.
const QString format_error = "a.csv: Error, the format file is invalid or unsupported";
const QString open_error = "a.csv: cannot open for reading";
const QString write_error = "a.csv: Error, unable to write to output file.";

} // namespace

class batch_fault_test : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs the two slots by name: the one ending in _data fills the table, and the other
    // runs once for each row.
    void faults_end_with_a_message_and_lose_nothing_data();
    void faults_end_with_a_message_and_lose_nothing();
};

void batch_fault_test::faults_end_with_a_message_and_lose_nothing_data()
{
    // The kind of input file "a.csv" (see fault_inputs.h).
    QTest::addColumn<QString>("input_kind");
    // What goes wrong around the run: "", "input missing", "input unreadable", "input is a
    // folder", "compilation file is /dev/full", "output folder under a file", "output folder
    // read-only".
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("expected_status");
    // Lines expected on stderr, in order and complete. Warnings belong here too, so a row with
    // status 0 can have some.
    QTest::addColumn<QStringList>("expected_err");
    // Result files on stdout, in order; every one must be whole.
    QTest::addColumn<QStringList>("expected_listed");
    // Regular result files on disk afterwards, listed or not; every one must be whole.
    QTest::addColumn<QStringList>("expected_on_disk");
    // Data lines in every result file.
    QTest::addColumn<int>("samples");

    // In the order of all_suffixes, which is the order expected on stdout; the rows sort a copy
    // for the comparison with the disk.
    const QStringList all_written = result_paths("a", all_suffixes);
    const QStringList none;

    QTest::newRow("input missing")
        << ""
        << "input missing" << 1 << QStringList{open_error} << none << none << 0;
    QTest::newRow("input without read permission")
        << "two samples"
        << "input unreadable" << 1 << QStringList{open_error} << none << none << 0;
    QTest::newRow("input is a folder")
        << ""
        << "input is a folder" << 1 << QStringList{open_error} << none << none << 0;
    // mid(1) drops the first suffix, that of the compilation file. The other files are expected on
    // disk but not on stdout: a run that fails this way lists nothing, even though those files are
    // whole.
    QTest::newRow("disk full under the compilation file: separate files still whole")
        << "two samples"
        << "compilation file is /dev/full" << 1 << QStringList{write_error} << none
        << sorted(result_paths("a", all_suffixes.mid(1))) << 2;
    QTest::newRow("output folder under a file")
        << "two samples"
        << "output folder under a file" << 1 << QStringList{write_error} << none << none << 0;
    QTest::newRow("output folder read-only")
        << "two samples"
        << "output folder read-only" << 1 << QStringList{write_error} << none << none << 0;
    QTest::newRow("a 200 MB line")
        << "200 MB line"
        << "" << 0 << QStringList{} << all_written << sorted(all_written) << 2;
    QTest::newRow("100000 columns")
        << "100000 columns"
        << "" << 0 << QStringList{} << all_written << sorted(all_written) << 3;
    // The escapes are the two UTF-8 bytes of the one letter U+00C3, hence fromUtf8(). The run
    // still succeeds, and the cell counts as 0 in a row that is kept, so both samples are
    // expected.
    QTest::newRow("invalid UTF-8 in a name, a note and a number: Windows-1252, told")
        << "invalid UTF-8"
        << "" << 0
        << QStringList{QString::fromUtf8("a.csv: Warning: 1 cell(s) that are not numbers were read "
                                         "as 0, the first at line 3 in column Al2O3 "
                                         "(\"0.4\xC3\x83\").")}
        << all_written << sorted(all_written) << 2;
    QTest::newRow("UTF-16 file") << "UTF-16"
                                 << "" << 0 << QStringList{} << all_written << sorted(all_written)
                                 << 2;
    QTest::newRow("NUL byte inside a row: warned where reading stopped")
        << "NUL inside a row"
        << "" << 0
        << QStringList{"a.csv: Warning: reading stopped at line 3, where a value is missing or "
                       "empty. 2 line(s) with data from there on were not read."}
        << all_written << sorted(all_written) << 1;
    QTest::newRow("CR-only line ends")
        << "CR-only line ends"
        << "" << 0 << QStringList{} << all_written << sorted(all_written) << 2;
    QTest::newRow("header only: refused with the reason")
        << "header only"
        << "" << 1 << QStringList{format_error + ": no data row after the header row (line 1)"}
        << none << none << 0;
}

void batch_fault_test::faults_end_with_a_message_and_lose_nothing()
{
    QFETCH(QString, input_kind);
    QFETCH(QString, fault);
    QFETCH(int, expected_status);
    QFETCH(QStringList, expected_err);
    QFETCH(QStringList, expected_listed);
    QFETCH(QStringList, expected_on_disk);
    QFETCH(int, samples);

    QTemporaryDir work;
    const QString input = work.filePath("a.csv");
    if (!input_kind.isEmpty())
        QVERIFY(write_fault_input(input_kind, input));
    // Taken before the fault is set up, while the file can still be read. Where no input was
    // written the value is not used.
    const QByteArray input_checksum = file_checksum(input);

    // Asks for every result file, which the rows expecting all_suffixes rely on.
    QStringList arguments = {"--items", "all"};
    if (fault == "input unreadable") {
        if (geteuid() == 0)
            QSKIP("root reads files without read permission");
        // Leaves the owner write permission only, so the file exists but opening it for reading
        // fails.
        QVERIFY(QFile::setPermissions(input, QFile::WriteOwner));
    } else if (fault == "input is a folder") {
        // Works only in a row with an empty input_kind, as mkdir() fails when a file of that name
        // exists.
        QVERIFY(QDir().mkdir(input));
    } else if (fault == "compilation file is /dev/full") {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full on this system");
        // Writing to /dev/full fails as on a full disk. The link carries the name of the
        // compilation file alone, so the other result files meet no obstacle.
        QVERIFY(QFile::link("/dev/full", work.filePath("a_TLV_CompilationData.csv")));
    } else if (fault == "output folder under a file") {
        // A plain file where the path needs a folder: "notes.txt/results" can then be neither
        // found nor created.
        QFile notes(work.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        arguments << "--output-dir"
                  << "notes.txt/results";
    } else if (fault == "output folder read-only") {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QVERIFY(QDir(work.path()).mkdir("results"));
        // Without write permission the folder can still be entered and listed, but no file can be
        // created in it.
        QVERIFY(
            QFile::setPermissions(work.filePath("results"), QFile::ReadOwner | QFile::ExeOwner));
        arguments << "--output-dir"
                  << "results";
    }
    // Given as a bare name, relative to the work folder, so the expected messages can begin with
    // "a.csv:" and need not contain the temporary path.
    arguments << "a.csv";

    const tool_run run = run_tool(arguments, work.path());
    // Permissions are restored before the first comparison, because a failing QCOMPARE returns
    // from the function at once. The checksum at the end also has to read the input again.
    if (fault == "input unreadable")
        QFile::setPermissions(input, QFile::ReadOwner | QFile::WriteOwner);
    if (fault == "output folder read-only")
        QFile::setPermissions(work.filePath("results"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(run.exit_code, expected_status);
    const QString err = QString::fromUtf8(run.err);
    // The comparison is exact: each expected line ends with a line feed, and where none is
    // expected stderr must be empty.
    QCOMPARE(err, expected_err.isEmpty() ? QString() : expected_err.join('\n') + '\n');
    QStringList listed = QString::fromUtf8(run.out).split('\n');
    // Output "x\ny\n" splits into "x", "y" and an empty string; taking off that last part also
    // proves that the output ended with a line feed. Empty output splits into one empty string,
    // which leaves an empty list.
    QCOMPARE(listed.takeLast(), QString());
    // Reached when the output is a single line feed, which counts as listing nothing.
    if (listed == QStringList{QString()})
        listed.clear();
    QCOMPARE(listed, expected_listed);

    // Compares the whole set, so a result file left behind by a failed run is caught even if
    // stdout does not mention it.
    QCOMPARE(result_files_under(work.path()), expected_on_disk);
    // In the table every listed file is also expected on disk, so this loop covers the listed ones
    // too.
    for (const QString &name : expected_on_disk) {
        const QByteArray written = file_bytes(work.filePath(name));
        if (!complete_result_file(written, samples))
            QFAIL(qPrintable(name + " is not whole: " + QString::number(written.size()) +
                             " bytes, " + QString::number(written.count('\n')) + " lines"));
    }
    if (!input_kind.isEmpty())
        QCOMPARE(file_checksum(input), input_checksum);
}

// The test starts the tool as a process and shows no window, so it needs no display.
QTEST_GUILESS_MAIN(batch_fault_test)
#include "batch_fault_test.moc"
