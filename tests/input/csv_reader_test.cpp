// The reader against small analysis files written byte for byte: which samples it builds, with
// which values, which convention it reports and what it tells the user. Every case is read three
// ways (read, read_each, scan), which must agree.

#include "input/csv_reader.h"

#include <QtTest>

#include <cmath>
#include <thread>

#include <sys/stat.h>

namespace
{

// The position is the slot number that value() and column() take: SiO2 is 0, FeO 6, K2O 13. Slot
// 14, the sample name, has no label here.
const char *const oxide_labels[14] = {"SiO2", "TiO2", "Al2O3", "Cr2O3", "V2O3", "Fe2O3", "FeO",
                                      "MnO",  "MgO",  "CaO",   "ZnO",   "NiO",  "Na2O",  "K2O"};

// A sample as one line of text: its name in brackets, its non-zero oxides and its total, for
// example "[A1] SiO2=1.5 FeO=2 total=3.5". Values print with all their digits.
QString describe(const oxide_values &analysis)
{
    QString text = QStringLiteral("[%1]").arg(analysis.name);
    for (int slot = 0; slot < 14; ++slot) {
        const double value = analysis.value(slot);
        // A negative zero compares equal to 0.0, so signbit() is needed to make it show up in the
        // text. NaN differs from 0.0 and is printed as well.
        if (value != 0.0 || std::signbit(value))
            text += QStringLiteral(" %1=%2").arg(oxide_labels[slot]).arg(value, 0, 'g', 17);
    }
    return text + QStringLiteral(" total=%1").arg(analysis.total(), 0, 'g', 17);
}

// The missing-names warning is checked whole in its own test; in the table it is shortened to
// its list of names.
QString summarise(const QString &message)
{
    const QString warning_start = QStringLiteral("Warning: Incomplete data. \n");
    if (!message.startsWith(warning_start))
        return message;
    // Field 2, counted from 0, is the third line of the warning. Its two leading blanks are kept,
    // hence the double blank after "missing:" in the expected lists.
    return QStringLiteral("missing:") + message.section(QLatin1Char('\n'), 2, 2);
}

// All the bytes of a literal, NUL bytes inside it included.
template <int size> QByteArray with_nul(const char (&text)[size])
{
    // The array size includes the terminating NUL, which is dropped. Passing the literal to
    // QByteArray without a length would stop at the first NUL inside it.
    return QByteArray(text, size - 1);
}

// What one pass over a file produced, turned into text so that a failed comparison shows the
// samples and messages themselves.
struct reading {
    bool ok = false;
    bool semicolon = false;
    QStringList samples;
    QStringList messages;
};

// Takes the samples from the reader's own store after read() has finished. The separator
// convention is also asked for afterwards, because the rows decide it.
reading read_file(const QString &path)
{
    reading result;
    csv_reader reader(path, [&result](const QString &text) { result.messages << summarise(text); });
    result.ok = reader.read();
    result.semicolon = reader.semicolon_separated();
    for (const sample &specimen : reader.samples())
        result.samples << describe(specimen);
    return result;
}

// Gathers the same reading as read_file(), but from the samples handed to the callback, so the two
// can be compared field by field.
reading read_streaming(const QString &path)
{
    reading result;
    csv_reader reader(path, [&result](const QString &text) { result.messages << summarise(text); });
    result.ok = reader.read_each([&result, &reader](const sample &specimen) {
        // Computed while it streams: the results come with the sample.
        QVERIFY(specimen.results().is_valid());
        result.samples << describe(specimen);
    });
    result.semicolon = reader.semicolon_separated();
    return result;
}

// Returns a null string when the file cannot be opened for writing. The QFile is closed on return,
// so the bytes are on disk before a reader opens the path. The folder must outlive the use of the
// path, since QTemporaryDir removes its contents when destroyed.
QString write_file(const QTemporaryDir &folder, const QByteArray &bytes)
{
    const QString path = folder.filePath(QStringLiteral("analyses.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(bytes);
    return path;
}

// What a header with only the sample name, SiO2 and FeO leaves out: 14 oxides less 2.
const QString twelve_missing =
    QStringLiteral("missing:  TiO2 Al2O3 Cr2O3 V2O3 Fe2O3 MnO MgO CaO ZnO NiO Na2O K2O");
const QString a1 = QStringLiteral("[A1] SiO2=1.5 FeO=2 total=3.5");

} // namespace

// QtTest runs the private slots as tests; a slot whose name ends in _data is not a test itself but
// fills the table for the slot it is named after.
class csv_reader_test : public QObject
{
    Q_OBJECT

private slots:
    void reads_analysis_files_data();
    void reads_analysis_files();
    void missing_names_warning_text();
    void parse_header_lists_missing_names_in_slot_order();
    void files_that_do_not_open();
    void close_reports_whether_open();
    void reads_a_pipe_once();
    void survives_hostile_bytes_data();
    void survives_hostile_bytes();
};

// A row gives the file's bytes, then the expected result of read(), the separator convention, the
// samples and the messages in order. Across the table ok is true exactly when at least one sample
// is expected, even if reading stopped early with a warning.
void csv_reader_test::reads_analysis_files_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("semicolon");
    QTest::addColumn<QStringList>("samples");
    QTest::addColumn<QStringList>("messages");

    const QStringList no_samples;
    const QStringList only_warning{twelve_missing};

    QTest::newRow("comma separated") << QByteArray("Sample,SiO2,FeO\nA1,1.5,2\n") << true << false
                                     << QStringList{a1} << only_warning;
    // With semicolons between cells the comma is a decimal mark, so "1,5" is 1.5 and the sample
    // equals the comma-separated one.
    QTest::newRow("semicolon with decimal comma")
        << QByteArray("Sample;SiO2;FeO\nA1;1,5;2\n") << true << true << QStringList{a1}
        << only_warning;
    // The cells become A1, 1, 5 and 2. SiO2 takes the second and FeO the third; the 2 lies beyond
    // the last mapped column and is ignored.
    QTest::newRow("unquoted decimal comma splits the cell")
        << QByteArray("Sample,SiO2,FeO\nA1,1,5,2\n") << true << false
        << QStringList{"[A1] SiO2=1 FeO=5 total=6"} << only_warning;
    QTest::newRow("header in any letter case") << QByteArray("SAMPLE,sio2,feo\nA1,1.5,2\n") << true
                                               << false << QStringList{a1} << only_warning;
    // Cells are matched without trimming, so "FeO " maps nothing: its slot stays 0 and FeO joins
    // the missing names in slot order, between Fe2O3 and MnO.
    QTest::newRow("header cell with a trailing blank names nothing")
        << QByteArray("Sample,SiO2,FeO \nA1,1.5,2\n") << true << false
        << QStringList{"[A1] SiO2=1.5 total=1.5"}
        << QStringList{"missing:  TiO2 Al2O3 Cr2O3 V2O3 Fe2O3 FeO MnO MgO CaO ZnO NiO Na2O K2O"};
    QTest::newRow("leftmost of two equal columns counts")
        << QByteArray("Sample,SiO2,FeO,FeO\nA1,1.5,2,7\n") << true << false << QStringList{a1}
        << only_warning;
    QTest::newRow("columns in any order, cells beyond the last mapped one ignored")
        << QByteArray("FeO,note,Sample,SiO2\n2,x,A1,1.5,extra,cells\n") << true << false
        << QStringList{a1} << only_warning;
    QTest::newRow("title lines above the header are skipped")
        << QByteArray("Microprobe session 12\n\nrun,3\nSample,SiO2,FeO\nA1,1.5,2\n") << true
        << false << QStringList{a1} << only_warning;
    QTest::newRow("all fourteen oxides and the name: no warning")
        << QByteArray("sample,SiO2,TiO2,Al2O3,Cr2O3,V2O3,Fe2O3,FeO,MnO,MgO,CaO,ZnO,NiO,Na2O,K2O\n"
                      "Sp-1,0,0,61.99,0,0,0,24.68,0.11,13.7,0,0,0,0,0\n")
        << true << false
        << QStringList{"[Sp-1] Al2O3=61.990000000000002 FeO=24.68 MnO=0.11 MgO=13.699999999999999 "
                       "total=100.48"}
        << QStringList{};
    // With no sample accepted yet, read() fails and gives no warning about where it stopped,
    // although the A2 row after it is complete.
    QTest::newRow("empty cell in the first row: nothing read")
        << QByteArray("Sample,SiO2,FeO\nA1,,2\nA2,1.5,2\n") << false << false << no_samples
        << only_warning;
    QTest::newRow("empty cell in the third row ends the data with a warning")
        << QByteArray("Sample,SiO2,FeO\nA1,1.5,2\nA2,1.5,2\nA3,1.5,\nA4,1.5,2\n\n") << true << false
        << QStringList{a1, "[A2] SiO2=1.5 FeO=2 total=3.5"}
        << QStringList{twelve_missing,
                       "Warning: reading stopped at line 4, where a value is missing or empty. "
                       "2 line(s) with data from there on were not read."};
    // The stopping line is itself blank and so is not counted; only the A2 row after it is.
    QTest::newRow("blank line inside the data: later rows counted")
        << QByteArray("Sample,SiO2,FeO\nA1,1.5,2\n\nA2,1.5,2\n") << true << false << QStringList{a1}
        << QStringList{twelve_missing,
                       "Warning: reading stopped at line 3, where a value is missing or empty. "
                       "1 line(s) with data from there on were not read."};
    // Only a cell with no characters at all counts as empty. A blank converts to 0, so FeO is
    // missing from the text and the row is kept.
    QTest::newRow("a blank cell is not empty and reads 0")
        << QByteArray("Sample,SiO2,FeO\nA1,1.5, \n") << true << false
        << QStringList{"[A1] SiO2=1.5 total=1.5"} << only_warning;
    QTest::newRow("a word in a cell reads 0 and the row stays")
        << QByteArray("Sample,SiO2,FeO\nA1,n.d.,2\n") << true << false
        << QStringList{"[A1] FeO=2 total=2"} << only_warning;
    // This one number is treated like an empty cell, although it converts well. The A2 row holding
    // it is the one line counted.
    QTest::newRow("the missing-value marker ends the data")
        << QByteArray("Sample,SiO2,FeO\nA1,1.5,2\nA2,6.88674e-308,2\n") << true << false
        << QStringList{a1}
        << QStringList{twelve_missing,
                       "Warning: reading stopped at line 3, where a value is missing or empty. "
                       "1 line(s) with data from there on were not read."};
    // NaN plus minus infinity totals NaN. In the second row 1e400 overflows to infinity, while
    // 1e-400 underflows to 0 and therefore is not printed.
    QTest::newRow("nan, inf and overflow pass as they convert")
        << QByteArray("Sample,SiO2,FeO\nA1,NaN,-inf\nA2,1e400,1e-400\n") << true << false
        << QStringList{"[A1] SiO2=nan FeO=-inf total=nan", "[A2] SiO2=inf total=inf"}
        << only_warning;
    QTest::newRow("negative values and values above 100 pass")
        << QByteArray("Sample,SiO2,FeO\nA1,-0.02,104.5\n") << true << false
        << QStringList{"[A1] SiO2=-0.02 FeO=104.5 total=104.48"} << only_warning;
    QTest::newRow("CRLF line ends") << QByteArray("Sample,SiO2,FeO\r\nA1,1.5,2\r\n\r\n") << true
                                    << false << QStringList{a1} << only_warning;
    QTest::newRow("no final line break") << QByteArray("Sample,SiO2,FeO\nA1,1.5,2") << true << false
                                         << QStringList{a1} << only_warning;
    // Lines made only of blanks and separators hold no data, so the count of unread lines is 0 and
    // no warning is given.
    QTest::newRow("trailing blank lines and separator lines stay silent")
        << QByteArray("Sample;SiO2;FeO\nA1;1,5;2\n\n;;\n , ;\n\n") << true << true
        << QStringList{a1} << only_warning;
    QTest::newRow("NUL at the start of line 4 ends the input")
        << with_nul("Sample,SiO2,FeO\nA1,1.5,2\nA2,1.5,2\n\0A3,1,1\nA4,1,1\n") << true << false
        << QStringList{a1, "[A2] SiO2=1.5 FeO=2 total=3.5"}
        << (only_warning + QStringList{"Warning: reading stopped at line 4, which begins with a "
                                       "NUL byte. 1 line(s) with data from there on were not "
                                       "read."});
    QTest::newRow("NUL-led line with only blank lines and another NUL line after it: silent")
        << with_nul("Sample,SiO2,FeO\nA1,1.5,2\n\0A3,1,1\n\n,,\n\0\n") << true << false
        << QStringList{a1} << only_warning;
    QTest::newRow("lines after a second NUL-led line are counted too")
        << with_nul("Sample,SiO2,FeO\nA1,1.5,2\n\0\n\0\nA4,1,1\n") << true << false
        << QStringList{a1}
        << (only_warning + QStringList{"Warning: reading stopped at line 3, which begins with a "
                                       "NUL byte. 1 line(s) with data from there on were not "
                                       "read."});
    QTest::newRow("NUL inside a line ends its text")
        << with_nul("Sample,SiO2,FeO\nA1,1.5,2\0,9\n") << true << false << QStringList{a1}
        << only_warning;
    // The rule against empty cells applies to the oxide columns, not to the name.
    QTest::newRow("empty name") << QByteArray("Sample,SiO2,FeO\n,1.5,2\n") << true << false
                                << QStringList{"[] SiO2=1.5 FeO=2 total=3.5"} << only_warning;
    QTest::newRow("name taken as it stands, blanks and dots kept")
        << QByteArray("Sample;SiO2;FeO\n GR-1.2 ;1,5;2\n") << true << true
        << QStringList{"[ GR-1.2 ] SiO2=1.5 FeO=2 total=3.5"} << only_warning;
    // A2 has no third cell for FeO, which counts the same as an empty one.
    QTest::newRow("row ending before the last mapped column fails")
        << QByteArray("Sample,SiO2,FeO\nA1,1.5,2\nA2,1.5\n") << true << false << QStringList{a1}
        << QStringList{twelve_missing,
                       "Warning: reading stopped at line 3, where a value is missing or empty. "
                       "1 line(s) with data from there on were not read."};
    // Without a header there is nothing to compare with the oxide names, so the missing-names
    // warning is not given either. In the next case the header is found and the warning comes,
    // though no row follows.
    QTest::newRow("no line names the sample column")
        << QByteArray("Name,SiO2,FeO\nA1,1.5,2\n") << false << false << no_samples << QStringList{};
    QTest::newRow("header as the last line: warning, then nothing read")
        << QByteArray("Sample,SiO2,FeO\n") << false << false << no_samples << only_warning;
    QTest::newRow("empty file") << QByteArray() << false << false << no_samples << QStringList{};
    // Were the mark left in the text, the first cell would not equal "sample" and the name would
    // be lost.
    QTest::newRow("byte-order mark before the header")
        << QByteArray("\xEF\xBB\xBFSample,SiO2,FeO\nA1,1.5,2\n") << true << false << QStringList{a1}
        << only_warning;
    // The line is accepted as the header, yet the name column needs a cell that is exactly
    // "sample". It stays unmapped, and "sample" is listed after the oxides as slot 14.
    QTest::newRow("no cell equal to sample: nameless samples")
        << QByteArray("Sample ID,SiO2,FeO\nA1,1.5,2\n") << true << false
        << QStringList{"[] SiO2=1.5 FeO=2 total=3.5"}
        << QStringList{"missing:  TiO2 Al2O3 Cr2O3 V2O3 Fe2O3 MnO MgO CaO ZnO NiO Na2O K2O "
                       "sample"};
    QTest::newRow("decimal commas with a trailing blank line stay a semicolon file")
        << QByteArray("Sample;SiO2;FeO\nA1;1,5;2\n\n") << true << true << QStringList{a1}
        << only_warning;
    // The failing row "A2;;" uses semicolons, but the last accepted row used commas, so the
    // convention stays comma.
    QTest::newRow("convention from the last accepted row, not the failing one")
        << QByteArray("Sample,SiO2,FeO\nA1,1.5,2\nA2;;\n") << true << false << QStringList{a1}
        << QStringList{twelve_missing,
                       "Warning: reading stopped at line 3, where a value is missing or empty. "
                       "1 line(s) with data from there on were not read."};
}

void csv_reader_test::reads_analysis_files()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(bool, semicolon);
    QFETCH(QStringList, samples);
    QFETCH(QStringList, messages);

