#include "HelpFiles.h"

#include "ProgramModule.h"
#include "SabirBasic.h"

#include <QDir>
#include <QFileInfo>

namespace HelpFiles {

QString Folder(const QString& executable)
{
    return QDir::cleanPath(QFileInfo(executable).absolutePath() + QStringLiteral("/../Resources/")
                           + QString::fromUtf8(Program().Variant().productName) + QStringLiteral("/Documentation Mac"));
}

QString DocumentPath(const QString& executable, const QString& helpFileName)
{
    return QDir(Folder(executable)).filePath(helpFileName);
}

} // namespace HelpFiles
