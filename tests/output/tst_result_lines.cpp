// The exact text of the header and data lines, before the writer adapts separators.

#include "output/result_lines.h"

#include "tests/support/worked_example.h"

#include <QtTest>

#include <array>
#include <limits>

namespace
{

const output_options everything{true, true, true, true, true, true};

sample analysed(const QString &name, const std::array<double, oxide_slot_count> &weight_percent)
{
    oxide_values analysis;
    analysis.name = name;
    for (int slot = 0; slot < oxide_slot_count; ++slot)
        analysis.set_value(slot, weight_percent[std::size_t(slot)]);
    return sample(analysis);
}

// What the result files hold for a line of data_lines(): the name as read (quoted when it holds
// the file's separator or a quote), then every "." made "," after a semicolon-separated input,
// or every ";" made "," after any other; all encoded as UTF-8.
QByteArray converted(const QString &line, const QString &name, bool semicolon_separated)
{
    QString rest = line.mid(name_field(name, ';').size());
    if (semicolon_separated)
        rest.replace('.', ',');
    else
        rest.replace(';', ',');
    return (name_field(name, semicolon_separated ? ';' : ',') + rest).toUtf8();
}

} // namespace

Q_DECLARE_METATYPE(sample)

class tst_result_lines : public QObject
{
    Q_OBJECT

private slots:
    void header_lines_of_separate_files();
    void compilation_header_with_oxides_only();
    void sp_1_data_lines();
    void without_separate_files_only_the_compilation_line_has_sections();
    void oxides_and_validation_only();
    void validation_without_mgo();
    void name_field_quotes_only_when_needed_data();
    void name_field_quotes_only_when_needed();
    void lines_in_the_result_files_convention_data();
    void lines_in_the_result_files_convention();
};

void tst_result_lines::header_lines_of_separate_files()
{
    const line_set header = header_lines(everything);
    QCOMPARE(
        header.lines[0],
        QString("sample;;SiO2;TiO2;Al2O3;Cr2O3;V2O3;Fe2O3;FeO;MnO;MgO;CaO;ZnO;NiO;Na2O;K2O;\n"));
    QCOMPARE(header.lines[1],
             QString("sample;;MgAl2O4;FeAl2O4;MnAl2O4;ZnAl2O4;MgFe2O4;FeFe2O4;MnFe2O4;ZnFe2O4;"
                     "NiFe2O4;MgCr2O4;FeCr2O4;MnCr2O4;ZnCr2O4;NiCr2O4;MgV2O4;FeV2O4;MnV2O4;Mg2TiO4;"
                     "Fe2TiO4;\n"));
    QCOMPARE(header.lines[2], QString("sample;;Si;Ti;Al;Cr;V;Fe3;Fe2;Mn;Mg;Ca;Zn;Ni;Na;K;\n"));
    QCOMPARE(header.lines[3],
             QString("sample;;Mag Prism (end-members);MGAL2O4;FEAL2O4;MGFE2O4;FEFE2O4;MGCR2O4;"
                     "FECR2O4;Sum;;Usp Prism (end-members);MGAL2O4;FEAL2O4;MG2TIO4;FE2TIO4;MGCR2O4;"
                     "FECR2O4;Sum;\n"));
    QCOMPARE(header.lines[4],
             QString("sample;;FeAl2O/MgAl2O4;FeFe2O/MgFe2O4;FeCr2O/MgCr2O4;FeV2O/MgV2O4;;"
                     "MnAl2O/FeAl2O4;MnFe2O/FeFe2O4;MnCr2O/FeCr2O4;MnV2O/FeV2O4;;MnAl2O/MgAl2O4;"
                     "MnFe2O/MgFe2O4;MnCr2O/MgCr2O4;MnV2O/MgV2O4;;MgCr2O4/MgAl2O4;FeCr2O4/FeAl2O4;"
                     "MnCr2O4/MnAl2O4;;MgFe2O4/MgAl2O4;FeFe2O4/FeAl2O4;MnFe2O4/MnAl2O4;;"
                     "MgFe2O4/MgCr2O4;FeFe2O4/FeCr2O4;MnFe2O4/MnCr2O4;;Mg2TiO4/MgAl2O4;"
                     "Fe2TiO4/FeAl2O4;;MgV2O4/MgAl2O4;FeV2O4/FeAl2O4;MnV2O4/MnAl2O4;;"
                     "MgFe2O4/MgV2O4;FeFe2O4/FeV2O4;MnFe2O4/MnV2O4\n"));
}

void tst_result_lines::compilation_header_with_oxides_only()
{
    const line_set header = header_lines({true, false, false, false, false, false});
    QCOMPARE(header.lines[line_set::compilation],
             QString("sample;SiO2;TiO2;Al2O3;Cr2O3;V2O3;Fe2O3;FeO;MnO;MgO;CaO;ZnO;NiO;Na2O;K2O;;"
                     "Oxides Normalization (wt.%);SiO2;TiO2;Al2O3;Cr2O3;V2O3;Fe2O3;FeO;MnO;MgO;"
                     "CaO;ZnO;NiO;Na2O;K2O;\n"));
}