    // Declared before the reader so that it is destroyed after it: the reader lets go of the file
    // before the folder is removed.
    QTemporaryDir folder;
    const QString path = write_file(folder, bytes);
    QVERIFY(!path.isEmpty());

    const reading stored = read_file(path);
    QCOMPARE(stored.samples, samples);
    QCOMPARE(stored.messages, messages);
    QCOMPARE(stored.ok, ok);
    QCOMPARE(stored.semicolon, semicolon);

    const reading streamed = read_streaming(path);
    QCOMPARE(streamed.samples, stored.samples);
    QCOMPARE(streamed.messages, stored.messages);
    QCOMPARE(streamed.ok, stored.ok);
    QCOMPARE(streamed.semicolon, stored.semicolon);

    // The first pass says nothing, computes nothing, and settles what the full read will find;
    // a full read may follow it on the same reader.
    QStringList scan_messages;
    csv_reader reader(path, [&scan_messages](const QString &text) { scan_messages << text; });
    // scan() returns the number of samples a full read will build, and 0 where read() fails.
    QCOMPARE(reader.scan(), qint64(samples.size()));
    QCOMPARE(reader.semicolon_separated(), semicolon);
    QVERIFY(scan_messages.isEmpty());
    QCOMPARE(reader.read(), ok);
    QCOMPARE(reader.samples().size(), samples.size());
    // Only the number of messages is compared, because this callback keeps the full texts while
    // the table holds the shortened ones.
    QCOMPARE(scan_messages.size(), messages.size());
}

