// The 1σ columns of an analysis file: which header cells name one, and what the reader takes
// from them row by row, never as an oxide.

#include "input/csv_reader.h"
#include "input/uncertainty_header.h"

#include <QtTest>

class tst_uncertainty_columns : public QObject
{
    Q_OBJECT

private slots:
    void header_cells_data();
    void header_cells();
    void rows_state_their_sigmas();
};

void tst_uncertainty_columns::header_cells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("relative");

    QTest::newRow("absolute, _1s") << "Al2O3_1s" << int(Al2O3) << false;
    QTest::newRow("upper case, a blank and SD") << "AL2O3 SD" << int(Al2O3) << false;
    QTest::newRow("total iron as FeO, _err") << "FeOt_err" << int(FeO) << false;
    QTest::newRow("relative, _err%") << "Cr2O3_err%" << int(Cr2O3) << true;
    QTest::newRow("relative, -rel%") << "TiO2-rel%" << int(TiO2) << true;
    QTest::newRow("a blank and 1σ") << "MgO 1σ" << int(MgO) << false;
    QTest::newRow("mineral suffix, _1sd") << "SiO2_Sp_1sd" << int(SiO2) << false;
    QTest::newRow("_sigma") << "MnO_sigma" << int(MnO) << false;
    QTest::newRow("near miss: no separator") << "Al2O3sd" << -1 << false;
    QTest::newRow("near miss: the oxide itself") << "MgO_Sp" << -1 << false;
    QTest::newRow("near miss: an oxide the formula does not use") << "CoO_1s" << -1 << false;
}

void tst_uncertainty_columns::header_cells()
{
    QFETCH(QString, cell);
    const uncertainty_header_meaning meaning = meaning_of_uncertainty_header(cell);
    QTEST(meaning.slot, "slot");
    if (meaning.slot >= 0)
        QTEST(meaning.relative, "relative");
    // Never an oxide column, whatever it is.
    QVERIFY(meaning.slot < 0 || meaning_of_header_cell(cell).slot < 0);
}

// Each accepted row's statement, kept with its analysis when asked for: its own 1σ cells, the
// model where a cell is empty, and no uncertainty for an oxide without a column or with an empty
// cell read as 0. The Al2O3 value comes from its own column, never from the 1σ column before it,
// and the last column, right of every oxide, is read.
void tst_uncertainty_columns::rows_state_their_sigmas()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("sigmas.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Sample,Al2O3_1s,Al2O3,FeO,MgO,MgO_rel%\n"
               "A,0.2,60,20,15,2\n"
               "B,,60,,15,x\n");
    file.close();

    QStringList messages;
    csv_reader reader(path, [&messages](const QString &text) { messages << text; });
    reader.set_empty_cells(empty_cells::zero);
    reader.set_states_sigmas(true);
    QVector<oxide_values> analyses;
    QVector<stated_sigmas> statements;
    QVERIFY(reader.read_each_analysis([&](const oxide_values &analysis) {
        analyses << analysis;
        // What travels with the analysis, in its side values.
        statements << stated_sigmas_of(analysis.side);
    }));
    QVERIFY(messages.contains("Note: uncertainty columns read: Al2O3_1s, MgO_rel%."));
    QCOMPARE(analyses.size(), 2);
    QCOMPARE(analyses[0].value(Al2O3), 60.0);

    const stated_sigmas &a = statements[0];
    QCOMPARE(a.source[Al2O3], sigma_source::absolute);
    QCOMPARE(a.value[Al2O3], 0.2);
    QCOMPARE(a.source[MgO], sigma_source::relative_percent);
    QCOMPARE(a.value[MgO], 2.0);
    QCOMPARE(a.source[FeO], sigma_source::model);
    QCOMPARE(a.source[Cr2O3], sigma_source::not_analysed);

    const stated_sigmas &b = statements[1];
    QCOMPARE(b.source[Al2O3], sigma_source::model);
    QCOMPARE(b.source[MgO], sigma_source::model);
    QCOMPARE(b.source[FeO], sigma_source::not_analysed);

    // Not asked for: nothing is kept, and every oxide is left to the model.
    csv_reader quiet(path);
    quiet.set_empty_cells(empty_cells::zero);
    bool all_empty = true;
    QVERIFY(quiet.read_each_analysis(
        [&](const oxide_values &analysis) { all_empty = all_empty && analysis.side.empty(); }));
    QVERIFY(all_empty);
}

QTEST_GUILESS_MAIN(tst_uncertainty_columns)
#include "tst_uncertainty_columns.moc"
