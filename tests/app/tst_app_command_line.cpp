// The app's command line: `tolvane [FILE]`, FILE made absolute so that its results land where the
// same file chosen in the file dialog would put them.

#include "app/app_command_line.h"

#include <QDir>
#include <QtTest>

using outcome = app_command_line::outcome;
Q_DECLARE_METATYPE(outcome)

class tst_app_command_line : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void tst_app_command_line::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<outcome>("expected_outcome");
    QTest::addColumn<QString>("expected_input_path");

    const QString here = QDir::currentPath();
    const auto row = [](const char *name, const QStringList &arguments, outcome result,
                        const QString &path) {
        QTest::newRow(name) << QStringList{"tolvane"} + arguments << result << path;
    };
    row("no file: the window alone", {}, outcome::start, {});
    row("absolute path kept", {"/data/run 1.csv"}, outcome::start, "/data/run 1.csv");
    row("relative path made absolute", {"data/run1.csv"}, outcome::start, here + "/data/run1.csv");
    row("dot segments removed", {"./data/../run1.csv"}, outcome::start, here + "/run1.csv");
    row("a file named like an option, after --", {"--", "--help.csv"}, outcome::start,
        here + "/--help.csv");
    row("--help", {"--help"}, outcome::help, {});
    row("--version", {"--version"}, outcome::version, {});
    row("two files", {"a.csv", "b.csv"}, outcome::usage_error, {});
    row("empty file name", {""}, outcome::usage_error, {});
    row("unknown option", {"--items", "all", "a.csv"}, outcome::usage_error, {});
}

void tst_app_command_line::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(outcome, expected_outcome);
    QFETCH(QString, expected_input_path);

    const app_command_line command = parse_app_command_line(arguments);
    QCOMPARE(command.result, expected_outcome);
    QCOMPARE(command.input_path, expected_input_path);
    QCOMPARE(command.error.isEmpty(), expected_outcome != outcome::usage_error);
    QVERIFY(command.usage.contains("[FILE]"));
}

QTEST_GUILESS_MAIN(tst_app_command_line)
#include "tst_app_command_line.moc"
