// tolvane-batch --uncertainty run as a process: the file it adds to a run, its bytes, what it
// says, and a file that cannot be written.

#include "tool_process.h"

#include "tests/support/file_bytes.h"

#include <QtTest>

class tst_batch_uncertainty : public QObject
{
    Q_OBJECT

private slots:
    void file_added_to_the_run();
    void seed_decides_the_draws();
    void file_that_cannot_be_written();

private:
    const QString data = QFINDTESTDATA("data");
    // Three Cr-spinels with 1σ columns, semicolons and decimal commas: a name holding the
    // separator, one a spreadsheet would run, an Al2O3 1σ left empty (the model then), and an
    // FeOt cell left empty (not analysed, with --empty-cells zero).
    const QString input = "uncertainty_columns.csv";
    const QStringList options{"--items",       "fe2o3", "--no-separate-files",
                              "--empty-cells", "zero",  "--uncertainty",
                              "--draws",       "200"};
};

// The uncertainty file comes after the other result files, which keep their bytes; the notes
// say which columns gave the 1σ and how the rest was drawn.
void tst_batch_uncertainty::file_added_to_the_run()
{
    QTemporaryDir work;
    QVERIFY(copy_fixture(data + "/" + input, work.filePath(input)));
    const tool_run plain = run_tool(
        QStringList{"--items", "fe2o3", "--no-separate-files", "--empty-cells", "zero", input},
        work.path());
    QCOMPARE(plain.exit_code, 0);
    const QByteArray compilation =
        file_bytes(work.filePath("uncertainty_columns_TLV_CompilationData.csv"));

    const tool_run run = run_tool(options + QStringList{input}, work.path());
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out, lines({"uncertainty_columns_TLV_CompilationData.csv",
                             "uncertainty_columns_Uncertainty.csv"}));
    const QList<QByteArray> messages = run.err.split('\n');
    QVERIFY(messages.contains(
        "uncertainty_columns.csv: Note: uncertainty columns read: Al2O3_1s, Cr2O3 SD, MgO_err%."));
    QVERIFY(messages.contains("uncertainty_columns.csv: Note: uncertainty from 200 draws, seed 1; "
                              "1σ where no column gives it: 1 % of the value and 0.02 wt.% "
                              "combined."));
    QCOMPARE(file_bytes(work.filePath("uncertainty_columns_TLV_CompilationData.csv")), compilation);
    // Sp;1 quoted, =Sp2 with its leading ', Sp3 without iron: empty Fe3/(Fe3+Fe2) statistics
    // and shares, and the flags of a formula without iron.
    QCOMPARE(file_bytes(work.filePath("uncertainty_columns_Uncertainty.csv")),
             file_bytes(data + "/uncertainty_columns_Uncertainty.csv"));
}

void tst_batch_uncertainty::seed_decides_the_draws()
{
    QTemporaryDir work;
    QVERIFY(copy_fixture(data + "/" + input, work.filePath(input)));
    const QString written = work.filePath("uncertainty_columns_Uncertainty.csv");
    QCOMPARE(run_tool(options + QStringList{"--seed", "1", input}, work.path()).exit_code, 0);
    const QByteArray first = file_bytes(written);
    QCOMPARE(run_tool(options + QStringList{"--seed", "2", input}, work.path()).exit_code, 0);
    const QByteArray second = file_bytes(written);
    QVERIFY(second != first);
    // The same header and values of the analyses themselves: only the draws moved.
    QCOMPARE(second.left(second.indexOf('\n')), first.left(first.indexOf('\n')));
    QCOMPARE(second.split('\n').size(), first.split('\n').size());
}

void tst_batch_uncertainty::file_that_cannot_be_written()
{
    QTemporaryDir work;
    QVERIFY(copy_fixture(data + "/" + input, work.filePath(input)));
    QVERIFY(QDir(work.path()).mkdir("uncertainty_columns_Uncertainty.csv"));
    const tool_run run = run_tool(options + QStringList{input}, work.path());
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(run.err.endsWith(lines({"uncertainty_columns.csv: Error, unable to write to output "
                                    "file. uncertainty_columns_Uncertainty.csv: Is a directory"})));
    QCOMPARE(QDir(work.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{input, "uncertainty_columns_Uncertainty.csv"}));
}

QTEST_GUILESS_MAIN(tst_batch_uncertainty)
#include "tst_batch_uncertainty.moc"
