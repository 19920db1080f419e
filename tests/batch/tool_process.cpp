#include "tool_process.h"

#include <QFile>
#include <QProcess>

tool_run run_tool(const QStringList &arguments, const QString &working_dir)
{
    QProcess process;
    process.setWorkingDirectory(working_dir);
    process.start(QStringLiteral(TOLVANE_BATCH_PATH), arguments);
    tool_run result;
    // Only a guard against a hung tool (the largest fault inputs take seconds); a crash shows
    // as an abnormal exit.
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exit_code = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<cannot open ") + path.toUtf8() + ">";
    return file.readAll();
}

QStringList result_paths(const QString &base_path, const QStringList &suffixes)
{
    QStringList paths;
    for (const QString &suffix : suffixes)
        paths << base_path + suffix;
    return paths;
}