void csv_reader_test::missing_names_warning_text()
{
    QTemporaryDir folder;
    // The header names eight oxides; the other six must appear in the warning in slot order,
    // whatever the order of the columns.
    const QString path =
        write_file(folder, "sample,SiO2,TiO2,Al2O3,Cr2O3,Fe2O3,FeO,MnO,MgO\nA1,0,0,1,0,0,1,0,1\n");
    QStringList messages;
    csv_reader reader(path, [&messages](const QString &text) { messages << text; });
    QVERIFY(reader.read());
    QCOMPARE(messages,
             QStringList{"Warning: Incomplete data. \nNo values for the following elements have "
                         "been found in the input file.\n  V2O3 CaO ZnO NiO Na2O K2O\nIf you "
                         "included values for these elements, please check for spelling "
                         "errors."});
}

void csv_reader_test::parse_header_lists_missing_names_in_slot_order()
{
    // Braces make this an object; with QString() the line would declare a function. No file is
    // needed, as parse_header() works on the text it is given.
    csv_reader reader(QString{});
    QCOMPARE(reader.parse_header("K2O;x;;SAMPLE;sio2;FeO;FeO;feo "),
             QString(" TiO2 Al2O3 Cr2O3 V2O3 Fe2O3 MnO MgO CaO ZnO NiO Na2O"));
    // Columns count from 1, so K2O is 1, SAMPLE 4 and sio2 5. Of the two FeO cells at 6 and 7 the
    // left one wins, and "feo " matches nothing because of its blank. An unmapped slot, or one
    // outside 0 to 14, gives -1.
    QCOMPARE(reader.column(0), 5);
    QCOMPARE(reader.column(6), 6);
    QCOMPARE(reader.column(13), 1);
    QCOMPARE(reader.column(14), 4);
    QCOMPARE(reader.column(1), -1);
    QCOMPARE(reader.column(15), -1);
    QCOMPARE(reader.column(-1), -1);
}

