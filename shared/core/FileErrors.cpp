#include "FileErrors.h"

#include "SabirBasic.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>

namespace FileErrors {

QString Text(int code, const QString& folder)
{
    const SabirBasic::State& t = SabirBasic::state();
    switch (code) {
    case DestinationMissing: return t.StrDestDoesNotExistError;
    case FileNotFound: return t.StrFileNotFound;
    case AccessDenied: return t.StrAccessDenied + folder;
    case AccessDeniedOld: return t.StrAccessDenied;
    case NotEnoughMemory: return t.StrNotEnoughMemory;
    case FileInUse: return t.StrFileInUse;
    case InvalidName: return t.StrInvalidName;
    default: return t.UnKnownError + QStringLiteral(" (") + QString::number(code) + QStringLiteral(").");
    }
}

int CodeOf(const QFileDevice& file, bool writing)
{
    const QFileInfo info(file.fileName());
    if (info.isDir())
        return AccessDenied;
    switch (file.error()) {
    case QFileDevice::PermissionsError: return AccessDenied;
    case QFileDevice::OpenError:
        if (!info.dir().exists())
            return DestinationMissing;
        if (!info.exists() && !writing)
            return FileNotFound;
        return AccessDenied;
    default: return int(file.error());
    }
}

int WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
        return 0;
    return CodeOf(out, true);
}

} // namespace FileErrors
