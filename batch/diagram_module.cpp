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
    // Never unloaded: the application object it makes lives until the tool exits.
    QLibrary library(program_folder(program_path) + QLatin1Char('/') +
                     QLatin1String(diagram_module::file_name));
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