void csv_reader_test::files_that_do_not_open()
{
    QTemporaryDir folder;
    // An empty path, a file that does not exist and a directory. In these cases the reader reports
    // failure through its return values alone and sends no message.
    for (const QString &path : {QString(), folder.filePath("absent.csv"), folder.path()}) {
        int messages = 0;
        csv_reader reader(path, [&messages](const QString &) { ++messages; });
        QVERIFY2(!reader.is_open(), qPrintable(path));
        QVERIFY(!reader.read());
        QVERIFY(!reader.read_each([](const sample &) { QFAIL("no sample expected"); }));
        QCOMPARE(reader.scan(), qint64(0));
        QVERIFY(!reader.close());
        QCOMPARE(messages, 0);
    }
}

void csv_reader_test::close_reports_whether_open()
{
    QTemporaryDir folder;
    csv_reader reader(write_file(folder, "Sample,SiO2\nA1,1\n"));
    QVERIFY(reader.is_open());
    QVERIFY(reader.read());
    // read() leaves the file open, so the first close() still returns true. The second finds it
    // closed and returns false, and the samples stay available.
    QVERIFY(reader.close());
    QVERIFY(!reader.is_open());
    QVERIFY(!reader.close());
    QCOMPARE(reader.samples().size(), 1);
}

