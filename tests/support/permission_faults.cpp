#include "tests/support/permission_faults.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{

// Set in the child's environment: a child where permissions do not hold must not start another.
constexpr char child_marker[] = "TOLVANE_TEST_PERMISSIONS_HOLD";

// The child, with the capabilities that override file permissions dropped between fork and exec:
// from the bounding set, so that the exec does not give them back to a process of user 0, and
// from the current sets.
class permission_bound_process : public QProcess
{
protected:
    void setupChildProcess() override
    {
        bool dropped = true;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            dropped = ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) == 0 && dropped;
        if (!dropped) {
            // Where the bounding set cannot be changed (no CAP_SETPCAP), the user nobody, who
            // must then be able to reach the build tree.
            ::setgroups(0, nullptr);
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(127);
            return;
        }
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &header, data) != 0)
            return;
        const __u32 overriding = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        data[0].effective &= ~overriding;
        data[0].permitted &= ~overriding;
        data[0].inheritable &= ~overriding;
        ::syscall(SYS_capset, &header, data);
    }
};

} // namespace

bool file_permissions_hold()
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const QByteArray path = QFile::encodeName(folder.filePath("no permissions"));
    const int created = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0);
    if (created < 0)
        return false;
    ::close(created);
    const int opened = ::open(path.constData(), O_RDONLY);
    if (opened < 0)
        return true;
    ::close(opened);
    return false;
}

void rerun_where_permissions_hold()
{
    if (qEnvironmentVariableIsSet(child_marker))
        QFAIL("file permissions do not hold even without the capabilities that override them");
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    const QString selected = tag.isEmpty() ? function : function + ':' + tag;

    permission_bound_process child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(child_marker, "1");
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(QDir::currentPath());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {selected});
    const bool finished = child.waitForFinished(300000);
    const QString output = QString::fromUtf8(child.readAll());
    // QtTest's line for the row: "PASS   : tst_name::function(tag)".
    const QString row = "::" + function + '(' + tag + ')';
    bool passed = false;
    for (const QString &line : output.split('\n'))
        passed = passed || (line.startsWith("PASS   : ") && line.endsWith(row));
    QVERIFY2(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                 passed && !output.contains("SKIP   : "),
             qPrintable("the case without permission override:\n" + output));
}
