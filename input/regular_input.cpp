#include "input/regular_input.h"

#include <QFileInfo>

bool is_regular_input_file(const QString &input_path)
{
    // Each link on the way is followed by hand, so that a link into the system's folder of
    // process streams is seen even when it ends at a regular file.
    QFileInfo info(input_path);
    constexpr int most_links = 40;
    for (int link = 0; link <= most_links; ++link) {
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (folder.startsWith(QLatin1String("/proc/")))
            return false;
        if (!info.isSymLink())
            return info.isFile();
        info.setFile(info.symLinkTarget());
    }
    return false;
}
