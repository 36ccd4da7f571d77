#include "HelpFiles.h"

#include "Folders.h"
#include "ProgramModule.h"
#include "SabirBasic.h"

#include <QDir>

namespace HelpFiles {

QString Folder(const QString& executable)
{
    return Folders::ProgramData(executable, QString::fromUtf8(Program().Variant().productName)) + QStringLiteral("/help");
}

QString DocumentPath(const QString& executable, const QString& helpFileName)
{
    return QDir(Folder(executable)).filePath(helpFileName);
}

} // namespace HelpFiles
