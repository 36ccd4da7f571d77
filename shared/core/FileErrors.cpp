#include "core/FileErrors.h"

#include "core/FileNames.h"
#include "core/SabirBasic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileErrors {

QString Text(int code, const QString& where)
{
    const SabirBasic::State& t = SabirBasic::state();
    switch (code) {
    case DestinationMissing: return t.StrDestDoesNotExistError;
    case FileNotFound: return t.StrFileNotFound;
    case AccessDenied: return t.StrAccessDenied + where;
    case AccessDeniedOld: return t.StrAccessDenied;
    case NotEnoughMemory: return t.StrNotEnoughMemory;
    case FileInUse: return t.StrFileInUse;
    case InvalidName: return t.StrInvalidName;
    case TemporaryGone: return t.StrTemporaryGone;
    case NameTaken: return t.StrNameTaken;
    case RightsUnread: return t.StrRightsUnread;
    case RightsNotGiven: return t.StrRightsNotGiven;
    case LockFileRefused: return t.StrLockFileRefused.arg(where);
    case LockLost: return t.StrLockLost;
    default: return t.UnKnownError + QStringLiteral(" (") + QString::number(code) + QStringLiteral(").");
    }
}

int CodeOf(int error, bool writing, const QString& path)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return AccessDenied;
    case ENOSPC:
    case EDQUOT: return DiskFull;
    case ENOENT:
    case ENOTDIR: return writing || !QFileInfo(path).dir().exists() ? DestinationMissing : FileNotFound;
    case ENOMEM: return NotEnoughMemory;
    case EBUSY:
    case ETXTBSY: return FileInUse;
    case ENAMETOOLONG:
    case EINVAL: return InvalidName;
    default: return IoError;
    }
}

bool FileRefuses(const QString& path, bool writing)
{
    const QString target = FileNames::FinalPath(path);
    const QByteArray file = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    struct stat fileStat;
    struct stat folderStat;
    if (::lstat(file.constData(), &fileStat) != 0 || ::stat(folder.constData(), &folderStat) != 0)
        return false;
    const auto may = [](const QByteArray& at, int rights) {
        return ::faccessat(AT_FDCWD, at.constData(), rights, AT_EACCESS) == 0;
    };
    if (!writing)
        return may(folder, X_OK) && !may(file, R_OK);
    if (!may(folder, W_OK | X_OK))
        return false;
    if (!may(file, W_OK))
        return true;
    const uid_t user = ::geteuid();
    return (folderStat.st_mode & S_ISVTX) != 0 && user != 0 && fileStat.st_uid != user && folderStat.st_uid != user;
}

} // namespace FileErrors
