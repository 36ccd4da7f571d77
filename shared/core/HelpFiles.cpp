#include "HelpFiles.h"

#include <QDir>
#include <QFileInfo>

namespace HelpFiles {

QString Folder(const QString& executable)
{
    return QDir::cleanPath(QFileInfo(executable).absolutePath() + QStringLiteral("/../Resources/Documentation Mac"));
}

QString DocumentPath(const QString& executable, const QString& helpFileName)
{
    return QDir(Folder(executable)).filePath(helpFileName);
}

} // namespace HelpFiles
