#include "core/HelpFiles.h"

#include "core/Folders.h"
#include "core/ProgramModule.h"
#include "core/SabirBasic.h"

#include <QDir>

namespace HelpFiles {

QString Folder(const QString& executable)
{
    return Folders::ProgramData(executable, QString::fromUtf8(Program().Variant().productName))
           + QStringLiteral("/help");
}

QString DocumentPath(const QString& executable, const QString& helpFileName)
{
    return QDir(Folder(executable)).filePath(helpFileName);
}

} // namespace HelpFiles
