#include "diagram_module.h"

#include <QFileInfo>
#include <QLibrary>

namespace
{

// The folder of the running program: from the system's link to it where there is one, so that
// a tool started through a link on the PATH still finds its module.
QString program_folder(const char *program_path)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(program_path)).absolutePath();
}

} // namespace

bool load_diagram_module(const char *program_path, diagram_module &module, QString &error)
{
    // Beside the program in the build tree; in the module folder once installed. Never unloaded:
    // the application object it makes lives until the tool exits.
    const QString folder = program_folder(program_path);
    const QString file_name = QLatin1String(diagram_module::file_name);
    QString path = folder + QLatin1Char('/') + file_name;
    if (!QFileInfo::exists(path))
        path = folder + QStringLiteral("/" TOLVANE_INSTALLED_MODULE_FOLDER "/") + file_name;
    QLibrary library(path);
    if (!library.load()) {
        error = library.errorString();
        return false;
    }
    module.make_application = reinterpret_cast<diagram_module::make_application_function *>(
        library.resolve(diagram_module::make_application_symbol));
    module.write_diagram = reinterpret_cast<diagram_module::write_diagram_function *>(
        library.resolve(diagram_module::write_diagram_symbol));
    if (!module.make_application || !module.write_diagram) {
        error = library.errorString();
        return false;
    }
    return true;
}