void tst_result_lines::sp_1_data_lines()
{
    const line_set data = data_lines(worked_example_sample("Sp-1"), everything);
    const QString line_0 = "Sp-1;;0.000;0.000;61.990;0.000;0.000;4.099;20.992;0.110;13.700;0.000;"
                           "0.000;0.000;0.000;0.000;\n";
    const QString line_1 = "Sp-1;;4.118;3.539;0.019;0.000;0.174;0.149;0.001;0.000;0.000;0.000;"
                           "0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;\n";
    const QString line_2 = "Sp-1;;0.000;0.000;1.919;0.000;0.000;0.081;0.461;0.002;0.536;0.000;"
                           "0.000;0.000;0.000;0.000;\n";
    const QString line_3 = "Sp-1; ;;0.516;0.444;0.022;0.019;0.000;0.000;1.00; ;;0.000;0.000;0.000;"
                           "0.000;0.000;0.000;0.00;\n";
    // Sp-1 has no Cr, V or Fe2+-free end-member: every ratio over one of them is undefined or
    // infinite and left empty, never written as a zero.
    const QString line_4 = "Sp-1;;0.860;0.860;;;;0.005;0.005;;;;0.005;0.005;;;;0.000;0.000;0.000;;"
                           "0.042;0.042;0.042;;;;;;0.000;0.000;;0.000;0.000;0.000;;;;\n";
    QCOMPARE(data.lines[0], line_0);
    QCOMPARE(data.lines[1], line_1);
    QCOMPARE(data.lines[2], line_2);
    QCOMPARE(data.lines[3], line_3);
    QCOMPARE(data.lines[4], line_4);

    // The compilation line: the analysis as read, then the parts of lines 0, 2, 1, 3 and 4
    // after their first field, each section but the prisms opened by " ;".
    QCOMPARE(data.lines[5],
             QString("Sp-1;0.000;0.000;61.990;0.000;0.000;0.000;24.680;0.110;13.700;0.000;0.000;"
                     "0.000;0.000;0.000; ;;0.000;0.000;61.990;0.000;0.000;4.099;20.992;0.110;"
                     "13.700;0.000;0.000;0.000;0.000;0.000; ;;0.000;0.000;1.919;0.000;0.000;0.081;"
                     "0.461;0.002;0.536;0.000;0.000;0.000;0.000;0.000; ;;4.118;3.539;0.019;0.000;"
                     "0.174;0.149;0.001;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;"
                     "0.000;0.000;0.000; ;;0.516;0.444;0.022;0.019;0.000;0.000;1.00; ;;0.000;0.000;"
                     "0.000;0.000;0.000;0.000;0.00; ;;0.860;0.860;;;;0.005;0.005;;;;0.005;"
                     "0.005;;;;0.000;0.000;0.000;;0.042;0.042;0.042;;;;;;0.000;0.000;;0.000;"
                     "0.000;0.000;;;;\n"));
}

void tst_result_lines::without_separate_files_only_the_compilation_line_has_sections()
{
    const output_options no_separate{true, true, true, true, true, false};
    const line_set header = header_lines(no_separate);
    const line_set data = data_lines(worked_example_sample("Sp-1"), no_separate);
    for (int item = 0; item < output_option::item_count; ++item) {
        QCOMPARE(header.lines[item], QString("sample;\n"));
        QCOMPARE(data.lines[item], QString("Sp-1;\n"));
    }
    QCOMPARE(header.lines[5], header_lines(everything).lines[5]);
    QCOMPARE(data.lines[5], data_lines(worked_example_sample("Sp-1"), everything).lines[5]);
}

void tst_result_lines::oxides_and_validation_only()
{
    const output_options options{true, false, false, false, true, false};
    const QString header = header_lines(options).lines[5];
    const QString data = data_lines(worked_example_sample("Sp-1"), options).lines[5];
    QVERIFY(header.contains("Na2O;K2O;;Oxides Normalization (wt.%);SiO2;"));
    QVERIFY(header.contains("Na2O;K2O;;Data Validation;FeAl2O/MgAl2O4;"));
    QVERIFY(data.contains(";0.000;0.000; ;;0.000;0.000;61.990;"));
    QVERIFY(data.contains(";20.992;0.110;13.700;0.000;0.000;0.000;0.000;0.000; ;;0.860;"));
    // Header and data lines always have the same number of fields.
    QCOMPARE(header.count(';'), data.count(';'));
}

void tst_result_lines::validation_without_mgo()
{
    // Every ratio over a Mg end-member is undefined without Mg and stays empty; a ratio of a
    // zero over a present end-member is a true zero and is written.
    const sample no_mg =
        analysed(QStringLiteral("no-Mg"), {0, 0, 25, 40, 0, 0, 33, 0, 0, 0, 0, 0, 0, 0});
    QCOMPARE(data_lines(no_mg, everything).lines[4],
             QString("no-Mg;;;;;;;0.000;;0.000;;;;;;;;;1.073;;;;0.000;;;;0.000;;;;0.000;;;0.000;;"
                     ";;;\n"));
}