// read() counts the lines of a file before it parses them; a pipe cannot be read twice, so its
// rows must all still reach the samples.
void csv_reader_test::reads_a_pipe_once()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("pipe.csv");
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    // Opening a pipe for writing waits until the other end is opened for reading, and the other
    // way round, so the writer needs its own thread.
    std::thread writer([&path] {
        QFile pipe(path);
        if (pipe.open(QIODevice::WriteOnly))
            pipe.write("Sample,SiO2,FeO\nA1,1.5,2\nA2,3,4\n");
    });
    csv_reader reader(path);
    const bool read = reader.read();
    // The join comes before the checks: a failed QVERIFY returns from the test, and destroying a
    // thread that is still joinable ends the program.
    writer.join();
    QVERIFY(read);
    QCOMPARE(reader.samples().size(), 2);
    QCOMPARE(describe(reader.samples().at(0)), a1);
    QCOMPARE(reader.samples().at(1).name, QString("A2"));
}

void csv_reader_test::survives_hostile_bytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("sample_count");

    // The filler cells put SiO2 in column 100002, so a row must be followed that far to find its
    // only mapped value.
    QByteArray wide_header("sample");
    QByteArray wide_row("W1");
    for (int i = 0; i < 100000; ++i) {
        wide_header += ",c";
        wide_row += ",1";
    }
    wide_header += ",SiO2\n";
    wide_row += ",2.5\n";
    QTest::newRow("100000 columns") << wide_header + wide_row << true << 1;
    // 4 << 20 is 4,194,304 digits in a single cell. Only the number of samples is checked here,
    // not the value.
    QTest::newRow("a 4 MB line without a break")
        << QByteArray("sample,SiO2\nA1,") + QByteArray(4 << 20, '7') << true << 1;
    QTest::newRow("CR-only line ends make one line")
        << QByteArray("sample,SiO2\rA1,1\rA2,2\r") << false << 0;
    // The first row's cell is broken text but not empty, so the row is kept, just as a row with a
    // word in a cell is.
    QTest::newRow("invalid UTF-8 in names and cells")
        << QByteArray("sample,SiO2\n\xC3\x28\xFF,\xE2\x82\n\xF0\x9F\x92,1\n") << true << 2;
    QTest::newRow("only NUL bytes") << QByteArray(64, '\0') << false << 0;
    QTest::newRow("a lone byte-order mark") << QByteArray("\xEF\xBB\xBF") << false << 0;
    // No oxide is mapped, so no empty cell can end the data and both separator lines become
    // samples. With oxide columns mapped, such lines hold no values and end it.
    QTest::newRow("separators only: nameless zero samples")
        << QByteArray("sample;;;\n;;;\n,,,\n") << true << 2;
}

void csv_reader_test::survives_hostile_bytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, sample_count);

    QTemporaryDir folder;
    csv_reader reader(write_file(folder, bytes));
    QCOMPARE(reader.read(), ok);
    QCOMPARE(reader.samples().size(), sample_count);
}

// The reader needs no windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(csv_reader_test)
#include "csv_reader_test.moc"
