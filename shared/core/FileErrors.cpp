#include "FileErrors.h"

#include "SabirBasic.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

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
    case QFileDevice::NoError:
    case QFileDevice::WriteError: return IoError;
    case QFileDevice::ResourceError: return writing ? DiskFull : int(QFileDevice::ResourceError);
    default: return int(file.error());
    }
}

int CodeOfErrno(int error, const QString& path, bool writing)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return writing || !QFileInfo(path).dir().exists() ? DestinationMissing : FileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return AccessDenied;
    case ENOSPC:
    case EDQUOT: return DiskFull;
    case ENOMEM: return NotEnoughMemory;
    case EBUSY:
    case ETXTBSY: return FileInUse;
    case ENAMETOOLONG: return InvalidName;
    default: return IoError;
    }
}

namespace {

// The bytes written to out are in the file and on the disk: the buffer
// flushed without error (a small file's bytes meet a full disk only here)
// and the file synced (where the file system syncs at all).
bool reachedDisk(QSaveFile& out)
{
    if (!out.flush() || out.error() != QFileDevice::NoError)
        return false;
    return ::fsync(out.handle()) == 0 || errno == EINVAL;
}

} // namespace

int WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return CodeOf(out, true);
    if (out.write(bytes) == bytes.size() && reachedDisk(out) && out.commit())
        return 0;
    const int code = CodeOf(out, true);
    out.cancelWriting();
    return code;
}

} // namespace FileErrors
