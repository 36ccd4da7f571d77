#include "core/FolderEntries.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

// The bytes of the regular file open at fd, at most maxBytes; nothing for any
// other entry or a larger file, and, with failed set to its errno, for a look
// or read that failed (EIO for one that ended before the file's size).
std::optional<QByteArray> readOpen(int fd, qint64 maxBytes, int& failed, struct stat& st)
{
    if (::fstat(fd, &st) != 0) {
        failed = errno;
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode))
        failed = EISDIR;
    if (!S_ISREG(st.st_mode) || st.st_size > maxBytes)
        return std::nullopt;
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

std::optional<QByteArray> ReadRegular(const QByteArray& path, qint64 maxBytes, int* error)
{
    return ReadRegularIn(AT_FDCWD, path, maxBytes, error);
}

std::optional<QByteArray> ReadRegularIn(int folder, const QByteArray& name, qint64 maxBytes, int* error,
                                        struct stat* opened)
{
    int failed = 0;
    std::optional<QByteArray> bytes;
    struct stat st;
    if (::fstatat(folder, name.constData(), &st, 0) != 0) {
        failed = errno;
    } else if (S_ISDIR(st.st_mode)) {
        failed = EISDIR;
    } else if (S_ISREG(st.st_mode) && st.st_size <= maxBytes) {
        const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // What was opened may not be what was looked at: it is looked at again.
        if (fd >= 0) {
            bytes = readOpen(fd, maxBytes, failed, opened ? *opened : st);
            ::close(fd);
        } else {
            failed = errno;
        }
    }
    if (error)
        *error = failed;
    return bytes;
}

} // namespace FolderEntries
