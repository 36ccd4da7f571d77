#include "core/FolderEntries.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace FolderEntries {

QString Path(const QString& folder, const QString& name)
{
    // A relative folder beginning with ":" would read as a resource too.
    QString base = folder.isEmpty() ? QStringLiteral(".") : folder;
    if (base.startsWith(QLatin1Char(':')))
        base.prepend(QStringLiteral("./"));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + name;
}

QByteArray NativePath(const QString& folder, const QByteArray& name)
{
    return QFile::encodeName(Path(folder, QString())) + name;
}

bool Taken(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QList<QByteArray> NativeEntries(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return {};
    }
    // Each name with its text, decoded once for the sort.
    std::vector<std::pair<QString, QByteArray>> entries;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            entries.emplace_back(QFile::decodeName(name), name);
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    QList<QByteArray> listed;
    listed.reserve(qsizetype(entries.size()));
    for (auto& entry : entries)
        listed.append(std::move(entry.second));
    return listed;
}

namespace {

// The bytes of the regular file open at fd, found as st (of at most maxBytes),
// and, with failed set to its errno, nothing for a read that failed (EIO for
// one that ended before the file's size).
std::optional<QByteArray> readOpen(int fd, const struct stat& st, int& failed)
{
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failed = errno;
            return std::nullopt;
        }
        if (n == 0) {
            failed = EIO;
            return std::nullopt;
        }
        got += qsizetype(n);
    }
    return bytes;
}

} // namespace

int Reopen(int pathFd, const struct stat& found, int folder, const QByteArray& name, int flags)
{
    int fd = ::open(("/proc/self/fd/" + QByteArray::number(pathFd)).constData(), flags & ~O_NOFOLLOW);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    fd = ::openat(folder, name.constData(), flags);
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || st.st_dev != found.st_dev || st.st_ino != found.st_ino)) {
        ::close(fd);
        errno = ENOENT;
        return -1;
    }
    return fd;
}

std::optional<QByteArray> ReadRegular(const QByteArray& path, qint64 maxBytes, int* error)
{
    return ReadRegularIn(AT_FDCWD, path, maxBytes, error);
}

std::optional<QByteArray> ReadRegularIn(int folder, const QByteArray& name, qint64 maxBytes, int* error,
                                        const std::function<void(int fd, const struct stat& st)>& opened)
{
    int failed = 0;
    std::optional<QByteArray> bytes;
    struct stat st = {};
    // The entry looked at without being opened, then that very file opened
    // through the system's view of it: what was looked at is what is read.
    const int at = ::openat(folder, name.constData(), O_PATH | O_CLOEXEC);
    if (at < 0 || ::fstat(at, &st) != 0) {
        failed = errno;
    } else if (S_ISDIR(st.st_mode)) {
        failed = EISDIR;
    } else if (S_ISREG(st.st_mode) && st.st_size > maxBytes) {
        failed = EFBIG;
    } else if (S_ISREG(st.st_mode)) {
        const int fd = Reopen(at, st, folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            failed = errno;
        } else {
            if (opened)
                opened(fd, st);
            bytes = readOpen(fd, st, failed);
            ::close(fd);
        }
    }
    if (at >= 0)
        ::close(at);
    if (error)
        *error = failed;
    return bytes;
}

Stamp StampOf(const struct stat& st)
{
    return {st.st_dev,          st.st_ino,         st.st_size,        st.st_mtim.tv_sec,
            st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

std::optional<Stamp> LookedStamp(const QString& path)
{
    struct statx st;
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_STATX_DONT_SYNC, STATX_BASIC_STATS, &st) != 0)
        return std::nullopt;
    return Stamp{makedev(st.stx_dev_major, st.stx_dev_minor),
                 st.stx_ino,
                 qint64(st.stx_size),
                 st.stx_mtime.tv_sec,
                 st.stx_mtime.tv_nsec,
                 st.stx_ctime.tv_sec,
                 st.stx_ctime.tv_nsec};
}

} // namespace FolderEntries
