// The results workbook on disk: whole or absent, replacing an older one only when complete,
// with a frozen header row and numbers shown with the CSV files' decimals. (What its cells hold
// is compared with the CSV result files in the batch tests.)

#include "workbook/workbook_archive.h"
#include "workbook/workbook_reader.h"
#include "workbook/workbook_writer.h"

#include "tests/support/file_bytes.h"
#include "tests/support/worked_example.h"

#include <QtTest>

namespace
{

const output_options fe2o3_and_prisms{true, false, false, true, false, false};

QStringList files_in(const QTemporaryDir &folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The start elements of one part of a workbook, each as "name attr=value ...", in order.
QStringList elements_of(const QString &workbook_path, const QString &part_name)
{
    workbook_archive archive;
    QString error;
    if (!archive.open_file(workbook_path, error))
        return {error};
    workbook_xml_part part(archive, part_name);
    QStringList elements;
    for (;;) {
        const QXmlStreamReader::TokenType token = part.next();
        if (token == QXmlStreamReader::Invalid)
            return elements << part.error();
        if (token == QXmlStreamReader::EndDocument)
            return elements;
        if (token != QXmlStreamReader::StartElement)
            continue;
        QString element = part.xml().name().toString();
        for (const QXmlStreamAttribute &attribute : part.xml().attributes())
            element += QStringLiteral(" %1=%2").arg(attribute.name(), attribute.value());
        elements << element;
    }
}

} // namespace

class tst_workbook_writer : public QObject
{
    Q_OBJECT

private slots:
    void replaces_an_older_workbook_when_whole();
    void failure_leaves_the_older_workbook();
    void frozen_header_and_number_formats();
};

void tst_workbook_writer::replaces_an_older_workbook_when_whole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("run1_TLV_Results.xlsx");
    QVERIFY(write_file_bytes(path, "an older workbook"));

    workbook_writer writer(path, fe2o3_and_prisms);
    writer.write_sample(worked_example_sample("Sp-1"));
    QVERIFY2(writer.finish(), qPrintable(writer.error()));
    // Finished but not committed: the older file is still there, the new one beside it.
    QCOMPARE(file_bytes(path), QByteArray("an older workbook"));
    QCOMPARE(files_in(folder).size(), 2);
    QVERIFY2(writer.commit(), qPrintable(writer.error()));
    QCOMPARE(files_in(folder), QStringList{"run1_TLV_Results.xlsx"});
    // Readable by others as any result file, not private as a temporary file is.
    QVERIFY(QFileInfo(path).permissions() & QFile::ReadOther);

    workbook_reader reader;
    QVERIFY2(reader.open(path), qPrintable(reader.error()));
    QCOMPARE(reader.sheet_names(),
             QStringList({"TLV_CompilationData", "Fe2O3", "PrismsEndMembers"}));
}

void tst_workbook_writer::failure_leaves_the_older_workbook()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("run1_TLV_Results.xlsx");
    QVERIFY(write_file_bytes(path, "an older workbook"));
    {
        workbook_writer writer(path, fe2o3_and_prisms);
        writer.write_sample(worked_example_sample("Sp-1"));
        writer.write_sample(worked_example_sample(QString(40000, QLatin1Char('x'))));
        QVERIFY(!writer.finish());
        QCOMPARE(
            writer.error(),
            QString("a sample name is longer than the 32767 characters a workbook cell holds"));
        QVERIFY(!writer.commit());
    }
    QCOMPARE(file_bytes(path), QByteArray("an older workbook"));
    QCOMPARE(files_in(folder), QStringList{"run1_TLV_Results.xlsx"});

    // Dropped unfinished (the run failed elsewhere): nothing is left behind.
    QVERIFY(QFile::remove(path));
    {
        workbook_writer writer(path, fe2o3_and_prisms);
        writer.write_sample(worked_example_sample("Sp-1"));
    }
    QCOMPARE(files_in(folder), QStringList());
}

void tst_workbook_writer::frozen_header_and_number_formats()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("run1_TLV_Results.xlsx");
    workbook_writer writer(path, fe2o3_and_prisms);
    writer.write_sample(worked_example_sample("Sp-1"));
    QVERIFY(writer.finish() && writer.commit());

    // The prism sheet: "Sp-1", then the fractions (0.000) and the sum (0.00) of each group.
    const QStringList sheet = elements_of(path, "xl/worksheets/sheet3.xml");
    QVERIFY2(sheet.contains("pane ySplit=1 topLeftCell=A2 activePane=bottomLeft state=frozen"),
             qPrintable(sheet.join('\n')));
    // The style of each number cell of the data row, by column.
    QMap<QString, QString> styles;
    for (const QString &element : sheet) {
        const QRegularExpressionMatch cell =
            QRegularExpression("^c r=([A-Z]+)2 s=(\\d+)$").match(element);
        if (cell.hasMatch())
            styles.insert(cell.captured(1), cell.captured(2));
    }
    QStringList formats_by_style;
    QMap<QString, QString> format_codes;
    bool in_cell_formats = false;
    for (const QString &element : elements_of(path, "xl/styles.xml")) {
        const QRegularExpressionMatch format =
            QRegularExpression("^numFmt numFmtId=(\\d+) formatCode=(.*)$").match(element);
        if (format.hasMatch())
            format_codes.insert(format.captured(1), format.captured(2));
        if (element.startsWith("cellXfs"))
            in_cell_formats = true;
        else if (element.startsWith("cellStyles"))
            in_cell_formats = false;
        else if (in_cell_formats && element.startsWith("xf "))
            formats_by_style << format_codes.value(element.section(' ', 1, 1).mid(9));
    }
    const auto format_of = [&](const QString &column) {
        return formats_by_style.value(styles.value(column, "-1").toInt(), "none");
    };
    QCOMPARE(format_of("D"), QString("0.000")); // first magnetite-prism fraction
    QCOMPARE(format_of("J"), QString("0.00"));  // its sum
    QCOMPARE(format_of("S"), QString("0.00"));  // the ulvospinel sum
}

QTEST_GUILESS_MAIN(tst_workbook_writer)
#include "tst_workbook_writer.moc"
