#include "tests/support/write_faults.h"

#include "tests/support/fault_inputs.h"
#include "tests/support/file_bytes.h"
#include "tests/support/result_suffixes.h"

#include "output/result_file_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace
{

// The longest file name most file systems take, in bytes.
constexpr int longest_name = 255;

write_fault fault(const QString &name, const QString &failing_suffix = QString(),
                  const QString &reason = QString())
{
    write_fault made;
    made.name = name;
    made.failing_suffix = failing_suffix;
    made.reason = reason;
    return made;
}

QVector<write_fault> make_write_faults()
{
    QVector<write_fault> faults{
        fault("hard link to the input under a result name"),
        fault("symbolic link to the input under a result name"),
        fault("symbolic link to /dev/full under a result name"),
        fault("disk full: a file size limit below the compilation file",
              "_TLV_CompilationData.csv", "File too large"),
        fault("a folder in the way of a result name", "_CationProportions.csv", "Is a directory"),
        fault("result folder read-only", "_TLV_CompilationData.csv", "Permission denied"),
        fault("result name too long", "_TLV_CompilationData.csv", "File name too long"),
    };
    // Two samples give a compilation file of 2383 bytes, the largest separate file 859.
    faults[3].file_size_limit = 1024;
    // 240 bytes: the input name and a few result names fit, the compilation file's does not.
    faults[6].input_name = QString(236, 'a') + ".csv";
    faults[5].needs_file_permissions = true;

    // The compilation file is renamed first, then the Fe2O3 file.
    write_fault partway = fault("a rename refused partway: every name taken back", "_Fe2O3.csv",
                                "Permission denied");
    partway.refused_rename = 2;
    faults << partway;
    write_fault mixed = partway;
    mixed.name = "a rename refused partway and putting back refused: the set is mixed";
    mixed.reason = "Permission denied. Putting the earlier files back failed too, so the set is "
                   "mixed: new results in a_TLV_CompilationData.csv; earlier results (or no "
                   "file) in a_Fe2O3.csv, a_EndMembers.csv, a_CationProportions.csv, "
                   "a_PrismsEndMembers.csv, a_DataValidation.csv";
    mixed.refuse_putting_back = true;
    mixed.mixed_new_suffixes = QStringList{"_TLV_CompilationData.csv"};
    faults << mixed;
    return faults;
}

int renames_so_far = 0;
write_fault refusing;

int refusing_rename(const char *from, const char *to)
{
    ++renames_so_far;
    if (renames_so_far == refusing.refused_rename ||
        (refusing.refuse_putting_back && renames_so_far > refusing.refused_rename)) {
        errno = EACCES;
        return -1;
    }
    return std::rename(from, to);
}

} // namespace

refused_renames::refused_renames(const write_fault &fault)
{
    renames_so_far = 0;
    refusing = fault;
    if (fault.refused_rename > 0)
        replace_placement_rename(&refusing_rename);
}

refused_renames::~refused_renames()
{
    replace_placement_rename(nullptr);
}

void add_write_fault_rows()
{
    QTest::addColumn<write_fault>("fault");
    for (const write_fault &fault : make_write_faults())
        QTest::newRow(qPrintable(fault.name)) << fault;
}

QStringList result_names(const QString &input_name)
{
    QStringList names;
    for (const QString &suffix : result_suffixes)
        names << input_name.left(input_name.size() - 4) + suffix;
    return names;
}

QMap<QString, QByteArray> put_earlier_results(const QString &folder, const QString &input_name,
                                              const QString &expected_folder)
{
    QMap<QString, QByteArray> earlier;
    const QStringList names = result_names(input_name);
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].toUtf8().size() > longest_name)
            continue;
        const QByteArray bytes =
            file_bytes(expected_folder + "/spinel_analyses" + result_suffixes[i]);
        QFile file(folder + "/" + names[i]);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        earlier.insert(names[i], bytes);
    }
    return earlier;
}

QMap<QString, QByteArray> arrange_write_fault(const write_fault &fault, const QString &folder,
                                              const QString &expected_folder, QString &why_not,
                                              bool &skip)
{
    skip = false;
    QMap<QString, QByteArray> earlier;
    const QString input = folder + "/" + fault.input_name;
    if (!write_fault_input("two samples", input)) {
        why_not = "cannot write the input " + input;
        return {};
    }
    earlier = put_earlier_results(folder, fault.input_name, expected_folder);
    if (earlier.isEmpty()) {
        why_not = "cannot write the earlier results";
        return {};
    }

    // Each fault takes over one result name at most.
    const auto take_name = [&](const QString &suffix) {
        const QString name = fault.input_name.left(fault.input_name.size() - 4) + suffix;
        earlier.remove(name);
        QFile::remove(folder + "/" + name);
        return folder + "/" + name;
    };
    bool arranged = true;
    if (fault.name == "hard link to the input under a result name") {
        arranged = ::link(QFile::encodeName(input).constData(),
                          QFile::encodeName(take_name("_Fe2O3.csv")).constData()) == 0;
    } else if (fault.name == "symbolic link to the input under a result name") {
        arranged = QFile::link(fault.input_name, take_name("_EndMembers.csv"));
    } else if (fault.name == "symbolic link to /dev/full under a result name") {
        if (!QFileInfo::exists("/dev/full")) {
            skip = true;
            why_not = "no /dev/full on this system";
        }
        arranged = QFile::link("/dev/full", take_name("_TLV_CompilationData.csv"));
    } else if (fault.name == "a folder in the way of a result name") {
        arranged = QDir().mkdir(take_name("_CationProportions.csv"));
    } else if (fault.name == "result folder read-only") {
        arranged = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    } else if (fault.name != "disk full: a file size limit below the compilation file" &&
               fault.name != "result name too long" && fault.refused_rename == 0) {
        arranged = false;
    }
    if (!arranged && !skip) {
        why_not = "cannot set up the fault \"" + fault.name + "\"";
        return {};
    }
    return earlier;
}

void tidy_write_fault(const write_fault &, const QString &folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList temporary_files_in(const QString &folder)
{
    return QDir(folder).entryList({"*.tolvane-tmp-*", "*.tolvane-old-*"},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

QString write_fault_damage(const write_fault &fault, const QString &folder,
                           const QByteArray &input_bytes,
                           const QMap<QString, QByteArray> &earlier_results, bool succeeded)
{
    if (file_bytes(folder + "/" + fault.input_name) != input_bytes)
        return "the input file changed";
    if (!temporary_files_in(folder).isEmpty())
        return "temporary files left: " + temporary_files_in(folder).join(", ");
    if (succeeded) {
        for (const QString &name : result_names(fault.input_name)) {
            const QFileInfo info(folder + "/" + name);
            if (info.isSymLink() || !info.isFile())
                return name + " is not a regular file";
            if (!complete_result_file(file_bytes(info.filePath()), 2))
                return name + " is not whole";
        }
        return QString();
    }
    const QString base = fault.input_name.left(fault.input_name.size() - 4);
    for (const QString &suffix : fault.mixed_new_suffixes) {
        if (!complete_result_file(file_bytes(folder + "/" + base + suffix), 2))
            return base + suffix + " does not hold the new results";
    }
    for (auto earlier = earlier_results.begin(); earlier != earlier_results.end(); ++earlier) {
        if (fault.mixed_new_suffixes.contains(earlier.key().mid(base.size())))
            continue;
        if (file_bytes(folder + "/" + earlier.key()) != earlier.value())
            return "the earlier result " + earlier.key() + " changed";
    }
    return QString();
}
