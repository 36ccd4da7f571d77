#include "core/FileErrors.h"

#include "core/FolderEntries.h"
#include "core/SabirBasic.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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
    const QString target = FinalPath(path);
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

namespace {

// How many names a new file tries before it gives up: names of temporary
// files (random, all taken only by chance or by design) and free names taken
// since they were found free.
constexpr int kMostNames = 64;

// Writes every byte to fd. 0, or the errno of the write that failed (EIO for
// a write that wrote nothing and gave no error).
int writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0)
            return EIO;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

// The letters and digits that end a temporary file's name, and how many.
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype kSuffixLength = 6;

// How many links a path is followed through before FinalPath gives up (a
// loop of links).
constexpr int kMostLinks = 40;

// Random letters and digits, the end of a temporary file's name.
QByteArray randomSuffix()
{
    QByteArray suffix(kSuffixLength, Qt::Uninitialized);
    for (char& c : suffix)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return suffix;
}

// The name of a temporary file of the file named name up to its random
// letters.
QByteArray temporaryStart(const QByteArray& name)
{
    return HiddenName(name, '.' + QByteArray(kSuffixLength, 'X')).chopped(kSuffixLength);
}

// True when entry is the name of a temporary file of the file named name.
bool isTemporaryOf(const QByteArray& entry, const QByteArray& name)
{
    const QByteArray start = temporaryStart(name);
    if (entry.size() != start.size() + kSuffixLength || !entry.startsWith(start))
        return false;
    const QByteArray suffix = entry.mid(start.size());
    return std::all_of(suffix.begin(), suffix.end(), [](char c) { return c != 0 && std::strchr(kLetters, c); });
}

// Puts bytes on the disk in a new temporary file of folder (its native path
// ending with "/"), named HiddenName of name and "." + six random letters:
// created without following or replacing any entry, permissions as the
// umask leaves them (mode instead when not negative, where the file system
// keeps permissions), every byte written, synced (where the file system
// syncs at all) and closed. 0 and temp its path, or the errno of the step that failed
// and no temporary file.
int writeTemporary(const QByteArray& folder, const QByteArray& name, const QByteArray& bytes, int mode,
                   QByteArray& temp)
{
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < kMostNames; ++tries) {
        temp = folder + temporaryStart(name) + randomSuffix();
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    if (mode >= 0)
        ::fchmod(fd, mode_t(mode));
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0)
        ::unlink(temp.constData());
    return error;
}

// Gives the file at from the name to, replacing no entry there (a link
// included). 0, or the errno of the failure: EEXIST when to is taken.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot rename so: a second link, which no entry at
    // the name lets be made, then the first one removed.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

// Syncs the entries of folder, where it can be opened and synced: a renamed
// file keeps its name through a crash.
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

Reading ReadWhole(const QString& path, qint64 most)
{
    int error = 0;
    std::optional<QByteArray> bytes = FolderEntries::ReadRegular(QFile::encodeName(path), most, &error);
    if (bytes)
        return {Reading::Read, std::move(*bytes), 0};
    if (error != 0)
        return {Reading::Failed, {}, CodeOf(error, false, path)};
    return {};
}

QString FinalPath(const QString& path)
{
    QString at = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links < kMostLinks; ++links) {
        const QFileInfo info(at);
        if (info.exists())
            return info.canonicalFilePath();
        if (!info.isSymLink())
            break;
        at = info.symLinkTarget();
    }
    const QFileInfo info(at);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? at : FolderEntries::Path(folder, info.fileName());
}

int WriteWhole(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(FinalPath(path));
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray("./") : target.left(slash + 1);
    struct stat st;
    const bool regular = ::stat(target.constData(), &st) == 0 && S_ISREG(st.st_mode);
    // The rename needs only the folder's right: the file's own is asked here.
    if (regular && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return CodeOf(errno, true, path);
    const int mode = regular ? int(st.st_mode & 07777) : -1;
    QByteArray temp;
    int error = writeTemporary(folder, target.mid(slash + 1), bytes, mode, temp);
    if (error == 0 && ::rename(temp.constData(), target.constData()) != 0) {
        error = errno;
        ::unlink(temp.constData());
    }
    if (error != 0)
        return CodeOf(error, true, path);
    syncFolder(folder);
    return 0;
}

QByteArray HiddenName(const QByteArray& name, const QByteArray& end)
{
    if (1 + name.size() + end.size() <= NAME_MAX)
        return '.' + name + end;
    return '.' + QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex() + end;
}

void RemoveLeftovers(const QString& path)
{
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    const QString folder = info.absolutePath();
    for (const QByteArray& entry : FolderEntries::NativeEntries(folder)) {
        if (!isTemporaryOf(entry, name))
            continue;
        const QByteArray temp = FolderEntries::NativePath(folder, entry);
        struct stat st;
        if (::lstat(temp.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(temp.constData());
    }
}

int WriteNew(const QString& folder, const QByteArray& bytes, const std::function<QString()>& freeName,
             QString& nameTaken)
{
    nameTaken = freeName();
    const QByteArray native = FolderEntries::NativePath(folder, QByteArray());
    QByteArray temp;
    int error = writeTemporary(native, QFile::encodeName(nameTaken), bytes, -1, temp);
    if (error != 0)
        return CodeOf(error, true, FolderEntries::Path(folder, nameTaken));
    for (int tries = 1;; ++tries) {
        error = renameNoReplace(temp, native + QFile::encodeName(nameTaken));
        if (error != EEXIST || tries == kMostNames)
            break;
        nameTaken = freeName();
    }
    if (error != 0) {
        ::unlink(temp.constData());
        return CodeOf(error, true, FolderEntries::Path(folder, nameTaken));
    }
    syncFolder(native);
    return 0;
}

} // namespace FileErrors
