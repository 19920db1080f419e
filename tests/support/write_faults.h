#pragma once

// Faults in the folder of a run's result files, shared by the fault tests of the app and of
// tolvane-batch, which must lose nothing in the same way. Each run reads a "two samples" input
// (fault_inputs.h) in a folder that already holds the complete results of an earlier run under
// the same names, and writes every item with separate files.

#include <QByteArray>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

struct write_fault {
    QString name;
    // The input file's name; "a.csv" unless the fault is in the name.
    QString input_name = "a.csv";
    // Empty when the run succeeds; otherwise the suffix of the result file the message names
    // and the system's reason for it.
    QString failing_suffix;
    QString reason;
    // A file size limit (bytes) for the run, where it must meet a full disk; 0 for none.
    qint64 file_size_limit = 0;
    // Whether the fault needs file permissions to hold (see permission_faults.h).
    bool needs_file_permissions = false;
    // The rename of the put-in-place step that fails with EACCES, counting from 1, as on a share
    // that refuses one rename; 0 for none (see refused_renames). With `refuse_putting_back`,
    // every later rename fails too, so that the earlier files cannot be put back.
    int refused_rename = 0;
    bool refuse_putting_back = false;
    // After a run that leaves the set mixed: the result suffixes that hold new results.
    QStringList mixed_new_suffixes;
};

Q_DECLARE_METATYPE(write_fault)

// While it exists, the put-in-place step's renames fail as `fault` says (refused_rename).
class refused_renames
{
public:
    explicit refused_renames(const write_fault &fault);
    ~refused_renames();

    refused_renames(const refused_renames &) = delete;
    refused_renames &operator=(const refused_renames &) = delete;
};

// For a test's _data(): the column "fault" and one row per fault, named after it, in table
// order. The row holds the fault itself, so no row can name a fault that is not there.
void add_write_fault_rows();

// The result names of `input_name` ("a.csv" gives "a_TLV_CompilationData.csv", ...), in the
// order a run lists them.
QStringList result_names(const QString &input_name);

// Puts the complete results of an earlier run (the files in `expected_folder`, the fixtures'
// expected files of "spinel_analyses") under the result names of `input_name` in `folder`, but
// for names too long to exist. Returns the bytes put under each name, or nothing when one could
// not be written.
QMap<QString, QByteArray> put_earlier_results(const QString &folder, const QString &input_name,
                                              const QString &expected_folder);

// Puts the earlier run's results (the complete result files in `expected_folder`, the
// fixtures' expected files of "spinel_analyses") under the result names of `input_name` in
// `folder`, then sets up `fault` there. Returns the bytes under each name that the fault leaves
// as a file, for the test to compare after the run, or sets `why_not` and returns nothing when
// the fault cannot be set up. `skip` is set when the fault cannot be had here (no /dev/full).
QMap<QString, QByteArray> arrange_write_fault(const write_fault &fault, const QString &folder,
                                              const QString &expected_folder, QString &why_not,
                                              bool &skip);

// Gives the folder back its permissions, so that it can be read and removed.
void tidy_write_fault(const write_fault &fault, const QString &folder);

// The temporary files and the earlier files' second names left in `folder` (names holding
// ".tolvane-tmp-" or ".tolvane-old-").
QStringList temporary_files_in(const QString &folder);

// What is wrong with the folder after a run of `fault`, or an empty string when the run lost
// nothing: the input's bytes `input_bytes` unchanged; on success every result name a regular
// file holding whole results of two samples, and a link's target unchanged; on failure every
// earlier result as it was, but for the names that a mixed set holds new results under; no
// temporary file left in either case.
QString write_fault_damage(const write_fault &fault, const QString &folder,
                           const QByteArray &input_bytes,
                           const QMap<QString, QByteArray> &earlier_results, bool succeeded);
