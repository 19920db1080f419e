#include "diagrams/drawing_application.h"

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

QGuiApplication *make_drawing_application(int &argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    default_message_handler = qInstallMessageHandler(drop_runtime_folder_warning);
    return new QGuiApplication(argc, argv);
}
