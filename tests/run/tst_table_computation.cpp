// A table of analyses computed column by column: whichever way the rows are shared among
// threads, each cell holds the bits a sample computed alone writes into its row.

#include "run/result_columns.h"
#include "run/table_computation.h"
#include "tests/support/random_numbers.h"

#include <QSet>
#include <QtTest>

#include <vector>

namespace
{

using random_numbers::bits_of;

// Columns of `rows` cells each, for result_columns().
struct result_table {
    explicit result_table(std::size_t rows)
        : cells(result_columns().size(), std::vector<double>(rows, -99.0))
    {
        for (std::vector<double> &column : cells)
            pointers.push_back(column.data());
    }
    std::vector<std::vector<double>> cells;
    std::vector<double *> pointers;
};

} // namespace

class tst_table_computation : public QObject
{
    Q_OBJECT

private slots:
    void rows_match_samples_computed_alone_data();
    void rows_match_samples_computed_alone();
    void column_names_are_unique_identifiers();
};

void tst_table_computation::rows_match_samples_computed_alone_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<unsigned>("threads");
    QTest::newRow("no rows") << 0 << 0u;
    QTest::newRow("one row") << 1 << 0u;
    QTest::newRow("too few rows to share") << 100 << 4u;
    QTest::newRow("shared unevenly among three threads") << 50001 << 3u;
}

void tst_table_computation::rows_match_samples_computed_alone()
{
    QFETCH(int, rows);
    QFETCH(unsigned, threads);
    // Spinel-like values, zeros (undefined ratios) and a NaN now and then; no MnO column at
    // all, which must read as 0.0.
    random_numbers::random_sequence random{std::uint64_t(rows) + 7};
    std::vector<std::vector<double>> oxides(oxide_slot_count, std::vector<double>(rows));
    oxide_columns columns{};
    for (int slot = 0; slot < oxide_slot_count; ++slot) {
        for (double &value : oxides[slot]) {
            const int pick = random.below(20);
            value = pick == 0 ? 0.0 : pick == 1 ? std::nan("") : double(random.below(60000)) / 1000;
        }
        if (slot != MnO)
            columns[slot] = oxides[slot].data();
    }
    result_table table{std::size_t(rows)};
    compute_table(columns, std::size_t(rows), table.pointers.data(), threads);

    result_table alone(1);
    for (int row = 0; row < rows; ++row) {
        oxide_values analysis;
        for (int slot = 0; slot < oxide_slot_count; ++slot)
            analysis.set_value(slot, slot == MnO ? 0.0 : oxides[slot][row]);
        write_result_row(sample(analysis), alone.pointers.data(), 0);
        for (std::size_t k = 0; k < table.cells.size(); ++k) {
            if (bits_of(table.cells[k][row]) != bits_of(alone.cells[k][0]))
                QFAIL(qPrintable(QStringLiteral("row %1, column %2: %3, alone %4")
                                     .arg(row)
                                     .arg(QString::fromStdString(result_columns()[k].name))
                                     .arg(table.cells[k][row])
                                     .arg(alone.cells[k][0])));
        }
    }
}

void tst_table_computation::column_names_are_unique_identifiers()
{
    QSet<QString> names;
    const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    for (const result_column &column : result_columns()) {
        const QString name = QString::fromStdString(column.name);
        QVERIFY2(identifier.match(name).hasMatch(), qPrintable(name));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
    for (const char *expected : {"FeO_calc", "Fe2O3_calc", "Si_apfu", "Fe3_apfu", "Fe2_apfu",
                                 "K_apfu", "MgAl2O4", "Cr_number", "Mg_number", "Fe3_over_FeTotal"})
        QVERIFY2(names.contains(QLatin1String(expected)), expected);
}

QTEST_APPLESS_MAIN(tst_table_computation)
#include "tst_table_computation.moc"
