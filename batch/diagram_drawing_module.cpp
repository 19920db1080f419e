// tolvane-batch-diagrams: the drawing of tolvane-batch --diagrams, loaded by the tool only then
// (see diagram_module.h).

#include "diagram_module.h"

#include "diagrams/diagram_files.h"

#include <QGuiApplication>

#include <type_traits>

namespace
{

// Qt prints this while it starts a platform when XDG_RUNTIME_DIR is unset (cron jobs,
// containers), although nothing here uses that folder. On stderr it would break the
// "FILE: message" lines that scripts read, so it alone is dropped; every other message passes.
QtMessageHandler default_message_handler = nullptr;

void drop_runtime_folder_warning(QtMsgType type, const QMessageLogContext &context,
                                 const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    default_message_handler(type, context, message);
}

} // namespace

extern "C" Q_DECL_EXPORT QCoreApplication *tolvane_batch_make_application(int *argc, char **argv)
{
    // The tool never shows a window: the offscreen platform needs no display, and a platform
    // that the environment names (xcb without a display) would stop the tool.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    default_message_handler = qInstallMessageHandler(drop_runtime_folder_warning);
    return new QGuiApplication(*argc, argv);
}

extern "C" Q_DECL_EXPORT bool tolvane_batch_write_diagram(QIODevice *device,
                                                          const diagram_data *data,
                                                          const figure_export *figure)
{
    return write_diagram(*device, *data, *figure);
}

static_assert(std::is_same_v<decltype(tolvane_batch_make_application),
                             diagram_module::make_application_function>);
static_assert(
    std::is_same_v<decltype(tolvane_batch_write_diagram), diagram_module::write_diagram_function>);
