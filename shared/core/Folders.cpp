#include "core/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Folders {

QString Documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString Preferences() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

QString ProgramData(const QString& executable, const QString& program)
{
    return QDir::cleanPath(QFileInfo(executable).absolutePath() + QStringLiteral("/" SUITE_DATA_FROM_BIN "/")
                           + program);
}

} // namespace Folders