void tst_result_lines::lines_in_the_result_files_convention_data()
{
    QTest::addColumn<sample>("specimen");
    QTest::addColumn<output_options>("options");
    QTest::addColumn<bool>("semicolon_separated");

    // Sp-1 has NaN and infinite ratios; the hostile analysis has negative oxides, which give
    // NaN cation proportions and ratios of negative infinity (empty cells).
    const sample hostile = analysed(QStringLiteral("R3"), {12.84, 0, 0, 49.82, 0, -16.4, 6.48,
                                                           58.45, 59.88, 0, 0, -17.49, 0, 0});
    // 1e300 takes Qt's formatting (301 digits) and NaN gives "nan" outside the ratios.
    const sample extreme =
        analysed(QStringLiteral("X-1.5;a"),
                 {1e300, 0, 61.99, 0, 0, qQNaN(), 24.68, 0.11, 13.7, 0, 0, 0, -1e-9, 0});
    const output_options some{true, false, false, true, true, true};

    for (const bool semicolon : {true, false}) {
        const char *const convention = semicolon ? "; and ," : ", and .";
        QTest::addRow("Sp-1 named with dots, %s", convention)
            << analysed(QStringLiteral("GR-1.2"),
                        {0, 0, 61.99, 0, 0, 0, 24.68, 0.11, 13.7, 0, 0, 0, 0, 0})
            << everything << semicolon;
        QTest::addRow("name beyond ASCII, %s", convention)
            << analysed(QString::fromUtf8("Spl-\xC3\xA4\xE2\x80\x8B \xF0\x9F\x98\x80"),
                        {0, 0, 61.99, 0, 0, 0, 24.68, 0.11, 13.7, 0, 0, 0, 0, 0})
            << everything << semicolon;
        QTest::addRow("name with a comma, a semicolon and quotes, %s", convention)
            << analysed(QStringLiteral("Bo, \"A\"; 2"),
                        {0, 0, 61.99, 0, 0, 0, 24.68, 0.11, 13.7, 0, 0, 0, 0, 0})
            << everything << semicolon;
        QTest::addRow("negative oxides, %s", convention) << hostile << everything << semicolon;
        QTest::addRow("huge and NaN values, %s", convention) << extreme << everything << semicolon;
        QTest::addRow("some items, %s", convention) << hostile << some << semicolon;
        QTest::addRow("no separate files, %s", convention)
            << extreme << output_options{true, true, true, true, true, false} << semicolon;
    }
}

void tst_result_lines::name_field_quotes_only_when_needed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("field");

    QTest::newRow("plain name") << "Sp-1.2" << ',' << "Sp-1.2";
    QTest::newRow("comma in a comma file") << "Barnes, 2000" << ',' << "\"Barnes, 2000\"";
    QTest::newRow("comma in a semicolon file") << "Barnes, 2000" << ';' << "Barnes, 2000";
    QTest::newRow("semicolon in a semicolon file") << "A;1" << ';' << "\"A;1\"";
    QTest::newRow("semicolon in a comma file") << "A;1" << ',' << "A;1";
    QTest::newRow("quotes doubled") << "5\" grain" << ';' << "\"5\"\" grain\"";
    QTest::newRow("line breaks") << "a\r\nb" << ',' << "\"a\r\nb\"";
    QTest::newRow("blanks stay unquoted") << " GR 1 " << ',' << " GR 1 ";
}

void tst_result_lines::name_field_quotes_only_when_needed()
{
    QFETCH(QString, name);
    QFETCH(char, separator);
    QFETCH(QString, field);
    QCOMPARE(name_field(name, separator), field);
}

// The writer builds the lines straight in the result file's convention; they must be the
// lines of data_lines() converted.
void tst_result_lines::lines_in_the_result_files_convention()
{
    QFETCH(sample, specimen);
    QFETCH(output_options, options);
    QFETCH(bool, semicolon_separated);

    const line_set lines = data_lines(specimen, options);
    std::array<byte_buffer, 6> bytes;
    // Appending keeps what the buffers held.
    for (byte_buffer &buffer : bytes)
        buffer.append("before\n", 7);
    append_data_lines(specimen, options,
                      semicolon_separated ? line_convention{';', ','} : line_convention{',', '.'},
                      bytes);
    for (int index = 0; index < 6; ++index) {
        const QByteArray written(bytes[std::size_t(index)].data(),
                                 int(bytes[std::size_t(index)].size()));
        QCOMPARE(written,
                 "before\n" + converted(lines.lines[index], specimen.name, semicolon_separated));
    }
}

QTEST_GUILESS_MAIN(tst_result_lines)
#include "tst_result_lines.moc"
